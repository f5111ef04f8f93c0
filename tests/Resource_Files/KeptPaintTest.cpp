/*
 * Checks that painting through a KeptPaint gives exactly the pixels of painting directly, and that
 * the kept picture is painted again when the size, the origin or the clip changes. Most tests
 * render two equal pages, one direct and one kept, and compare them while covers, formats and
 * origins vary. The painted components count the calls that get a context other than their own,
 * which tells a new picture from a copy. Some tests first show that the clip does alter the
 * pixels, so that the equalities mean something.
 */
#include "KeptPaint.h"

#include "RenderSupport.h"

#include <gtest/gtest.h>

namespace
{
    /** A small picture of uneven colours, so that every resampled pixel depends on where the
        renderer's span started; opaque, or with alpha of its own. 53 x 41 stretched to 251 x 193
        leaves the last column and row covered in part. */
    juce::Image unevenPicture (bool opaque)
    {
        juce::Image picture (juce::Image::ARGB, 53, 41, true);
        // The seed is fixed, so components built apart from each other hold the same picture and
        // can be compared pixel by pixel.
        juce::Random random (8);
        // A translucent picture gets alpha 128 plus 0 to 127, so its pixels run from half to fully
        // covering and what lies beneath shows through; an opaque one gets 255 but stays in the
        // ARGB format.
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                picture.setPixelAt (x, y, juce::Colour ((juce::uint8) random.nextInt (256), (juce::uint8) random.nextInt (256),
                                                        (juce::uint8) random.nextInt (256),
                                                        (juce::uint8) (opaque ? 255 : 128 + random.nextInt (128))));
        return picture;
    }

    /** Paints the picture stretched over it twice, under and over a band, as the object grids paint
        their background: directly, or through a kept picture. */
    class Stretched : public juce::Component
    {
    public:
        Stretched (bool keepIt, bool opaquePicture) : keep (keepIt), picture (unevenPicture (opaquePicture)) {}

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colours::black);
            // Each layer has a KeptPaint of its own, so a full paint with nothing kept yet makes
            // two paintings, one for each.
            layer (g, under, 0.9f);
            g.setColour (juce::Colours::white);
            g.fillRect (0, 30, getWidth(), 12);
            layer (g, over, 0.2f);
        }

        void layer (juce::Graphics& g, KeptPaint& kept, float opacity)
        {
            // The component's context is captured only to compare addresses: a call that gets that
            // very context is a direct paint and is not counted. The opacity is left out here,
            // because the keep takes it as an argument and the direct branch sets it on the
            // context.
            const auto stretch = [this, &g] (juce::Graphics& k)
            {
                // painted into a context of its own: a picture painted to be kept
                if (&k != &g)
                    ++paintings;
                k.drawImage (picture, getLocalBounds().toFloat());
            };
            if (keep)
                kept.draw (g, getLocalBounds(), opacity, stretch);
            else
            {
                g.setOpacity (opacity);
                stretch (g);
                // Put back to full so that what is drawn after the layer does not take on its
                // opacity.
                g.setOpacity (1.0f);
            }
        }

        const bool keep;
        const juce::Image picture;
        KeptPaint under, over;
        int paintings = 0;
    };

    struct Cover : juce::Component
    {
        // JUCE cuts an opaque component out of the clip of what it paints beneath it. That cut is
        // what these tests need: a cover that was not opaque would leave the clip of the stretched
        // component whole.
        Cover() { setOpaque (true); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkred); }
    };

    /** A page holding a stretched component at an odd place, an opaque cover above it (a later
        sibling) and an opaque component inside it, each placed by the case. */
    struct Page : juce::Component
    {
        explicit Page (bool keep, bool opaquePicture = true) : stretched (keep, opaquePicture)
        {
            setBounds (0, 0, 420, 330);
            addAndMakeVisible (stretched);
            addAndMakeVisible (cover);
            stretched.addAndMakeVisible (inside);
            // The component spans 37 to 288 across and 21 to 214 down in the page; the covers in
            // the layouts are placed to meet or cut this area.
            stretched.setBounds (37, 21, 251, 193);
        }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }

        Stretched stretched;
        Cover cover, inside;
    };

    /** The whole page painted from its top left, offset by origin on a target of the format. */
    juce::Image render (juce::Component& page, juce::Image::PixelFormat format, juce::Point<int> origin = {})
    {
        // The target grows by the origin so that the moved page still lies on it whole: at origin
        // 13, 7 the page of 420 x 330 gets an image of 433 x 337.
        juce::Image image (format, page.getWidth() + origin.x, page.getHeight() + origin.y, true);
        juce::Graphics g (image);
        g.setOrigin (origin);
        page.paintEntireComponent (g, false);
        return image;
    }

    /** Where two pictures of one size differ first, and in how many pixels, for a failure's message. */
    std::string differences (const juce::Image& a, const juce::Image& b)
    {
        int count = 0;
        juce::String first;
        // The count goes up only where the pixels differ, and it is still zero only at the first
        // such pixel, the one whose place and colours are noted. Equal pictures give a count of 0
        // and an empty place.
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y) && count++ == 0)
                    first = juce::String (x) + "," + juce::String (y) + ": " + a.getPixelAt (x, y).toDisplayString (true) + " against "
                            + b.getPixelAt (x, y).toDisplayString (true);
        return (juce::String (count) + " pixels differ, first at " + first).toStdString();
    }

    struct Layout
    {
        const char* name;
        // The cover is in the page's coordinates, the inside in those of the stretched component.
        // An empty rectangle means there is no such component. The cover at 20, 100 of 80 x 200
        // reaches to x 100, so it hides the first 100 - 37 = 63 columns of the stretched component
        // from its row 79 down.
        juce::Rectangle<int> cover, inside;
    };

    const Layout layouts[] = {
        { "nothing covers it", {}, {} },
        { "a cover above over its middle", { 120, 70, 61, 45 }, {} },
        { "a cover above over its left edge", { 20, 100, 80, 200 }, {} },
        { "an opaque component inside", {}, { 40, 50, 33, 90 } },
        { "both", { 200, 10, 150, 60 }, { 3, 120, 100, 17 } },
    };

    void place (Page& page, const Layout& layout)
    {
        page.cover.setBounds (layout.cover);
        // Set both ways each time, because one page is led through several layouts and a cover
        // from the layout before must not linger.
        page.cover.setVisible (! layout.cover.isEmpty());
        page.inside.setBounds (layout.inside);
        page.inside.setVisible (! layout.inside.isEmpty());
    }
} // namespace

TEST (KeptPaint, GivesThePixelsOfPaintingDirectlyUnderEveryLayoutOriginTargetAndPicture)
{
    // Two pictures, two formats and two origins make eight pairs of pages, and each pair goes
    // through the five layouts.
    for (const auto opaque : { true, false })
        for (const auto format : { juce::Image::ARGB, juce::Image::RGB })
            for (const auto origin : { juce::Point<int> (0, 0), juce::Point<int> (13, 7) })
            {
                // The pages are made outside the layout loop on purpose: the kept page enters each
                // later layout still holding pictures painted under the one before, and must not
                // show them.
                Page direct (false, opaque), kept (true, opaque);
                for (const auto& layout : layouts)
                {
                    SCOPED_TRACE (juce::String (layout.name) + " origin " + origin.toString() + (format == juce::Image::RGB ? " RGB" : " ARGB")
                                  + (opaque ? " opaque" : " translucent"));
                    place (direct, layout);
                    place (kept, layout);
                    const auto expected = render (direct, format, origin);
                    const auto painted = render (kept, format, origin);
                    EXPECT_TRUE (testsupport::samePixels (painted, expected)) << "painted for this paint: " << differences (painted, expected);
                    // Nothing has changed since the render before, so this one tests what the keep
                    // hands out the second time.
                    const auto copied = render (kept, format, origin);
                    EXPECT_TRUE (testsupport::samePixels (copied, expected)) << "copied from the kept picture: " << differences (copied, expected);
                }
            }
}

TEST (KeptPaint, AKeptPictureOfTheWholeSizeWithoutTheClipWouldMovePixels)
{
    // What the kept picture guards against: a picture stretched once over the whole component and
    // copied under a clip that a cover cuts gives other pixels than painting under that clip.
    Page direct (false);
    // The layout with a cover over the middle is used, since the test needs a clip that is cut
    // within the component.
    place (direct, layouts[1]);
    const auto expected = render (direct, juce::Image::ARGB);

    // The picture is stretched here with nothing cut from the clip, whereas in the page the cover
    // has been taken out of it.
    juce::Image whole (juce::Image::ARGB, direct.stretched.getWidth(), direct.stretched.getHeight(), true);
    {
        juce::Graphics g (whole);
        g.drawImage (direct.stretched.picture, whole.getBounds().toFloat());
    }
    struct Copying : juce::Component
    {
        juce::Image copied;
        void paint (juce::Graphics& g) override
        {
            // Repeats the steps of the stretched component with the same opacities and band, so
            // that the way the picture was stretched is the only thing left to differ.
            g.fillAll (juce::Colours::black);
            g.setOpacity (0.9f);
            g.drawImageAt (copied, 0, 0);
            g.setOpacity (1.0f);
            g.setColour (juce::Colours::white);
            g.fillRect (0, 30, getWidth(), 12);
            g.setOpacity (0.2f);
            g.drawImageAt (copied, 0, 0);
        }
    };
    // Declared after the page and so destroyed before it, which takes it off the page while the
    // page still exists.
    Copying copying;
    copying.copied = whole;
    copying.setBounds (direct.stretched.getBounds());
    direct.stretched.setVisible (false);
    direct.addAndMakeVisible (copying);
    // Adding it put it on top of the cover. It has to go beneath, or the cover would not show and
    // the pictures would differ for that reason alone.
    copying.toBehind (&direct.cover);

    EXPECT_FALSE (testsupport::samePixels (render (direct, juce::Image::ARGB), expected));
}

TEST (KeptPaint, PaintsAgainOnlyWhenTheSizeTheOriginOrTheClipChanges)
{
    Page page (true);
    place (page, layouts[0]);
    auto& stretched = page.stretched;
    // Runs a step and returns how many pictures it painted, as the counter itself runs on through
    // the test. With two layers a change costs 2 and a pure copy 0.
    const auto paintingsFor = [&] (const std::function<void()>& step)
    {
        const auto before = stretched.paintings;
        step();
        return stretched.paintings - before;
    };
    const auto full = [&] { render (page, juce::Image::RGB); };

    EXPECT_EQ (paintingsFor (full), 2) << "the first paint paints the picture of each layer";
    EXPECT_EQ (paintingsFor (full), 0) << "a second paint copies them";

    EXPECT_EQ (paintingsFor ([&] {
                  juce::Image image (juce::Image::RGB, page.getWidth(), page.getHeight(), true);
                  juce::Graphics g (image);
                  // The part lies wholly inside the stretched component, at 23, 19 in its own
                  // coordinates, so both layers are asked to paint under the smaller clip.
                  g.reduceClipRegion (60, 40, 30, 30);
                  page.paintEntireComponent (g, false);
              }),
              2)
        << "a paint of a part paints it for that part";
    EXPECT_EQ (paintingsFor (full), 2) << "and the whole paint after it paints it again";
    EXPECT_EQ (paintingsFor (full), 0);

    // The origin stays at 1, 0 from here on, so the steps below are not charged for a move as
    // well.
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 2) << "another device origin";
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 0);

    stretched.setSize (250, 193);
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 2) << "a new size";

    place (page, layouts[1]);
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 2) << "a cover came";
    // This also takes the cover away. Both changes of the clip come before the next paint, so they
    // cost one painting for each layer, not two.
    place (page, layouts[3]);
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 2) << "an opaque component inside";
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 0);

    // Only the keep beneath the band is forgotten; the one above it still holds a fitting picture,
    // hence 1 and not 2.
    stretched.under.invalidate();
    EXPECT_EQ (paintingsFor ([&] { render (page, juce::Image::RGB, { 1, 0 }); }), 1) << "forgotten: the layer under paints it again";
}

TEST (KeptPaint, TheSamePixelsClippedInOtherRectanglesArePaintedAsTheyWouldBeDirectly)
{
    // The renderer starts a span at each rectangle's edge: the whole page clipped as two halves side
    // by side gives other pixels than clipped as one, and the kept picture must follow.
    Page direct (false), kept (true);
    place (direct, layouts[0]);
    place (kept, layouts[0]);
    const auto inHalves = [] (juce::Component& page)
    {
        juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
        juce::Graphics g (image);
        juce::RectangleList<int> halves;
        // The halves meet at x 150, which is column 113 of the stretched component. They are added
        // without merging because, joined into one rectangle, they would be the plain clip of the
        // whole page and the test would show nothing.
        halves.addWithoutMerging ({ 0, 0, 150, page.getHeight() });
        halves.addWithoutMerging ({ 150, 0, page.getWidth() - 150, page.getHeight() });
        g.reduceClipRegion (halves);
        page.paintEntireComponent (g, false);
        return image;
    };
    // The keep is filled under the undivided clip first. That clip covers the same pixels as the
    // halves, so a keep that compared only the covered area or its bounds would copy the wrong
    // picture below.
    render (kept, juce::Image::ARGB);
    const auto expected = inHalves (direct);
    // If the halves gave the same pixels as the whole, a keep that ignored the rectangles would
    // pass the check below, so the test stops here.
    ASSERT_FALSE (testsupport::samePixels (expected, render (direct, juce::Image::ARGB))) << "the fixture shows the difference";
    const auto painted = inHalves (kept);
    EXPECT_TRUE (testsupport::samePixels (painted, expected)) << differences (painted, expected);
}

TEST (KeptPaint, APaintOfAPartFirstThenOfTheWholeStillGivesTheWholePaintsPixels)
{
    Page direct (false), kept (true);
    place (direct, layouts[4]);
    place (kept, layouts[4]);
    {
        juce::Image image (juce::Image::ARGB, kept.getWidth(), kept.getHeight(), true);
        juce::Graphics g (image);
        // Leaves the keep with a picture made for 40 x 20 pixels of the page. The whole paint that
        // follows must not take it for a picture of everything.
        g.reduceClipRegion (100, 90, 40, 20);
        kept.paintEntireComponent (g, false);
    }
    EXPECT_TRUE (testsupport::samePixels (render (kept, juce::Image::ARGB), render (direct, juce::Image::ARGB)));
}

// A panel kept only when painted again under one clip: painted directly the first time, kept the
// second, copied after; its opaque picture gives the pixels of painting directly on either target,
// under every layout of covers.
TEST (KeptPaint, APanelKeptOnARepeatedPaintGivesThePixelsOfPaintingDirectly)
{
    struct Panel : juce::Component
    {
        explicit Panel (bool keepIt) : keep (keepIt) {}
        void paint (juce::Graphics& g) override
        {
            const auto panel = [this, &g] (juce::Graphics& k)
            {
                // On a paint that is not kept the lambda gets the component's own context and the
                // count stays as it is.
                if (&k != &g)
                    ++paintings;
                // The fill covers the whole panel, so the translucent picture and the shade blend
                // onto it inside the kept picture, and the result is opaque throughout.
                k.fillAll (juce::Colours::darkblue);
                k.drawImage (picture, getLocalBounds().reduced (9).toFloat());
                k.setColour (juce::Colour (0x6c000000));
                k.fillRoundedRectangle (20.5f, 30.0f, 90.0f, 20.0f, 3.0f);
            };
            if (keep)
                kept.draw (g, getLocalBounds(), 1.0f, panel);
            else
                panel (g);
        }
        const bool keep;
        const juce::Image picture = unevenPicture (false);
        KeptPaint kept { KeptPaint::Keeping::atRepeatedPaint };
        int paintings = 0;
    };
    struct Holder : juce::Component
    {
        explicit Holder (bool keep) : panel (keep)
        {
            setBounds (0, 0, 420, 330);
            addAndMakeVisible (panel);
            addAndMakeVisible (cover);
            panel.addAndMakeVisible (inside);
            // The flag is true to the panel's paint, which begins by filling all of it; JUCE then
            // need not paint what lies beneath.
            panel.setOpaque (true);
            panel.setBounds (37, 21, 251, 193);
        }
        Panel panel;
        Cover cover, inside;
    };

    for (const auto format : { juce::Image::ARGB, juce::Image::RGB })
        for (const auto& layout : layouts)
        {
            SCOPED_TRACE (juce::String (layout.name) + (format == juce::Image::RGB ? " RGB" : " ARGB"));
            // New holders for each layout, because the counts below start from a panel that has
            // not been painted yet.
            Holder direct (false), kept (true);
            for (auto* holder : { &direct, &kept })
            {
                holder->cover.setBounds (layout.cover);
                holder->cover.setVisible (! layout.cover.isEmpty());
                holder->inside.setBounds (layout.inside);
                holder->inside.setVisible (! layout.inside.isEmpty());
            }
            const auto expected = render (direct, format, { 5, 3 });
            // Totals after each of three equal renders: 0 when the first painted straight to the
            // target, 1 when the second made a picture to keep, and still 1 when the third copied
            // it.
            for (const auto keptPaintings : { 0, 1, 1 })
            {
                const auto painted = render (kept, format, { 5, 3 });
                EXPECT_TRUE (testsupport::samePixels (painted, expected)) << differences (painted, expected);
                EXPECT_EQ (kept.panel.paintings, keptPaintings);
            }
        }
}
