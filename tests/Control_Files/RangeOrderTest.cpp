/*
 * Checks how RangeOrder::keep restores the order of a low and a high end after one was edited, and
 * what that correction sends. The table test builds two QvtCont controls per case, enters the
 * edited values with ValueChanged, and runs only keep inside sentBy, so the output compared is
 * that of the correction. keyRun builds the expected output from the parameter number that
 * setDomainQPN gave the moved end. The second test closes the output port and expects the ends to
 * stay as they were.
 */
#include "LinkedEngineTest.h"
#include "QvtCont.h"
#include "RangeOrder.h"

using testsupport::runOn;

namespace
{
    class RangeOrderTest : public testsupport::LinkedEngineTest
    {
    };

    /** The run of a zone-common key of setup zone 2 (parameter 15 low, 16 high) with a value. */
    std::vector<std::vector<int>> keyRun (int param, int value)
    {
        // The value is offset by 8192 and split into two 7-bit halves: 70 gives 8262, hence 64 and
        // 70. Values from 0 to 127 all leave the upper half at 64.
        return runOn (1, {5, 2, 0, 0, param}, (value + 8192) >> 7, (value + 8192) & 127);
    }
} // namespace

TEST_F (RangeOrderTest, TheYieldingEndIsCorrectedAndSentAlone)
{
    constexpr auto other = RangeOrder::Yield::other, low = RangeOrder::Yield::low;
    constexpr int lowParam = 15, highParam = 16;
    struct Case
    {
        const char* what;
        int lowMin, lowMax, highMin, highMax; // the controls' ranges
        int lowValue, highValue;              // after the user's edit
        bool lowMoved;
        // Least distance of high above low: 50 and 50 are in order with 0, but become 50 and 51
        // with 1.
        int gap;
        // With other, the end that was not edited moves; with low, the low end moves whichever was
        // edited.
        RangeOrder::Yield yield;
        int expectedLow, expectedHigh;
        int sentParam, sentValue; // 0: nothing sent
    };
    const Case cases[] = {
        {"low pushed past high drags high up", 0, 127, 0, 127, 70, 60, true, 0, other, 70, 70, highParam, 70},
        {"high pushed below low drags low down", 0, 127, 0, 127, 40, 30, false, 0, other, 30, 30, lowParam, 30},
        {"an ordered range stays", 0, 127, 0, 127, 50, 60, true, 0, other, 50, 60, 0, 0},
        {"equal ends are ordered without a gap", 0, 127, 0, 127, 60, 60, false, 0, other, 60, 60, 0, 0},
        {"equal ends with a gap of one push high", 0, 126, 1, 127, 50, 50, true, 1, other, 50, 51, highParam, 51},
        {"high below low with a gap of one pushes low", 0, 126, 1, 127, 90, 20, false, 1, other, 19, 20, lowParam, 19},
        {"a pushed end stops at its maximum", 0, 126, 1, 127, 126, 100, true, 1, other, 126, 127, highParam, 127},
        {"an end that cannot move is not sent", 0, 127, 1, 127, 127, 127, true, 1, other, 127, 127, 0, 0},
        {"low gives way: low moved past high goes back", 0, 127, 0, 127, 70, 60, true, 0, low, 60, 60, lowParam, 60},
        {"low gives way: high moved below low drags it", 0, 127, 0, 127, 40, 30, false, 0, low, 30, 30, lowParam, 30},
    };

    for (const auto& c : cases)
    {
        QvtCont lowEnd (*engine), highEnd (*engine);
        lowEnd.InitParams (17, "Key Zone Low", c.lowMin, c.lowMax, 777);
        highEnd.InitParams (18, "Key Zone High", c.highMin, c.highMax, 777);
        lowEnd.setDomainQPN (5, 43, 0, 2, 0, 0, lowParam);
        highEnd.setDomainQPN (5, 43, 0, 2, 0, 0, highParam);
        lowEnd.ValueChanged (c.lowValue);
        highEnd.ValueChanged (c.highValue);

        bool corrected = false;
        const auto sent = sentBy ([&] { corrected = RangeOrder::keep (lowEnd, highEnd, c.lowMoved, c.gap, c.yield); });

        EXPECT_EQ (lowEnd.value, c.expectedLow) << c.what;
        EXPECT_EQ (highEnd.value, c.expectedHigh) << c.what;
        // The result tells whether an end really moved. Low at 127 with a gap of 1 would need high
        // at 128, but high is already at its maximum, so keep returns false although the gap is
        // not met.
        EXPECT_EQ (corrected, c.sentParam != 0) << c.what;
        EXPECT_EQ (sent, c.sentParam != 0 ? keyRun (c.sentParam, c.sentValue) : std::vector<std::vector<int>>{}) << c.what;
        EXPECT_TRUE (lowEnd.messages.isEmpty() && highEnd.messages.isEmpty()) << c.what << ": nothing is posted to the page";
    }
}

TEST_F (RangeOrderTest, NothingMovesWhileEditsCannotReachTheInstrument)
{
    QvtCont lowEnd (*engine), highEnd (*engine);
    lowEnd.InitParams (17, "Key Zone Low", 0, 127, 777);
    highEnd.InitParams (18, "Key Zone High", 0, 127, 777);
    lowEnd.setDomainQPN (5, 43, 0, 2, 0, 0, 15);
    highEnd.setDomainQPN (5, 43, 0, 2, 0, 0, 16);
    lowEnd.ValueChanged (70);
    highEnd.ValueChanged (60);

    engine->MidiOut->Deactivate_Port();
    ASSERT_FALSE (engine->hasOpenOutput());
    // The table expects 70 over 60 to be corrected with either yield, so it is the closed port
    // that holds the ends here.
    EXPECT_FALSE (RangeOrder::keep (lowEnd, highEnd, true));
    EXPECT_EQ (highEnd.value, 60);
}
