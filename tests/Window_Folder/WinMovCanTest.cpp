/*
 * Checks the strip of window buttons: which code belongs to a pointer position, when a press and
 * release send it, and what is drawn. Mouse events go straight to the strip's handlers and codes
 * arrive at a winToolListener within the call, so no message loop is needed. The three constructor
 * flags choose the variant: a full strip, a close-only strip, or a combination that neither
 * reports nor draws.
 */
#include "WinMovCan.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    struct CodeRecorder : winToolListener
    {
        void WIN_Action (int code) override { codes.push_back (code); }
        std::vector<int> codes;
    };

    // The release event carries the press position too, in the order position, then press.
    void pressRelease (WinMovCan& strip, juce::Point<int> press, juce::Point<int> release)
    {
        strip.mouseDown (testsupport::mouseEventAt (strip, press, press));
        strip.mouseUp (testsupport::mouseEventAt (strip, release, press));
    }
}

TEST (WinMovCan, ButtonsByPointerPosition)
{
    WinMovCan strip (true, true, true);
    EXPECT_EQ (strip.getWidth(), 70);
    EXPECT_EQ (strip.getHeight(), 22);

    // The cases sit on both sides of each border: 17 is the last column for 122, 18 the first for
    // 120, 34 the last for 120 and 35 the first for 121.
    const std::vector<std::pair<int, int>> cases { { 0, 122 }, { 17, 122 }, { 18, 120 }, { 34, 120 }, { 35, 121 }, { 60, 121 } };
    for (const auto& [x, code] : cases)
    {
        EXPECT_EQ (strip.codeAt (x), code) << x;
        strip.mouseMove (testsupport::mouseEventAt (strip, { x, 5 }, { x, 5 }));
        // The hover flags run from left to right, so their order is 122, 120, 121, and one flag at
        // most is set at a time.
        EXPECT_EQ (strip.hover[0], code == 122) << x;
        EXPECT_EQ (strip.hover[1], code == 120) << x;
        EXPECT_EQ (strip.hover[2], code == 121) << x;
    }

    strip.mouseExit (testsupport::mouseEventAt (strip, { 80, 5 }, { 80, 5 }));
    EXPECT_EQ (strip.hover, (std::array<bool, 3> { false, false, false }));
}

TEST (WinMovCan, ACodeNeedsPressAndReleaseOnTheSameButton)
{
    WinMovCan strip (true, true, true);
    // The strip is narrowed from its own width of 70 to 54, and the codes still follow the same
    // columns.
    strip.setBounds (0, 0, 54, 22);
    CodeRecorder recorder;
    strip.addListener (&recorder);
    strip.addListener (&recorder);  // once only

    pressRelease (strip, { 5, 5 }, { 25, 5 });   // close pressed, released on minimise
    pressRelease (strip, { 40, 5 }, { 40, 40 });  // full screen, released outside
    pressRelease (strip, { 25, 5 }, { 25, 5 });
    pressRelease (strip, { 5, 5 }, { 5, 5 });
    // Four gestures give two codes. A double registration would show up here as each code
    // appearing twice.
    EXPECT_EQ (recorder.codes, (std::vector<int> { 120, 122 }));
}

TEST (WinMovCan, TheCloseOnlyStripReportsEveryReleaseAndAnOddStripNothing)
{
    // The flags false, false, true make the close-only strip; true, false, true is the combination
    // that stays silent.
    WinMovCan closeOnly (false, false, true);
    WinMovCan inert (true, false, true);
    CodeRecorder recorder, silent;
    closeOnly.addListener (&recorder);
    inert.addListener (&silent);

    // Column 40 would belong to 121 on the full strip, and the release is outside the strip
    // altogether. The close-only strip looks at neither position and sends 122.
    pressRelease (closeOnly, { 40, 5 }, { 200, 90 });
    pressRelease (inert, { 5, 5 }, { 5, 5 });
    EXPECT_EQ (recorder.codes, (std::vector<int> { 122 }));
    EXPECT_TRUE (silent.codes.empty());

    // The inert strip draws nothing at all.
    inert.mouseMove (testsupport::mouseEventAt (inert, { 5, 5 }, { 5, 5 }));
    const auto image = testsupport::renderComponent (inert);
    // Any alpha above 0 counts, so even a faint hover highlight would fail the check.
    EXPECT_TRUE (testsupport::rowsWhere (image, 0, 69, [] (juce::Colour p) { return p.getAlpha() > 0; }).isEmpty());
}

TEST (WinMovCan, RendersTheHoveredButtonLit)
{
    WinMovCan strip (true, true, true);
    const auto idle = testsupport::renderComponent (strip);
    strip.mouseMove (testsupport::mouseEventAt (strip, { 40, 5 }, { 40, 5 }));
    const auto lit = testsupport::renderComponent (strip);
    testsupport::saveRender (lit, "WinMovCan_full_screen_hovered");

    EXPECT_EQ (idle.getPixelAt (8, 10), lit.getPixelAt (8, 10));     // close unchanged
    EXPECT_NE (idle.getPixelAt (42, 10), lit.getPixelAt (42, 10));   // full screen lit
}
