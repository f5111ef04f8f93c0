#pragma once

#include "StateMessage64.h"

/** Hears the program view's words (program chosen, close, editor, parameter table). */
class PrgSelListener
{
public:
    virtual ~PrgSelListener() = default;

    /** One word of the program view. */
    virtual void PrgSelMessage (StateMessage64 word) = 0;
};
