/*
 * Exercises the four step rows of the arpeggiator grid: how they clamp and store values, turn
 * mouse drags into new values, send edits and draw themselves. The fixture builds all four rows
 * from the engine's current context, because a row takes its channel or zone when it is
 * constructed. The send checks record what goes out while a lambda runs and compare it with the
 * whole expected run, so the order and number of messages count too. The two plain tests need no
 * engine, as they call static functions.
 */
#include "ArpSeq_Beat.h"
#include "ArpSeq_Dur.h"
#include "ArpSeq_Note.h"
#include "ArpSeq_Vel.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

using namespace testsupport;

namespace
{
    /** The four rows, each expanded at the grid's expanded height and holding 8 steps. */
    class ArpSeqRows : public LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            LinkedEngineTest::SetUp();
            build();
        }

        /** The four rows, built in the engine's arpeggiator context. */
        void build()
        {
            note = std::make_unique<ArpSeq_Note> (*engine);
            velocity = std::make_unique<ArpSeq_Vel> (*engine);
            duration = std::make_unique<ArpSeq_Dur> (*engine);
            beat = std::make_unique<ArpSeq_Beat> (*engine);
            // A column is 54 pixels wide, so eight steps fill the width exactly and a press at x =
            // 433 is already past the last one.
            note->SetPosition (0, 0, 8 * 54, 294);
            velocity->SetPosition (0, 0, 8 * 54, 294);
            duration->SetPosition (0, 0, 8 * 54, 314);
            beat->SetPosition (0, 0, 8 * 54, 314);
            for (auto* row : rows())
                row->setNumberOfSteps (8);
        }

        void TearDown() override
        {
            note.reset();
            velocity.reset();
            duration.reset();
            beat.reset();
            LinkedEngineTest::TearDown();
        }

        // The pointers are borrowed from the members below: build() replaces the rows and
        // TearDown() destroys them, so a returned list must not be kept across either.
        std::vector<ArpSeqRow*> rows() { return {note.get(), velocity.get(), duration.get(), beat.get()}; }

        /** Sets the engine's arpeggiator context and builds the rows in it. */
        void setContext (int kind, int index)
        {
            // The context has to be in the engine before build() runs, since rows that already
            // exist do not follow a later change.
            engine->ArpContextKind = (juce::uint8)kind;
            engine->ArpContextIndex = (juce::uint8)index;
            build();
        }

        std::unique_ptr<ArpSeq_Note> note;
        std::unique_ptr<ArpSeq_Vel> velocity;
        std::unique_ptr<ArpSeq_Dur> duration;
        std::unique_ptr<ArpSeq_Beat> beat;
    };
} // namespace

TEST (ArpSeqRowDrag, ValueFollowsTheMouseByTheRowsScale)
{
    struct Case
    {
        const char* what;
        int height, minimum, maximum, divisor;
        juce::Point<int> mouse; // the press is at (100, 100), the start value 0
        int expected;
    };
    // The vertical cases fit a step of (height - 20) * divisor / (maximum - minimum) pixels. For a
    // note that is 274 * 4 / 254 = 4.31, so 5 px give one step and 4 px none; for a beat it is 294
    // * 2 / 63 = 9.33. A height of 20 leaves no vertical travel, so the last case counts only its
    // 8 px to the right, at 4 px a step.
    const Case cases[] = {
        {"note: 5 px up is one step of 4.3 px", 294, -127, 127, 4, {100, 95}, 1},
        {"note: 4 px up is less than a step", 294, -127, 127, 4, {100, 96}, 0},
        {"note: 5 px down, truncated toward zero", 294, -127, 127, 4, {100, 105}, -1},
        {"velocity: 3 px up, steps of 2.15 px", 294, -128, 127, 2, {100, 97}, 1},
        {"velocity: 2 px up", 294, -128, 127, 2, {100, 98}, 0},
        {"duration: 6 px up, steps of 5.88 px", 314, 0, 100, 2, {100, 94}, 1},
        {"duration: 5 px up", 314, 0, 100, 2, {100, 95}, 0},
        {"beat: 10 px up, steps of 9.33 px", 314, 1, 64, 2, {100, 90}, 1},
        {"beat: 9 px up", 314, 1, 64, 2, {100, 91}, 0},
        {"4 px right add one", 294, -127, 127, 4, {104, 100}, 1},
        {"3 px right add nothing", 294, -127, 127, 4, {103, 100}, 0},
        {"4 px left subtract one", 294, -127, 127, 4, {96, 100}, -1},
        {"a row without height moves only sideways", 20, -127, 127, 4, {108, 50}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ (ArpSeqRow::dragValue (0, {100, 100}, c.mouse, c.height, c.minimum, c.maximum, c.divisor), c.expected)
            << c.what;
}

TEST_F (ArpSeqRows, UpdateClampsStoresAndKeepsStepsTheListLacks)
{
    // Notes are held to -127..127 and beats to 1..64, so 200 becomes 127 and a beat of 0 becomes
    // 1.
    note->Update_ARR (8, {200, -200, 5, 0, 0, 0, 0, 0});
    beat->Update_ARR (8, {0, 64, 65, 2, 2, 2, 2, 2});
    EXPECT_EQ (note->valueAt (0), 127);
    EXPECT_EQ (note->valueAt (1), -127);
    EXPECT_EQ (beat->valueAt (0), 1);
    EXPECT_EQ (beat->valueAt (2), 64);

    // Only five values: steps 6 to 8 keep theirs, the step count still becomes 8.
    note->Update_ARR (8, {1, 2, 3, 4, 5});
    EXPECT_EQ (note->valueAt (4), 5);
    EXPECT_EQ (note->valueAt (5), 0);
    EXPECT_EQ (note->stepCount, 8);

    // More steps than a row holds: nothing past its 64 values is read or written.
    juce::Array<int> many;
    for (int j = 0; j < 100; ++j)
        many.add (j);
    velocity->Update_ARR (100, many);
    EXPECT_EQ (velocity->valueAt (63), 63);
    EXPECT_EQ (velocity->stepCount, 64);
    // Reading past the 64 values gives 0 instead of touching memory beyond the row.
    EXPECT_EQ (velocity->valueAt (64), 0);
}

TEST_F (ArpSeqRows, StepSendsGoToTheContextsChannelAndZone)
{
    setContext (1, 2); // the program on MIDI channel 3
    // The last two numbers are the value in 14 bits around a centre of 8192: 8192 - 12 = 8180 = 63
    // * 128 + 116. The fourth number in the braces is the step and the fifth tells the four rows
    // apart, 34 to 37.
    EXPECT_EQ (sentBy ([&] { note->sendNOTE (0, -12, true); }), runOn (3, {1, 0, 6, 0, 34}, 63, 116));

    setContext (13, 3); // setup zone 3: MIDI channel 1, the zone in controller 111
    EXPECT_EQ (sentBy ([&] { beat->sendBEAT (5, 16, true); }), runOn (1, {5, 3, 5, 5, 37}, 64, 16));
    // 300 is clamped to 127 before it is sent, and the same clamped value is stored, as the last
    // check shows.
    EXPECT_EQ (sentBy ([&] { velocity->sendVEL (1, 300, true); }), runOn (1, {5, 3, 5, 1, 35}, 64, 127));
    // With false as the last argument the run carries 0 instead of the 7 passed in.
    EXPECT_EQ (sentBy ([&] { duration->sendDUR (2, 7, false); }), runOn (1, {5, 3, 5, 2, 36}, 64, 0));
    EXPECT_EQ (velocity->valueAt (1), 127);
}

TEST_F (ArpSeqRows, ARowKeepsTheContextItWasBuiltIn)
{
    setContext (1, 2); // the program on MIDI channel 3
    engine->ArpContextKind = 13; // another editor opens a setup zone's arpeggiator later
    engine->ArpContextIndex = 5;
    EXPECT_EQ (sentBy ([&] { note->sendNOTE (0, -12, true); }), runOn (3, {1, 0, 6, 0, 34}, 63, 116));
}

TEST_F (ArpSeqRows, APressPicksAStepAndEveryDragSendsIt)
{
    setContext (1, 0);
    auto& row = *beat;
    beat->Update_ARR (8, {1, 1, 1, 60, 1, 1, 1, 1});

    // A press alone sends nothing.
    EXPECT_TRUE (sentBy ([&] { row.mouseDown (mouseEventAt (row, {3 * 54 + 10, 200}, {3 * 54 + 10, 200})); }).empty());
    EXPECT_EQ (row.editedStep, 3);

    // The first drag sends even when the value stays; beyond the range the end value goes again.
    const std::pair<int, int> dragsAndValues[] = {{200, 60}, {170, 63}, {100, 64}, {50, 64}};
    // The press at y = 200 started from the value 60. At y = 170 the 30 px make 30 / 9.33 = 3
    // whole steps, so 63; at y = 100 ten steps would give 70, which is held at 64. Each value is
    // counted from the press, not from the previous drag.
    for (const auto& dragAndValue : dragsAndValues)
    {
        const auto y = dragAndValue.first;
        EXPECT_EQ (sentBy ([&] { row.mouseDrag (mouseEventAt (row, {3 * 54 + 10, y}, {3 * 54 + 10, 200})); }),
                   runOn (1, {1, 0, 6, 3, 37}, 64, dragAndValue.second))
            << y;
    }

    // A press past the last step edits nothing.
    row.mouseDown (mouseEventAt (row, {8 * 54 + 1, 200}, {8 * 54 + 1, 200}));
    EXPECT_FALSE (row.editing);
    EXPECT_TRUE (sentBy ([&] { row.mouseDrag (mouseEventAt (row, {8 * 54 + 1, 100}, {8 * 54 + 1, 200})); }).empty());
}

TEST_F (ArpSeqRows, ACollapsedRowOnlyAsksToBeExpanded)
{
    setContext (1, 0);
    beat->collapsed = true;
    beat->SetPosition (0, 0, 8 * 54, 40);

    struct Listener : juce::ChangeListener
    {
        int calls = 0;
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    } listener;
    // The listener is a local while the row lives until TearDown(), so it must be removed again
    // before this scope ends.
    beat->addChangeListener (&listener);

    EXPECT_TRUE (sentBy (
                     [&]
                     {
                         beat->mouseDown (mouseEventAt (*beat, {10, 30}, {10, 30}));
                         beat->mouseDrag (mouseEventAt (*beat, {10, 0}, {10, 30}));
                     })
                     .empty());
    // Change messages are delivered asynchronously, so the count stays 0 until the queue has been
    // run.
    dispatchPending();
    EXPECT_EQ (listener.calls, 1);
    beat->removeChangeListener (&listener);
}

TEST (ArpSeqRowLook, IndicatorsFollowTheValue)
{
    // These widths fit 108 / value, truncated and capped at the 54 px column: 108 / 16 = 6.75
    // gives 6, and 108 / 1 is cut to 54.
    const std::pair<int, int> beatWidths[] = {{1, 54}, {2, 54}, {4, 27}, {16, 6}, {64, 1}};
    for (const auto& [v, w] : beatWidths)
        EXPECT_EQ (ArpSeq_Beat::indicatorWidth (v), w) << v;

    // The width is not a straight line between its ends: 50 gives 28, where the midpoint of 2 and
    // 50 would be 26.
    const std::pair<int, int> ellipseWidths[] = {{0, 2}, {50, 28}, {100, 50}};
    for (const auto& [v, w] : ellipseWidths)
        EXPECT_EQ (ArpSeq_Dur::ellipseWidth (v), w) << v;
}

TEST_F (ArpSeqRows, RowsDrawTheirColumns)
{
    beat->Update_ARR (8, {1, 64, 8, 16, 32, 2, 4, 1});
    const auto image = renderComponent (*beat);
    saveRender (image, "ArpSeq_Beat_expanded");

    // Beat 1: the indicator bar spans the column from x 0 (H - 35 .. H - 30); beat 64: 1 pixel at x 26.
    const juce::Colour indicator (0xff00496c), outline (0xff0080c0);
    // Either colour passes, because the sampled pixel may fall on the bar's fill or on its
    // outline.
    EXPECT_TRUE (pixelNear (image, 10, 314 - 33, indicator) || pixelNear (image, 10, 314 - 33, outline));
    EXPECT_TRUE (pixelNear (image, 54 + 26, 314 - 33, outline));
    EXPECT_FALSE (pixelNear (image, 54 + 20, 314 - 33, outline));

    note->Update_ARR (8, {-127, -64, -12, 0, 12, 64, 100, 127});
    saveRender (renderComponent (*note), "ArpSeq_Note_expanded");
    // The note block of 127 sits at the top of its column, the one of -127 at the bottom.
    const auto noteImage = renderComponent (*note);
    // Step 7 is the last column, and y = 5 lies just inside a block that touches the top edge. The
    // next check samples 5 px into the bottom 32 px of column 0.
    EXPECT_TRUE (pixelNear (noteImage, 7 * 54 + 20, 5, juce::Colour (0xff003e5b)));
    EXPECT_TRUE (pixelNear (noteImage, 20, 294 - 32 + 5, juce::Colour (0xff003e5b)));

    velocity->Update_ARR (8, {-128, -64, 0, 64, 127, 10, -10, 1});
    // The velocity and duration images are only saved for viewing; no pixel of them is checked.
    saveRender (renderComponent (*velocity), "ArpSeq_Vel_expanded");
    duration->Update_ARR (8, {0, 10, 25, 50, 75, 90, 100, 60});
    saveRender (renderComponent (*duration), "ArpSeq_Dur_expanded");
}
