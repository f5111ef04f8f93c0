#include "ScanSchedule.h"
#include "TestSupport.h"

#include <optional>

namespace
{
    using Pair = ScanSchedule::Pair;
    using Step = ScanSchedule::Step;

    /** Runs a scan tick by tick against a model of the wiring: the instrument listens on one output
        and answers on one input after a delay (in ticks). A request reaches it only through its
        output; a reply counts only when its input is open as it arrives; every request clears the
        answered flag, as the identity request does. */
    struct ScanRun
    {
        std::optional<Pair> instrument;
        double latency = 0.5;
        int inputs = 0, outputs = 0;
        Pair configured;

        std::vector<Pair> polls;
        std::vector<Pair> confirms;
        Step ending = Step::wait;
        Pair endingPair;
        int endingTick = 0;

        void run (int maxTicks = 200)
        {
            ScanSchedule schedule;
            Pair open = configured;
            bool answered = false;
            std::vector<std::pair<double, int>> replies; // arrival time, input

            auto request = [&] (double time) {
                answered = false;
                if (instrument.has_value() && open.output == instrument->output)
                    replies.push_back ({ time + latency, instrument->input });
            };

            schedule.start (inputs, outputs, configured);
            request (0.0);

            for (int t = 1; t <= maxTicks; ++t)
            {
                for (auto it = replies.begin(); it != replies.end();)
                {
                    if (it->first <= t)
                    {
                        if (open.input == it->second)
                            answered = true;
                        it = replies.erase (it);
                    }
                    else
                        ++it;
                }

                const auto action = schedule.tick (answered);

                switch (action.step)
                {
                    case Step::poll:
                        polls.push_back (action.pair);
                        open = action.pair;
                        request (t);
                        break;
                    case Step::confirm:
                        confirms.push_back (action.pair);
                        EXPECT_EQ (action.pair, open);
                        request (t);
                        break;
                    case Step::found:
                    case Step::notConnected:
                        ending = action.step;
                        endingPair = action.pair;
                        endingTick = t;
                        EXPECT_TRUE (schedule.finished());
                        return;
                    case Step::wait:
                        break;
                }
            }
        }
    };
}

TEST (ScanSchedule, TriesPairsInputByInputWithAnEmptyTickAfterEachInput)
{
    ScanRun scan;
    scan.inputs = 2;
    scan.outputs = 3;
    scan.instrument = Pair { 2, 3 };
    scan.run();

    EXPECT_EQ (scan.polls, (std::vector<Pair> { { 1, 1 }, { 1, 2 }, { 1, 3 }, { 2, 1 }, { 2, 2 }, { 2, 3 } }));
    EXPECT_EQ (scan.confirms, (std::vector<Pair> { { 2, 3 } }));
    EXPECT_EQ (scan.ending, Step::found);
    EXPECT_EQ (scan.endingPair, (Pair { 2, 3 }));
    EXPECT_EQ (scan.endingTick, 9); // (2,3) polled at tick 7, reply seen at 8, confirmed at 9
}

TEST (ScanSchedule, GivesUpAfterEveryPairWithoutAnswer)
{
    struct Case
    {
        int inputs, outputs, endingTick;
    };

    // n inputs and m outputs give up after n x (m + 1) + 1 ticks
    for (const auto& c : { Case { 2, 3, 9 }, Case { 0, 3, 1 }, Case { 2, 0, 3 }, Case { 1, 1, 3 } })
    {
        ScanRun scan;
        scan.inputs = c.inputs;
        scan.outputs = c.outputs;
        scan.run();
        EXPECT_EQ (scan.ending, Step::notConnected) << c.inputs << "x" << c.outputs;
        EXPECT_EQ (scan.endingTick, c.endingTick) << c.inputs << "x" << c.outputs;
        EXPECT_TRUE (scan.confirms.empty());
    }
}

TEST (ScanSchedule, TheConfiguredPairIsConfirmedAtOnce)
{
    ScanRun scan;
    scan.inputs = 3;
    scan.outputs = 3;
    scan.configured = { 2, 2 };
    scan.instrument = Pair { 2, 2 };
    scan.run();

    EXPECT_TRUE (scan.polls.empty());
    EXPECT_EQ (scan.confirms, (std::vector<Pair> { { 2, 2 } }));
    EXPECT_EQ (scan.ending, Step::found);
    EXPECT_EQ (scan.endingPair, (Pair { 2, 2 }));
    EXPECT_EQ (scan.endingTick, 2);
}

TEST (ScanSchedule, ALateReplyIsNeverCreditedToAPairAlreadyLeft)
{
    struct Case
    {
        double latency;
        Pair instrument;
        int inputs, outputs;
        Step ending;
    };

    const Case cases[] = {
        { 1.5, { 1, 1 }, 2, 3, Step::found },        // found on the slower sweep
        { 1.5, { 2, 2 }, 2, 3, Step::found },
        { 3.5, { 1, 2 }, 1, 6, Step::found },        // needs four ticks per pair
        { 2.5, { 3, 1 }, 3, 2, Step::found },
        { 7.5, { 1, 1 }, 2, 3, Step::notConnected }, // slower than any window: never a wrong pair
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.latency << " (" << c.instrument.input << "," << c.instrument.output << ")");
        ScanRun scan;
        scan.inputs = c.inputs;
        scan.outputs = c.outputs;
        scan.latency = c.latency;
        scan.instrument = c.instrument;
        scan.run();

        EXPECT_EQ (scan.ending, c.ending);
        if (c.ending == Step::found)
            EXPECT_EQ (scan.endingPair, c.instrument);
    }
}
