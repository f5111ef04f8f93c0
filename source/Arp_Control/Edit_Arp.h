#pragma once

#include "APC_Container.h"
#include "Arp_Cont.h"
#include "LaterDeleter.h"

/** The frame in which the program and setup editors show the arpeggiator page, adding the
    arpeggiator-preset chooser: a press on the page's preset display opens it over the whole frame;
    a chosen preset is sent (control 22), shown and asked for; a double click or a press beside the
    list closes it.

    The editor sets the engine's arpeggiator context before building the frame. The chooser is
    never deleted inside one of its own callbacks: it is hidden at once and deleted later on the
    message loop. Message thread only.
*/
class Edit_Arp : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Builds the page and asks the instrument for the arpeggiator. */
    explicit Edit_Arp (MidiCntrState& engine);
    ~Edit_Arp() override;

    /** Frame at (x, y, w, h), page over the whole frame; the scale is not used. */
    void SetPosition (float scale, int x, int y, int w, int h);
    void paint (juce::Graphics&) override {}
    void resized() override {}
    /** The preset display opens the chooser; the chooser's words choose or close. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Opens a fresh chooser over the frame (replacing an open one). */
    void Show_Select();
    /** A chosen preset (word 7) is displayed; other words are ignored. */
    void APSelMessage (StateMessage64 word);
    /** Sends the preset through control 22, shows it in the preset display and asks for the data. */
    void DisplayPreset (int preset);

    MidiCntrState& engine;
    std::unique_ptr<Arp_Cont> page;
    /** The open chooser, or null. */
    std::unique_ptr<APC_Container> chooser;
    /** Closed choosers, hidden, waiting to be deleted on the message loop. */
    LaterDeleter retired;

private:
    /** Hides the chooser and deletes it on the message loop. */
    void closeChooser();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
