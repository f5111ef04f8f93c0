#include "SeqArp_Cont.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

using namespace testsupport;

namespace
{
    /** A grid as the page places it: 16 columns, 20 steps, the note row expanded. */
    class SeqArpGrid : public LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            LinkedEngineTest::SetUp();
            grid = std::make_unique<SeqArp_Cont> (*engine);
            grid->SetPosition (14, 130, 16 * 54, 528);
            grid->SetStepNum (20);
        }

        void TearDown() override
        {
            grid.reset();
            LinkedEngineTest::TearDown();
        }

        void press (juce::Point<int> at) { grid->mouseDown (mouseEventAt (*grid, at, at)); }

        std::unique_ptr<SeqArp_Cont> grid;
    };
} // namespace

TEST_F (SeqArpGrid, LayoutFollowsTheExpandedRow)
{
    // Built with the note row expanded: the beat row ends at 490, the strip lies at 510..528.
    EXPECT_EQ (std::vector<int> (grid->layout.begin() + 2, grid->layout.end()),
               (std::vector<int>{0, 34, 36, 330, 350, 370, 390, 430, 450, 490, 510}));
    EXPECT_FALSE (grid->noteRow->collapsed);
    EXPECT_TRUE (grid->beatRow->collapsed);

    grid->SetCntHeights (SeqArp_Cont::durationBand);
    EXPECT_EQ (std::vector<int> (grid->layout.begin() + 4, grid->layout.end()),
               (std::vector<int>{36, 56, 76, 96, 116, 430, 450, 490, 510}));
    EXPECT_EQ (grid->durationRow->getBounds(), juce::Rectangle<int> (0, 116, 20 * 54, 314));

    grid->SetCntHeights (0); // every row collapsed
    for (auto* row : {(ArpSeqRow*)grid->noteRow.get(), (ArpSeqRow*)grid->velocityRow.get(), (ArpSeqRow*)grid->durationRow.get(),
                      (ArpSeqRow*)grid->beatRow.get()})
        EXPECT_TRUE (row->collapsed);
    EXPECT_EQ (grid->layout[12], 36 + 20 + 20 + 20 + 20 + 40 + 20 + 40 + 20);
}

TEST_F (SeqArpGrid, ColumnsAndBandsUnderThePointer)
{
    const std::pair<int, int> columns[] = {{-5, 0}, {53, 0}, {54, 1}, {19 * 54, 19}, {20 * 54, -1}};
    for (const auto& [x, c] : columns)
        EXPECT_EQ (grid->getCol (x), c) << x;

    grid->setScroll (4);
    EXPECT_EQ (grid->getCol (0), 4);
    EXPECT_EQ (grid->getLeft(), -216);
    grid->SetStepNum (3);
    EXPECT_EQ (grid->getCol (162), -1);
    EXPECT_EQ (grid->scroll, 0);

    const std::pair<int, int> bands[] = {{0, 4},    {330, 4},  {331, 6}, {370, 6},  {371, 8},  {430, 8},
                                         {431, 10}, {490, 10}, {500, 0}, {510, 12}, {528, 12}, {529, 0}};
    for (const auto& [y, band] : bands)
        EXPECT_EQ (grid->getRow (y, 0), band) << y;
}

TEST_F (SeqArpGrid, StepCountIsHeldToTheGridsFortyEight)
{
    grid->SetStepNum (200);
    EXPECT_EQ (grid->stepCount, 48);
    EXPECT_EQ (grid->beatRow->stepCount, 48);
    EXPECT_EQ (grid->noteRow->getWidth(), 48 * 54);
}

TEST_F (SeqArpGrid, PressesExpandTheRowOfTheirBand)
{
    grid->SetCntHeights (SeqArp_Cont::beatBand);
    press ({20, 10}); // the header expands the note row
    EXPECT_FALSE (grid->noteRow->collapsed);
    EXPECT_TRUE (grid->beatRow->collapsed);

    press ({20, grid->layout[8] - 10}); // the gap labelled "Duration:"
    EXPECT_FALSE (grid->durationRow->collapsed);
    EXPECT_TRUE (grid->noteRow->collapsed);

    // Expanding keeps the scroll: steps 11 on stay at the left edge.
    grid->setScroll (10);
    grid->SetCntHeights (SeqArp_Cont::velocityBand);
    EXPECT_EQ (grid->velocityRow->getX(), -540);
    EXPECT_EQ (grid->noteRow->getX(), -540);

    // A new step count shows step 1 at the left again.
    grid->SetStepNum (20);
    EXPECT_EQ (grid->noteRow->getX(), 0);
    EXPECT_EQ (grid->scroll, 0);
}

TEST_F (SeqArpGrid, TheGridsOwnStripScrollsByTheDistanceFromThePress)
{
    // 20 steps in 16 columns: thumb 864 x 864 / 1080 = 691 wide, 43 px per step, 4 steps to scroll.
    EXPECT_EQ (grid->get_ScrollThumbWidth(), 691);
    press ({400, 515});
    const std::pair<int, int> drags[] = {{400 - 345, 0}, {400 - 345 + 43, 1}, {400 - 345 + 130, 3}, {900, 4}, {0, 0}};
    for (const auto& [x, first] : drags)
    {
        grid->mouseDrag (mouseEventAt (*grid, {x, 515}, {400, 515}));
        EXPECT_EQ (grid->scroll, first) << x;
    }

    // Everything fits: the strip does nothing.
    grid->SetStepNum (16);
    press ({400, 515});
    grid->mouseDrag (mouseEventAt (*grid, {900, 515}, {400, 515}));
    EXPECT_EQ (grid->scroll, 0);
}

TEST_F (SeqArpGrid, RendersHeaderRowsAndStrip)
{
    juce::Array<int> notes, beats;
    for (int j = 0; j < 20; ++j)
    {
        notes.add (j * 6 - 60);
        beats.add (1 + j % 8);
    }
    grid->noteRow->Update_ARR (20, notes);
    grid->beatRow->Update_ARR (20, beats);
    grid->setScroll (2);
    const auto image = renderComponent (*grid);
    saveRender (image, "SeqArp_Cont_scrolled");

    // The strip's thumb (dark grey) begins at 2 + 2 x 43.
    EXPECT_TRUE (pixelNear (image, 2 + 86 + 20, 520, juce::Colour (0xff515151)));
    EXPECT_TRUE (pixelNear (image, 2 + 86 - 10, 520, juce::Colours::black));
}
