/*
 * Checks the level meter's fall over time and its drawing. setValue raises the level at once and
 * the timer lowers it by 8 per tick, until it drops below 5 and goes to 0, which also stops the
 * timer. The fall test calls timerCallback itself, so it needs no waiting. The drawing test
 * compares the rendered meter with its source picture row by row.
 */
#include "Vu_Meter.h"
#include "RenderSupport.h"
#include "TestSupport.h"

TEST (Vu_Meter, RisesAtOnceAndFallsByTicks)
{
    struct Case
    {
        std::vector<int> values;
        // Level expected after that many ticks: 127 falls to 127 - 15 x 8 = 7, and the sixteenth
        // tick ends it. The limit of 5 applies only on a tick, so a 4 just set is shown as 4.
        int ticks, level;
        bool running;
    };

    for (const auto& c : {
             Case { { 100, 60 }, 0, 100, true }, // a lower level is ignored
             Case { { 100, 60 }, 1, 92, true },
             Case { { 12 }, 1, 0, false }, // 4 is below 5: out, and the fall stops
             Case { { 13 }, 1, 5, true },  // 5 runs one more tick
             Case { { 13 }, 2, 0, false },
             Case { { 127 }, 15, 7, true },
             Case { { 127 }, 16, 0, false }, // 960 ms from the top
             Case { { 40, 40 }, 1, 32, true },
             Case { { 4 }, 0, 4, true },
         })
    {
        Vu_Meter meter;
        for (auto v : c.values)
            meter.setValue (v);
        for (int i = 0; i < c.ticks; ++i)
            meter.timerCallback();

        EXPECT_EQ (meter.level, c.level) << c.values.front() << " after " << c.ticks;
        EXPECT_EQ (meter.isTimerRunning(), c.running) << c.values.front() << " after " << c.ticks;
        EXPECT_EQ (meter.getTimerInterval(), c.running ? 60 : 0);
    }
}

TEST (Vu_Meter, LightsThePictureFromTheBottom)
{
    const auto picture = juce::ImageCache::getFromMemory (Vu_Meter::vuind_png, Vu_Meter::vuind_pngSize);
    ASSERT_EQ (picture.getHeight(), 107);

    // First lit row of the 107: level 64 lights 107 x 64 / 127, about 54 rows, so rows 53 to 106.
    // At level 0 the top lies past the last row and nothing is lit.
    for (auto [level, top] : { std::pair { 0, 107 }, std::pair { 64, 53 }, std::pair { 127, 0 } })
    {
        Vu_Meter meter;
        meter.setPosition (0, 0, 5, 109);
        meter.setValue (level);
        const auto image = testsupport::renderComponent (meter);
        testsupport::saveRender (image, "Vu_Meter_" + juce::String (level));

        // rows from the top are lit at full strength, rows above it dimmed to 14 %
        for (int row = 0; row < 107; ++row)
        {
            const auto source = picture.getPixelAt (1, row);
            // The picture sits one pixel in from the left and top edges, which is why the meter is
            // 109 high for 107 rows.
            const auto shown = image.getPixelAt (2, 1 + row);

            if (row >= top)
                EXPECT_TRUE (testsupport::pixelNear (image, 2, 1 + row, source, 2)) << level << " row " << row;
            else
                EXPECT_NEAR (shown.getBrightness(), source.getBrightness() * 0.14f, 0.02f) << level << " row " << row;
        }
    }
}
