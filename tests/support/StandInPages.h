#pragma once

#include "MainComp.h"

#include <string>
#include <vector>

namespace testsupport
{
    /** A page that records what the main view asks of it, for tests of the view's page rules. It
        keeps a word queue, a code, a bound control and a text as real pages do, and records its
        PanelCode in the engine when shown or restored, as real pages do. */
    class StandInPage : public juce::Component, public juce::ChangeBroadcaster, public MainPage
    {
    public:
        StandInPage (std::string pageName, int code, MidiCntrState& engine, std::vector<std::string>& log);
        /** Records "<name> deleted". */
        ~StandInPage() override;

        /** Queues the words and sends the page's change message at once, as a page does. */
        void post (std::initializer_list<StateMessage64> words);
        /** Records its PanelCode as the current one (the previous one moves back). */
        void recordCode();

        // Every call of the view is recorded as "<name> <what> [numbers]".
        void showPage (const PageCall& call) override;
        void hidePage() override;
        void restorePage (const PageCall& call) override;
        juce::Array<StateMessage64>* pageWords() override { return &messages; }
        int pageCode() const override { return code; }
        juce::String pageText() const override { return text; }
        QvtCont* requestedControl() override { return bound; }
        void parameterChanged (int row, int value) override;
        void refreshPage() override;
        void selectItem (const PageCall& call) override;
        void selectUserItem (int id) override;
        void pickFavourite (int item) override;
        void applyWord (StateMessage64 word) override;
        void liveMidi (int status, int channel, int value) override;
        int answerOf (NrvBut* button) override { return button == nullptr ? -1 : code; }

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

    /** Puts a recording stand-in page in the slot; each call of the view appends "<name> <what>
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
