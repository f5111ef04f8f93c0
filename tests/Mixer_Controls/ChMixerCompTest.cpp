/*
 * Drives a mixer page of 16 channel strips and checks it against the engine's parameter store and
 * the MIDI that leaves the output port. The fixture gives each test a new processor wired to a
 * recorder, with the page on top. Changes go in from both sides: through a control or a message
 * word, which may store, send and queue a word for the main view, or through Parameter_Change,
 * which makes the page show a value. Parameters are numbered 16 * channel + row, so row 6 of
 * channel 5 is 86.
 */
#include "ChMixerComp.h"
#include "EditrixAudioProcessor.h"
#include "LinkedEngineTest.h"
#include "MidiRecorder.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

namespace
{
    /** The page on a processor whose output port is a recording device. */
    class MixerPageTest : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            VirtualMidi::clear();
            wire = std::make_unique<testsupport::MidiRecorder> ("Wire");
            processor = testsupport::makeProcessorOnPorts (0, wire->portNumber());
            page = std::make_unique<ChMixerComp> (processor.get());
        }
        void TearDown() override
        {
            // The page was built on a raw pointer to the processor, and the processor on the
            // recorder's port, so they go in the reverse order of their creation.
            page.reset();
            processor.reset();
            wire.reset();
            VirtualMidi::clear();
            TempHomeTest::TearDown();
        }

        std::vector<std::vector<int>> sentBy (const std::function<void()>& action)
        {
            return testsupport::sentThrough (*wire, processor->engine, action);
        }

        // Nothing checks the range here: channel must be 0 to 15 and k 0 to 13, since rows 14 and
        // 15 of a channel's 16 numbers have no control.
        NrvCont& control (int channel, int k) { return *page->strips[channel]->controls[k]; }

        std::unique_ptr<testsupport::MidiRecorder> wire;
        std::unique_ptr<EditrixAudioProcessor> processor;
        std::unique_ptr<ChMixerComp> page;
    };
} // namespace

TEST_F (MixerPageTest, EveryControlIsBoundToItsChannelRowAndStripsFollowTheWidth)
{
    // Stops the test on a wrong count, because the loops below index all 16 strips.
    ASSERT_EQ (page->strips.size(), 16);
    EXPECT_EQ (page->controlCount, 14);
    EXPECT_EQ (page->getWidth(), 944);
    for (int j = 0; j < 16; ++j)
        for (int k = 0; k < 14; ++k)
        {
            const auto& c = control (j, k);
            EXPECT_EQ (c.index, k) << j << " " << k;
            EXPECT_EQ (c.edit, ParamGroup::Channel) << j << " " << k;
            EXPECT_EQ (c.channel, j) << j << " " << k;
            EXPECT_TRUE (c.isVisible()) << j << " " << k;
        }

    // Pairs of page width and expected left margin. The margin is half of what exceeds 974, and
    // never negative: 992 gives (992 - 974) / 2 = 9, while 900 gives 0.
    const std::pair<int, int> widths[] = {{992, 9}, {974, 0}, {976, 1}, {900, 0}, {1200, 113}};
    for (const auto& [w, x0] : widths)
    {
        page->SetPosition (16, 64, w, 600);
        EXPECT_EQ (page->x0, x0) << w;
        EXPECT_EQ (page->nameRow.getBounds(), juce::Rectangle<int> (x0, 0, w, 62)) << w;
        EXPECT_EQ (page->strips[15]->getBounds(), juce::Rectangle<int> (x0 + 915, 62, 58, 564)) << w;
    }
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 1200, 600));
}

TEST_F (MixerPageTest, AWheelStepOnAnFxSlotStoresSendsShowsAndQueuesItsSlot)
{
    auto& engine = processor->engine;
    page->Parameter_Change (86, 20);
    auto& box = control (5, 6);
    ASSERT_EQ (box.value, 20);

    // The engine's own send of the same value is recorded first as the reference, so the test
    // needs no MIDI bytes written out.
    const auto expected = sentBy ([&] { engine.Send_PARAM (86, 21, 0, 0.0); });
    ASSERT_FALSE (expected.empty());
    const auto sent = sentBy ([&] { box.Send_Wheel (21); });
    EXPECT_EQ (sent, expected);
    EXPECT_EQ (engine.Params.value (86), 21);
    EXPECT_EQ (box.value, 21);
    EXPECT_EQ (box.valueText, engine.GetParDesCnt (86, 21));
    ASSERT_EQ (page->messages.size(), 1);
    // The digits 65 in the word match row 6 of channel 5; the tile click further down shows B3 for
    // row 11 of channel 3 in the same place.
    EXPECT_EQ (page->messages[0], (StateMessage64)0x000C000000650000ull);

    // A send knob stores and sends but queues nothing.
    page->messages.clear();
    EXPECT_FALSE (sentBy ([&] { control (5, 7).Send_Change (90); }).empty());
    EXPECT_EQ (engine.Params.value (87), 90);
    EXPECT_TRUE (page->messages.isEmpty());
}

TEST_F (MixerPageTest, TheLevelAtItsLowEndIsStoredAsMinus96)
{
    control (0, 10).Send_Change (-96);
    EXPECT_EQ (processor->engine.Params.value (10), -96);
    EXPECT_EQ (control (0, 10).value, -96);
}

TEST_F (MixerPageTest, OnlyApplyingValueWordsOfTheChannelBlockChangesAnything)
{
    auto& engine = processor->engine;
    struct Case
    {
        StateMessage64 word;
        bool apply;
    };
    // The first three words address row 4 of channel 1, which is parameter 1 * 16 + 4 = 20, with
    // value 50; that is why 20 and control (1, 4) are watched below.
    const Case cases[] = {
        {makeStateMessage64 (4, 4, 15, 1, 50), true},   // a value-box click
        {makeStateMessage64 (6, 4, 15, 1, 50), true},   // a switch press
        {makeStateMessage64 (1, 4, 15, 1, 50), false},  // not applied
        {makeStateMessage64 (7, 300, 15, 1, 50), true}, // K_INDEX past the channel block
    };
    const auto before = engine.Params.value (20);
    for (const auto& c : cases)
    {
        EXPECT_TRUE (sentBy ([&] { page->Action (c.word, c.apply); }).empty());
        EXPECT_EQ (engine.Params.value (20), before);
        EXPECT_NE (control (1, 4).value, 50);
    }
    // 16 channels of 16 rows end at 255, so 300 belongs to no strip.
    page->Parameter_Change (300, 5);         // ignored, no strip
    page->Parameter_Change (16 * 3 + 14, 5); // the bank row has no control

    // The chosen chain 0 is stored and sent as 0; the box shows its lowest value with the text of 0.
    const auto sent = sentBy ([&] { page->Action (makeStateMessage64 (7, 0, 15, 3, 0), true); });
    EXPECT_EQ (sent, sentBy ([&] { engine.Send_PARAM (48, 0, 0, 0.0); }));
    EXPECT_EQ (engine.Params.value (48), 0);
    EXPECT_EQ (control (3, 0).value, 1);
    EXPECT_EQ (control (3, 0).valueText, engine.GetParDesCnt (48, 0));
}

TEST_F (MixerPageTest, AProgramRowShowsNumberNameAndCategoryOfTheEditBuffer)
{
    auto& engine = processor->engine;
    auto block = engine.VQ5.getBank (OBJ_PROGRAM)->GetItem (1);
    ASSERT_GT (block.getSize(), 100u);
    // Exactly 20 characters, padded with spaces, because 20 bytes are copied over the start of the
    // block. The tile breaks the name at the space after "EP 1" and keeps the padding in its
    // second line.
    const juce::String name ("EP 1 Bright         ");
    block.copyFrom (name.toRawUTF8(), 0, 20);
    static_cast<char*> (block.getData())[ProgramLayout::categoryMain] = 2;
    engine.VQ5.ProgramEdit[2]->SetProgram (block);
    // Row 9 changes in the store while the page is told only of row 11, so seeing 30 in the
    // control proves that a program change refreshes the whole strip.
    engine.Params.setValue (2 * 16 + 9, 30);

    page->Parameter_Change (2 * 16 + 11, 7);
    const auto& tile = *page->nameRow.tiles[2];
    EXPECT_EQ (tile.numberText, "0007");
    EXPECT_EQ (tile.nameLine1, "EP 1");
    EXPECT_EQ (tile.nameLine2, "Bright         ");
    EXPECT_EQ (page->strips[2]->categoryTile.categoryText, "E. PIANO");
    EXPECT_EQ (control (2, 9).value, 30); // the rest of the strip refreshed

    page->Parameter_Change (5 * 16 + 11, 1234);
    EXPECT_EQ (page->nameRow.tiles[5]->numberText, "1234");
}

TEST_F (MixerPageTest, ATileClickIsForwardedToTheMainView)
{
    // Two identical clicks before any dispatch must arrive as two entries, not merged into one,
    // and leave the tile's own queue empty.
    page->nameRow.tiles[3]->Format_Message();
    page->nameRow.tiles[3]->Format_Message();
    testsupport::dispatchPending();
    ASSERT_EQ (page->messages.size(), 2);
    EXPECT_EQ (page->messages[0], (StateMessage64)0x000C000000B30000ull);
    EXPECT_EQ (page->messages[1], (StateMessage64)0x000C000000B30000ull);
    EXPECT_TRUE (page->nameRow.tiles[3]->messages.isEmpty());
}

TEST_F (MixerPageTest, ShowHideAndRender)
{
    page->SetPosition (16, 64, 992, 680);
    page->ShowMe();
    EXPECT_EQ (processor->engine.CurrentPanelCode, 113);
    EXPECT_TRUE (page->shown);
    page->Get_GUI();
    const auto image = testsupport::renderComponent (*page);
    EXPECT_TRUE (testsupport::saveRender (image, "ChMixerComp_page").existsAsFile());

    // Hiding moves the page off screen and so overwrites its bounds; RestoreMe must bring back
    // those given to SetPosition.
    page->HideMe();
    EXPECT_FALSE (page->isVisible());
    EXPECT_EQ (page->getX(), -4000);
    page->RestoreMe();
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (16, 64, 992, 680));
    EXPECT_TRUE (page->shown);
}
