#include "ImagePieces.h"

namespace ImagePieces
{
    void draw (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh)
    {
        const auto source = juce::Rectangle<int> (sx, sy, sw, sh).getIntersection (image.getBounds());
        if (! image.isValid() || source.isEmpty() || dw <= 0 || dh <= 0)
            return;
        g.drawImage (image, dx, dy, dw, dh, source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }
}
