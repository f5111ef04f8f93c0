/*
 * Checks that a kept backdrop is built again when its size or contents number changes or when it
 * is invalidated, and that the pages tested here do not paint a stale one. The first test counts
 * the calls of a builder and reads the count back from the corner pixel of the picture it gets.
 * The second paints a page, changes it and paints again, then compares that with a fresh page
 * changed in the same way before its first paint. The fixture gives the pages a processor that
 * lives inside a temporary home.
 */
#include "KeptBackdrop.h"

#include "B3drawers.h"
#include "EditrixAudioProcessor.h"
#include "ProgComm_CommonCont.h"
#include "RenderSupport.h"
#include "Setp_Mix.h"
#include "Setp_Zone.h"
#include "TestSupport.h"
#include "kontrols.h"

#include <gtest/gtest.h>

namespace
{
    // The number goes into the colour bits beneath a full alpha, so picture 3 reads back as
    // 0xff000003 and each build can be told from the others.
    juce::Image pictureOf (int number)
    {
        juce::Image image (juce::Image::RGB, 4, 4, true);
        image.setPixelAt (0, 0, juce::Colour ((juce::uint32)number | 0xff000000));
        return image;
    }

    /** The page's own paint (its backdrop), without its controls. */
    juce::Image paintOf (juce::Component& page)
    {
        juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
        juce::Graphics g (image);
        page.paint (g);
        return image;
    }

    class PageBackdrops : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            // The base goes first here and last in TearDown, so the processor is made and
            // destroyed while the temporary home stands.
            TempHomeTest::SetUp();
            processor = std::make_unique<EditrixAudioProcessor>();
        }
        void TearDown() override
        {
            processor.reset();
            TempHomeTest::TearDown();
        }

        std::unique_ptr<EditrixAudioProcessor> processor;
    };
} // namespace

TEST (KeptBackdrop, BuildsOncePerSizeAndContentsAndAgainWhenEitherChangesOrItIsForgotten)
{
    KeptBackdrop kept;
    int builds = 0;
    const auto make = [&] { return pictureOf (++builds); };

    struct Step
    {
        int width, height, contents;
        bool forget;
        // A running total since the start of the test, not the number of builds this step makes.
        int buildsAfter;
    };
    const Step steps[] = {
        {10, 10, 0, false, 1}, {10, 10, 0, false, 1}, // kept
        {11, 10, 0, false, 2}, {11, 12, 0, false, 3}, // a new size
        {11, 12, 5, false, 4}, {11, 12, 5, false, 4}, // new contents
        {11, 12, 5, true, 5},                         // forgotten
    };
    for (const auto& step : steps)
    {
        if (step.forget)
            kept.invalidate();
        const auto& picture = kept.get (step.width, step.height, step.contents, make);
        EXPECT_EQ (builds, step.buildsAfter);
        // A right count is not enough: the pixel shows that the picture handed back is the latest
        // build and not an older one.
        EXPECT_EQ (picture.getPixelAt (0, 0).getARGB(), 0xff000000 | (juce::uint32)builds);
    }
}

// A page paints its kept backdrop; after what the backdrop shows has changed, its paint is the
// paint of a page built fresh in that state (nothing stale is kept).
TEST_F (PageBackdrops, APaintAfterAChangeEqualsAFreshPagesPaint)
{
    auto& engine = processor->engine;
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<juce::Component>()> make;
        std::function<void (juce::Component&)> change;
    };
    const Case cases[] = {
        {"zone page, another zone", [&] { return std::make_unique<Setp_Zone> (engine); },
         [] (juce::Component& c) { static_cast<Setp_Zone&> (c).DisplayZone (3); }},
        {"mix page, fewer strips", [&] { return std::make_unique<Setp_Mix> (engine); },
         [] (juce::Component& c) { static_cast<Setp_Mix&> (c).shownStrips = 2; }},
        {"drawbar page, narrower",
         [&]
         {
             auto page = std::make_unique<B3drawers> (processor.get());
             page->setSize (944, 600);
             return page;
         },
         [] (juce::Component& c) { c.setSize (900, 600); }},
        {"controls panel, wider",
         [&]
         {
             auto page = std::make_unique<kontrols> (processor.get());
             page->SetPosition (0, 0, 992, 684);
             return page;
         },
         [] (juce::Component& c) { static_cast<kontrols&> (c).SetPosition (0, 0, 1200, 684); }},
        {"program common section, unchanged", [&] { return std::make_unique<ProgComm_CommonCont> (engine); },
         [] (juce::Component&) {}},
    };

    for (const auto& c : cases)
    {
        auto page = c.make();
        // This paint gives the page something to keep; without it the change could leave nothing
        // stale behind.
        const auto before = paintOf (*page);
        c.change (*page);
        const auto after = paintOf (*page);

        auto fresh = c.make();
        c.change (*fresh);
        EXPECT_TRUE (testsupport::samePixels (after, paintOf (*fresh))) << c.name;
        EXPECT_TRUE (testsupport::samePixels (after, paintOf (*page))) << c.name << ": a second paint differs";
        // The name steers the check: a case with "unchanged" in it may look the same as before,
        // while the others must differ, or their equalities above would prove nothing.
        if (std::string (c.name).find ("unchanged") == std::string::npos)
            EXPECT_FALSE (testsupport::samePixels (before, after)) << c.name << ": the change shows nowhere";
    }
}
