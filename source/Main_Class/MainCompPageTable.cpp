/*
 * Holds the table that describes the view's pages: how one is built, where it lies, how the sweep
 * closes it and what runs when it reports a change. plugPages copies the build functions into the
 * view's slots, which must happen before a slot can make its page. Some builders read the slot's
 * last call, so that call has to be stored before the page is made. The change listener walks the
 * same table to find a sender, and isCoverable uses it to recognise a page.
 */
#include "MainComp.h"

#include "AlgSelClass.h"
#include "ChMixerComp.h"
#include "FxEditClass.h"
#include "FxcSelClass.h"
#include "KeyBrd.h"
#include "KmpSelClass.h"
#include "Lib_Manager_Win.h"
#include "PatInSelClass.h"
#include "PatShSelClass.h"
#include "PatVlSelClass.h"
#include "PrgSelClass.h"
#include "Prg_Copy.h"
#include "ProgramEdit.h"
#include "ProgramHW7Edit.h"
#include "RecTrn.h"
#include "SetupEdit.h"
#include "SngSelClass.h"
#include "StpSelClass.h"
#include "Stp_Copy.h"
#include "UpdHostCont.h"
#include "VinfoPclass.h"
#include "WriteSnd.h"
#include "i_Control.h"
#include "iPrgSelClass.h"
#include "kontrols.h"

#include <algorithm>

namespace
{
    /** A page on the view's engine that tells the view by change messages. */
    template <class Page>
    BuiltPage onEngine (MainComp& view)
    {
        // The view is registered before the page is handed over, so no change message sent after
        // construction is missed. The caller owns the page.
        auto page = std::make_unique<Page> (view.engine);
        page->addChangeListener (&view);
        return page;
    }

    /** A page on the view's processor that tells the view by change messages. */
    template <class Page>
    BuiltPage onProcessor (MainComp& view)
    {
        // Differs from onEngine only in what the page is built on; these pages are given the
        // processor.
        auto page = std::make_unique<Page> (view.processor);
        page->addChangeListener (&view);
        return page;
    }

    /** A page on the view's engine that tells the view through its listener interface. */
    template <class Page>
    BuiltPage listenedOnEngine (MainComp& view)
    {
        // Pages built this way call the view's listener methods directly, so their rows carry a
        // null route.
        auto page = std::make_unique<Page> (view.engine);
        page->addListener (&view);
        return page;
    }

    /** A page whose words the view reads and drops. */
    void emptyQueue (PageSlot& slot)
    {
        // Clearing matters even though the words are not used, as they would otherwise pile up
        // over the page's life. A slot without a queue gives null.
        if (auto* queue = slot.words())
            queue->clearQuick();
    }
}

//==================================================================================================
// The one table of the view's pages

const std::vector<MainComp::PageEntry>& MainComp::pageTable()
{
    using Area = PageArea;
    // Rows in the order of the sweep; pages the sweep leaves alone follow.
    static const std::vector<PageEntry> table {
        { &MainComp::kontrols, "kontrols", onProcessor<::kontrols>, 111, Area::page, Sweep::whenShown,
          [] (MainComp& v) { v.show_SLIDERSCNT (false); }, 0, Rows::controller,
          [] (MainComp& v) { emptyQueue (v.kontrols); } },
        { &MainComp::mixer, "mixer", onProcessor<ChMixerComp>, 113, Area::page, Sweep::whenShown,
          [] (MainComp& v) { v.show_MIXER (false); }, 0, Rows::channel,
          [] (MainComp& v) { v.drain (v.mixer, [&v] (StateMessage64 w) { v.Action_Mixer (w); return true; }); } },
        { &MainComp::setupEdit, "setupEdit", onEngine<SetupEdit>, 114, Area::none, Sweep::whenShown,
          [] (MainComp& v) { v.show_SETUP_EDIT (false, 0, 0); }, 1, Rows::none,
          [] (MainComp& v) { v.Action_SetupEdit(); } },
        { &MainComp::programEdit, "programEdit", onProcessor<ProgramEdit>, 115, Area::page, Sweep::whenShown,
          [] (MainComp& v) { v.DISPLAY_ProgEdit (false, 0); }, 1, Rows::none,
          [] (MainComp& v) { v.Action_ProgramEdit(); } },
        { &MainComp::organEdit, "organEdit", onProcessor<ProgramHW7Edit>, 1151, Area::page, Sweep::whenShown,
          [] (MainComp& v) { v.DISPLAY_ProgEdit (false, 0); }, 1, Rows::controller,
          [] (MainComp& v) { v.Action_ProgramHW7Edit(); } },
        { &MainComp::vinfoP, "vinfoP", onEngine<VinfoPclass>, 0, Area::none, Sweep::whenShown,
          [] (MainComp& v) { v.discard (v.vinfoP); }, 1, Rows::none,
          [] (MainComp& v) { v.Action_VinfoP(); } },
        { &MainComp::fxEdit, "fxEdit", onEngine<FxEditClass>, 0, Area::none, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_FXEDIT (false, 0, 0, 0); }, 2, Rows::none,
          [] (MainComp& v)
          {
              // The queue is passed on because FxEditAction checks that it is this slot's own
              // before draining it.
              if (auto* queue = v.fxEdit.words())
                  v.FxEditAction (*queue);
          } },
        { &MainComp::algSel, "algSel", onEngine<AlgSelClass>, 116, Area::belowHead, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_ALGSEL (false, 0, 0, 0); }, 0, Rows::none,
          [] (MainComp& v) { emptyQueue (v.algSel); } },
        { &MainComp::fxcSel, "fxcSel",
          [] (MainComp& view) -> BuiltPage
          {
              // Whether the selector serves an editor is fixed at construction, so the slot's last
              // call must already hold forEdit when this runs. The same flag later picks the way
              // the selector closes.
              auto page = std::make_unique<FxcSelClass> (view.engine, view.fxcSel.last.forEdit);
              page->addChangeListener (&view);
              return page;
          },
          0, Area::page, Sweep::whenShownOrOpen, [] (MainComp& v) { v.show_FXCSEL (false, 0, 0, 0, false); }, 0, Rows::none,
          [] (MainComp& v)
          {
              // There may be no queue, and only a real one can be passed by reference.
              if (auto* queue = v.fxcSel.words())
                  v.FxcSelAction (*queue);
          } },
        { &MainComp::kmpSel, "kmpSel", onEngine<KmpSelClass>, 118, Area::belowHead, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_KMPSEL (false, 0, 0, 0, 0); }, 0, Rows::none,
          [] (MainComp& v) { emptyQueue (v.kmpSel); } },
        { &MainComp::patInSel, "patInSel", onEngine<PatInSelClass>, 119, Area::belowHead, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_PATINSEL (false, 0, 0); }, 0, Rows::none,
          [] (MainComp& v) { emptyQueue (v.patInSel); } },
        { &MainComp::patShSel, "patShSel", onEngine<PatShSelClass>, 120, Area::belowHead, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_PATSHSEL (false, 0, 0); }, 0, Rows::none,
          [] (MainComp& v) { emptyQueue (v.patShSel); } },
        { &MainComp::patVlSel, "patVlSel", onEngine<PatVlSelClass>, 121, Area::belowHead, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_PATVLSEL (false, 0, 0); }, 0, Rows::none,
          [] (MainComp& v) { emptyQueue (v.patVlSel); } },
        // The program selector: closed when visible, its shown flag cleared in any case. It tells
        // the view through its listener interface.
        { &MainComp::prgSel, "prgSel", listenedOnEngine<iPrgSelClass>, 122, Area::belowHead, Sweep::always,
          [] (MainComp& v)
          {
              if (v.prgSel.isOpen())
                  v.show_PRGSEL (false, 0, 0);
              // This runs even when the selector was not open, so a flag left set cannot make it
              // count as shown.
              v.prgSel.shown = false;
          },
          1, Rows::channel, nullptr },
        { &MainComp::stpSel, "stpSel", listenedOnEngine<StpSelClass>, 123, Area::page, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_STPSEL (false, 0, 0); }, 0, Rows::none, nullptr },
        { &MainComp::sngSel, "sngSel", onEngine<SngSelClass>, 124, Area::belowHead, Sweep::whenShownOrOpen,
          [] (MainComp& v) { v.show_SNGSEL (false, 0, 0); }, 0, Rows::none,
          [] (MainComp& v) { emptyQueue (v.sngSel); } },

        // Pages the sweep leaves alone.
        { &MainComp::keyboard, "keyboard",
          [] (MainComp& view) -> BuiltPage
          {
              // The view listens to the drawer and to both wheels separately, which is what lets
              // the change listener tell a wheel's movement from a key action by comparing the
              // sender.
              auto drawer = std::make_unique<KeyBrd> (view.engine);
              drawer->addChangeListener (&view);
              drawer->pitchWheel->addChangeListener (&view);
              drawer->modWheel->addChangeListener (&view);
              // The strip counts in semitones while the engine keeps octaves: octave 2 is put in
              // as 24. This gives a newly built drawer the octave already in use.
              drawer->octaveStrip->PutValue (view.engine.KeyboardOctave * 12);
              return drawer;
          },
          0, Area::none, Sweep::never, nullptr, 0, Rows::none, nullptr },
        { &MainComp::midiSetup, "midiSetup",
          [] (MainComp& view) -> BuiltPage
          {
              // This panel is built on neither engine nor processor, and answers through its
              // listener interface instead of change messages, hence the null route.
              auto panel = std::make_unique<MIDI_Setup>();
              panel->addListener (&view);
              return panel;
          },
          0, Area::origin, Sweep::never, nullptr, 0, Rows::none, nullptr },
        { &MainComp::transfer, "transfer", onEngine<RecTrn>, 0, Area::none, Sweep::never, nullptr, 1, Rows::none,
          [] (MainComp& v)
          {
              // The transfer page leaves a single code instead of queued words; a code other than
              // 1111 leaves it open.
              if (v.transfer.codeOf() == 1111)
                  v.show_RECEIVE_TRANSMIT (false, 0);
          } },
        { &MainComp::write, "write",
          [] (MainComp& view) -> BuiltPage
          {
              // The dialog gets its kind, item and channel from the last call at construction, so
              // a later change to that call does not reach a dialog already built.
              const auto& call = view.write.last;
              auto dialog = std::make_unique<WriteSnd> (view.engine, call.kind, call.item, call.channel);
              dialog->addChangeListener (&view);
              return dialog;
          },
          0, Area::dialog, Sweep::never, nullptr, 1, Rows::none, [] (MainComp& v) { v.Action_Write(); } },
        { &MainComp::library, "library",
          [] (MainComp& view) -> BuiltPage
          {
              // The view listens to the window's content, not to the window itself, so the sender
              // compared by the change listener is the content.
              auto window = std::make_unique<Lib_Manager_Win> (view.processor);
              window->content()->addChangeListener (&view);
              return window;
          },
          0, Area::none, Sweep::never, nullptr, 1, Rows::none, [] (MainComp& v) { v.Action_LibW (v.library.codeOf()); },
          true, true },
        { &MainComp::touchEntry, "touchEntry", onEngine<i_Control>, 0, Area::none, Sweep::never, nullptr, 1, Rows::none, nullptr },
        { &MainComp::prgView, "prgView",
          [] (MainComp& view) -> BuiltPage
          {
              // The cast names which of the view's listener bases is meant, as the view listens to
              // several kinds of sender.
              auto programView = std::make_unique<PrgSelClass> (view.processor);
              programView->addListener (static_cast<PrgSelListener*> (&view));
              return programView;
          },
          0, Area::none, Sweep::never, nullptr, 1, Rows::both, nullptr },
        { &MainComp::stpCopy, "stpCopy",
          [] (MainComp& view) -> BuiltPage
          {
              // Item and extra come from the call that asked for the copy. Any change message from
              // this dialog closes it, as its route looks at no word.
              auto dialog = std::make_unique<Stp_Copy> (view.engine, view.stpCopy.last.item, view.stpCopy.last.extra);
              dialog->addChangeListener (&view);
              return dialog;
          },
          0, Area::none, Sweep::never, nullptr, 1, Rows::none, [] (MainComp& v) { v.show_COPYSETUPZONE (false, 0, 0); } },
        { &MainComp::prgCopy, "prgCopy",
          [] (MainComp& view) -> BuiltPage
          {
              // The order here is channel, item, extra, which differs from the order in the write
              // dialog; keep it matched to the constructor. Its route also closes on any message.
              const auto& call = view.prgCopy.last;
              auto dialog = std::make_unique<Prg_Copy> (view.engine, call.channel, call.item, call.extra);
              dialog->addChangeListener (&view);
              return dialog;
          },
          0, Area::none, Sweep::never, nullptr, 1, Rows::none, [] (MainComp& v) { v.show_COPYPRGLAYER (false, 0, 0, 0); } },
        { &MainComp::hostUpdate, "hostUpdate",
          [] (MainComp& view) -> BuiltPage
          {
              // The slot number and its name are taken together, so they agree when the dialog
              // opens. The view's size is read once here; showHostSlot later changes the slot and
              // name but not the size.
              const auto slot = view.hostUpdate.last.item;
              auto dialog = std::make_unique<UpdHostCont> (slot, view.engine.Arrangements.Get_Program_Name (slot), view.getWidth(),
                                                           view.getHeight());
              // The two buttons report to the view through Action_Button, which asks the dialog
              // what the pressed one means.
              dialog->cancelButton.addListener (&view);
              dialog->okButton.addListener (&view);
              return dialog;
          },
          0, Area::origin, Sweep::never, nullptr, 2, Rows::none, nullptr },
    };
    return table;
}

void MainComp::plugPages()
{
    // Goes through every row, so a page listed in the table needs no further wiring. No page is
    // built here; the slot gets the function and uses it later.
    for (const auto& entry : pageTable())
    {
        // The member pointer is applied to this view, which turns the shared row into this view's
        // own slot.
        auto& slot = this->*entry.slot;
        slot.make = entry.make;
        slot.ownWindow = entry.ownWindow;
        // The slots share one cover and keep only its address, so it must live as long as they may
        // use it.
        slot.cover = &pageCover;
    }
}

bool MainComp::isCoverable (const juce::Component& page) const
{
    // A component that belongs to no slot gives false, and so does a page with its own window or
    // the keyboard drawer.
    return std::any_of (pageTable().begin(), pageTable().end(),
                        [&] (const PageEntry& entry)
                        {
                            const auto& slot = this->*entry.slot;
                            // Pages are compared by address. A slot with nothing built holds null,
                            // which can never equal the address of a real component, so empty
                            // slots need no test of their own.
                            return slot.page.get() == &page && ! slot.ownWindow && &slot != &keyboard;
                        });
}

void MainComp::showHostSlot (int slot)
{
    // Outside a host update a slot change is ignored, even if a dialog object is still there.
    if (! engine.HostUpdateFlag)
        return;
    // The cast gives null when there is no dialog to tell. The name is looked up again for the new
    // slot, so number and name change together.
    if (auto* dialog = hostUpdate.as<UpdHostCont>())
        dialog->SetPatchIndex (slot, engine.Arrangements.Get_Program_Name (slot));
}
