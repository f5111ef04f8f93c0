#pragma once

#include "KeptBackdrop.h"
#include "QvtCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** A 944 x 106 rack panel of parameter controls built from a control table, the shape shared by
    the program editor's sections.

    The controls send their own edits. The panel passes the first request for the touch value entry
    (word 19, with the control's index as the touched index) or for the object selector (18) of a
    control up to its page, and calls SourceChanged for every edit (17) on the way.
*/
class ControlTablePanel : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    ~ControlTablePanel() override;

    /** The rack panel with the title and what the section adds to it. */
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Takes the words of the control that sent the message. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Called for every edit (17) of a control, in order. */
    virtual void SourceChanged (juce::ChangeBroadcaster* source) { juce::ignoreUnused (source); }

    MidiCntrState* engine;
    int channel = 0;
    int touchedIndex = 0;                  ///< control whose value-entry word went up last
    juce::Array<StateMessage64> messages;  ///< words for the page, oldest first
    juce::OwnedArray<QvtCont> controls;    ///< in table order
    float scale = 1.0f;

protected:
    ControlTablePanel (MidiCntrState& engine, juce::String title, int titleX);

    /** Makes one control per row, applies the table, listens to and shows every control, and
        gives each its background cut from the backdrop. Sections call it from their constructor. */
    void buildFromTable (const std::vector<QvtContSpec>& rows);
    /** Stores the channel and writes it into every control's address. */
    void showChannel (int channelToShow);
    /** Called after a control's words were taken without a request. */
    virtual void wordsTaken (int index) { juce::ignoreUnused (index); }
    /** Draws what the section adds to the backdrop. */
    virtual void paintOnBackdrop (juce::Graphics& g) { juce::ignoreUnused (g); }

private:
    juce::Image makeBackdrop();
    /** The backdrop at the panel's size. */
    const juce::Image& keptBackdrop();

    /** The backdrop, built once: paint draws it, never builds it anew. */
    KeptBackdrop backdrop;

    juce::String title;
    int titleX;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlTablePanel)
};
