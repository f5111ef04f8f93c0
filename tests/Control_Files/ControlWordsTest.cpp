/*
 * Feeds hand-built words into the queue of a QvtCont and checks what ControlWords::takeRequest
 * makes of them. Words of call type 17 run the edit handler, a 19 comes back as the request, and
 * the queue is empty afterwards.
 */
#include "ControlWords.h"
#include "QvtCont.h"
#include "../MIDI_Engine/EngineTestSupport.h"

namespace
{
    class ControlWordsTest : public EngineHomeTest
    {
    };

    StateMessage64 word (int callType, int value) { return makeStateMessage64 (callType, 1, 0, 0, value); }
}

TEST_F (ControlWordsTest, EditsAreHandledUntilTheFirstRequest)
{
    QvtCont control (*engine);
    // Two edits stand before the 19, so the handler runs twice; the 17 and 18 behind it are
    // dropped unhandled.
    control.messages.addArray ({ word (17, 1), word (17, 2), word (19, 0), word (17, 3), word (18, 0) });

    int edits = 0;
    const auto request = ControlWords::takeRequest (control, [&] { ++edits; });
    ASSERT_TRUE (request.has_value());
    EXPECT_EQ (*request, word (19, 0));
    EXPECT_EQ (edits, 2);
    EXPECT_TRUE (control.messages.isEmpty());

    control.messages.addArray ({ word (17, 1), word (5, 0), word (17, 2) });
    EXPECT_FALSE (ControlWords::takeRequest (control, [&] { ++edits; }).has_value());
    // The count goes on from 2: both 17s add one, the 5 does not.
    EXPECT_EQ (edits, 4);
    EXPECT_TRUE (control.messages.isEmpty());
}

TEST_F (ControlWordsTest, AnEditHandlerThatEmptiesTheQueueEndsTheWalk)
{
    QvtCont control (*engine);
    control.messages.addArray ({ word (17, 1), word (18, 0) });

    int edits = 0;
    const auto request = ControlWords::takeRequest (control, [&]
    {
        ++edits;
        control.messages.clear();  // as a section that passes the request up itself
    });
    EXPECT_FALSE (request.has_value());
    EXPECT_EQ (edits, 1);
}
