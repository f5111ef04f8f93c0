/*
 * Runs the life of a program edit page: showing it for one channel, refreshing it, answering its
 * buttons and handing requests to the main view. RestoreMe takes a snapshot of the channel's
 * program and pushes it through refresh to the display and the derived page's sections, then asks
 * the instrument for the common section. Later dumps arrive as change messages, and
 * changeListenerCallback compares announcement counts to find which sections are new. Buttons and
 * sections never open other pages themselves: they queue words in messages and announce them. The
 * arpeggiator editor is the exception, created on demand as a child and retired when closed.
 */
#include "ProgramEditPage.h"
#include "ControlWords.h"
#include "EditrixAudioProcessor.h"
#include "MidiCntrState.h"
#include "ParDes.h"

#include <map>

namespace
{
    constexpr juce::uint32 pageColour = 0xff191919;
    constexpr int arpContextProgram = 1, arpDumpCode = CHG_PRG_ARP;
    /** Where a hidden page waits. */
    const juce::Rectangle<int> parked (-4000, -3000, 50, 50);
    /** A program holds at most this many layers. */
    constexpr int maxLayers = 32;
    /** The MIDI channels, each with its program edit buffer. */
    constexpr int channelCount = 16;
} // namespace

ProgramEditPage::ProgramEditPage (EditrixAudioProcessor* processorToUse, int code)
    : panelCode (code), processor (processorToUse), engine (processorToUse->engine), display (-1, 216, 48),
      visibility (*this, processorToUse->engine, code, parked)
{
    setOpaque (true);
}

ProgramEditPage::~ProgramEditPage()
{
    // The engine's broadcasters keep plain pointers to their listeners, so a page left registered
    // would be called after its destruction.
    for (int c = 0; c < channelCount; ++c)
        engine.programEditChanges (c).removeChangeListener (this);
    if (arpEditor != nullptr)
    {
        arpEditor->page->removeChangeListener (this);
        arpEditor->removeChangeListener (this);
    }
}

void ProgramEditPage::buildButtons (std::initializer_list<ButtonSpec> specs)
{
    for (const auto& spec : specs)
    {
        // The array owns the buttons in the order of the list, and that order is what the derived
        // pages' button indexes refer to.
        auto* button = buttons.add (new NrvBut (spec.caption, spec.id, 7, false, 12.0f));
        button->addListener (this);
        button->textColour = 0xffffffff;
        button->ledFlag = false;
        addAndMakeVisible (button);
        button->setPosition (spec.bounds.getX(), spec.bounds.getY(), spec.bounds.getWidth(), spec.bounds.getHeight());
    }
}

void ProgramEditPage::finishConstruction (juce::Point<int> displayAt)
{
    addAndMakeVisible (display);
    display.Set_LCD (0, 0, 0, "Nam", {}, {}, {});
    display.ScaleMe (displayAt.x, displayAt.y, 1.0f);

    // All sixteen are registered once, so a change of channel in RestoreMe needs no new
    // registration; changeListenerCallback filters by channel instead.
    for (int c = 0; c < channelCount; ++c)
        engine.programEditChanges (c).addChangeListener (this);
}

//==================================================================================================
// Showing and refreshing

void ProgramEditPage::RestoreMe (int channelToShow, std::array<int, 4> bounds)
{
    // Channels such as -1 or 16 leave the page as it was, and so does a program of the other kind
    // below.
    if (!juce::isPositiveAndBelow (channelToShow, channelCount))
        return;
    const auto program = engine.programSnapshot (channelToShow);
    if (!ownsProgram (*program))
        return;

    // The full refresh below answers whatever the buffer announced before.
    channel = channelToShow;
    // A change message still pending for this channel will then find equal counts and refresh
    // nothing a second time. The channel must be set first, since the counts and the refresh both
    // read it.
    seenAnnouncements = engine.programEditAnnouncements (channel);
    visibility.showing();
    setVisible (true);
    refresh (*program);
    setBounds (bounds[0], bounds[1], bounds[2], bounds[3]);
    repaint();
}

void ProgramEditPage::HideMe()
{
    // The editor belongs to the channel shown now; left open, it would reappear when the page is
    // restored for another one.
    HideArp();
    visibility.hide();
}

void ProgramEditPage::UpdateMe (int channelToShow)
{
    if (channelToShow != channel)
        return;

    refresh (*engine.programSnapshot (channel));
}

void ProgramEditPage::refresh (const ObjProgramEditClass& program)
{
    fillDisplay (program);
    refreshSections (program);
    // The sections first show what the buffer already holds; the answer to this request comes
    // later, through changeListenerCallback and bufferChanged.
    requestCommon();
}

void ProgramEditPage::fillDisplay (const ObjProgramEditClass& program)
{
    // The display shows the channel's program number (the VALUE of the page's words).
    const auto number = engine.Get_CUR_PROGRAM (channel);
    // The main category is passed twice, as a number and as its text. Unlike these snapshot
    // values, the program number comes from the engine's current state. The channel is shown from
    // 1, so channel 0 reads "Ch. 1".
    const auto main = program.getCategory_M();
    display.Set_LCD (number, main, program.getCategory_S(), program.GETNAME(), ObjProgramEditClass::CategoryPrg_M (main),
                     "Ch. " + juce::String (channel + 1), program.getZOLTHW7());
}

void ProgramEditPage::requestCommon()
{
    engine.SEND_quin_SYSEX (engine.VQ5.Fifo->ASK_PROGRAM_COMM (0, channel));
}

void ProgramEditPage::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    g.fillAll (juce::Colour (pageColour));
    // The page paints the shadows because a child component's own painting is clipped to its
    // bounds.
    for (auto* button : buttons)
        button->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

//==================================================================================================
// Words and requests

void ProgramEditPage::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // Note the order: kIndex goes before kEdit here, the reverse of this method's parameters. The
    // word is queued before the announcement, and since JUCE may merge several announcements into
    // one callback, the receiver has to expect more than one word.
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

void ProgramEditPage::passUpFirstRequest (juce::Array<StateMessage64>& sourceWords,
                                          const std::function<QvtCont*()>& askingControl)
{
    // The relay comes first, and askingControl is called only if it reports a value-entry word;
    // otherwise boundControl keeps the control of the last such request.
    if (ControlWords::isValueEntry (ControlWords::relay (sourceWords, messages, *this)))
        boundControl = askingControl();
}

void ProgramEditPage::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (sectionSent (source))
        return;

    for (int c = 0; c < channelCount; ++c)
    {
        // Each channel has its own broadcaster, so the address of the source tells which buffer
        // changed.
        if (source != &engine.programEditChanges (c))
            continue;
        // Only the page's own channel concerns it: another channel's dumps change nothing here.
        if (c != channel)
            return;

        // Every section announced since the last call, not only the latest one; the layer codes all
        // ask for the same refresh, so the first of them stands for the rest.
        const auto counts = engine.programEditAnnouncements (channel);
        // If layers 3 and 5 and the common section were announced together, code 3 refreshes the
        // page, code 5 is skipped and CHG_PRG_COMMON is still handled after them.
        bool layerSeen = false;
        for (int code = 0; code < numProgramChangeCodes; ++code)
        {
            const bool layer = code < CHG_PRG_COMMON;
            if (counts[(size_t)code] == seenAnnouncements[(size_t)code] || (layer && layerSeen))
                continue;
            layerSeen = layerSeen || layer;
            if (code == arpDumpCode)
            {
                if (arpEditor != nullptr)
                    arpEditor->page->Arrange_Arp (engine.copyProgramArp (channel));
            }
            else
            {
                bufferChanged (code);
            }
        }
        // Stores the counts read before the handling, not fresh ones, so an announcement made in
        // the meantime still shows as a difference next time.
        seenAnnouncements = counts;
        return;
    }

    if (arpEditor != nullptr && source == arpEditor->page.get())
    {
        auto& arp = *arpEditor->page;
        passUpFirstRequest (arp.messages, [&arp] { return arp.controls[arp.requestingControl]; });
    }
}

void ProgramEditPage::Action_Button (NrvBut* button, int id)
{
    if (buttons.contains (button))
    {
        using Action = void (*) (ProgramEditPage&);
        // The map is static and shared by all pages, so its actions capture nothing and take the
        // page as an argument. CLOSE only queues a word here; hiding is left to hidePage.
        static const std::map<int, Action> actions{
            {editId, [] (ProgramEditPage& page) { page.command_EDIT(); }},
            {infoId, [] (ProgramEditPage& page) { page.command_INFO(); }},
            {importLayerId, [] (ProgramEditPage& page) { page.command_COPYLAYER(); }},
            {writeId, [] (ProgramEditPage& page)
             { page.Format_Message (CallType::Write, programKind, 0, page.channel, page.engine.Get_CUR_PROGRAM (page.channel)); }},
            {addLayerId, [] (ProgramEditPage& page) { page.command_ADDLAYER(); }},
            {arpId, [] (ProgramEditPage& page) { page.command_ARP(); }},
            {closeId, [] (ProgramEditPage& page)
             { page.Format_Message (CallType::Close, programKind, 0, page.channel, page.engine.Get_CUR_PROGRAM (page.channel)); }},
        };
        if (const auto action = actions.find (id); action != actions.end())
            action->second (*this);
        return;
    }

    // The arpeggiator's CLOSE is not in buttons, so it is recognised by its pointer rather than
    // its id.
    if (arpEditor != nullptr && button == arpEditor->page->closeButton.get())
        HideArp();
}

void ProgramEditPage::command_INFO()
{
    Format_Message (CallType::Info, programKind, 0, channel, engine.Get_CUR_PROGRAM (channel));
}

void ProgramEditPage::command_ADDLAYER()
{
    Format_Message (CallType::AddPart, programKind, 0, channel, engine.Get_CUR_PROGRAM (channel));
}

juce::PopupMenu ProgramEditPage::copyLayerMenu (int layerCount)
{
    juce::PopupMenu menu;
    // Items count from 1 because PopupMenu returns 0 for a dismissed menu. The count is clamped:
    // 40 gives 32 items, and zero or less gives an empty menu.
    for (int n = 1; n <= juce::jlimit (0, maxLayers, layerCount); ++n)
        menu.addItem (n, "Copy to Layer " + juce::String (n), true, false);
    return menu;
}

void ProgramEditPage::command_COPYLAYER()
{
    auto menu = copyLayerMenu (engine.programSnapshot (channel)->NumOfLayers());
    const auto look = ParDes::setLAF();
    // The menu does not own its look and feel, so the local pointer has to stay alive until show
    // returns.
    menu.setLookAndFeel (look.get());
    const auto chosen = menu.show();
    // Item numbers become 0-based layer indexes: "Copy to Layer 3" queues index 2.
    if (chosen > 0)
        Format_Message (CallType::CopyPart, programKind, chosen - 1, channel, engine.Get_CUR_PROGRAM (channel));
}

//==================================================================================================
// The arpeggiator editor

void ProgramEditPage::command_ARP()
{
    // Edit_Arp is constructed with the engine alone and no channel, so the context is written
    // before the editor is built, and again on each call.
    engine.ArpContextKind = (juce::uint8)arpContextProgram;
    engine.ArpContextIndex = (juce::uint8)channel;

    if (arpEditor == nullptr)
    {
        arpEditor = std::make_unique<Edit_Arp> (engine);
        // Added hidden, so that it becomes visible only after SetPosition has sized it to the
        // page.
        addChildComponent (*arpEditor);
        arpEditor->page->closeButton->addListener (this);
        arpEditor->page->addChangeListener (this);
        arpEditor->addChangeListener (this);
    }
    arpEditor->SetPosition (1.0f, 0, 0, getWidth(), getHeight());
    arpEditor->setVisible (true);
}

void ProgramEditPage::HideArp()
{
    if (arpEditor != nullptr)
    {
        // Called from the arpeggiator page's own CLOSE: the editor must outlive that callback.
        arpEditor->page->removeChangeListener (this);
        arpEditor->removeChangeListener (this);
        // Handing over ownership leaves arpEditor null, so the next command_ARP builds a new
        // editor and a repeated HideArp skips this block.
        retired.retire (std::move (arpEditor));
    }
    // Relies on CLOSE being the first button a page builds.
    if (auto* close = buttons[0])
        close->setVisible (true);
}

void ProgramEditPage::showPage (const PageCall& call)
{
    const auto& a = call.area;
    RestoreMe (call.channel, { a.getX(), a.getY(), a.getWidth(), a.getHeight() });
}

void ProgramEditPage::placePage (const PageCall& call)
{
    // Moving a hidden page would pull it out of its parking place; RestoreMe sets the bounds when
    // it is next shown.
    if (visibility.shown)
        setBounds (call.area);
}
