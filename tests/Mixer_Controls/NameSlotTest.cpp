/*
 * Checks a tile that shows either a numbered name on two lines or a category text. A name goes in
 * through SetMe or FilterText and comes out split over nameLine1 and nameLine2. A press on the
 * tile followed by a release stores one word built from the channel and notifies change listeners,
 * wherever the release lands. The pressed look is tested by calling the mouse handlers directly
 * and comparing pixels before, during and after the press.
 */
#include "NameSlot.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++heard; }
        int heard = 0;
    };

    struct Split
    {
        const char* name;
        const char* line1;
        const char* line2;
    };
} // namespace

TEST (NameSlot, FilterTextSplitsLongNamesAfterTheFirstWordOrTwo)
{
    // The space at the cut is dropped. Where a long name in this table has a second space the cut
    // falls there, as in AB CD EF GH: five characters go on the first line, and EF GH goes on the
    // second with its own space.
    const Split cases[] = {
        {"Standard Grand", "Standard", "Grand"},
        {"EP 1 Bright", "EP 1", "Bright"},
        {"Rhodes", "Rhodes", ""},
        {"Classic_Organ_Sound", "Classic_Organ_Sound", ""},
        {"AB CD EF GH", "AB CD", "EF GH"},
        {"Strings Pad", "Strings", "Pad"},                   // first space at 7
        {"Brass1 Sec", "Brass1", "Sec"},                     // ten characters, first space at 6
        {"Ab Cd Efg", "Ab Cd Efg", ""},                      // nine characters: never split
        {"Pad Strings", "Pad", "Strings"},                   // short first word and no second space
        {"Warm Pad            ", "Warm Pad", "           "}, // padded names keep their tail
    };
    NameSlot tile (NameSlot::nameTile, 0);
    EXPECT_EQ (tile.nameLine1, "Standard");
    EXPECT_EQ (tile.nameLine2, "Grand");
    // One tile serves all cases, so a name without a split must also clear the second line left by
    // the case before: Rhodes follows EP 1 Bright and has to remove Bright.
    for (const auto& c : cases)
    {
        tile.FilterText (c.name);
        EXPECT_EQ (tile.nameLine1, juce::String (c.line1)) << c.name;
        EXPECT_EQ (tile.nameLine2, juce::String (c.line2)) << c.name;
    }
}

TEST (NameSlot, SetMeShowsNumberAndName)
{
    NameSlot tile (NameSlot::nameTile, 2);
    EXPECT_EQ (tile.numberText, "BS1:0001");
    tile.SetMe ("0007", "EP 1 Bright         ");
    EXPECT_EQ (tile.numberText, "0007");
    EXPECT_EQ (tile.nameLine1, "EP 1");
    // The padding behind the name stays in the second line; SetMe does not trim it.
    EXPECT_EQ (tile.nameLine2, "Bright         ");

    NameSlot category (NameSlot::categoryTile, 0);
    EXPECT_EQ (category.categoryText, "Piano");
    category.SetCatName ("ORGAN");
    EXPECT_EQ (category.categoryText, "ORGAN");
}

TEST (NameSlot, AnyReleaseAfterAPressPostsTheWordOfTheChannel)
{
    testsupport::TestWindow window (300, 200);
    NameSlot tile (NameSlot::nameTile, 3);
    window.addAndMakeVisible (tile);
    tile.setBounds (10, 10, 58, 44);
    ChangeCounter counter;
    tile.addChangeListener (&counter);

    // Pressed on the tile, released far off it.
    testsupport::mousePress (tile, {20, 20});
    // The release at (200, 150) is far outside the 58 by 44 tile and must still post, so what
    // counts is where the press began.
    testsupport::mouseRelease (tile, {200, 150});
    testsupport::mouseClick (tile, {5, 5});
    testsupport::dispatchPending();

    ASSERT_EQ (tile.messages.size(), 2);
    // Reading the word: 0x000C at the top is 12, and in 0xB3 the B is 11 and the 3 is the tile's
    // channel.
    EXPECT_EQ (tile.messages[0], (StateMessage64)0x000C000000B30000ull);
    EXPECT_EQ (tile.messages[1], (StateMessage64)0x000C000000B30000ull);
    // JUCE may merge change messages that are pending together, so two posts can reach the
    // listener as one callback.
    EXPECT_GE (counter.heard, 1);

    // A click beside the tile posts nothing.
    testsupport::mouseClick (tile, {100, 20});
    EXPECT_EQ (tile.messages.size(), 2);
    // counter was declared after tile and is destroyed first, so it has to leave the tile's
    // listener list before the scope ends.
    tile.removeChangeListener (&counter);
}

TEST (NameSlot, OnlyANameTileShowsThePressedLookAndOnlyWhilePressed)
{
    for (const int type : {NameSlot::nameTile, NameSlot::categoryTile})
    {
        NameSlot tile (type, 0);
        const int h = type == NameSlot::nameTile ? 44 : 16;
        tile.setSize (58, h);
        const auto before = testsupport::renderComponent (tile);

        tile.mouseDown (testsupport::mouseEventAt (tile, {5, 5}, {5, 5}));
        const auto pressed = testsupport::renderComponent (tile);
        // Pressed means a black left edge and a grey right edge, sampled at half height (22 or 8).
        // The comparison below wants both on the name tile and rejects them on the category tile.
        const bool sunken = testsupport::pixelNear (pressed, 0, h / 2, juce::Colour (0xff000000), 2) &&
                            testsupport::pixelNear (pressed, 57, h / 2, juce::Colour (0xff777777), 2);
        EXPECT_EQ (sunken, type == NameSlot::nameTile) << type;

        tile.mouseUp (testsupport::mouseEventAt (tile, {5, 5}, {5, 5}));
        const auto after = testsupport::renderComponent (tile);
        EXPECT_EQ (after.getPixelAt (0, h / 2), before.getPixelAt (0, h / 2)) << type;
        EXPECT_EQ (after.getPixelAt (57, h / 2), before.getPixelAt (57, h / 2)) << type;
    }
}

TEST (NameSlot, RendersBothTypes)
{
    NameSlot name (NameSlot::nameTile, 0);
    name.setSize (58, 44);
    name.SetMe ("0007", "EP 1 Bright");
    NameSlot category (NameSlot::categoryTile, 0);
    category.setSize (58, 16);
    category.SetCatName ("PIANO");
    const auto a = testsupport::renderComponent (name);
    const auto b = testsupport::renderComponent (category);
    EXPECT_TRUE (testsupport::saveRender (a, "NameSlot_name").existsAsFile());
    EXPECT_TRUE (testsupport::saveRender (b, "NameSlot_category").existsAsFile());

    // The texts are drawn over the tile pictures: the name tile's second line has bright pixels.
    int bright = 0;
    for (int y = 29; y < 40; ++y)
        for (int x = 6; x < 50; ++x)
            bright += a.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;
    EXPECT_GT (bright, 5);
}
