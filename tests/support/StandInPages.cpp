#include "StandInPages.h"

#include "WheelCnt.h"

namespace testsupport
{
    namespace
    {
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
        log.push_back (name + " deleted");
    }

    void StandInPage::post (std::initializer_list<StateMessage64> words)
    {
        for (const auto word : words)
            messages.add (word);
        sendSynchronousChangeMessage();
    }

    void StandInPage::recordCode()
    {
        if (panelCode == 0)
            return;
        engine.PreviousPanelCode = engine.CurrentPanelCode;
        engine.CurrentPanelCode = panelCode;
    }

    StandInPage* standIn (const PageSlot& slot)
    {
        return slot.as<StandInPage>();
    }

    void plugStandIn (MainComp& view, PageSlot& slot, const std::string& name, int panelCode, std::vector<std::string>& log)
    {
        auto* logPointer = &log;
        // The stand-in takes the slot over whole: no hook of the real page is left behind.
        slot = PageSlot();
        slot.make = [name, panelCode, logPointer] (MainComp& v) -> std::unique_ptr<juce::Component>
        {
            std::unique_ptr<StandInPage> page;
            if (name == "keyboard")
                page = std::make_unique<DrawerStandIn> (name, panelCode, v.engine, *logPointer);
            else
                page = std::make_unique<StandInPage> (name, panelCode, v.engine, *logPointer);
            page->addChangeListener (&v);
            if (auto* drawer = dynamic_cast<DrawerStandIn*> (page.get()))
            {
                drawer->pitch.addChangeListener (&v);
                drawer->modulation.addChangeListener (&v);
            }
            logPointer->push_back (name + " built");
            return page;
        };
        slot.show = [] (juce::Component& c, const PageCall& call)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " show" + numbers ({ call.channel, call.kind, call.item }));
            page.setBounds (call.area);
            page.setVisible (true);
            if (page.panelCode != 123)
                page.recordCode();
        };
        slot.hide = [] (juce::Component& c)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " hide");
            page.setVisible (false);
        };
        slot.restore = [] (juce::Component& c, const PageCall& call)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " restore" + numbers ({ call.channel }));
            page.setBounds (call.area);
            page.setVisible (true);
            page.recordCode();
        };
        // The component's own visibility and broadcaster serve, whatever the real page's hooks were.
        slot.open = nullptr;
        slot.sender = nullptr;
        slot.queue = [] (juce::Component& c) { return &static_cast<StandInPage&> (c).messages; };
        slot.code = [] (juce::Component& c) { return static_cast<StandInPage&> (c).code; };
        slot.text = [] (juce::Component& c) { return static_cast<StandInPage&> (c).text; };
        slot.control = [] (juce::Component& c) { return static_cast<StandInPage&> (c).bound; };
        slot.parameter = [] (juce::Component& c, int row, int value)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " parameter" + numbers ({ row, value }));
        };
        slot.refresh = [] (juce::Component& c)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " refresh");
        };
        slot.select = [] (juce::Component& c, const PageCall& call)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " select" + numbers ({ call.channel, call.kind, call.item }));
        };
        slot.selectUser = [] (juce::Component& c, int id)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " selectUser" + numbers ({ id }));
        };
        slot.favourite = [] (juce::Component& c, int item)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " favourite" + numbers ({ item }));
        };
        slot.word = [] (juce::Component& c, StateMessage64 word)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " word" + numbers ({ MidiCntrState::get_iCALLTYPE (word), MidiCntrState::get_iVALUE (word) }));
        };
        slot.live = [] (juce::Component& c, int status, int channel, int value)
        {
            auto& page = static_cast<StandInPage&> (c);
            page.log.push_back (page.name + " live" + numbers ({ status, channel, value }));
        };
        slot.answer = [] (juce::Component& c, NrvBut* button)
        {
            auto& page = static_cast<StandInPage&> (c);
            return button == nullptr ? -1 : page.code;
        };
        slot.wheel = [] (juce::Component& c, int which) -> WheelCnt*
        {
            auto* drawer = dynamic_cast<DrawerStandIn*> (&c);
            if (drawer == nullptr)
                return nullptr;
            return which == 0 ? &drawer->pitch : &drawer->modulation;
        };

        if (&slot == &view.mixer || &slot == &view.keyboard)
            slot.build (view);
        if (&slot == &view.keyboard)
            slot.page->setBounds (MainComp::drawerX, MainComp::drawerOpenY, MainComp::drawerWidth, MainComp::drawerHeight);
    }

    const std::vector<SlotName>& standInSlots()
    {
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
        for (const auto& entry : log)
            if (entry.size() >= ending.size() && entry.compare (entry.size() - ending.size(), ending.size(), ending) == 0)
                found.push_back (entry);
        return found;
    }
}
