#pragma once

#include "StateMessage64.h"

class NrvCont;

/** Hears the gestures of the value controls it registered with. */
class NrvContListener
{
public:
    virtual ~NrvContListener() = default;

    /** A gesture on a control, as a word: CALLTYPE the gesture, K_INDEX, K_EDIT and K_CHANNEL the
        control's domain, VALUE the value it proposes. */
    virtual void Value_Changed (NrvCont* control, StateMessage64 word) = 0;
};
