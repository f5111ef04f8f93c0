#include "StandInPages.h"

#include "WheelCnt.h"

namespace testsupport
{
    namespace
    {
        // Each number brings its own leading space, so the result can follow a word directly: 3
        // and 64 give " 3 64", and an empty list gives nothing.
        std::string numbers (std::initializer_list<int> values)
        {
            std::string text;
            for (const auto v : values)
                text += " " + std::to_string (v);
            return text;
        }

        /** The drawer's two wheels, owned by its stand-in. */
        struct DrawerStandIn : StandInPage
        {
            using StandInPage::StandInPage;
            // The wheels stay owned by the drawer, so the pointer is valid only while the page
            // lives. Any number other than 0 gives the modulation wheel.
            WheelCnt* drawerWheel (int which) override { return which == 0 ? &pitch : &modulation; }
            WheelCnt pitch { 0, 127, 64, true };
            WheelCnt modulation { 0, 127, 0, false };
        };
    }

    StandInPage::StandInPage (std::string pageName, int codeToRecord, MidiCntrState& engineToUse, std::vector<std::string>& logToUse)
        : name (std::move (pageName)), panelCode (codeToRecord), engine (engineToUse), log (logToUse)
    {
    }

    StandInPage::~StandInPage()
    {
        // Written during destruction, so the log must still exist when the last page goes.
        log.push_back (name + " deleted");
    }

    void StandInPage::post (std::initializer_list<StateMessage64> words)
    {
        // The words must be queued before the message goes out, since a listener may read
        // pageWords() while it is being called. They are added behind words still in the queue;
        // nothing here clears it.
        for (const auto word : words)
            messages.add (word);
        // Synchronous, so the listeners have run by the time post returns and a test can check the
        // log straight away.
        sendSynchronousChangeMessage();
    }

    void StandInPage::recordCode()
    {
        if (panelCode == 0)
            return;
        // The current code must be saved before it is overwritten: with 113 current, a page with
        // code 122 leaves 113 as previous and 122 as current. Recording the same page twice makes
        // both codes 122.
        engine.PreviousPanelCode = engine.CurrentPanelCode;
        engine.CurrentPanelCode = panelCode;
    }

    StandInPage* standIn (const PageSlot& slot)
    {
        return slot.as<StandInPage>();
    }

    void StandInPage::showPage (const PageCall& call)
    {
        log.push_back (name + " show" + numbers ({ call.channel, call.kind, call.item }));
        setBounds (call.area);
        setVisible (true);
        // The page with code 123 leaves the engine's codes alone when shown; restorePage has no
        // such exception and records it.
        if (panelCode != 123)
            recordCode();
    }

    void StandInPage::hidePage()
    {
        log.push_back (name + " hide");
        setVisible (false);
    }

    void StandInPage::restorePage (const PageCall& call)
    {
        log.push_back (name + " restore" + numbers ({ call.channel }));
        setBounds (call.area);
        setVisible (true);
        recordCode();
    }

    void StandInPage::parameterChanged (int row, int value) { log.push_back (name + " parameter" + numbers ({ row, value })); }
    void StandInPage::refreshPage() { log.push_back (name + " refresh"); }
    void StandInPage::selectItem (const PageCall& call) { log.push_back (name + " select" + numbers ({ call.channel, call.kind, call.item })); }
    void StandInPage::selectUserItem (int id) { log.push_back (name + " selectUser" + numbers ({ id })); }
    void StandInPage::pickFavourite (int item) { log.push_back (name + " favourite" + numbers ({ item })); }

    void StandInPage::applyWord (StateMessage64 word)
    {
        log.push_back (name + " word" + numbers ({ MidiCntrState::get_iCALLTYPE (word), MidiCntrState::get_iVALUE (word) }));
    }

    void StandInPage::liveMidi (int status, int channel, int value) { log.push_back (name + " live" + numbers ({ status, channel, value })); }

    void plugStandIn (MainComp& view, PageSlot& slot, const std::string& name, int panelCode, std::vector<std::string>& log)
    {
        // The maker is stored in the slot and runs after this call has returned, so it holds the
        // log's address and its own copies of the name and code.
        auto* logPointer = &log;
        // The stand-in takes the slot over whole: nothing of the real page is left behind.
        slot = PageSlot();
        slot.make = [name, panelCode, logPointer] (MainComp& v) -> BuiltPage
        {
            std::unique_ptr<StandInPage> page;
            if (name == "keyboard")
            {
                // Kept as a DrawerStandIn until its wheels have the view as listener, because the
                // base type does not expose them as members. The name chooses this type, while the
                // slot's address decides the bounds below, so the keyboard slot needs the name
                // "keyboard" to get wheels.
                auto drawer = std::make_unique<DrawerStandIn> (name, panelCode, v.engine, *logPointer);
                drawer->pitch.addChangeListener (&v);
                drawer->modulation.addChangeListener (&v);
                page = std::move (drawer);
            }
            else
            {
                page = std::make_unique<StandInPage> (name, panelCode, v.engine, *logPointer);
            }
            // Without this the view would not hear the words sent by post.
            page->addChangeListener (&v);
            logPointer->push_back (name + " built");
            return page;
        };

        // Slots are compared by address, so only this view's own mixer and drawer are built here;
        // for the others "built" is logged once their maker runs.
        if (&slot == &view.mixer || &slot == &view.keyboard)
            slot.build (view);
        // Must follow the build, which makes the page these bounds are set on.
        if (&slot == &view.keyboard)
            slot.page->setBounds (MainComp::drawerX, MainComp::drawerOpenY, MainComp::drawerWidth, MainComp::drawerHeight);
    }

    const std::vector<SlotName>& standInSlots()
    {
        // Made on the first call and kept, so the returned reference stays valid. The slots are
        // pointers to members and fit any MainComp. A code need not be unique: prgSel and prgView
        // share 122.
        static const std::vector<SlotName> slots {
            { &MainComp::mixer, "mixer", 113 },         { &MainComp::kontrols, "kontrols", 111 },
            { &MainComp::setupEdit, "setupEdit", 114 }, { &MainComp::programEdit, "programEdit", 115 },
            { &MainComp::organEdit, "organEdit", 1151 }, { &MainComp::algSel, "algSel", 116 },
            { &MainComp::fxcSel, "fxcSel", 117 },       { &MainComp::kmpSel, "kmpSel", 118 },
            { &MainComp::patInSel, "patInSel", 119 },   { &MainComp::patShSel, "patShSel", 120 },
            { &MainComp::patVlSel, "patVlSel", 121 },   { &MainComp::prgSel, "prgSel", 122 },
            { &MainComp::stpSel, "stpSel", 123 },       { &MainComp::sngSel, "sngSel", 124 },
            { &MainComp::fxEdit, "fxEdit", 1171 },      { &MainComp::vinfoP, "vinfoP", 0 },
            { &MainComp::write, "write", 0 },           { &MainComp::stpCopy, "stpCopy", 0 },
            { &MainComp::prgCopy, "prgCopy", 0 },       { &MainComp::touchEntry, "touchEntry", 0 },
            { &MainComp::prgView, "prgView", 122 },     { &MainComp::keyboard, "keyboard", 0 },
            { &MainComp::library, "library", 0 },       { &MainComp::hostUpdate, "hostUpdate", 0 },
        };
        return slots;
    }

    void plugAllStandIns (MainComp& view, std::vector<std::string>& log)
    {
        for (const auto& entry : standInSlots())
            plugStandIn (view, view.*entry.slot, entry.name, entry.panelCode, log);
    }

    std::vector<std::string> entriesEndingWith (const std::vector<std::string>& log, const std::string& ending)
    {
        std::vector<std::string> found;
        // The size test comes first because the unsigned subtraction would wrap for an entry
        // shorter than the ending. "mixer hide" matches " hide", but "mixer show 0 1 2" does not
        // match " show", as its numbers come last.
        for (const auto& entry : log)
            if (entry.size() >= ending.size() && entry.compare (entry.size() - ending.size(), ending.size(), ending) == 0)
                found.push_back (entry);
        return found;
    }
}
