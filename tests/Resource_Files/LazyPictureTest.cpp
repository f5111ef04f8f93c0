#include "LazyPicture.h"

#include "WheelCnt.h"

#include <gtest/gtest.h>

namespace
{
    /** The decoded picture of these PNG bytes in the framework's image cache (invalid when none). */
    juce::Image cachedPicture (const char* data)
    {
        return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int)data);
    }
} // namespace

// A wheel built hidden has not decoded its filmstrip; its first paint decodes it, and every wheel
// shares that one picture.
TEST (LazyPicture, AWheelDecodesItsFilmstripWhenFirstPaintedAndSharesIt)
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::ImageCache::releaseUnusedImages();

    WheelCnt wheel (0, 127, 64, true), other (0, 127, 0, false);
    wheel.setPosition (0, 0, 40, 160);
    EXPECT_FALSE (cachedPicture (WheelCnt::modWheelfilmstrip_png).isValid());

    juce::Image frame (juce::Image::RGB, 40, 160, true);
    {
        juce::Graphics g (frame);
        wheel.paint (g);
    }
    const auto decoded = cachedPicture (WheelCnt::modWheelfilmstrip_png);
    ASSERT_TRUE (decoded.isValid());
    EXPECT_EQ (decoded.getWidth(), 2378);

    const LazyPicture same (WheelCnt::modWheelfilmstrip_png, WheelCnt::modWheelfilmstrip_pngSize);
    EXPECT_EQ (same.get(), decoded);
}
