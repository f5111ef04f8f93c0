#pragma once

#include "BigKnob.h"
#include "MidiCntrState.h"
#include "ScrollingRowList.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** How a page of the main area shows, hides and comes back: its shown flag (which the main view
    reads and paint obeys), the bounds saved when it is hidden, its parking place far outside the
    window and the PanelCode it records in the engine (0: it records none). Every page holds one. */
class SelectorPage
{
public:
    /** The page and the engine outlive this record. */
    SelectorPage (juce::Component& page, MidiCntrState& engine, int panelCode, juce::Rectangle<int> parking);

    /** Sets the shown flag, brings the page to the front and records the PanelCode. */
    void showing();
    /** Records the PanelCode as the current one (the current one becomes the previous); nothing for 0. */
    void recordCode();
    /** Saves the bounds, clears the shown flag, hides the page and parks it. */
    void hide();
    /** Puts the page back at the saved bounds, shown and in front, and records the PanelCode. */
    void restore();

    /** Raises a component above its siblings (always-on-top switched off and on). */
    static void bringToFront (juce::Component& component);

    /** The change message of a browser built of a list and a wheel: the list's words move to the
        page's queue and the page tells its listeners; a wheel step moves the list once. Nothing
        happens without a list. */
    static void relayListAndWheel (juce::ChangeBroadcaster* source, ScrollingRowList* list, const BigKnob& wheel,
                                   juce::Array<StateMessage64>& messages, juce::ChangeBroadcaster& page);

    bool shown = false;
    juce::Rectangle<int> savedBounds;
    const int panelCode;
    const juce::Rectangle<int> parking;

private:
    juce::Component& page;
    MidiCntrState& engine;
};
