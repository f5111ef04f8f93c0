#pragma once

#include "StateMessage64.h"

/** Hears the setup selector's words (setup chosen, favourites, value entry). */
class StpSelListener
{
public:
    virtual ~StpSelListener() = default;

    /** One word of the setup selector. */
    virtual void StpSelMessage (StateMessage64 word) = 0;
};
