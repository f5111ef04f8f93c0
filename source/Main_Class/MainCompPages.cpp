#include "MainComp.h"

#include "ChMixerComp.h"
#include "FxEditClass.h"
#include "KeyBrd.h"
#include "Lib_Manager_Win.h"
#include "PrgSelClass.h"
#include "Prg_Copy.h"
#include "ProgramEdit.h"
#include "ProgramHW7Edit.h"
#include "ProgramLayout.h"
#include "RecTrn.h"
#include "i_Control.h"
#include "VinfoPclass.h"
#include "kontrols.h"
#include "SetupEdit.h"
#include "Stp_Copy.h"

#include <map>

namespace
{
    /** One step of the sweep: the page, whether its own visible flag also counts, and its close. */
    struct SweepStep
    {
        PageSlot MainComp::*slot;
        bool ownFlag;
        void (*close) (MainComp&);
    };

    /** The pages a PanelCode restores, and where. */
    struct RestoreEntry
    {
        PageSlot MainComp::*slot;
        bool belowHead;
    };

    /** The show operation of an object kind (SHOW_PANEL's third step). */
    using KindShow = void (*) (MainComp&, bool, int channel, int item, int kind);

    /** The program view and the virtual parameter table window. */
    void plugProgramView (MainComp& main)
    {
        main.prgView.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
        {
            auto programView = std::make_unique<PrgSelClass> (view.processor);
            programView->addListener (static_cast<PrgSelListener*> (&view));
            return programView;
        };
        main.prgView.show = [] (juce::Component& page, const PageCall& call)
        {
            auto& programView = static_cast<PrgSelClass&> (page);
            const auto& a = call.area;
            programView.ShowMePrgSel (call.channel, a.getX(), a.getY(), a.getWidth(), a.getHeight());
            programView.DisplayMePrgSel (call.channel, call.item);
        };
        main.prgView.hide = [] (juce::Component& page) { static_cast<PrgSelClass&> (page).HideMe(); };
        main.prgView.parameter = [] (juce::Component& page, int row, int value)
        { static_cast<PrgSelClass&> (page).Prg_Parameter_Changed (row, value); };
        main.prgView.select = [] (juce::Component& page, const PageCall& call)
        { static_cast<PrgSelClass&> (page).EngagePrgSel (call.channel, call.item); };

        main.vinfoP.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
        {
            auto window = std::make_unique<VinfoPclass> (view.engine);
            window->addChangeListener (&view);
            return window;
        };
        main.vinfoP.show = [] (juce::Component& page, const PageCall& call)
        {
            const auto& a = call.area;
            static_cast<VinfoPclass&> (page).ShowMe (call.channel, a.getX(), a.getY(), a.getWidth(), a.getHeight());
        };
        main.vinfoP.hide = [] (juce::Component& page) { static_cast<VinfoPclass&> (page).HideMe(); };
        main.vinfoP.open = [] (const juce::Component& page) { return static_cast<const VinfoPclass&> (page).shown; };
        main.vinfoP.queue = [] (juce::Component& page) { return &static_cast<VinfoPclass&> (page).messages; };
        main.vinfoP.control = [] (juce::Component& page) { return static_cast<VinfoPclass&> (page).valueEntry.get(); };
    }

    /** The CONTROLS page. */
    void plugControlsPage (MainComp& main)
    {
        main.kontrols.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
        {
            auto panel = std::make_unique<::kontrols> (view.processor);
            panel->addChangeListener (&view);
            return panel;
        };
        main.kontrols.select = [] (juce::Component& page, const PageCall& call)
        { static_cast<::kontrols&> (page).ChangeChannel (call.channel); };
        main.kontrols.show = [] (juce::Component& page, const PageCall& call)
        {
            auto& panel = static_cast<::kontrols&> (page);
            const auto& a = call.area;
            panel.SetPosition (a.getX(), a.getY(), a.getWidth(), a.getHeight());
            panel.ShowMe();
        };
        main.kontrols.hide = [] (juce::Component& page) { static_cast<::kontrols&> (page).HideMe(); };
        main.kontrols.restore = [] (juce::Component& page, const PageCall&) { static_cast<::kontrols&> (page).RestoreMe(); };
        main.kontrols.queue = [] (juce::Component& page) { return &static_cast<::kontrols&> (page).messages; };
        main.kontrols.refresh = [] (juce::Component& page) { static_cast<::kontrols&> (page).Get_GUI(); };
        main.kontrols.parameter = [] (juce::Component& page, int row, int value)
        { static_cast<::kontrols&> (page).Kontrol_Change (row, value); };
        main.kontrols.live = [] (juce::Component& page, int status, int channel, int value)
        {
            auto& panel = static_cast<::kontrols&> (page);
            if (status == 0xE0)
                panel.Wheel_Pb_Change (channel, value);
            else if (status == 0xB0)
                panel.Wheel_Md_Change (channel, value);
        };
    }

    /** The hooks shared by the two program editors: shown (and restored) for the call's channel
        in its area, hidden, their flag, queue and bound control, a chosen FX chain refreshing
        their FX section. */
    template <class Page>
    void plugProgramEditor (PageSlot& slot)
    {
        slot.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
        {
            auto page = std::make_unique<Page> (view.processor);
            page->addChangeListener (&view);
            return page;
        };
        slot.show = [] (juce::Component& page, const PageCall& call)
        {
            const auto& a = call.area;
            static_cast<Page&> (page).RestoreMe (call.channel, { a.getX(), a.getY(), a.getWidth(), a.getHeight() });
        };
        // A resize moves the editor only: its restore would ask the instrument for the common
        // section again. An editor hidden under the FX-chain selector stays hidden.
        slot.place = [] (juce::Component& page, const PageCall& call)
        {
            if (static_cast<Page&> (page).shown)
                page.setBounds (call.area);
        };
        slot.hide = [] (juce::Component& page) { static_cast<Page&> (page).HideMe(); };
        slot.open = [] (const juce::Component& page) { return static_cast<const Page&> (page).shown; };
        slot.queue = [] (juce::Component& page) { return &static_cast<Page&> (page).messages; };
        slot.control = [] (juce::Component& page) { return static_cast<Page&> (page).boundControl; };
        slot.select = [] (juce::Component& page, const PageCall& call)
        {
            auto& editor = static_cast<Page&> (page);
            editor.fx.UpdateMe (call.channel, *editor.engine.programSnapshot (call.channel));
        };
    }
}

//==================================================================================================
// The slots of the pages this program has

void MainComp::plugPages()
{
    plugProgramSelector();
    plugSetupSelector();
    plugChainSelector();
    plugObjectSelectors();
    plugDialogs();

    midiSetup.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto panel = std::make_unique<MIDI_Setup>();
        panel->addListener (&view);
        return panel;
    };
    midiSetup.show = [] (juce::Component& page, const PageCall& call)
    { static_cast<MIDI_Setup&> (page).ShowMe (call.area.getWidth(), call.area.getHeight()); };

    transfer.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto window = std::make_unique<RecTrn> (view.engine);
        window->addChangeListener (&view);
        return window;
    };
    transfer.show = [] (juce::Component& page, const PageCall& call)
    { static_cast<RecTrn&> (page).ShowMe (call.area.getWidth(), call.area.getHeight(), call.kind); };
    transfer.code = [] (juce::Component& page) { return static_cast<RecTrn&> (page).closeCode; };

    setupEdit.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto editor = std::make_unique<SetupEdit> (view.engine);
        editor->addChangeListener (&view);
        return editor;
    };
    setupEdit.show = [] (juce::Component& page, const PageCall& call)
    {
        const auto& a = call.area;
        static_cast<SetupEdit&> (page).ShowMe (call.item, a.getX(), a.getY(), a.getWidth(), a.getHeight());
    };
    setupEdit.hide = [] (juce::Component& page) { static_cast<SetupEdit&> (page).HideMe(); };
    setupEdit.restore = [] (juce::Component& page, const PageCall& call) { static_cast<SetupEdit&> (page).RestoreMe (call.item); };
    setupEdit.queue = [] (juce::Component& page) { return &static_cast<SetupEdit&> (page).messages; };
    setupEdit.control = [] (juce::Component& page) { return static_cast<SetupEdit&> (page).boundControl; };

    stpCopy.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto dialog = std::make_unique<Stp_Copy> (view.engine, view.stpCopy.last.item, view.stpCopy.last.extra);
        dialog->addChangeListener (&view);
        return dialog;
    };
    stpCopy.show = [] (juce::Component& page, const PageCall& call)
    {
        auto& dialog = static_cast<Stp_Copy&> (page);
        dialog.grid.SetParams (call.kind, call.channel);
        dialog.SortBank (BLM_EXISTING, 0);
        const auto& a = call.area;
        dialog.ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
    };
    stpCopy.queue = [] (juce::Component& page) { return &static_cast<Stp_Copy&> (page).messages; };

    touchEntry.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto entry = std::make_unique<i_Control> (view.engine);
        entry->addChangeListener (&view);
        return entry;
    };
    touchEntry.show = [] (juce::Component& page, const PageCall& call)
    {
        const auto& a = call.area;
        static_cast<i_Control&> (page).ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight(), call.control);
    };
    touchEntry.hide = [] (juce::Component& page) { static_cast<i_Control&> (page).HideMe(); };
    touchEntry.open = [] (const juce::Component& page) { return static_cast<const i_Control&> (page).shown; };

    plugMixer();
    plugKeyboard();
    plugLibrary();
    plugProgramView (*this);
    plugControlsPage (*this);

    plugProgramEditor<ProgramEdit> (programEdit);
    plugProgramEditor<ProgramHW7Edit> (organEdit);
    organEdit.parameter = [] (juce::Component& page, int row, int value)
    { static_cast<ProgramHW7Edit&> (page).drawbars.PARAMETER_b3d_Change (row, value); };

    fxEdit.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto frame = std::make_unique<FxEditClass> (view.engine);
        frame->addChangeListener (&view);
        return frame;
    };
    fxEdit.show = [] (juce::Component& page, const PageCall& call)
    {
        const auto& a = call.area;
        static_cast<FxEditClass&> (page).FxEditShowMe (call.channel, call.kind, a.getX(), a.getY(), a.getWidth(), a.getHeight(), call.item);
    };
    fxEdit.hide = [] (juce::Component& page) { static_cast<FxEditClass&> (page).HideMe(); };
    fxEdit.open = [] (const juce::Component& page) { return static_cast<const FxEditClass&> (page).shown; };
    fxEdit.queue = [] (juce::Component& page) { return &static_cast<FxEditClass&> (page).messages; };

    prgCopy.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        const auto& call = view.prgCopy.last;
        auto dialog = std::make_unique<Prg_Copy> (view.engine, call.channel, call.item, call.extra);
        dialog->addChangeListener (&view);
        return dialog;
    };
    prgCopy.show = [] (juce::Component& page, const PageCall& call)
    {
        auto& dialog = static_cast<Prg_Copy&> (page);
        dialog.objectKind = 11;
        dialog.SortBank (BLM_EXISTING, 0);
        const auto& a = call.area;
        dialog.ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
    };
    prgCopy.open = [] (const juce::Component& page) { return static_cast<const Prg_Copy&> (page).shown; };
    prgCopy.queue = [] (juce::Component& page) { return &static_cast<Prg_Copy&> (page).messages; };
}

void MainComp::plugMixer()
{
    mixer.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto page = std::make_unique<ChMixerComp> (view.processor);
        page->addChangeListener (&view);
        return page;
    };
    mixer.show = [] (juce::Component& page, const PageCall& call)
    {
        auto& mixerPage = static_cast<ChMixerComp&> (page);
        const auto& a = call.area;
        mixerPage.SetPosition (a.getX(), a.getY(), a.getWidth(), a.getHeight());
        mixerPage.ShowMe();
    };
    mixer.hide = [] (juce::Component& page) { static_cast<ChMixerComp&> (page).HideMe(); };
    mixer.restore = [] (juce::Component& page, const PageCall&) { static_cast<ChMixerComp&> (page).RestoreMe(); };
    mixer.open = [] (const juce::Component& page) { return static_cast<const ChMixerComp&> (page).shown; };
    mixer.queue = [] (juce::Component& page) { return &static_cast<ChMixerComp&> (page).messages; };
    mixer.parameter = [] (juce::Component& page, int row, int value) { static_cast<ChMixerComp&> (page).Parameter_Change (row, value); };
    mixer.refresh = [] (juce::Component& page) { static_cast<ChMixerComp&> (page).Get_GUI(); };
    mixer.word = [] (juce::Component& page, StateMessage64 word) { static_cast<ChMixerComp&> (page).Action (word, true); };
    mixer.live = [] (juce::Component& page, int status, int channel, int value)
    {
        auto& mixerPage = static_cast<ChMixerComp&> (page);
        if (status == 0x90 && juce::isPositiveAndBelow (channel, mixerPage.strips.size()))
            mixerPage.strips[channel]->meter.setValue (value);
    };
}

void MainComp::plugKeyboard()
{
    keyboard.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto drawer = std::make_unique<KeyBrd> (view.engine);
        drawer->addChangeListener (&view);
        drawer->pitchWheel->addChangeListener (&view);
        drawer->modWheel->addChangeListener (&view);
        drawer->octaveStrip->PutValue (view.engine.KeyboardOctave * 12);
        return drawer;
    };
    keyboard.show = [] (juce::Component& page, const PageCall& call)
    {
        page.setBounds (call.area);
        static_cast<KeyBrd&> (page).ShowMe();
    };
    keyboard.code = [] (juce::Component& page) { return static_cast<KeyBrd&> (page).code; };
    keyboard.wheel = [] (juce::Component& page, int which)
    {
        auto& drawer = static_cast<KeyBrd&> (page);
        return which == 0 ? drawer.pitchWheel.get() : drawer.modWheel.get();
    };
}

void MainComp::plugLibrary()
{
    library.ownWindow = true;
    library.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto window = std::make_unique<Lib_Manager_Win> (view.processor);
        window->content()->addChangeListener (&view);
        return window;
    };
    library.show = [] (juce::Component& page, const PageCall& call)
    {
        auto& window = static_cast<Lib_Manager_Win&> (page);
        window.content()->setBounds (0, 0, call.area.getWidth(), call.area.getHeight());
        window.setBounds (call.area);
        window.setAlwaysOnTop (false);
        window.setAlwaysOnTop (true);
        window.setVisible (true);
    };
    library.sender = [] (juce::Component& page) -> juce::ChangeBroadcaster*
    { return static_cast<Lib_Manager_Win&> (page).content(); };
    library.code = [] (juce::Component& page)
    {
        auto* content = static_cast<Lib_Manager_Win&> (page).content();
        return content != nullptr ? content->code : 0;
    };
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

    hide_PANELS();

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
    static const SweepStep steps[] {
        { &MainComp::kontrols, false, [] (MainComp& view) { view.show_SLIDERSCNT (false); } },
        { &MainComp::mixer, false, [] (MainComp& view) { view.show_MIXER (false); } },
        { &MainComp::setupEdit, false, [] (MainComp& view) { view.show_SETUP_EDIT (false, 0, 0); } },
        { &MainComp::programEdit, false, [] (MainComp& view) { view.DISPLAY_ProgEdit (false, 0); } },
        { &MainComp::organEdit, false, [] (MainComp& view) { view.DISPLAY_ProgEdit (false, 0); } },
        { &MainComp::vinfoP, false, [] (MainComp& view) { view.discard (view.vinfoP); } },
        { &MainComp::fxEdit, true, [] (MainComp& view) { view.show_FXEDIT (false, 0, 0, 0); } },
        { &MainComp::algSel, true, [] (MainComp& view) { view.show_ALGSEL (false, 0, 0, 0); } },
        { &MainComp::fxcSel, true, [] (MainComp& view) { view.show_FXCSEL (false, 0, 0, 0, false); } },
        { &MainComp::kmpSel, true, [] (MainComp& view) { view.show_KMPSEL (false, 0, 0, 0, 0); } },
        { &MainComp::patInSel, true, [] (MainComp& view) { view.show_PATINSEL (false, 0, 0); } },
        { &MainComp::patShSel, true, [] (MainComp& view) { view.show_PATSHSEL (false, 0, 0); } },
        { &MainComp::patVlSel, true, [] (MainComp& view) { view.show_PATVLSEL (false, 0, 0); } },
        { &MainComp::prgSel, false, nullptr },
        { &MainComp::stpSel, true, [] (MainComp& view) { view.show_STPSEL (false, 0, 0); } },
        { &MainComp::sngSel, true, [] (MainComp& view) { view.show_SNGSEL (false, 0, 0); } },
    };

    ++sweeping;
    for (const auto& step : steps)
    {
        auto& slot = this->*step.slot;
        if (step.close == nullptr)
        {
            // The program selector: closed when visible, its shown flag cleared in any case.
            if (slot.isOpen())
                show_PRGSEL (false, 0, 0);
            slot.shown = false;
            continue;
        }
        if (slot.shown || (step.ownFlag && slot.isOpen()))
            step.close (*this);
    }
    if (engine.KeysOpenFlag)
        show_PIANO (false, 0);
    --sweeping;
}

PageSlot* MainComp::slotOfCode (int code)
{
    static const std::map<int, RestoreEntry> restorable {
        { 115, { &MainComp::programEdit, false } }, { 1151, { &MainComp::organEdit, false } },
        { 114, { &MainComp::setupEdit, false } },   { 113, { &MainComp::mixer, false } },
        { 111, { &MainComp::kontrols, false } },    { 116, { &MainComp::algSel, true } },
        { 118, { &MainComp::kmpSel, true } },       { 119, { &MainComp::patInSel, true } },
        { 120, { &MainComp::patShSel, true } },     { 121, { &MainComp::patVlSel, true } },
        { 122, { &MainComp::prgSel, true } },       { 123, { &MainComp::stpSel, false } },
        { 124, { &MainComp::sngSel, true } },
    };
    const auto entry = restorable.find (code);
    return entry == restorable.end() ? nullptr : &(this->*entry->second.slot);
}

void MainComp::RESTORE_PANEL (int code)
{
    if (sweeping > 0)
        return;

    auto* slot = slotOfCode (code);
    if (slot == nullptr || slot->page == nullptr)
        return;

    auto call = slot->last;
    const bool selector = slot != &programEdit && slot != &organEdit && slot != &setupEdit && slot != &mixer
                       && slot != &kontrols && slot != &stpSel;
    call.area = selector ? belowSelectorHead() : Get_CompDefaultPosition();
    if (slot == &setupEdit)
        call.item = 0;
    slot->shown = true;
    slot->restorePage (call);
}

//==================================================================================================
// The page family

void MainComp::discard (PageSlot& slot)
{
    slot.shown = false;
    if (slot.page == nullptr)
        return;
    slot.hidePage();
    retire (std::move (slot.page));
}

void MainComp::show_MIXER (bool show)
{
    if (mixer.page == nullptr)
        return;

    if (show)
    {
        CleanAfterProgram();
        mixer.shown = true;
        mixer.showPage ({ Get_CompDefaultPosition() });
    }
    else
    {
        mixer.hidePage();
        mixer.shown = false;
    }
    if (mixer.refresh != nullptr)
        mixer.refresh (*mixer.page);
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
    if (kontrols.select != nullptr)
        kontrols.select (*kontrols.page, { Get_CompDefaultPosition(), 0 });
    kontrols.showPage ({ Get_CompDefaultPosition() });
    if (kontrols.refresh != nullptr)
        kontrols.refresh (*kontrols.page);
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
    show_MIXER (false);
    stpSel.shown = true;
    stpSel.showPage ({ Get_CompDefaultPosition(), channel, 114, setup });
}

void MainComp::show_PRGSEL (bool show, int channel, int program)
{
    const auto area = Get_CompDefaultPosition();
    if (show && engine.PlayMode == 1 && mixer.page != nullptr)
    {
        mixer.shown = true;
        mixer.showPage ({ area.withHeight (selectorHead) });
    }

    show_PRGSEL_iPad (show, channel, program, area);

    if (prgView.shown)
        show_PRGSEL_EXT (show, channel, program);

    if (engine.KeysOpenFlag && keyboard.page != nullptr)
        keyboard.page->toFront (false);
}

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

PageSlot& MainComp::editorFor (int channel)
{
    const auto payload = engine.copyProgramEdit (channel);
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
    if (show)
        hide_PANELS();
    show_PROGRAM_CHANNEL (show, channel);
}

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
        for (auto* editor : { &programEdit, &organEdit })
            if (editor->shown)
                editor->hidePage();
        show_FXCSEL (true, slot, channel, chain, true);
        return;
    }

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
    const auto writtenKind = write.codeOf();
    discard (write);

    if (writtenKind == 11)
    {
        for (auto* editor : { &programEdit, &organEdit })
            if (editor->page != nullptr)
                DISPLAY_ProgEdit (false, 0);
        if (prgSel.page != nullptr && prgSel.selectUser != nullptr)
            prgSel.selectUser (*prgSel.page, id);
    }
    else if (writtenKind == 114)
    {
        if (setupEdit.page != nullptr)
            show_SETUP_EDIT (false, 0, 0);
        sendModeKeepingPages (2);
        if (stpSel.page != nullptr && stpSel.selectUser != nullptr)
            stpSel.selectUser (*stpSel.page, id);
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

    engine.KeysOpenFlag = show;
    if (show)
    {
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
        if (hostUpdate.page != nullptr)
            hostUpdate.page->exitModalState (0);
        discard (hostUpdate);
        return;
    }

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
        library.page->toFront (false);
        library.page->setVisible (false);
        library.page->setVisible (true);
        return;
    }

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
void MainComp::show_ALGSEL (bool show, int kind, int channel, int item) { showObjectSelector (algSel, show, kind, channel, item, true); }
void MainComp::show_KMPSEL (bool show, int channel, int, int, int item) { showObjectSelector (kmpSel, show, 133, channel, item, true); }
void MainComp::show_PATINSEL (bool show, int channel, int item) { showObjectSelector (patInSel, show, 103, channel, item, true); }
void MainComp::show_PATSHSEL (bool show, int channel, int item) { showObjectSelector (patShSel, show, 163, channel, item, true); }
void MainComp::show_PATVLSEL (bool show, int channel, int item) { showObjectSelector (patVlSel, show, 164, channel, item, true); }

//==================================================================================================
// Display requests

void MainComp::DISPLAY_ProgSel (bool show)
{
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
