/*
 * Opens, closes and brings back the pages of the main view. A request enters through SHOW_PANEL,
 * which either serves it on top of what is open or first sweeps the open pages away with
 * hide_PANELS and then calls the show method chosen by code or by kind. A show method works on a
 * PageSlot: it gets the page through ensure, keeps the slot's shown flag in step and hands the
 * page a PageCall with area, channel, kind and item. While the sweeping counter is above zero,
 * SHOW_PANEL and RESTORE_PANEL do nothing, so a close that goes through them opens no other page.
 */
#include "MainComp.h"

#include "ProgramLayout.h"

#include <map>

namespace
{
    /** The show operation of an object kind (SHOW_PANEL's third step). */
    using KindShow = void (*) (MainComp&, bool, int channel, int item, int kind);
}

//==================================================================================================
// Dispatch, sweep and restore

juce::Rectangle<int> MainComp::belowSelectorHead() const
{
    return Get_CompDefaultPosition().withTrimmedTop (selectorHead);
}

void MainComp::SHOW_PANEL (int code, bool show, int kind, int channel, int item)
{
    // A close made by the sweep opens nothing: the sweep's caller is about to show its own page.
    if (sweeping > 0)
        return;

    // These four codes are served before the sweep, so the pages already open stay as they are.
    // Moving one of them to the table further down would make its request close the current page.
    static const std::map<int, void (*) (MainComp&, bool, int)> requests {
        { 102, [] (MainComp& view, bool s, int i) { view.show_ABOUT (s, i); } },
        { 104, [] (MainComp& view, bool s, int) { view.show_MIDI (s); } },
        { 105, [] (MainComp& view, bool s, int i) { view.show_PIANO (s, i); } },
        { 107, [] (MainComp& view, bool s, int i) { view.show_UPDATEHOST (s, i); } },
    };
    if (const auto request = requests.find (code); request != requests.end())
    {
        request->second (*this, show, item);
        return;
    }

    // From here on the request replaces what is open. The sweep has run even if show is false or
    // neither table below knows the code or the kind.
    hide_PANELS();

    // The code decides first; the kind counts just when the code has no entry here. 114 shows the
    // difference: as a code it opens the setup editor, as a kind (sent with code 123) the setup
    // selector. DISPLAY_Mixer sends kind 0 with code 113, and without the 113 entry it would land
    // in show_FXCSEL. The empty entry for 115 leaves the sweep as its whole effect and keeps the
    // kind from being looked up.
    static const std::map<int, void (*) (MainComp&, bool, int, int)> pages {
        { 113, [] (MainComp& view, bool s, int, int) { view.show_MIXER (s); } },
        { 111, [] (MainComp& view, bool s, int, int) { view.show_SLIDERSCNT (s); } },
        { 110, [] (MainComp& view, bool, int, int) { view.show_MASTEREQ(); } },
        { 114, [] (MainComp& view, bool s, int c, int i) { view.show_SETUP_EDIT (s, c, i); } },
        { 115, [] (MainComp&, bool, int, int) {} },
    };
    if (const auto page = pages.find (code); page != pages.end())
    {
        page->second (*this, show, channel, item);
        return;
    }

    // Reached by codes such as 122 and 123. DISPLAY_ProgSel sends 122 with kind 11, which ends in
    // show_PRGSEL. Kinds 0, 3 and 6 share one page and pass the kind on as its slot, whereas 787
    // hands over 0 as the kind.
    static const std::map<int, KindShow> kinds {
        { 787, [] (MainComp& view, bool s, int c, int i, int) { view.show_ALGSEL (s, 0, c, i); } },
        { 133, [] (MainComp& view, bool s, int c, int i, int) { view.show_KMPSEL (s, c, 0, 0, i); } },
        { 0, [] (MainComp& view, bool s, int c, int i, int k) { view.show_FXCSEL (s, k, c, i, false); } },
        { 3, [] (MainComp& view, bool s, int c, int i, int k) { view.show_FXCSEL (s, k, c, i, false); } },
        { 6, [] (MainComp& view, bool s, int c, int i, int k) { view.show_FXCSEL (s, k, c, i, false); } },
        { 163, [] (MainComp& view, bool s, int c, int i, int) { view.show_PATSHSEL (s, c, i); } },
        { 164, [] (MainComp& view, bool s, int c, int i, int) { view.show_PATVLSEL (s, c, i); } },
        { 103, [] (MainComp& view, bool s, int c, int i, int) { view.show_PATINSEL (s, c, i); } },
        { 11, [] (MainComp& view, bool s, int c, int i, int) { view.show_PRGSEL (s, c, i); } },
        { 112, [] (MainComp& view, bool s, int c, int i, int) { view.show_SNGSEL (s, c, i); } },
        { 114, [] (MainComp& view, bool s, int c, int i, int) { view.show_STPSEL (s, c, i); } },
    };
    if (const auto byKind = kinds.find (kind); byKind != kinds.end())
        byKind->second (*this, show, channel, item, kind);
}

void MainComp::hide_PANELS()
{
    // A counter and not a flag, so that a sweep started inside another does not end the outer one
    // early. It goes up before the first close, because closes such as show_FXCSEL (false) call
    // RESTORE_PANEL, which would otherwise bring the previous page back in the middle of the
    // sweep.
    ++sweeping;
    for (const auto& entry : pageTable())
    {
        auto& slot = this->*entry.slot;
        // whenShown goes by the slot's flag alone; whenShownOrOpen also catches a page that
        // reports itself open while the flag is false.
        const bool close = entry.sweep == Sweep::always
                        || (entry.sweep == Sweep::whenShown && slot.shown)
                        || (entry.sweep == Sweep::whenShownOrOpen && (slot.shown || slot.isOpen()));
        if (close)
            entry.close (*this);
    }
    // Called directly: SHOW_PANEL with code 105 would return at once while the counter is up.
    if (engine.KeysOpenFlag)
        show_PIANO (false, 0);
    --sweeping;
}

const MainComp::PageEntry* MainComp::entryOfCode (int code)
{
    // 0 stands for no page. Without this test, an entry whose restoreCode is 0 would be found as
    // the page to bring back.
    if (code == 0)
        return nullptr;
    for (const auto& entry : pageTable())
        if (entry.restoreCode == code)
            return &entry;
    return nullptr;
}

// Shows a page again from the last call its slot had. It makes no page: with an unknown code, or a
// slot whose page is gone, the view stays as it is.
void MainComp::RESTORE_PANEL (int code)
{
    if (sweeping > 0)
        return;

    const auto* entry = entryOfCode (code);
    if (entry == nullptr)
        return;
    auto& slot = this->*entry->slot;
    if (slot.page == nullptr)
        return;

    // A copy, so the changes below do not reach slot.last. The area is worked out anew, as the
    // main area may have changed size since that call, and the setup editor comes back with item 0
    // instead of its last item.
    auto call = slot.last;
    call.area = entry->area == PageArea::belowHead ? belowSelectorHead() : Get_CompDefaultPosition();
    if (&slot == &setupEdit)
        call.item = 0;
    slot.shown = true;
    slot.restorePage (call);
}

//==================================================================================================
// The page family

void MainComp::discard (PageSlot& slot)
{
    // The flag falls even when there is no page. An existing page is hidden while the slot still
    // holds it and then handed to retire, so the next opening has to go through ensure for a new
    // one.
    slot.shown = false;
    if (slot.page == nullptr)
        return;
    slot.hidePage();
    retire (slot.release());
}

void MainComp::show_MIXER (bool show)
{
    if (mixer.page == nullptr)
        return;

    if (show)
    {
        CleanAfterProgram();
        mixer.shown = true;
        // The whole main area, which also takes the mixer out of the head strip that show_PRGSEL
        // may have put it in.
        mixer.showPage ({ Get_CompDefaultPosition() });
    }
    else
    {
        mixer.hidePage();
        mixer.shown = false;
    }
    mixer.face->refreshPage();
}

void MainComp::show_SLIDERSCNT (bool show)
{
    if (! ensure (kontrols))
        return;

    CleanAfterProgram();
    if (! show)
    {
        kontrols.hidePage();
        kontrols.shown = false;
        return;
    }
    kontrols.shown = true;
    // Opening always starts on channel 1; a resize only places the page again.
    kontrols.face->selectItem ({ Get_CompDefaultPosition(), 0 });
    kontrols.showPage ({ Get_CompDefaultPosition() });
    kontrols.face->refreshPage();
}

void MainComp::show_SETUP_EDIT (bool show, int, int setup)
{
    if (! ensure (setupEdit))
        return;

    if (show)
    {
        setupEdit.shown = true;
        setupEdit.page->toFront (false);
        setupEdit.showPage ({ Get_CompDefaultPosition(), 0, 114, setup });
        return;
    }

    setupEdit.hidePage();
    setupEdit.shown = false;
    // Closed by the sweep for another page: that page's own mode stands.
    if (sweeping > 0)
        return;
    // Reached just by a close outside the sweep: the page with restore code 123 comes back, if it
    // still exists, and then mode 2 is sent.
    RESTORE_PANEL (123);
    sendModeKeepingPages (2);
}

void MainComp::show_STPSEL (bool show, int channel, int setup)
{
    if (! ensure (stpSel))
        return;

    if (! show)
    {
        stpSel.hidePage();
        stpSel.shown = false;
        return;
    }
    // The mixer may still lie across the head from show_PRGSEL. The setup selector takes the whole
    // main area, so that strip has to go first.
    show_MIXER (false);
    stpSel.shown = true;
    stpSel.showPage ({ Get_CompDefaultPosition(), channel, 114, setup });
}

// In play mode 1 the mixer and the selector share the main area. With an area 700 high and a
// selectorHead of 100, for example, the mixer gets the top 100 and the selector the 600 below. In
// other modes the selector starts below the head all the same, but the mixer is left alone.
void MainComp::show_PRGSEL (bool show, int channel, int program)
{
    const auto area = Get_CompDefaultPosition();
    if (show && engine.PlayMode == 1 && mixer.page != nullptr)
    {
        mixer.shown = true;
        mixer.showPage ({ area.withHeight (selectorHead) });
    }

    show_PRGSEL_iPad (show, channel, program, area);

    // The program view lies over the selector, so while it is up it has to follow the same
    // request. On a close this also brings in the return to the mixer in show_PRGSEL_EXT.
    if (prgView.shown)
        show_PRGSEL_EXT (show, channel, program);

    // The pages just shown may have come in front of the open keyboard. Passing false raises it
    // without taking the keyboard focus.
    if (engine.KeysOpenFlag && keyboard.page != nullptr)
        keyboard.page->toFront (false);
}

// area is the whole main area. The head is cut off in here, so a caller that passed
// belowSelectorHead() would lose it twice.
void MainComp::show_PRGSEL_iPad (bool show, int channel, int program, juce::Rectangle<int> area)
{
    if (! ensure (prgSel))
        return;

    prgSel.shown = show;
    if (! show)
    {
        prgSel.hidePage();
        return;
    }
    prgSel.showPage ({ area.withTrimmedTop (selectorHead), channel, 11, program });
}

void MainComp::show_PRGSEL_EXT (bool show, int channel, int program)
{
    if (! ensure (prgView))
        return;

    if (show)
    {
        prgView.shown = true;
        prgView.showPage ({ belowSelectorHead(), channel, 11, program });
    }
    else
    {
        prgView.hidePage();
        prgView.shown = false;
        // In program mode the whole mixer page takes the main area: the program selector that lay
        // under the program view goes too, or it would cover the mixer.
        if (engine.PlayMode == 1 && sweeping == 0)
        {
            show_PRGSEL_iPad (false, channel, program, Get_CompDefaultPosition());
            show_MIXER (true);
        }
    }

    if (engine.KeysOpenFlag && keyboard.page != nullptr)
        keyboard.page->toFront (false);
}

// Picks the editor from the channel's program data: organEdit when the byte at organStart equals
// organMark, otherwise programEdit.
PageSlot& MainComp::editorFor (int channel)
{
    const auto payload = engine.copyProgramEdit (channel);
    // The size is tested first, so an empty or short payload is not indexed and goes to
    // programEdit; if organStart were 10, at least 11 bytes would be needed. The cast matters
    // because the block holds plain char: where that is signed, a byte of 0x90 would read as -112
    // instead of 144.
    const bool organ = payload.getSize() > (size_t) ProgramLayout::organStart
                    && (juce::uint8) payload[ProgramLayout::organStart] == ProgramLayout::organMark;
    return organ ? organEdit : programEdit;
}

void MainComp::show_PROGRAM_CHANNEL (bool show, int channel)
{
    if (! show)
    {
        for (auto* editor : { &organEdit, &programEdit })
        {
            if (! editor->shown)
                continue;
            editor->hidePage();
            // Cleared before SHOW_PANEL, whose own sweep would otherwise meet an editor still
            // marked as shown. When this close itself comes from a sweep, SHOW_PANEL returns at
            // once and the selector stays away.
            editor->shown = false;
            const auto current = engine.QVT_CHANNEL();
            SHOW_PANEL (122, true, 11, current, engine.Get_CUR_PROGRAM (current));
        }
        return;
    }

    auto& editor = editorFor (channel);
    if (! ensure (editor))
        return;
    editor.shown = true;
    prgSel.hidePage();
    editor.restorePage ({ Get_CompDefaultPosition(), channel });
}

void MainComp::DISPLAY_ProgEdit (bool show, int channel)
{
    // Just an opening sweeps here. A close reaches the sweep through SHOW_PANEL in
    // show_PROGRAM_CHANNEL, and then only if an editor was up.
    if (show)
        hide_PANELS();
    show_PROGRAM_CHANNEL (show, channel);
}

// Closes the editors for a page that is about to take their place. Unlike show_PROGRAM_CHANNEL
// (false), it does not bring up the program selector.
void MainComp::CleanAfterProgram()
{
    for (auto* editor : { &programEdit, &organEdit })
    {
        if (! editor->shown)
            continue;
        editor->hidePage();
        editor->shown = false;
    }
}

void MainComp::show_FXCSEL (bool show, int slot, int channel, int chain, bool forEdit)
{
    if (! show)
    {
        if (fxcSel.page == nullptr)
            return;
        discard (fxcSel);
        RESTORE_PANEL (engine.PreviousPanelCode);
        return;
    }

    const PageCall call { Get_CompDefaultPosition(), channel, slot, chain, 0, forEdit };
    // Stored before ensure, because the slot's make hook reads last.forEdit when it builds the
    // page. slot travels as the call's kind and chain as its item.
    fxcSel.last = call;
    if (! ensure (fxcSel))
        return;
    fxcSel.shown = true;
    fxcSel.showPage (call);
}

void MainComp::DISPLAY_FxSel_ForEdit (bool show, int slot, int channel, int chain, bool forEdit)
{
    if (show)
    {
        if (! forEdit)
            return;
        // Hidden with shown left true: that flag tells the close below which editor to bring back.
        for (auto* editor : { &programEdit, &organEdit })
            if (editor->shown)
                editor->hidePage();
        show_FXCSEL (true, slot, channel, chain, true);
        return;
    }

    // show_FXCSEL (false) would restore the panel of PreviousPanelCode. Here the editor has to
    // return instead, on the channel of its own last call.
    discard (fxcSel);
    for (auto* editor : { &programEdit, &organEdit })
        if (editor->shown)
            editor->restorePage ({ Get_CompDefaultPosition(), editor->last.channel });
}

void MainComp::show_FXEDIT (bool show, int slot, int channel, int chain)
{
    if (! show)
    {
        if (! fxEdit.shown)
            return;
        discard (fxEdit);
        RESTORE_PANEL (engine.PreviousPanelCode);
        return;
    }

    // A second opening changes nothing: the page that is up keeps its slot and chain until it is
    // closed.
    if (fxEdit.page != nullptr)
        return;
    const PageCall call { Get_CompDefaultPosition(), channel, slot, chain };
    fxEdit.last = call;
    if (! ensure (fxEdit))
        return;
    fxEdit.shown = true;
    fxEdit.showPage (call);
}

void MainComp::show_VinfoP (bool show, int channel)
{
    if (! ensure (vinfoP))
        return;

    vinfoP.shown = show;
    if (show)
        vinfoP.showPage ({ Get_CompDefaultPosition(), channel });
    else
        vinfoP.hidePage();
}

void MainComp::show_WRITE (bool show, int kind, int channel, int id, int callType)
{
    if (show)
    {
        const PageCall call { dialogArea(), channel, kind, id, callType };
        if (write.page == nullptr)
            write.last = call;
        if (! ensure (write))
            return;
        write.shown = true;
        write.showPage (call);
        return;
    }

    if (write.page == nullptr)
        return;
    // Read before discard, while the slot still has its page. The close goes by this value and
    // ignores the kind argument.
    const auto writtenKind = write.codeOf();
    discard (write);

    if (writtenKind == 11)
    {
        // Closing an editor brings the selector up on the current program. id is selected after
        // that, so the written program is the final choice. An editor that has a page but is not
        // shown is left alone by show_PROGRAM_CHANNEL.
        for (auto* editor : { &programEdit, &organEdit })
            if (editor->page != nullptr)
                DISPLAY_ProgEdit (false, 0);
        if (prgSel.face != nullptr)
            prgSel.face->selectUserItem (id);
    }
    else if (writtenKind == 114)
    {
        if (setupEdit.page != nullptr)
            show_SETUP_EDIT (false, 0, 0);
        sendModeKeepingPages (2);
        if (stpSel.face != nullptr)
            stpSel.face->selectUserItem (id);
    }
}

void MainComp::show_COPYSETUPZONE (bool show, int zone, int add)
{
    const auto area = Get_CompDefaultPosition();
    if (! show)
    {
        discard (stpCopy);
        setupEdit.showPage ({ area, 0, 114, 0 });
        return;
    }

    const PageCall call { dialogArea(), 0, 114, zone, add };
    if (stpCopy.page == nullptr)
        stpCopy.last = call;
    // The dialog has to exist before the editor is hidden; if ensure fails, the setup editor stays
    // in view. The editor's shown flag is not touched, as it just steps aside for the dialog.
    if (! ensure (stpCopy))
        return;
    setupEdit.hidePage();
    stpCopy.shown = true;
    stpCopy.showPage (call);
}

void MainComp::show_COPYPRGLAYER (bool show, int channel, int layer, int add)
{
    const auto area = Get_CompDefaultPosition();
    if (! show)
    {
        discard (prgCopy);
        // The channel comes from the editor's last call; the channel argument plays no part in a
        // close.
        programEdit.restorePage ({ area, programEdit.last.channel });
        return;
    }

    const PageCall call { dialogArea(), channel, 11, layer, add };
    if (prgCopy.page == nullptr)
        prgCopy.last = call;
    if (! ensure (prgCopy))
        return;
    programEdit.hidePage();
    prgCopy.shown = true;
    prgCopy.showPage (call);
}

void MainComp::show_SCAN (bool show)
{
    // show_ABOUT reads this flag when it closes and ends a scan that is still on.
    engine.ScanningFlag = show;

    if (show)
    {
        retire (std::move (scanPanel));
        scanPanel = std::make_unique<MIDI_scan> (*processor);
        scanPanel->startScan();
        scanPanel->addChangeListener (this);
        scanPanel->setAlwaysOnTop (true);
        addAndMakeVisible (*scanPanel);
        return;
    }

    if (scanPanel != nullptr)
    {
        scanPanel->stopScan();
        scanPanel->removeChangeListener (this);
        retire (std::move (scanPanel));
    }
}

void MainComp::refreshMidiSetup()
{
    auto* panel = midiSetup.as<MIDI_Setup>();
    if (panel == nullptr)
        return;

    panel->showPorts (engine);
    panel->repaint();
}

void MainComp::show_MIDI (bool show)
{
    if (! show)
    {
        discard (midiSetup);
        return;
    }

    // An open page is replaced and not reused, so each opening fills a new one with the engine's
    // ports.
    discard (midiSetup);
    if (! ensure (midiSetup))
        return;
    midiSetup.shown = true;
    refreshMidiSetup();
    midiSetup.page->toFront (false);
    midiSetup.showPage ({ getLocalBounds() });
    engine.getPOLL();
}

void MainComp::show_RECEIVE_TRANSMIT (bool show, int code)
{
    // A repeated opening keeps the page with its first code. If ensure fails below, shown stays
    // false and the next request tries again.
    if (show == transfer.shown)
        return;

    if (! show)
    {
        discard (transfer);
        return;
    }
    if (! ensure (transfer))
        return;
    transfer.shown = true;
    transfer.page->toFront (false);
    transfer.showPage ({ getLocalBounds(), 0, code });
}

void MainComp::show_ABOUT (bool show, int ms)
{
    aboutShown = show;

    if (show)
    {
        aboutPanel = std::make_unique<AboutPanel> (ms);
        aboutPanel->setBounds (0, 0, 1024, 768);
        aboutPanel->setAlwaysOnTop (true);
        aboutPanel->addChangeListener (this);
        addAndMakeVisible (*aboutPanel);
        // The keyboard focus can only be taken once the view is on screen (not while the window is built).
        aboutPanel->enterModalState (aboutPanel->isShowing());
        return;
    }

    if (aboutPanel != nullptr)
    {
        aboutPanel->CloseMe();
        aboutPanel->removeChangeListener (this);
        retire (std::move (aboutPanel));
    }
    setWoodSides();

    if (engine.ScanningFlag)
        show_SCAN (false);
}

void MainComp::show_PIANO (bool show, int)
{
    if (keyboard.page == nullptr)
        return;

    setDrawerOpen (show);
    if (show)
    {
        // Has to run before showPage, which is given the bounds the keyboard page has at that
        // point.
        ResizePanels();
        keyboard.showPage ({ keyboard.page->getBounds() });
        return;
    }
    keyboard.page->setBounds (drawerX, drawerOpenY, drawerWidth, drawerHeight);
    ResizePanels();
    keyboard.page->setVisible (false);
}

void MainComp::show_UPDATEHOST (bool show, int slot)
{
    engine.HostUpdateFlag = show;
    if (! show)
    {
        // The modal state is ended while the page still exists, so that input goes back to the
        // rest of the view.
        if (hostUpdate.page != nullptr)
            hostUpdate.page->exitModalState (0);
        discard (hostUpdate);
        return;
    }

    // Drops a page that is already up, so a second request gets one built for its own slot.
    discard (hostUpdate);
    hostUpdate.last = { getLocalBounds(), 0, 0, slot };
    if (! ensure (hostUpdate))
        return;
    hostUpdate.shown = true;
    hostUpdate.page->setAlwaysOnTop (true);
    hostUpdate.showPage (hostUpdate.last);
    hostUpdate.page->enterModalState (hostUpdate.page->isShowing());
}

void MainComp::show_Lib (bool show)
{
    if (! show)
    {
        discard (library);
        return;
    }

    if (library.page != nullptr)
    {
        // An open library is brought forward and not built again. Going invisible and back makes
        // JUCE report a visibility change to the page.
        library.page->toFront (false);
        library.page->setVisible (false);
        library.page->setVisible (true);
        return;
    }

    // Takes the window's left edge and size but starts at the top of the screen: a window at 100,
    // 60 of 1024 by 768 gives a library at 0 down, 100 across, in the same size.
    const auto frame = window != nullptr ? window->getBounds() : getScreenBounds();
    library.last = { { frame.getX(), 0, frame.getWidth(), frame.getHeight() } };
    if (! ensure (library))
        return;
    library.shown = true;
    library.page->setAlwaysOnTop (true);
    library.showPage (library.last);
}

void MainComp::i_show_Control (bool show, QvtCont* control)
{
    if (! ensure (touchEntry))
        return;

    touchEntry.shown = show;
    if (! show)
    {
        touchEntry.hidePage();
        return;
    }
    PageCall call { aboveFooter() };
    call.control = control;
    touchEntry.showPage (call);
}

// The slot is closed first and the previous page restored after it. Within a sweep the restore
// does nothing, so object selectors can be closed there through the same path.
void MainComp::closeSelector (PageSlot& slot)
{
    slot.hidePage();
    slot.shown = false;
    RESTORE_PANEL (engine.PreviousPanelCode);
}

void MainComp::showObjectSelector (PageSlot& slot, bool show, int kind, int channel, int item, bool restoreOnClose)
{
    if (! ensure (slot))
        return;

    slot.shown = show;
    if (! show)
    {
        if (restoreOnClose)
            closeSelector (slot);
        return;
    }
    slot.showPage ({ belowSelectorHead(), channel, kind, item });
}

void MainComp::show_SNGSEL (bool show, int channel, int item) { showObjectSelector (sngSel, show, 112, channel, item, false); }
// The kind comes from the caller here. SHOW_PANEL passes 0 for kind 787, and the page takes that 0
// as its editKind.
void MainComp::show_ALGSEL (bool show, int kind, int channel, int item) { showObjectSelector (algSel, show, kind, channel, item, true); }
void MainComp::show_KMPSEL (bool show, int channel, int, int, int item) { showObjectSelector (kmpSel, show, 133, channel, item, true); }
void MainComp::show_PATINSEL (bool show, int channel, int item) { showObjectSelector (patInSel, show, 103, channel, item, true); }
void MainComp::show_PATSHSEL (bool show, int channel, int item) { showObjectSelector (patShSel, show, 163, channel, item, true); }
void MainComp::show_PATVLSEL (bool show, int channel, int item) { showObjectSelector (patVlSel, show, 164, channel, item, true); }

//==================================================================================================
// Display requests

void MainComp::DISPLAY_ProgSel (bool show)
{
    // A false request does nothing in the four methods from here on; a page goes away when the
    // next one sweeps it.
    if (! show)
        return;
    const auto channel = engine.QVT_CHANNEL();
    SHOW_PANEL (122, true, 11, channel, engine.Get_CUR_PROGRAM (channel));
}

void MainComp::DISPLAY_MultiSel (bool show)
{
    if (show)
        SHOW_PANEL (123, true, 114, 0, engine.Get_CUR_SETUP());
}

void MainComp::DISPLAY_Mixer (bool show)
{
    if (show)
        SHOW_PANEL (113, true, 0, 0, 0);
}

void MainComp::DISPLAY_Kontrols (bool show)
{
    if (show)
        SHOW_PANEL (111, true, 0, 0, 0);
}
