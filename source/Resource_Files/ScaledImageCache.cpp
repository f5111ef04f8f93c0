#include "ScaledImageCache.h"

#include "ImagePieces.h"
#include "PictureStretch.h"

#include <algorithm>

ScaledImageCache::ScaledImageCache (size_t maxPixels) : pixelBudget (maxPixels) {}

void ScaledImageCache::draw (juce::Graphics& g, const juce::Image& picture, int dx, int dy, int dw, int dh, int sx, int sy,
                             int sw, int sh)
{
    const auto section = juce::Rectangle<int> (sx, sy, sw, sh).getIntersection (picture.getBounds());
    if (section.getWidth() == dw && section.getHeight() == dh)
        return ImagePieces::draw (g, picture, dx, dy, dw, dh, sx, sy, sw, sh);

    if (const auto result = scaled (picture, section, dw, dh); result.isValid())
        g.drawImageAt (result, dx, dy);
}

juce::Image ScaledImageCache::scaled (const juce::Image& picture, juce::Rectangle<int> section, int dw, int dh)
{
    section = section.getIntersection (picture.getBounds());
    if (!picture.isValid() || section.isEmpty() || dw <= 0 || dh <= 0)
        return {};

    ++useCounter;
    for (auto& entry : entries)
        if (entry.source == picture && entry.section == section && entry.width == dw && entry.height == dh)
        {
            entry.lastUse = useCounter;
            return entry.result;
        }

    // Resampled once into a picture of the destination's size and of the picture's own format:
    // drawing it later lays the same pixels where the stretched section would have gone, and a
    // picture without transparency is then copied rather than blended.
    const auto result = PictureStretch::stretch (picture, section, dw, dh);

    // A picture larger than the whole budget is made for this draw only.
    const auto pixels = (size_t)dw * (size_t)dh;
    if (pixels > pixelBudget)
        return result;

    while (!entries.empty() && pixelsKept + pixels > pixelBudget)
    {
        const auto oldest = std::min_element (entries.begin(), entries.end(),
                                              [] (const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        pixelsKept -= (size_t)oldest->width * (size_t)oldest->height;
        entries.erase (oldest);
    }

    entries.push_back ({picture, section, dw, dh, result, useCounter});
    pixelsKept += pixels;
    return result;
}

void ScaledImageCache::clear()
{
    entries.clear();
    pixelsKept = 0;
}
