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
}
