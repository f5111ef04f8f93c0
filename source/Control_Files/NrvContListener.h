#pragma once

#include "StateMessage64.h"

class NrvCont;

/** Hears the gestures of the value controls it registered with. */
class NrvContListener
{
public:
    virtual ~NrvContListener() = default;

    /** The gestures a word's CALLTYPE names. */
    enum Gesture
    {
        dragged = 1,     ///< a drag, or a value set from code (Send_Change)
        entered = 2,     ///< the pointer came over the control
        left = 3,        ///< the pointer left it
        clicked = 4,     ///< a click on a value box
        autoChanged = 5, ///< a value set by Send_autoChange
        switched = 6,    ///< a switch press
        stepped = 7      ///< a wheel or click step
    };

    /** A gesture on a control, as a word: CALLTYPE the gesture, K_INDEX, K_EDIT and K_CHANNEL the
        control's domain, VALUE the value it proposes. */
    virtual void Value_Changed (NrvCont* control, StateMessage64 word) = 0;
};
