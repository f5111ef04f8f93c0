#pragma once

#include "PrgSelClass.h"
#include "ProcessorOnSimulator.h"

#include <vector>

/** The program view on a processor linked to the instrument simulator, opened for channel 3 as the
    main view opens it in a 1024 x 768 window (the main area below the selector head), with a
    listener that keeps the view's words. */
class ProgramViewTest : public testsupport::TempHomeTest, public PrgSelListener
{
protected:
    static constexpr int channel = 2;
    /** The main area of a 1024 x 768 window moved 62 pixels down and made 62 pixels shorter. */
    static constexpr int viewX = 16, viewY = 126, viewW = 992, viewH = 642;

    void SetUp() override
    {
        TempHomeTest::SetUp();
        rig = std::make_unique<testsupport::ProcessorOnSimulator>();
        simulator = rig->simulator.get();
        processor = rig->processor.get();
        view = std::make_unique<PrgSelClass> (processor);
        view->addListener (this);
        view->ShowMePrgSel (channel, viewX, viewY, viewW, viewH);
    }

    void TearDown() override
    {
        view.reset();
        rig.reset();
        TempHomeTest::TearDown();
    }

    void PrgSelMessage (StateMessage64 word) override { words.push_back (word); }

    MidiCntrState& engine() { return processor->engine; }

    /** The first factory program with the organ flag as asked, past a given id, whose main category
        differs from `otherThan` when that is not -1. */
    int factoryProgram (bool organ, int after = 0, int otherThan = -1)
    {
        const auto& bank = *engine().VQ5.ProgramBank;
        for (int id = after + 1; id <= 2304; ++id)
            if (bank.exists (id) && bank.HW7on (id, 0) == organ && (otherThan < 0 || bank.getCategory_M (id, 0) != otherThan))
                return id;
        ADD_FAILURE() << "no such factory program";
        return 1;
    }

    /** Replaces the channel's controller lists (program, Insert, AUX 1, AUX 2), each controller
        captioned "CC <n>" with the value n. */
    void setLists (const std::vector<int>& program, const std::vector<int>& insert = {}, const std::vector<int>& aux1 = {},
                   const std::vector<int>& aux2 = {})
    {
        auto& lists = engine().VPH;
        lists.clearChannel (channel);
        const auto base = ParamTable::controllerRow (channel, 0);
        using Add = void (VP_HolderClass::*) (int, int, int, const juce::String&, ParamColumns&, int);
        const std::pair<const std::vector<int>*, Add> all[]{{&program, &VP_HolderClass::add_vpPRG},
                                                            {&insert, &VP_HolderClass::add_vpINS},
                                                            {&aux1, &VP_HolderClass::add_vpAX1},
                                                            {&aux2, &VP_HolderClass::add_vpAX2}};
        for (const auto& [controllers, add] : all)
            for (const auto controller : *controllers)
                (lists.*add) (channel, controller, controller, "CC " + juce::String (controller), engine().Params, base);
    }

    /** Sixty controllers, none of them a drawbar controller, spread over the four lists. */
    void setSixtyControllers()
    {
        std::vector<int> all;
        for (int n = 30; all.size() < 60; ++n)
            if (!PrgSelClass::CntAlreadyExists (n))
                all.push_back (n);
        setLists ({all.begin(), all.begin() + 20}, {all.begin() + 20, all.begin() + 40}, {all.begin() + 40, all.begin() + 50},
                  {all.begin() + 50, all.end()});
    }

    /** The field in use bound to a row, or null. */
    NrvCont* fieldOf (int row)
    {
        for (int i = 0; i < view->placed; ++i)
            if (view->fields[i]->index == row)
                return view->fields[i];
        return nullptr;
    }

    /** The messages the simulator heard after the first `from`, once `count` of them have come. */
    std::vector<std::vector<int>> heardAfter (size_t from, size_t count)
    {
        return testsupport::ProcessorOnSimulator::heardSince (*simulator, from, count);
    }

    std::unique_ptr<testsupport::ProcessorOnSimulator> rig;
    testsupport::InstrumentSimulator* simulator = nullptr;
    EditrixAudioProcessor* processor = nullptr;
    std::unique_ptr<PrgSelClass> view;
    std::vector<StateMessage64> words;
};
