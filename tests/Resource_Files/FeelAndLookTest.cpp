#include "FeelAndLook.h"

#include <gtest/gtest.h>

namespace
{
    juce::Image rackPanel (FeelAndLook& painter, int w, int h, unsigned int gloss)
    {
        juce::Image canvas (juce::Image::RGB, w, h, true);
        juce::Graphics g (canvas);
        painter.MakeRackPanelCNTallum (g, 0, 0, w, h, gloss);
        return canvas;
    }

    bool near (juce::Colour a, juce::Colour b, int tolerance = 1)
    {
        return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
               && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
    }

    /** Brushed strip pixel (sx, sy) shows unscaled at panel pixel (sx + 5, y). */
    void expectStripRow (const juce::Image& panel, const juce::Image& strip, int y, int sy)
    {
        for (const int sx : { 0, 95, 280, 480 })
            if (sx < panel.getWidth() - 10)
                EXPECT_EQ (panel.getPixelAt (sx + 5, y), strip.getPixelAt (sx, sy)) << "panel row " << y << ", strip row " << sy;
    }
}

TEST (FeelAndLook, LoadsEachGroupOfPiecesOnFirstUse)
{
    FeelAndLook painter;
    EXPECT_FALSE (painter.rackPiecesLoaded);
    EXPECT_FALSE (painter.boxPiecesLoaded);
    EXPECT_FALSE (painter.mvpanel_gloss.isValid());
    EXPECT_EQ (painter.recessedPad.getWidth(), 154);

    rackPanel (painter, 100, 100, 0x44000000);
    EXPECT_TRUE (painter.rackPiecesLoaded);
    EXPECT_FALSE (painter.boxPiecesLoaded);
    EXPECT_EQ (painter.topPortion_noGloss.getBounds(), juce::Rectangle<int> (0, 0, 1009, 114));
    EXPECT_EQ (painter.mvpanel_i_br.getWidth(), 7);

    juce::Image canvas (juce::Image::ARGB, 50, 50, true);
    juce::Graphics g (canvas);
    painter.MakeRamka (g, 10, 10, 20, 20);
    EXPECT_TRUE (painter.boxPiecesLoaded);
    EXPECT_EQ (painter.gridFrame_l.getHeight(), 425);
}

TEST (FeelAndLook, NarrowPanelShowsTheStripUnscaledInFullStripsAndARest)
{
    FeelAndLook painter;
    // 466 high: full strips at 5, 119 and 233, then a last one of 114 rows at 347.
    const auto panel = rackPanel (painter, 500, 466, 0x00000000);
    const auto& strip = painter.topPortion_noGloss;
    for (const int top : { 5, 119, 233, 347 })
    {
        expectStripRow (panel, strip, top, 0);
        expectStripRow (panel, strip, top + 113, 113);
    }

    // 678 high: five full strips and a last one of 98 rows at 575.
    const auto tall = rackPanel (painter, 500, 678, 0x00000000);
    expectStripRow (tall, strip, 461, 0);
    expectStripRow (tall, strip, 575, 0);
    expectStripRow (tall, strip, 672, 97);
    // Below the strips the bottom edge shows (its rows are uniform across).
    EXPECT_TRUE (near (tall.getPixelAt (250, 675), painter.mvpanel_b.getPixelAt (20, 4)));
    EXPECT_TRUE (near (tall.getPixelAt (250, 1), painter.mvpanel_t.getPixelAt (20, 1)));
}

TEST (FeelAndLook, LowPanelGetsOneCroppedStrip)
{
    FeelAndLook painter;
    const auto band = rackPanel (painter, 300, 64, 0x00000000);
    expectStripRow (band, painter.topPortion_noGloss, 5, 0);
    expectStripRow (band, painter.topPortion_noGloss, 58, 53);
}

TEST (FeelAndLook, WidePanelStretchesTheWholeStrip)
{
    FeelAndLook painter;
    const auto wide = rackPanel (painter, 1200, 130, 0x00000000);
    const auto narrow = rackPanel (painter, 1000, 130, 0x00000000);
    // 1000 wide shows strip columns 0..989 unscaled; 1200 wide squeezes nothing and shows all
    // 1009 columns over 1190 pixels, so its column 5 + 1189 comes from the strip's last column.
    EXPECT_EQ (narrow.getPixelAt (5 + 989, 50), painter.topPortion_noGloss.getPixelAt (989, 45));
    EXPECT_TRUE (near (wide.getPixelAt (5 + 1189, 50), painter.topPortion_noGloss.getPixelAt (1008, 45), 24));
    EXPECT_NE (wide.getPixelAt (600, 50), narrow.getPixelAt (600, 50));
}

TEST (FeelAndLook, GlossOpacityIsTheAlphaOfTheColourOnly)
{
    FeelAndLook painter;
    const auto none = rackPanel (painter, 400, 200, 0x00000000);
    const auto light = rackPanel (painter, 400, 200, 0x44000000);
    const auto tinted = rackPanel (painter, 400, 200, 0x44ff8000);
    const auto full = rackPanel (painter, 400, 200, 0xff000000);

    // Colour bytes are ignored.
    for (const auto& p : { juce::Point<int> (100, 20), juce::Point<int> (300, 150) })
        EXPECT_EQ (light.getPixelAt (p.x, p.y), tinted.getPixelAt (p.x, p.y));

    // The gloss brightens the top; at alpha 0x44 by about 27 % of the full effect.
    const auto fullLift = full.getPixelAt (100, 20).getBrightness() - none.getPixelAt (100, 20).getBrightness();
    const auto lightLift = light.getPixelAt (100, 20).getBrightness() - none.getPixelAt (100, 20).getBrightness();
    ASSERT_GT (fullLift, 0.05f);
    EXPECT_NEAR (lightLift / fullLift, 0x44 / 255.0f, 0.06f);
}

TEST (FeelAndLook, SelectorPanelIsFilledAndFramed)
{
    FeelAndLook painter;
    juce::Image canvas (juce::Image::RGB, 300, 200, true);
    {
        juce::Graphics g (canvas);
        painter.MakeRackPanelSEL (g, 10, 10, 200, 150, 0xff161616);
        painter.MakeRackPanelSEL (g, 220, 10, 60, 60, 0x80ffffff);
    }
    EXPECT_EQ (canvas.getPixelAt (100, 100), juce::Colour (0xff161616));
    EXPECT_TRUE (near (canvas.getPixelAt (100, 10), painter.mvpanel_t.getPixelAt (20, 0)));
    // A translucent fill is laid over the cleared (black) panel, frame pieces at its opacity.
    EXPECT_TRUE (near (canvas.getPixelAt (250, 40), juce::Colour (0xff808080), 2));
    EXPECT_EQ (canvas.getPixelAt (5, 5), juce::Colour (0xff000000));
}

TEST (FeelAndLook, LcdPlateCentresOnTheDisplayTruncatingToward0)
{
    FeelAndLook painter;
    juce::Image canvas (juce::Image::RGB, 300, 100, true);
    {
        juce::Graphics g (canvas);
        g.fillAll (juce::Colours::white);
        // w - innerW = 9: the plate starts 4 left of the display and ends 5 right of it.
        painter.MakeLCDFrame (g, 50, 30, 225, 58, 216, 48);
        painter.MakeLCDFrame (g, 0, 0, 0, 10, 5, 5);
    }
    EXPECT_EQ (canvas.getPixelAt (46, 50), juce::Colour (0xff000000));
    EXPECT_EQ (canvas.getPixelAt (45, 50), juce::Colour (0xffffffff));
    EXPECT_EQ (canvas.getPixelAt (50 + 216 + 4, 50), juce::Colour (0xff000000));
    EXPECT_EQ (canvas.getPixelAt (50 + 216 + 5, 50), juce::Colour (0xffffffff));
    EXPECT_EQ (canvas.getPixelAt (100, 25), juce::Colour (0xff000000));
    EXPECT_EQ (canvas.getPixelAt (100, 24), juce::Colour (0xffffffff));
    EXPECT_EQ (canvas.getPixelAt (2, 2), juce::Colour (0xffffffff));
}

TEST (FeelAndLook, FramedBoxCoversTwoToSixPixelsOutsideTheRectangle)
{
    FeelAndLook painter;
    juce::Image canvas (juce::Image::ARGB, 400, 250, true);
    {
        juce::Graphics g (canvas);
        g.setColour (juce::Colours::red.withAlpha (0.3f)); // the frame is drawn opaque whatever the colour
        painter.MakeRamka (g, 100, 100, 200, 50);
    }
    // Around (100, 100, 200, 50) the frame covers 94..305 across and 94..155 down.
    EXPECT_EQ (canvas.getPixelAt (94, 125).getAlpha(), 255);
    EXPECT_EQ (canvas.getPixelAt (93, 125).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (305, 125).getAlpha(), 255);
    EXPECT_EQ (canvas.getPixelAt (306, 125).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (200, 94).getAlpha(), 255);
    EXPECT_EQ (canvas.getPixelAt (200, 93).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (200, 155).getAlpha(), 255);
    EXPECT_EQ (canvas.getPixelAt (200, 156).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (200, 125).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (200, 98).getAlpha(), 0);
}

TEST (FeelAndLook, EmptyPanelsDrawNothing)
{
    FeelAndLook painter;
    juce::Image canvas (juce::Image::RGB, 20, 20, true);
    juce::Graphics g (canvas);
    painter.MakeRackPanelCNTallum (g, 0, 0, 0, 10, 0xff000000);
    painter.MakeRackPanelSEL (g, 0, 0, 10, -3, 0xffffffff);
    EXPECT_EQ (canvas.getPixelAt (5, 5), juce::Colour (0xff000000));
}

// A repaint draws the kept panel: every panel painted again, after others of other kinds, colours
// and sizes, has the pixels of the same panel from a painter that painted nothing before.
TEST (FeelAndLook, APanelPaintedAgainEqualsTheSamePanelFromAFreshPainter)
{
    juce::ScopedJuceInitialiser_GUI gui;
    using Paint = std::function<void (FeelAndLook&, juce::Graphics&)>;
    const Paint panels[] = {
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelCNTallum (g, 3, 2, 300, 200, 0x44000000); },
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelCNTallum (g, 3, 2, 300, 200, 0xff000000); },
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelSEL (g, 0, 0, 300, 200, 0xff161616); },
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelSEL (g, 0, 0, 300, 200, 0xff303030); },
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelCNT (g, 0, 0, 300, 200, 0); },
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanel (g, 0, 0, 300, 200, 0); },
        [] (FeelAndLook& p, juce::Graphics& g) { p.MakeRackPanelCNTallum (g, 0, 0, 250, 200, 0x44000000); },
    };
    const auto render = [] (FeelAndLook& painter, const Paint& paint)
    {
        juce::Image canvas (juce::Image::ARGB, 310, 210, true);
        juce::Graphics g (canvas);
        g.setColour (juce::Colour (0x80ffffff));
        paint (painter, g);
        return canvas;
    };

    FeelAndLook shared;
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size (panels); ++i)
        {
            FeelAndLook fresh;
            const auto expected = render (fresh, panels[i]);
            const auto once = render (shared, panels[i]);
            const auto again = render (shared, panels[i]);
            for (const auto* image : {&once, &again})
                for (int y = 0; y < expected.getHeight(); ++y)
                    for (int x = 0; x < expected.getWidth(); ++x)
                        ASSERT_EQ (image->getPixelAt (x, y), expected.getPixelAt (x, y))
                            << "panel " << i << " at " << x << ", " << y;
        }
}

// A painter made while another lives finds the pieces decoded: they stay while any painter lives
// (the framework's cache drops a picture nobody holds), and go with the last painter.
TEST (FeelAndLook, DecodedPiecesStayWhileAnyPainterLives)
{
    juce::ScopedJuceInitialiser_GUI gui;
    const auto glossDecoded = []
    { return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) FeelAndLook::mvpanel_gloss_png).isValid(); };
    juce::ImageCache::releaseUnusedImages();

    auto painter = std::make_unique<FeelAndLook>();
    rackPanel (*painter, 200, 100, 0x44000000);
    painter = std::make_unique<FeelAndLook>();
    juce::ImageCache::releaseUnusedImages();
    EXPECT_TRUE (glossDecoded());

    painter.reset();
    juce::ImageCache::releaseUnusedImages();
    EXPECT_FALSE (glossDecoded());
}

// The view's head and the pages under it paint panels of their own sizes in every paint of the view:
// each stays kept while the others are painted, up to three panels of the whole view's size.
TEST (FeelAndLook, PanelsOfTheHeadAndPagesStayKeptUpToThreeViews)
{
    juce::ScopedJuceInitialiser_GUI gui;
    FeelAndLook painter;
    juce::Image canvas (juce::Image::RGB, 1024, 768, true);
    juce::Graphics g (canvas);
    const auto paintView = [&]
    {
        painter.MakeRackPanelCNTallum (g, 0, 0, 1024, 64, 0xff000000);
        painter.MakeRackPanelSEL (g, 0, 64, 984, 600, 0xff161616);
        painter.MakeRackPanelCNTallum (g, 0, 64, 984, 600, 0x44000000);
    };
    paintView();
    paintView();
    EXPECT_EQ (painter.keptPanelCount(), 3u);

    for (const auto colour : { 0xff000001u, 0xff000002u, 0xff000003u, 0xff000004u })
        painter.MakeRackPanelSEL (g, 0, 0, 1024, 768, colour);
    EXPECT_EQ (painter.keptPanelCount(), 3u); // three whole views fill the budget; the oldest went first
}
