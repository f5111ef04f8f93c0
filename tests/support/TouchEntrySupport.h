#pragma once

class MidiCntrState;
class QvtCont;

namespace testsupport
{
    /** Answers a page's request for the touch value entry as a user does: opens the pop-up on the
        control, types the value on its keypad (the digits, then "-" for a negative value), presses
        ENTER and lets the page's messages arrive. The pop-up sets the control with notification and
        sending, as it does in the main view. */
    void typeOnTouchEntry (MidiCntrState& engine, QvtCont& control, int value);
}
