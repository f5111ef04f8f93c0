#pragma once

#include "MainComp.h"

#include <string>
#include <vector>

namespace testsupport
{
    /** A page that records what the main view asks of it, for tests of the view's page rules. It
        keeps a word queue, a code, a bound control and a text as real pages do, and records its
        PanelCode in the engine when shown or restored, as real pages do. */
    class StandInPage : public juce::Component, public juce::ChangeBroadcaster
    {
    public:
        StandInPage (std::string pageName, int code, MidiCntrState& engine, std::vector<std::string>& log);
        /** Records "<name> deleted". */
        ~StandInPage() override;

        /** Queues the words and sends the page's change message at once, as a page does. */
        void post (std::initializer_list<StateMessage64> words);
        /** Records its PanelCode as the current one (the previous one moves back). */
        void recordCode();

        const std::string name;
        const int panelCode;
        MidiCntrState& engine;
        std::vector<std::string>& log;
        juce::Array<StateMessage64> messages;
        int code = 0;
        QvtCont* bound = nullptr;
        juce::String text;
    };

    /** The stand-in of a slot, or null. */
    StandInPage* standIn (const PageSlot& slot);

    /** Fills every hook of the slot with a recording stand-in; each call appends "<name> <what>
        [numbers]" to the log. Pages the view builds in its construction (mixer, drawer) are built at
        once. */
    void plugStandIn (MainComp& view, PageSlot& slot, const std::string& name, int panelCode, std::vector<std::string>& log);

    /** Every page slot of the view with its stand-in name and PanelCode (0: it records none). */
    struct SlotName
    {
        PageSlot MainComp::*slot;
        const char* name;
        int panelCode;
    };
    const std::vector<SlotName>& standInSlots();

    /** Plugs a stand-in into every slot of standInSlots(). */
    void plugAllStandIns (MainComp& view, std::vector<std::string>& log);

    /** The entries of a log that end with the given word (" hide", " deleted"), in order. */
    std::vector<std::string> entriesEndingWith (const std::vector<std::string>& log, const std::string& ending);
}
