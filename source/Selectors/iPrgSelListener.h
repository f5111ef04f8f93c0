#pragma once

#include "StateMessage64.h"

/** Hears the program selector's words (program chosen or moved to, close, editor, value entry). */
class iPrgSelListener
{
public:
    virtual ~iPrgSelListener() = default;

    /** One word of the program selector. */
    virtual void PrgSelMessage (StateMessage64 word) = 0;
};
