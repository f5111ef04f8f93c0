/*
 * Checks the keyboard strip in its 505 and 341 pixel widths: where keys start, how key values are
 * limited, what is painted, and how mouse drags change the range. The first tests set keys
 * directly and compare fields or rendered pixels with the strip's own picture. The gesture tests
 * put a strip in a real window, send press, drag and release steps, and read the result from the
 * strip and from a listener that records the range at each notification.
 */
#include "ZoneKeyClass.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    struct KeyListener : public juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // The downcast holds only because this listener is registered with ZoneKeyClass strips
            // and no other broadcaster.
            const auto* strip = static_cast<ZoneKeyClass*> (source);
            // The keys are read when the callback runs, so an entry shows the strip's state at
            // delivery.
            ranges.push_back ({ strip->lowKey, strip->highKey });
        }

        std::vector<std::pair<int, int>> ranges;
    };

    juce::Image picture505()
    {
        return juce::ImageCache::getFromMemory (ZoneKeyClass::uOct127_505x34_png, ZoneKeyClass::uOct127_505x34_pngSize);
    }

    /** True when the strip shows the picture's pixel there unchanged; false when it is darkened. */
    bool bright (const juce::Image& strip, const juce::Image& picture, int x, int y)
    {
        // Compares the same x and y in both images, so it is valid only for an unscaled strip with
        // the picture at its top left corner.
        return testsupport::pixelNear (strip, x, y, picture.getPixelAt (x, y), 2);
    }
} // namespace

TEST (ZoneKeyClass, KeyPositionsFollowTheOctaveTables)
{
    struct Case
    {
        int key, x505, x341;
    };

    // An octave takes 49 pixels on the wide strip and 35 on the narrow one, so key 73 starts at 6
    // x 49 + 5 = 299 or 6 x 35 + 4 = 214. Key 124 already starts at 505, just past the wide
    // picture. Key 128 still follows the table, while -1 gives 0.
    for (const auto& c :
         { Case { 0, 0, 0 }, Case { 1, 5, 4 }, Case { 11, 43, 30 }, Case { 12, 49, 35 }, Case { 60, 245, 175 },
           Case { 61, 250, 179 }, Case { 73, 299, 214 }, Case { 117, 477, 340 }, Case { 118, 482, 344 }, Case { 123, 502, 359 },
           Case { 124, 505, 360 }, Case { 127, 519, 370 }, Case { 128, 523, 374 }, Case { -1, 0, 0 } })
    {
        EXPECT_EQ (ZoneKeyClass::GetX_505 (c.key), c.x505) << c.key;
        EXPECT_EQ (ZoneKeyClass::GetX_341 (c.key), c.x341) << c.key;
    }
}

TEST (ZoneKeyClass, KeysFromTheOwnerFormARange)
{
    struct Case
    {
        int low, high, expectedLow, expectedHigh;
    };

    // Both ends are limited to 0..127, and a high key below the low key is raised to it: 72..60
    // becomes 72..72, and 64..-1 becomes 64..64.
    for (const auto& c : { Case { 60, 72, 60, 72 }, Case { 0, 127, 0, 127 }, Case { 72, 60, 72, 72 }, Case { -5, 200, 0, 127 },
                           Case { 130, 140, 127, 127 }, Case { 64, -1, 64, 64 } })
    {
        ZoneKeyClass strip (505, 2);
        strip.PutZoneValue (c.low, c.high);
        EXPECT_EQ (strip.lowKey, c.expectedLow) << c.low << ".." << c.high;
        EXPECT_EQ (strip.highKey, c.expectedHigh) << c.low << ".." << c.high;
    }

    // A single key sets both ends of the range, with the same limits.
    for (auto [key, expected] : { std::pair { 40, 40 }, std::pair { -3, 0 }, std::pair { 128, 127 } })
    {
        ZoneKeyClass strip (341, 1);
        strip.PutKeyValue (key);
        EXPECT_EQ (strip.lowKey, expected);
        EXPECT_EQ (strip.highKey, expected);
    }
}

TEST (ZoneKeyClass, RangeIsBrightAndTheRestDarkened)
{
    const auto picture = picture505();
    ASSERT_EQ (picture.getWidth(), 505);

    struct Case
    {
        int low, high;
        // Pairs of a pixel column and whether it should be bright.
        std::vector<std::pair<int, bool>> columns;
    };

    // The bright part runs from the start of the low key up to, but not including, the start of
    // the key after the high one. For 60..72 that is columns 245 to 298, since key 73 starts at
    // 299.
    for (const auto& c : {
             Case { 60, 72, { { 0, false }, { 244, false }, { 245, true }, { 298, true }, { 299, false }, { 504, false } } },
             Case { 0, 127, { { 0, true }, { 250, true }, { 504, true } } },
             Case { 123, 127, { { 501, false }, { 502, true }, { 504, true } } }, // beyond the edge: bright up to it
         })
    {
        ZoneKeyClass strip (505, 2);
        // One row taller than the 34-row picture, which leaves row 34 for the fill check.
        strip.setSize (505, 35);
        strip.PutZoneValue (c.low, c.high);
        const auto image = testsupport::renderComponent (strip);

        for (auto [x, isBright] : c.columns)
            for (int y : { 5, 20, 30 })
                EXPECT_EQ (bright (image, picture, x, y), isBright) << c.low << ".." << c.high << " at " << x << "," << y;

        // below the picture: the strip's fill
        EXPECT_TRUE (testsupport::pixelNear (image, 250, 34, juce::Colour (0xff232528), 2));
    }
}

TEST (ZoneKeyClass, ScaleMeScalesTheStripAndItsPicture)
{
    ZoneKeyClass strip (505, 2);
    // Position 3, 4 is taken as it is and only the size is scaled: 505 x 1.2 = 606 and 35 x 1.2 =
    // 42.
    strip.ScaleMe (1.2f, 3, 4, 505, 35);
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (3, 4, 606, 42));
    strip.PutZoneValue (0, 127);

    const auto image = testsupport::renderComponent (strip);
    testsupport::saveRender (image, "ZoneKeyClass_505_scaled");
    const auto fill = juce::Colour (0xff232528);
    const auto pictureRows =
        testsupport::rowsWhere (image, 100, 500, [fill] (juce::Colour c) { return c.getARGB() != fill.getARGB(); });
    // The picture's 34 rows scale to 40.8 and cover 40 whole rows, 0 to 39; the end of the range
    // is exclusive.
    EXPECT_EQ (pictureRows, juce::Range<int> (0, 40));
}

TEST (ZoneKeyClass, RendersEveryStrip)
{
    ZoneKeyClass wide (505, 2), narrow (341, 2), single (505, 1), split (505, 0);
    wide.setSize (505, 35);
    wide.PutZoneValue (48, 72);
    narrow.setSize (341, 14);
    narrow.PutZoneValue (36, 96);
    single.setSize (505, 35);
    single.PutKeyValue (60);
    split.setSize (505, 35);
    // In mode 0 the split key divides the strip: keys below it are darkened, and the split key and
    // those above stay bright.
    split.splitKey = 54;

    testsupport::saveRender (testsupport::renderComponent (wide), "ZoneKeyClass_505_range");
    testsupport::saveRender (testsupport::renderComponent (narrow), "ZoneKeyClass_341_range");
    testsupport::saveRender (testsupport::renderComponent (single), "ZoneKeyClass_505_singleKey");

    const auto image = testsupport::renderComponent (split);
    testsupport::saveRender (image, "ZoneKeyClass_505_split");
    const auto picture = picture505();
    const auto splitX = ZoneKeyClass::GetX_505 (54);
    EXPECT_FALSE (bright (image, picture, splitX - 1, 20));
    EXPECT_TRUE (bright (image, picture, splitX, 20));
    EXPECT_TRUE (bright (image, picture, 504, 20));
}

TEST (ZoneKeyClass, KeyMarksSitOnTheirKeys)
{
    for (int width : { 505, 341 })
    {
        ZoneKeyClass strip (width, 3);
        strip.setSize (width, width == 505 ? 35 : 14);
        ASSERT_EQ (strip.keyMarks.size(), 128u);
        strip.keyMarks[60] = true; // C4, white
        strip.keyMarks[73] = true; // C#5, black

        const auto image = testsupport::renderComponent (strip);
        testsupport::saveRender (image, "ZoneKeyClass_" + juce::String (width) + "_marks");

        const auto black = width == 505 ? ZoneKeyClass::GetX_505 (73) : ZoneKeyClass::GetX_341 (73);
        // Two pixels into the black key: column 301 on the wide strip, 216 on the narrow one.
        EXPECT_TRUE (testsupport::pixelNear (image, black + 2, 11, juce::Colours::white, 2)) << width;

        if (width == 505)
        {
            EXPECT_TRUE (testsupport::pixelNear (image, ZoneKeyClass::GetX_505 (60) + 3, 26, juce::Colours::white, 2));
        }
        else
        {
            // the narrow strip's marks follow its own keys, not the wide one's
            EXPECT_FALSE (testsupport::pixelNear (image, ZoneKeyClass::GetX_505 (73) + 2, 11, juce::Colours::white, 2));
        }
    }
}

// ---- gestures (need a display) ----

namespace
{
    struct StripGestures : public ::testing::Test
    {
        void SetUp() override
        {
            ZQ8_REQUIRE_DISPLAY();
            window = std::make_unique<testsupport::TestWindow> (700, 200);
        }

        void TearDown() override
        {
            // A test may end before make() has built a strip. The listener is declared after the
            // strip and so destroyed before it, which is why it must be unregistered here.
            if (strip != nullptr)
                strip->removeChangeListener (&listener);
        }

        void make (int width, int mode)
        {
            strip = std::make_unique<ZoneKeyClass> (width, mode);
            // Starting at x 100 in a 700 pixel window leaves room for the drags that run to -95
            // and 590 in strip coordinates.
            strip->ScaleMe (1.0f, 100, 50, width, width == 505 ? 35 : 14);
            strip->addChangeListener (&listener);
            window->addAndMakeVisible (*strip);
        }

        void press (juce::Point<int> p) { testsupport::GestureSteps (*strip).press (p); }
        void dragTo (juce::Point<int> p) { testsupport::GestureSteps (*strip).dragTo (p); }
        void release (juce::Point<int> p) { testsupport::GestureSteps (*strip).release (p); }

        std::unique_ptr<testsupport::TestWindow> window;
        std::unique_ptr<ZoneKeyClass> strip;
        KeyListener listener;
    };
} // namespace

TEST_F (StripGestures, DragMovesTheRangeByWholeKeys)
{
    make (505, 2);
    strip->PutZoneValue (60, 72);

    press ({ 250, 10 });
    dragTo ({ 253, 10 });
    // One key is 505 / 127 = 3.98 pixels, so this move amounts to zero keys and sends nothing.
    EXPECT_TRUE (listener.ranges.empty()); // 3 px is not a key

    dragTo ({ 290, 10 });
    // The distance counts from the press, not from the last drag step: 290 - 250 = 40 pixels, or
    // ten whole keys.
    EXPECT_EQ (listener.ranges, (std::vector<std::pair<int, int>> { { 70, 82 } }));
    release ({ 290, 10 });

    // a new drag starts from the range as it stands; 8 px to the left is two keys
    listener.ranges.clear();
    press ({ 300, 10 });
    dragTo ({ 292, 10 });
    EXPECT_EQ (listener.ranges, (std::vector<std::pair<int, int>> { { 68, 80 } }));
    release ({ 292, 10 });
}

TEST_F (StripGestures, DragStopsAtTheEndsKeepingTheWidth)
{
    make (505, 2);
    strip->PutZoneValue (60, 72);

    press ({ 250, 10 });
    // 340 pixels to the left would be 85 keys; the range stops at 0 and keeps its 12-key span.
    dragTo ({ -90, 10 });
    EXPECT_EQ (strip->lowKey, 0);
    EXPECT_EQ (strip->highKey, 12);

    // beyond the limit every event notifies again with the same keys
    listener.ranges.clear();
    dragTo ({ -95, 10 });
    EXPECT_EQ (listener.ranges, (std::vector<std::pair<int, int>> { { 0, 12 } }));

    // Still measured from the press at 250 with range 60..72, so 85 keys up is cut back until the
    // high key is 127.
    dragTo ({ 590, 10 });
    EXPECT_EQ (strip->lowKey, 115);
    EXPECT_EQ (strip->highKey, 127);
    release ({ 590, 10 });
}

TEST_F (StripGestures, NarrowStripCountsItsOwnPixelsPerKey)
{
    make (341, 2);
    strip->PutZoneValue (10, 20);

    // 341 / 127 = 2.685 px per key: 27 px is ten keys
    press ({ 100, 7 });
    dragTo ({ 127, 7 });
    EXPECT_EQ (strip->lowKey, 20);
    EXPECT_EQ (strip->highKey, 30);
    release ({ 127, 7 });
}

TEST_F (StripGestures, ClickFlagOnlyNotifies)
{
    make (341, 2);
    strip->PutZoneValue (10, 20);
    strip->clickFlag = true;

    press ({ 100, 7 });
    dragTo ({ 200, 7 });
    release ({ 200, 7 });
    // Without the flag these 100 pixels would move the range by 37 keys. With it, the whole
    // gesture gives one notification and the keys stay put.
    EXPECT_EQ (listener.ranges, (std::vector<std::pair<int, int>> { { 10, 20 } }));
}

TEST_F (StripGestures, MarksStripIgnoresTheMouseAndSplitStripOnlyNotifies)
{
    make (505, 3);
    press ({ 100, 10 });
    dragTo ({ 200, 10 });
    release ({ 200, 10 });
    EXPECT_TRUE (listener.ranges.empty());
    // make() replaces the strip, so the listener leaves the old one first.
    strip->removeChangeListener (&listener);

    make (505, 0);
    strip->PutZoneValue (30, 40);
    press ({ 100, 10 });
    dragTo ({ 200, 10 });
    dragTo ({ 300, 10 });
    // One notification per drag step, none for the press or release, and the range is unchanged.
    EXPECT_EQ (listener.ranges, (std::vector<std::pair<int, int>> { { 30, 40 }, { 30, 40 } }));
    release ({ 300, 10 });
}
