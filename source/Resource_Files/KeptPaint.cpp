#include "KeptPaint.h"

#include <algorithm>
#include <cstring>

namespace
{
    using SoftwareState = juce::RenderingHelpers::SoftwareRendererSavedState;
    using RectangleRegion = juce::RenderingHelpers::ClipRegions<SoftwareState>::RectangleListRegion;

    /** The software renderer's current state (its clip and transform), or none for another context. */
    struct RendererState : juce::LowLevelGraphicsSoftwareRenderer
    {
        static const SoftwareState* of (juce::Graphics& g)
        {
            auto* renderer = dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext());
            if (renderer == nullptr)
                return nullptr;
            const auto stackOfStates = &RendererState::stack;
            return &*(renderer->*stackOfStates);
        }
    };

    bool sameRectangles (const juce::RectangleList<int>& a, const juce::RectangleList<int>& b)
    {
        return std::equal (a.begin(), a.end(), b.begin(), b.end());
    }

} // namespace

void KeptPaint::draw (juce::Graphics& g, juce::Rectangle<int> area, float opacity, const Painter& paintPicture)
{
    const auto* state = RendererState::of (g);
    const auto* region = state != nullptr && state->clip != nullptr && state->transform.isOnlyTranslated
                             ? dynamic_cast<const RectangleRegion*> (state->clip.get())
                             : nullptr;

    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (opacity);
    if (region == nullptr)
    {
        paintPicture (g);
        return;
    }

    const auto origin = state->transform.offset;
    auto clip = region->clip;
    clip.clipTo (area + origin);
    if (clip.isEmpty())
        return;

    if (! keptFits (origin, area, opacity, clip))
        keep (origin, area, opacity, clip, state->interpolationQuality, paintPicture);

    // The kept picture holds the pixels already weighed by the opacity, as the renderer weighed
    // each (the first pixel of each span apart from the rest, a pixel the picture covers in part
    // by its cover too); copied at full opacity, each is blended as it was.
    g.setOpacity (1.0f);
    g.drawImageAt (picture, pictureAt.x, pictureAt.y);
}

void KeptPaint::invalidate()
{
    picture = {};
}

bool KeptPaint::keptFits (juce::Point<int> origin, juce::Rectangle<int> area, float opacity,
                          const juce::RectangleList<int>& clip) const
{
    return picture.isValid() && origin == keptOrigin && area == keptArea && opacity == keptOpacity
           && sameRectangles (clip, keptClip);
}

void KeptPaint::keep (juce::Point<int> origin, juce::Rectangle<int> area, float opacity,
                      const juce::RectangleList<int>& clip, juce::Graphics::ResamplingQuality quality,
                      const Painter& paintPicture)
{
    // Painted where the paint itself lands on its device, so that every span starts where it did
    // there; only the part the clip reaches is kept.
    const auto device = clip.getBounds();
    juce::Image canvas (juce::Image::ARGB, device.getRight(), device.getBottom(), false);
    canvas.clear (device);
    {
        juce::LowLevelGraphicsSoftwareRenderer context (canvas, origin, clip);
        juce::Graphics k (context);
        k.setImageResamplingQuality (quality);
        k.setOpacity (opacity);
        paintPicture (k);
    }

    picture = juce::Image (juce::Image::ARGB, device.getWidth(), device.getHeight(), false);
    const juce::Image::BitmapData from (canvas, device.getX(), device.getY(), device.getWidth(), device.getHeight());
    juce::Image::BitmapData to (picture, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < device.getHeight(); ++y)
        std::memcpy (to.getLinePointer (y), from.getLinePointer (y), (size_t) (device.getWidth() * to.pixelStride));
    pictureAt = device.getPosition() - origin;

    keptOrigin = origin;
    keptArea = area;
    keptOpacity = opacity;
    keptClip = clip;
}
