#pragma once

#include "StateMessage64.h"

/** Receiver of the engine's events (the main view).

    update_GUI_asyn may be called on the MIDI input thread: it only triggers an asynchronous update
    and returns. The update then takes the pending words from the engine
    (MidiCntrState::takePendingEvents) and hands them to the two Update_From_State functions.
*/
class stateListener
{
public:
    virtual ~stateListener() = default;

    /** Words are waiting in the engine; called from any thread. */
    virtual void update_GUI_asyn() = 0;
    /** One StateMessage32, on the message thread. */
    virtual void Update_From_State_32 (StateMessage32 word) = 0;
    /** One StateMessage64, on the message thread. */
    virtual void Update_From_State_64 (StateMessage64 word) = 0;
};
