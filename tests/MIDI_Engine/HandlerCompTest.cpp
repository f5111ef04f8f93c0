/*
 * Drives a HandlerComp as senders do and watches what a change listener finds in it. Sends append
 * to lists inside the relay, and the listener reads those lists at delivery, which happens when
 * dispatchPending runs the waiting messages. Values and indexes sit in parallel lists, matched by
 * position.
 */
#include "HandlerComp.h"
#include "TestSupport.h"

namespace
{
    /** Counts deliveries and keeps what the relay held at each, then clears it as an owner would. */
    struct Taker : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // The cast is unchecked, so a Taker may be registered with a HandlerComp and nothing
            // else.
            auto& relay = *static_cast<HandlerComp*> (source);
            ++deliveries;
            values.push_back (std::vector<int> (relay.IntValues.begin(), relay.IntValues.end()));
            indexes.push_back (std::vector<int> (relay.IntIndexes.begin(), relay.IntIndexes.end()));
            relay.IntValues.clear();
            relay.IntIndexes.clear();
        }

        int deliveries = 0;
        std::vector<std::vector<int>> values, indexes;
    };
} // namespace

TEST (HandlerComp, QuietValuesTravelWithTheNextAnnouncement)
{
    HandlerComp relay;
    Taker taker;
    relay.addChangeListener (&taker);

    relay.Send_Param_Int (4, 10, false);
    relay.Send_Param_Int (2, 20, false);
    relay.Send_Param_Int (4, 30, false);
    testsupport::dispatchPending();
    EXPECT_EQ (taker.deliveries, 0) << "values sent without notify are not announced";
    EXPECT_EQ (relay.IntKind, 99);

    relay.SendSA();
    testsupport::dispatchPending();
    ASSERT_EQ (taker.deliveries, 1);
    // Send_Param_Int takes the index first and the value second. Index 4 was sent twice and both
    // entries remain, in the order sent.
    EXPECT_EQ (taker.values[0], (std::vector<int>{10, 20, 30}));
    EXPECT_EQ (taker.indexes[0], (std::vector<int>{4, 2, 4}));

    relay.removeChangeListener (&taker);
}

TEST (HandlerComp, FloatValuesAndGesturesKeepTheirOwnLists)
{
    HandlerComp relay;
    Taker taker;
    relay.addChangeListener (&taker);

    relay.SendParam (5, 0.5f);
    relay.SendStartGesture (7);
    relay.SendStopGesture (7);
    relay.SendStartGesture (8);
    testsupport::dispatchPending();

    EXPECT_EQ (taker.deliveries, 1) << "several sends fold into one delivery";
    EXPECT_EQ (taker.values[0], std::vector<int>()) << "the integer lists stay empty";
    // Taker empties the integer lists alone, so the float and gesture lists can still be read
    // here.
    EXPECT_EQ (relay.FloatValues, juce::Array<float> ({0.5f}));
    EXPECT_EQ (relay.FloatIndexes, juce::Array<int> ({5}));
    EXPECT_EQ (relay.GestureStarts, juce::Array<int> ({7, 8}));
    EXPECT_EQ (relay.GestureEnds, juce::Array<int> ({7}));
    EXPECT_EQ (relay.IntKind, 0);

    relay.removeChangeListener (&taker);
}
