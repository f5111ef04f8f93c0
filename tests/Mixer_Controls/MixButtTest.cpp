/*
 * Checks a row of sixteen name tiles: where they stand, what a click on one posts and what the row
 * paints. Clicks go to the row through a test window, a tile keeps the word it posts in its own
 * message list, and pending messages are dispatched before the lists are read. The paint test
 * renders the row without a window and samples its pixels.
 */
#include "MixButt.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST (MixButt, SixteenTilesOneAChannelEverySixtyOnePixels)
{
    MixButt row;
    EXPECT_EQ (row.getWidth(), 944);
    EXPECT_EQ (row.getHeight(), 62);
    ASSERT_EQ (row.tiles.size(), 16);
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_EQ (row.tiles[k]->getBounds(), juce::Rectangle<int> (61 * k, 18, 58, 44)) << k;
        EXPECT_EQ (row.tiles[k]->channel, k);
        EXPECT_EQ (row.tiles[k]->type, NameSlot::nameTile);
        EXPECT_TRUE (row.tiles[k]->isVisible());
    }
    // The tiles reach to 61 * 15 + 58 = 973, past the 944 pixels of the unplaced row, so the row
    // needs this wider size to hold the last one.
    row.SetPosition (9, 0, 976, 62);
    EXPECT_EQ (row.getBounds(), juce::Rectangle<int> (9, 0, 976, 62));
    EXPECT_EQ (row.design, juce::Rectangle<int> (0, 0, 976, 62));
}

TEST (MixButt, AClickOnATilePostsItsChannel)
{
    testsupport::TestWindow window (1000, 100);
    MixButt row;
    window.addAndMakeVisible (row);
    row.SetPosition (9, 0, 976, 62);

    testsupport::mouseClick (row, {61 * 3 + 20, 40});
    // x = 965 lies on tile 15 (915 to 972) but beyond a 944 pixel row, so this click relies on
    // SetPosition.
    testsupport::mouseClick (row, {61 * 15 + 50, 30});
    testsupport::mouseClick (row, {61 * 6 + 20, 8}); // the label: not a tile
    testsupport::dispatchPending();
    for (int k = 0; k < 16; ++k)
    {
        const int expected = (k == 3 || k == 15) ? 1 : 0;
        // An assertion, since the next check indexes the first message.
        ASSERT_EQ (row.tiles[k]->messages.size(), expected) << k;
        if (expected)
            EXPECT_EQ (row.tiles[k]->messages[0], makeStateMessage64 (12, 0, 11, k, 0));
    }
}

TEST (MixButt, RendersLabelsLinesAndTiles)
{
    MixButt row;
    row.SetPosition (0, 0, 976, 62);
    row.tiles[2]->SetMe ("0007", "EP 1 Bright         ");
    const auto image = testsupport::renderComponent (row);
    EXPECT_TRUE (testsupport::saveRender (image, "MixButt_row").existsAsFile());
    EXPECT_TRUE (testsupport::pixelNear (image, 60, 8, juce::Colour (0xff5b5b5b), 2));  // line 1 at x 60
    EXPECT_TRUE (testsupport::pixelNear (image, 500, 0, juce::Colour (0xff5b5b5b), 2)); // top line
    // "Chn. 5" lies in the band above the tiles.
    int bright = 0;
    for (int y = 2; y < 16; ++y)
        for (int x = 61 * 4; x < 61 * 4 + 56; ++x)
            bright += image.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
    EXPECT_GT (bright, 10);
}
