#pragma once

#include "NrvLabel.h"
#include "RateSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The latency panel of the plug-in build's MIDI clock: shows the host's sample rate, lets the
    user choose a buffer range (USER, SMALL, MEDIUM, LARGE) and set a delay in milliseconds, for
    the current sample rate or as the single USER value. Its listeners read the mode, logic and
    delays after each change. Nothing builds it here. 400 x 200.
*/
class MIDI_Sync : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    MIDI_Sync();
    ~MIDI_Sync() override;

    void paint (juce::Graphics& g) override;
    /** Logic label: the buffer-logic menu; slider: the delay of the current entry, announced. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Loads the panel: mode 1 edits the USER entry (6) under a buffer logic, any other mode the
        entry of the rate index (the number truncated). */
    void SetMe (int mode, int logic, double rate, const juce::Array<int>& delays);
    /** Keeps the size, takes the bounds and shows the panel. */
    void ShowMe (int x, int y, int w, int h);
    /** The buffer-logic menu at the mouse; a choice applies it and is announced. */
    void PopLogic();
    /** The sample-rate menu at the mouse; a choice moves to that rate's entry, not announced. */
    void PopSampleRate();

    /** The menus' items, built apart from showing them: logics 400-403, rates 1-6. */
    juce::PopupMenu logicMenu() const;
    juce::PopupMenu sampleRateMenu() const;
    /** Applies a buffer logic 400-403 chosen from the menu (400 resets the USER delay to 0). */
    void chooseLogic (int logic);
    /** Applies a sample-rate menu item 1-6. */
    void chooseSampleRate (int item);

    /** Text of a rate index 0-5 ("44100 Hz" ..), of a logic 400-403 ("USER" ..); "" otherwise. */
    static juce::String RateSet (int index);
    static juce::String LogicSet (int logic);

    int Mode = 0;
    int Logic = 400;
    int RateIndex = 0;
    juce::Array<int> Delays; ///< entries 0-5 per sample rate, 6 the USER delay
    int Width = 400, Height = 200;

    NrvLabel LogicLabel, RateLabel;
    juce::Label DelayCaption;
    RateSlider Slider;

private:
    /** True when the current entry is one the mode edits and the delays hold. */
    bool entryValid() const;
    /** The delay of the current entry; 0 for an entry outside the mode's or the delays'. */
    int currentDelay() const;
    void showDelayControls (bool visible);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Sync)
};
