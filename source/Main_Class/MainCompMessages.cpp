/*
 * Turns what the pages, the drawer and the bars send into calls on the view, the engine and the
 * processor. A change message reaches changeListenerCallback, which looks for the sender in a
 * short rule list and then in the page table; the page's route may then drain its queue, where the
 * call type of a word picks the action. The program and setup selectors bring their words straight
 * to PrgSelMessage and StpSelMessage. The mode, channel and Select methods at the end of these
 * paths bring the engine and the visible pages to the same choice. A handler may close the page
 * whose queue is being read, which drain allows for.
 */
#include "MainComp.h"

#include "QvtCont.h"
#include "WheelCnt.h"

#include <map>

namespace
{
    int callTypeOf (StateMessage64 word) { return MidiCntrState::get_iCALLTYPE (word); }
    int kindOf (StateMessage64 word) { return MidiCntrState::get_iK_EDIT (word); }
    int indexOf (StateMessage64 word) { return MidiCntrState::get_iK_INDEX (word); }
    int channelOf (StateMessage64 word) { return MidiCntrState::get_iK_CHANNEL (word); }
    int valueOf (StateMessage64 word) { return MidiCntrState::get_iVALUE (word); }

    /** What a handler does with one word; false stops reading the queue. */
    using WordAction = bool (*) (MainComp&, StateMessage64);
    using WordTable = std::map<int, WordAction>;

    /** Runs the word's action from a table by call type; a word of no line is passed over. */
    bool actOn (const WordTable& table, MainComp& view, StateMessage64 word)
    {
        // An unknown call type gives true, so it never stops a drain; a false can come only from
        // an action in the table.
        const auto action = table.find (callTypeOf (word));
        return action == table.end() || action->second (view, word);
    }

    /** One line of the change-message table: the first line whose test passes acts. */
    struct SenderRule
    {
        // Both are plain function pointers, so the lambdas put here cannot capture and get the
        // view as an argument instead.
        bool (*matches) (MainComp&, juce::ChangeBroadcaster*);
        void (*act) (MainComp&);
    };

    /** The FX-chain slot a program-common control opens, or -1 for any other control. */
    int chainSlotOfControl (int controlId)
    {
        // Control 96, for example, opens slot 3. The values here must stay in step with
        // isChainSlot, which knows the same three slots.
        static const std::map<int, int> slots { { 84, 0 }, { 96, 3 }, { 108, 6 } };
        const auto slot = slots.find (controlId);
        return slot == slots.end() ? -1 : slot->second;
    }

    bool isChainSlot (int slot) { return slot == 0 || slot == 3 || slot == 6; }

    /** A wheel of the open drawer. */
    bool drawerWheelSent (MainComp& view, juce::ChangeBroadcaster* source, int which)
    {
        // The wheels belong to the drawer's page, so they are asked for only while the drawer is
        // open and has a face.
        if (! view.engine.KeysOpenFlag || view.keyboard.face == nullptr)
            return false;
        auto* wheel = view.keyboard.face->drawerWheel (which);
        return wheel != nullptr && source == static_cast<juce::ChangeBroadcaster*> (wheel);
    }
}

//==================================================================================================
// Change messages

void MainComp::drain (PageSlot& slot, const std::function<bool (StateMessage64)>& handler)
{
    // Hands the queued words to the handler in order and empties the queue at the end. A handler
    // that gives false ends the reading early, and the words behind it are cleared unread. With no
    // queue there is nothing to do.
    auto* queue = slot.words();
    if (queue == nullptr)
        return;

    // This pointer is only compared, never followed, so it does no harm once the page has been
    // deleted by a handler.
    const auto* page = slot.page.get();
    // The size is read again on every round, so words that a handler appends to this queue are
    // handled in the same pass.
    for (int i = 0; i < queue->size(); ++i)
    {
        const bool goOn = handler ((*queue)[i]);
        // A page closed by its own word is gone: no further word of its queue is read.
        if (slot.page.get() != page)
            return;
        if (! goOn)
            break;
    }
    // Reached after a full pass and after an early stop alike, but not when the page went away,
    // since the queue pointer may then no longer be valid.
    queue->clearQuick();
}

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The view's own parts and the drawer, which tells while open whatever its shown flag.
    static const SenderRule rules[] {
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return v.engine.KeysOpenFlag && v.keyboard.sent (s); },
          [] (MainComp& v) { v.Action_PianoWin (v.keyboard.codeOf()); } },
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return drawerWheelSent (v, s, 1); }, [] (MainComp& v) { v.WheelMd_playing(); } },
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return drawerWheelSent (v, s, 0); }, [] (MainComp& v) { v.WheelPb_playing(); } },
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return v.topBar != nullptr && s == v.topBar.get(); },
          [] (MainComp& v) { v.topBar->handOver ([&v] (int code) { v.Action_AppBar (code); }); } },
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return v.footer != nullptr && s == v.footer.get(); },
          [] (MainComp& v) { v.footer->handOver ([&v] (int code) { v.Action_Footer (code); }); } },
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return v.aboutShown && v.aboutPanel != nullptr && s == v.aboutPanel.get(); },
          [] (MainComp& v)
          {
              // The flag is copied before the panel is closed, because the panel may not be there
              // to read afterwards.
              const auto splash = v.aboutPanel->SplashFlag;
              v.SHOW_PANEL (102, false);
              if (splash)
              {
                  v.Change_MODE (1, true);
                  v.Change_MODE (1, true);
              }
          } },
        { [] (MainComp& v, juce::ChangeBroadcaster* s) { return v.engine.ScanningFlag && v.scanPanel != nullptr && s == v.scanPanel.get(); },
          [] (MainComp& v) { v.show_SCAN (false); } },
    };

    // The order of the rules counts: the first match acts and ends the search, so a sender taken
    // here never reaches the page table.
    for (const auto& rule : rules)
    {
        if (rule.matches (*this, source))
        {
            rule.act (*this);
            return;
        }
    }

    // The pages: each is heard while shown (the library window always), through its row's route.
    for (const auto& entry : pageTable())
    {
        const auto& slot = this->*entry.slot;
        // Rows with a null route, such as the two selectors, are passed over here because they
        // reach the view through their listener methods.
        if (entry.route != nullptr && (slot.shown || entry.heardHidden) && slot.sent (source))
        {
            entry.route (*this);
            return;
        }
    }
}

//==================================================================================================
// Queue handlers

void MainComp::Action_Mixer (StateMessage64 word)
{
    const auto channel = channelOf (word);
    // The channel is made current before the call type is tested, so any mixer word selects its
    // channel even when it asks for nothing else.
    engine.set_QVT_CHANNEL (channel);
    if (callTypeOf (word) != CallType::ChannelRequest)
        return;

    // Kind 11 changes the channel and shows its program; kinds 0, 3 and 6 stop here; another kind,
    // say 5, is passed on to SHOW_PANEL with the channel.
    const auto kind = kindOf (word);
    if (kind == 11)
        Change_CHANNEL (channel);
    else if (! isChainSlot (kind)) // a chain control's request opens nothing
        SHOW_PANEL (0, true, kind, channel, 1);
}

void MainComp::Action_SetupEdit()
{
    // Write and WriteInfo open the same dialog and differ in the last argument, 20 or 21; CopyPart
    // and AddPart likewise share one dialog and differ by 0 or 1.
    static const WordTable table {
        { CallType::Close, [] (MainComp& v, StateMessage64) { v.show_SETUP_EDIT (false, 0, 0); return true; } },
        { CallType::ValueEntry, [] (MainComp& v, StateMessage64)
          {
              v.showValueEntryFor (v.setupEdit);
              return true;
          } },
        { CallType::Write, [] (MainComp& v, StateMessage64 w) { v.show_WRITE (true, kindOf (w), 0, valueOf (w), 20); return true; } },
        { CallType::WriteInfo, [] (MainComp& v, StateMessage64 w) { v.show_WRITE (true, kindOf (w), 0, valueOf (w), 21); return true; } },
        { CallType::CopyPart, [] (MainComp& v, StateMessage64 w) { v.show_COPYSETUPZONE (true, channelOf (w), 0); return true; } },
        { CallType::AddPart, [] (MainComp& v, StateMessage64 w) { v.show_COPYSETUPZONE (true, channelOf (w), 1); return true; } },
    };
    // The table is static, so the lambda can use it without a capture and it is built only on the
    // first call.
    drain (setupEdit, [this] (StateMessage64 w) { return actOn (table, *this, w); });
}

namespace
{
    /** The program editors' words other than 19, shared by both editors. */
    const WordTable& programEditorWords()
    {
        // Close needs no word on which editor sent it, as both leave through DISPLAY_ProgEdit.
        // ValueEntry has no line because its handling depends on the editor, so the callers pick
        // it out before they look here.
        static const WordTable table {
            { CallType::Close, [] (MainComp& v, StateMessage64) { v.DISPLAY_ProgEdit (false, 0); return true; } },
            { CallType::Info, [] (MainComp& v, StateMessage64 w) { v.show_VinfoP (true, channelOf (w)); return true; } },
            { CallType::Write, [] (MainComp& v, StateMessage64 w) { v.show_WRITE (true, kindOf (w), channelOf (w), valueOf (w), 20); return true; } },
            { CallType::WriteInfo, [] (MainComp& v, StateMessage64 w) { v.show_WRITE (true, kindOf (w), channelOf (w), valueOf (w), 21); return true; } },
            { CallType::CopyPart, [] (MainComp& v, StateMessage64 w) { v.show_COPYPRGLAYER (true, channelOf (w), indexOf (w), 0); return true; } },
            { CallType::AddPart, [] (MainComp& v, StateMessage64 w) { v.show_COPYPRGLAYER (true, channelOf (w), indexOf (w), 1); return true; } },
        };
        return table;
    }

    /** Call type 19 of a program editor: an FX-chain control opens the FX-chain selector (and the
        words behind it are dropped), any other control the touch value entry. */
    bool programEditorControl (MainComp& view, PageSlot& editor, bool organ)
    {
        // With no face or no requested control the word is skipped, and the true lets the rest of
        // the queue be read.
        auto* control = editor.face != nullptr ? editor.face->requestedControl() : nullptr;
        if (control == nullptr)
            return true;

        // The control decides the page: id 108 gives slot 6 and opens a chain selector, while an
        // id outside the map gives -1 and opens the value entry.
        const auto slot = chainSlotOfControl (control->controlId);
        if (slot < 0)
        {
            view.i_show_Control (true, control);
            return true;
        }
        // Both branches take the channel and the present chain from the control itself, not from
        // the word; only the selector call differs between the organ and the other editor.
        if (organ)
            view.show_FXCSEL (true, slot, control->address.channel, control->value, true);
        else
            view.DISPLAY_FxSel_ForEdit (true, slot, control->address.channel, control->value, true);
        // False makes drain leave its loop and clear the queue.
        return false;
    }
}

void MainComp::Action_ProgramEdit()
{
    // ValueEntry is taken out first because it needs this editor's slot to find the control; the
    // other words go to the shared table.
    drain (programEdit, [this] (StateMessage64 w)
           { return callTypeOf (w) == CallType::ValueEntry ? programEditorControl (*this, programEdit, false) : actOn (programEditorWords(), *this, w); });
}

void MainComp::Action_ProgramHW7Edit()
{
    drain (organEdit, [this] (StateMessage64 w)
           { return callTypeOf (w) == CallType::ValueEntry ? programEditorControl (*this, organEdit, true) : actOn (programEditorWords(), *this, w); });
}

void MainComp::Action_Write()
{
    // Close discards the dialog without a result, while Written closes it through show_WRITE with
    // the kind and value that were stored. Either may remove the page, and drain then stops by
    // itself.
    drain (write, [this] (StateMessage64 w)
           {
               if (callTypeOf (w) == CallType::Close)
                   discard (write);
               else if (callTypeOf (w) == CallType::Written)
                   show_WRITE (false, kindOf (w), 0, valueOf (w), 0);
               return true;
           });
}

void MainComp::Action_VinfoP()
{
    // For both write words this page is closed before the dialog opens. The word is held by value,
    // so its kind, channel and value can still be read after the page that queued it is gone.
    static const WordTable table {
        { CallType::Close, [] (MainComp& v, StateMessage64) { v.show_VinfoP (false, 0); return true; } },
        { CallType::ValueEntry, [] (MainComp& v, StateMessage64)
          {
              v.showValueEntryFor (v.vinfoP);
              return true;
          } },
        { CallType::Write, [] (MainComp& v, StateMessage64 w)
          {
              v.show_VinfoP (false, 0);
              v.show_WRITE (true, kindOf (w), channelOf (w), valueOf (w), 20);
              return true;
          } },
        { CallType::WriteInfo, [] (MainComp& v, StateMessage64 w)
          {
              v.show_VinfoP (false, 0);
              v.show_WRITE (true, kindOf (w), channelOf (w), valueOf (w), 21);
              return true;
          } },
    };
    drain (vinfoP, [this] (StateMessage64 w) { return actOn (table, *this, w); });
}

void MainComp::showValueEntryFor (const PageSlot& slot)
{
    if (slot.face != nullptr)
        i_show_Control (true, slot.face->requestedControl());
}

void MainComp::Action_LibW (int code)
{
    // Other codes from the library window are ignored.
    if (code == 1113)
        show_Lib (false);
}

void MainComp::FxcSelAction (juce::Array<StateMessage64>& queue)
{
    // The address is compared, not the content: only the queue of the selector's present page is
    // drained, and a call with any other array does nothing.
    if (&queue != fxcSel.words())
        return;
    drain (fxcSel, [this] (StateMessage64 w) { FxcSelMessage (w); return true; });
}

// Chosen and Moved take the same path, and applyChain reads the call type again to decide whether
// the choice is also sent. Close and Edit leave the selector; the slot, channel and chain of the
// word go with every branch.
void MainComp::FxcSelMessage (StateMessage64 word)
{
    const auto slot = kindOf (word);
    const auto channel = channelOf (word);
    const auto chain = valueOf (word);

    switch (callTypeOf (word))
    {
        case CallType::Chosen:
        case CallType::Moved:
            // A slot other than 0, 3 or 6 changes no chain row and no program edit record, yet the
            // load and the page update in Select_FXC still run.
            if (isChainSlot (slot))
            {
                applyChain (word);
                engine.setProgramEditChain (channel, slot, chain);
            }
            Select_FXC (slot, channel, chain);
            break;
        case CallType::Close:
            // The way out depends on how the selector was last opened, as kept in its slot's last
            // call, and not on anything in the word.
            if (fxcSel.last.forEdit)
                DISPLAY_FxSel_ForEdit (false, slot, channel, chain, true);
            else
                show_FXCSEL (false, slot, channel, chain, false);
            break;
        case CallType::Edit:
            // The selector is hidden before the effect editor is shown, and its closing path
            // through show_FXCSEL is not run.
            fxcSel.hidePage();
            show_FXEDIT (true, slot, channel, chain);
            break;
        default:
            break;
    }
}

void MainComp::applyChain (StateMessage64 word)
{
    // Chosen is sent on, while Moved only updates the value.
    const auto send = callTypeOf (word) == CallType::Chosen;
    // A channel has 16 rows, so slot 3 on channel 2 gives row 3 + 2 * 16 = 35.
    const auto row = kindOf (word) + channelOf (word) * 16;
    // The test is for a mixer face, shown or not, so a hidden mixer page still takes the change.
    if (mixer.face != nullptr)
    {
        if (send)
            mixer.face->applyWord (word);
        else
            mixer.face->parameterChanged (row, valueOf (word));
        return;
    }
    // No mixer page takes the choice: the channel's chain row is set here, and sent for word 7.
    engine.APPLY_CHANGE (row, valueOf (word), send);
}

void MainComp::FxEditAction (juce::Array<StateMessage64>& queue)
{
    // As with the chain selector, an array that is not the editor's own queue is left untouched.
    if (&queue != fxEdit.words())
        return;
    drain (fxEdit, [this] (StateMessage64 w) { FxEditMessage (w); return true; });
}

void MainComp::FxEditMessage (StateMessage64 word)
{
    // Close is the one word acted on; the others are read and dropped by the drain.
    if (callTypeOf (word) == CallType::Close)
        SHOW_PANEL (1171, false, kindOf (word), channelOf (word), valueOf (word));
}

//==================================================================================================
// Selector listeners

void MainComp::PrgSelMessage (StateMessage64 word)
{
    // Chosen and Moved differ in the last argument of Select_PRG, which says whether the change is
    // sent. For a kind other than 11, Chosen does nothing, while Moved passes the value to a
    // visible mixer: index 5 on channel 1 becomes row 21.
    static const WordTable table {
        { CallType::Chosen, [] (MainComp& v, StateMessage64 w)
          {
              if (kindOf (w) == 11)
                  v.Select_PRG (channelOf (w), valueOf (w), true);
              return true;
          } },
        { CallType::Close, [] (MainComp& v, StateMessage64 w)
          {
              // The program view lies over the program selector: its close leaves the selector up.
              if (v.prgView.shown)
                  v.show_PRGSEL_EXT (false, channelOf (w), valueOf (w));
              else
                  v.SHOW_PANEL (122, false, 11, channelOf (w), valueOf (w));
              return true;
          } },
        { CallType::Moved, [] (MainComp& v, StateMessage64 w)
          {
              if (kindOf (w) == 11)
                  v.Select_PRG (channelOf (w), valueOf (w), false);
              else if (auto* mixerPage = v.mixer.shownFace())
                  mixerPage->parameterChanged (indexOf (w) + channelOf (w) * 16, valueOf (w));
              return true;
          } },
        { CallType::Edit, [] (MainComp& v, StateMessage64 w) { v.DISPLAY_ProgEdit (true, channelOf (w)); return true; } },
        { CallType::Info, [] (MainComp& v, StateMessage64 w) { v.show_VinfoP (true, channelOf (w)); return true; } },
        { CallType::ValueEntry, [] (MainComp& v, StateMessage64)
          {
              v.showValueEntryFor (v.prgSel);
              return true;
          } },
        { CallType::OtherFavourite, [] (MainComp& v, StateMessage64 w)
          {
              // The mode is changed first because that brings up the setup selector; the favourite
              // can be picked only once that page has a face.
              v.Change_MODE (2, true);
              if (v.stpSel.face != nullptr)
                  v.stpSel.face->pickFavourite (valueOf (w));
              return true;
          } },
        { CallType::ProgramView, [] (MainComp& v, StateMessage64)
          {
              // The channel is the engine's current one, not the one in the word, and the view
              // opens on that channel's present program.
              const auto channel = v.engine.QVT_CHANNEL();
              v.show_PRGSEL_EXT (true, channel, v.engine.Get_CUR_PROGRAM (channel));
              return true;
          } },
    };
    actOn (table, *this, word);
}

void MainComp::StpSelMessage (StateMessage64 word)
{
    // The counterpart of the program selector's table for setups: Chosen sends the setup, Moved
    // only loads it. The words carry no channel that matters to Select_STP, which takes just the
    // setup number.
    static const WordTable table {
        { CallType::Close, [] (MainComp& v, StateMessage64 w) { v.SHOW_PANEL (114, false, kindOf (w), channelOf (w), valueOf (w)); return true; } },
        { CallType::Chosen, [] (MainComp& v, StateMessage64 w) { v.Select_STP (valueOf (w), true); return true; } },
        { CallType::Moved, [] (MainComp& v, StateMessage64 w) { v.Select_STP (valueOf (w), false); return true; } },
        { CallType::Edit, [] (MainComp& v, StateMessage64 w)
          {
              // The shown flag is negated, so the same word opens the setup editor and closes it
              // again.
              if (kindOf (w) == 114)
                  v.SHOW_PANEL (114, ! v.setupEdit.shown, 0, 0, 0);
              return true;
          } },
        { CallType::ValueEntry, [] (MainComp& v, StateMessage64)
          {
              v.showValueEntryFor (v.stpSel);
              return true;
          } },
        { CallType::OtherFavourite, [] (MainComp& v, StateMessage64 w)
          {
              // The program goes into the current channel's row 11, for channel 2 row 43, before
              // the mode change brings up the program selector. The word's value is the program,
              // and its index is the favourite to pick.
              v.engine.Params.setValue (v.engine.QVT_CHANNEL() * 16 + 11, valueOf (w));
              v.Change_MODE (1, true);
              if (v.prgSel.face != nullptr)
                  v.prgSel.face->pickFavourite (indexOf (w));
              return true;
          } },
    };
    actOn (table, *this, word);
}

void MainComp::Action_Button (NrvBut* button, int)
{
    // Buttons are heard only while a host update is in progress and its dialog exists. The dialog
    // turns the button into a slot, and showUPHOST_Act treats -1 as storing nothing.
    if (! engine.HostUpdateFlag || hostUpdate.face == nullptr)
        return;
    showUPHOST_Act (hostUpdate.face->answerOf (button));
}

//==================================================================================================
// Mode, channel and selection

void MainComp::lightModeKeys (int mode)
{
    // At most one key is lit; a mode other than 1 or 2 puts both out.
    topBar->button (AppBar::PROGRAM)->SetValue (mode == 1);
    topBar->button (AppBar::MULTI)->SetValue (mode == 2);
}

void MainComp::sendModeKeepingPages (int mode)
{
    // The view records the mode it chose, or the mode check would take the engine's report of it
    // for a mode chosen elsewhere and bring up the mixer over the page shown here.
    ShownMode = mode;
    lightModeKeys (mode);
    processor->Qvt_Change_Mode (mode);
}

void MainComp::Change_MODE (int mode, bool send)
{
    // The mode is recorded even when it is neither 1 nor 2; in that case nothing is sent and the
    // keys and pages stay as they are.
    ShownMode = mode;
    if (mode != 1 && mode != 2)
        return;

    // Without send only the view follows, which suits a mode that the processor already has.
    if (send)
        processor->Qvt_Change_Mode (mode);
    lightModeKeys (mode);
    if (mode == 1)
        DISPLAY_ProgSel (true);
    else
        DISPLAY_MultiSel (true);

    // The selector opened above may lie over the drawer, so an open drawer is raised again
    // afterwards. The false keeps it from taking the keyboard focus.
    if (engine.KeysOpenFlag && keyboard.page != nullptr)
        keyboard.page->toFront (false);
}

void MainComp::Change_CHANNEL (int channel)
{
    // The program is read for the new channel and handed to SHOW_PANEL, so the selector opens on
    // what that channel is playing.
    engine.set_QVT_CHANNEL (channel);
    const auto program = engine.Get_CUR_PROGRAM (channel);
    engine.COM_ChangeChannel (channel);
    SHOW_PANEL (0, true, 11, channel, program);
}

void MainComp::Select_PRG (int channel, int program, bool send)
{
    // Row 11 of the channel's 16 holds its program: channel 3 gives row 59.
    engine.APPLY_PRG_CHANGE (channel * 16 + 11, program, send);
    const PageCall call { {}, channel, 11, program };
    // The selector and the program view can be up together, so both are told; a page that is not
    // shown gives null and is skipped.
    for (auto* slot : { &prgSel, &prgView })
        if (auto* page = slot->shownFace())
            page->selectItem (call);
}

void MainComp::Select_STP (int setup, bool send)
{
    // The change is applied before the setup's edit data is loaded, and the visible selector is
    // told last.
    engine.APPLY_MLT_CHANGE (setup, send);
    juce::MemoryBlock empty;
    engine.EDIT_Setup_Load (setup, empty);
    if (auto* page = stpSel.shownFace())
        page->selectItem ({ {}, 0, 114, setup });
}

void MainComp::Select_FXC (int slot, int channel, int chain)
{
    juce::MemoryBlock empty;
    engine.EDIT_FXChain_Load (channel, slot, chain, empty);
    const PageCall call { {}, channel, slot, chain };
    // A chain can show on the selector and on either editor, so each visible one of the three gets
    // the same call after the load.
    for (auto* page : { &fxcSel, &programEdit, &organEdit })
        if (auto* shownPage = page->shownFace())
            shownPage->selectItem (call);
}
