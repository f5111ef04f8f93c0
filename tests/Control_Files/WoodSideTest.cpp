/*
 * Renders a wood cheek for both sides and checks that the edge picture is resized to fill it
 * completely.
 */
#include "WoodSide.h"
#include "NrvResor.h"
#include "RenderSupport.h"
#include "TestSupport.h"

TEST (WoodSide, StretchesTheEdgePictureOverTheWholeCheek)
{
    const auto picture = juce::ImageCache::getFromMemory (NrvResor::RightEdge_png, NrvResor::RightEdge_pngSize);
    // The sample points below are worked out for a 22 x 768 picture, so another size stops the
    // test here.
    ASSERT_EQ (picture.getWidth(), 22);
    ASSERT_EQ (picture.getHeight(), 768);

    for (bool right : { false, true })
    {
        WoodSide cheek (right);
        EXPECT_TRUE (cheek.isOpaque());
        EXPECT_EQ (cheek.isRightSide, right);
        cheek.setSize (16, 900);

        const auto image = testsupport::renderComponent (cheek);
        testsupport::saveRender (image, right ? "WoodSide_right" : "WoodSide_left");

        // squeezed to 16 columns and stretched to 900 rows: corners and middle map onto the picture's
        for (auto [x, y, sx, sy] : { std::array<int, 4> { 0, 0, 0, 0 }, std::array<int, 4> { 15, 899, 21, 767 },
                                     std::array<int, 4> { 8, 450, 11, 384 }, std::array<int, 4> { 15, 0, 21, 0 } })
        {
            // The middle point shows the mapping: column 8 x 22 / 16 = 11 and row 450 x 768 / 900
            // = 384.
            EXPECT_EQ (image.getPixelAt (x, y).getAlpha(), 255);
            EXPECT_TRUE (testsupport::pixelNear (image, x, y, picture.getPixelAt (sx, sy), 40)) << x << "," << y;
        }
    }
}
