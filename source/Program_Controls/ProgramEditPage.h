#pragma once

#include "SelectorPage.h"
#include "MainPage.h"
#include "Edit_Arp.h"
#include "LCD_Comp.h"
#include "LaterDeleter.h"
#include "NrvBut.h"
#include "ObjProgramEditClass.h"
#include "QvtCont.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

class EditrixAudioProcessor;
class MidiCntrState;

/** What the two program edit pages share: the page of the program playing on one MIDI channel,
    with the emulated display, the function buttons, the arpeggiator editor laid over the whole
    page, and the word queue through which every request that needs another page goes up to the
    main view.

    The page listens to the sixteen program edit buffers but reacts only to the buffer of its own
    channel: another channel's dumps neither refresh it nor reach its arpeggiator editor. Each
    refresh takes one snapshot of the channel's program from the engine, hands it to the display and
    every section, and asks the instrument for the program's common section.
    The page never edits the buffer itself; its controls send their own edits.

    Message thread only.
*/
class ProgramEditPage : public juce::Component, public MainPage, public nrvbutListener, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shown (and restored) for the call's channel in its area. */
    void showPage (const PageCall& call) override;
    /** A resize moves the shown editor only: its restore would ask the instrument for the common
        section again. An editor hidden under the FX-chain selector stays hidden. */
    void placePage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    bool isPageOpen() const override { return visibility.shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    QvtCont* requestedControl() override { return boundControl; }

    /** Button ids (editor pages' codes). */
    enum ButtonId
    {
        editId = 73,
        infoId = 78,
        importLayerId = 968,
        writeId = 969,
        addLayerId = 970,
        arpId = 971,
        closeId = 1111
    };

    /** The object kind of every word the page queues (K_EDIT): a program. */
    static constexpr int programKind = 11;

    ~ProgramEditPage() override;

    /** Shows the page for a channel (0-15) in the bounds (x, y, width, height of the main area),
        when the channel's program is of the page's own kind; otherwise nothing changes at all. */
    void RestoreMe (int channelToShow, std::array<int, 4> bounds);
    /** Closes the arpeggiator editor, hides the page and parks it off the window. */
    void HideMe();
    /** Refreshes everything for the page's channel and asks for the common section; nothing for
        another channel. */
    void UpdateMe (int channelToShow);
    /** Closes an open arpeggiator editor (deleted on the message loop) and shows CLOSE. */
    void HideArp();

    /** The page's buttons and the arpeggiator page's CLOSE. */
    void Action_Button (NrvBut* button, int id) override;
    /** Queues a word (fields masked to their widths) and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);

    /** The "Copy to Layer n" menu for a layer count: items 1 to n. */
    static juce::PopupMenu copyLayerMenu (int layerCount);
    /** IMPORT LAYER: the menu for the channel's program at the mouse; a choice queues word 22 for
        that layer (0-based), a dismissed menu nothing. */
    void command_COPYLAYER();
    /** Opens the arpeggiator editor for the channel's program (or places and shows it again). */
    void command_ARP();
    /** INFO: word 16. */
    void command_INFO();
    /** Word 23 (the add-layer request; no button of the pages carries its id). */
    void command_ADDLAYER();
    /** Does nothing (no button of the pages carries its id). */
    void command_EDIT() {}

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** The PanelCode the shown page records. */
    const int panelCode;
    EditrixAudioProcessor* processor;
    MidiCntrState& engine;
    int channel = 0;    ///< MIDI channel 0-15 shown
    LCD_Comp display;
    juce::Array<StateMessage64> messages; ///< words for the main view, oldest first
    juce::OwnedArray<NrvBut> buttons;     ///< CLOSE, INFO, ARP, WRITE (and IMPORT LAYER)
    std::unique_ptr<Edit_Arp> arpEditor;  ///< the open arpeggiator editor, or null
    QvtCont* boundControl = nullptr;      ///< the control whose value-entry word went up last
    /** Shown flag (from RestoreMe to HideMe), parking place and PanelCode. */
    SelectorPage visibility;

protected:
    /** A page of a kind that records panelCode when shown. */
    ProgramEditPage (EditrixAudioProcessor* processor, int panelCode);

    /** One function button: caption, id and design rectangle. */
    struct ButtonSpec
    {
        const char* caption;
        int id;
        juce::Rectangle<int> bounds;
    };
    /** Builds the buttons in order (style 7, font 12, white caption, no lamp), listened to and shown. */
    void buildButtons (std::initializer_list<ButtonSpec> specs);
    /** Builds the display (number 0, name "Nam", empty lines) at a position, and registers with the
        sixteen program edit buffers. Pages call it last in their constructor. */
    void finishConstruction (juce::Point<int> displayAt);

    /** True when the program is of the page's kind (organ or not). */
    virtual bool ownsProgram (const ObjProgramEditClass& program) const = 0;
    /** Refreshes the page's sections for the channel from a snapshot of its program (after the
        display). */
    virtual void refreshSections (const ObjProgramEditClass& program) = 0;
    /** The page's own buffer announced a section (each code announced since the last change
        message, in code order); code 36 is handled here. */
    virtual void bufferChanged (int code) = 0;
    /** The page's sections' words: true when the source was one of them. */
    virtual bool sectionSent (juce::ChangeBroadcaster* source) = 0;

    /** The source rule: the first value-entry (19) or object-selector (18) word of a source's queue
        goes up (for 19 the control becomes the bound control first); the source's queue is emptied. */
    void passUpFirstRequest (juce::Array<StateMessage64>& sourceWords, const std::function<QvtCont*()>& askingControl);
    /** Asks the instrument for the channel program's common section. */
    void requestCommon();

private:
    /** The display, the sections and the request for the common section, from one snapshot of the
        channel's program. */
    void refresh (const ObjProgramEditClass& program);
    /** Fills the display from a snapshot of the channel's program. */
    void fillDisplay (const ObjProgramEditClass& program);

    /** Closed arpeggiator editors, hidden, waiting to be deleted on the message loop. */
    LaterDeleter retired;
    /** The channel buffer's announcement counts the page has answered. */
    std::array<juce::uint32, numProgramChangeCodes> seenAnnouncements{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEditPage)
};
