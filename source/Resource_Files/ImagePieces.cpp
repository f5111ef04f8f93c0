#include "ImagePieces.h"

namespace ImagePieces
{
    juce::Image decode (const char* data, int size)
    {
        return data != nullptr && size > 0 ? juce::ImageCache::getFromMemory (data, size) : juce::Image();
    }

    void draw (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh)
    {
        const auto source = juce::Rectangle<int> (sx, sy, sw, sh).getIntersection (image.getBounds());
        if (! image.isValid() || source.isEmpty() || dw <= 0 || dh <= 0)
            return;
        g.drawImage (image, dx, dy, dw, dh, source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }

    void drawClipped (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh)
    {
        if (! image.isValid() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
            return;

        const auto source = juce::Rectangle<int> (sx, sy, sw, sh).getIntersection (image.getBounds());
        if (source.isEmpty())
            return;

        const auto fx = (double) dw / sw, fy = (double) dh / sh;
        const auto x0 = dx + juce::roundToInt ((source.getX() - sx) * fx);
        const auto y0 = dy + juce::roundToInt ((source.getY() - sy) * fy);
        const auto x1 = dx + juce::roundToInt ((source.getRight() - sx) * fx);
        const auto y1 = dy + juce::roundToInt ((source.getBottom() - sy) * fy);
        if (x1 <= x0 || y1 <= y0)
            return;

        g.drawImage (image, x0, y0, x1 - x0, y1 - y0, source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }

    void blendAt (juce::Image& target, const juce::Image& picture, int x, int y, int alpha)
    {
        const auto area = target.getBounds().getIntersection (picture.getBounds().translated (x, y));
        if (area.isEmpty())
            return;

        const juce::Image::BitmapData src (picture, area.getX() - x, area.getY() - y, area.getWidth(), area.getHeight());
        juce::Image::BitmapData dst (target, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                     juce::Image::BitmapData::readWrite);
        if (src.pixelFormat != juce::Image::ARGB || dst.pixelFormat != juce::Image::RGB
            || src.pixelStride != (int) sizeof (juce::PixelARGB) || dst.pixelStride != (int) sizeof (juce::PixelRGB))
        {
            juce::Graphics g (target);
            g.setColour (juce::Colours::black.withAlpha ((juce::uint8) alpha));
            g.drawImageAt (picture, x, y);
            return;
        }

        for (int row = 0; row < area.getHeight(); ++row)
            blendRow (reinterpret_cast<juce::PixelRGB*> (dst.getLinePointer (row)),
                      reinterpret_cast<const juce::PixelARGB*> (src.getLinePointer (row)), area.getWidth(), alpha);
    }

    void blendRow (juce::PixelRGB* target, const juce::PixelARGB* pixels, int width, int alpha)
    {
        // As the renderer fills a row of a rectangle: its first pixel on its own, blended with the
        // extra alpha, then the rest as a run at full level, whose alpha the run scales by
        // 255 / 256 (a plain blend at 0xfe and above). A clear pixel changes nothing.
        if (width <= 0)
            return;
        const auto firstAlpha = (juce::uint32) alpha + 1;
        const auto runAlpha = (255 * firstAlpha) >> 8;
        target[0].blend (pixels[0], firstAlpha);
        for (int i = 1; i < width; ++i)
        {
            if (pixels[i].getNativeARGB() == 0)
                continue;
            if (runAlpha < 0xfe)
                target[i].blend (pixels[i], runAlpha);
            else
                target[i].blend (pixels[i]);
        }
    }
}
