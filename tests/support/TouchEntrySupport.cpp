/*
 * Types a value through the pop-up's own keypad buttons, found by caption, so it takes the button
 * handler's path rather than a direct setter.
 */
#include "TouchEntrySupport.h"

#include "QvtCont.h"
#include "TestSupport.h"
#include "i_Control.h"

namespace testsupport
{
    void typeOnTouchEntry (MidiCntrState& engine, QvtCont& control, int value)
    {
        i_Control entry (engine);
        entry.ShowMe (0, 0, 1024, 768, &control);

        const auto press = [&entry] (const juce::String& caption)
        {
            for (auto* key : entry.keys)
                if (key->caption == caption)
                {
                    entry.Action_Button (key, key->id);
                    return;
                }
            // A missing caption records a test failure but does not stop the helper: the remaining
            // keys are still pressed.
            ADD_FAILURE() << "no key " << caption;
        };
        for (const auto digit : juce::String (std::abs (value)))
            press (juce::String::charToString (digit));
        if (value < 0)
            press ("-");
        press ("ENTER");
        dispatchPending();
    }
}
