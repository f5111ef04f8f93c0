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

    /** Takes away from area (in the component's coordinates, offset by delta) the opaque components
        inside the component, as the framework leaves them out of the clip of the component's paint. */
    void subtractOpaqueInside (const juce::Component& component, juce::RectangleList<int>& area, juce::Point<int> delta)
    {
        for (int i = component.getNumChildComponents(); --i >= 0;)
        {
            const auto& child = *component.getChildComponent (i);
            if (! child.isVisible() || child.isTransformed())
                continue;
            if (child.isOpaque() && child.getAlpha() >= 1.0f)
                area.subtract (child.getBounds() + delta);
            else
                subtractOpaqueInside (child, area, delta + child.getPosition());
        }
    }

    bool sameRectangles (const juce::RectangleList<int>& a, const juce::RectangleList<int>& b)
    {
        return std::equal (a.begin(), a.end(), b.begin(), b.end());
    }

    /** Whether every rectangle of part lies in whole. */
    bool liesIn (const juce::RectangleList<int>& part, const juce::RectangleList<int>& whole)
    {
        for (const auto& r : part)
            if (! whole.containsRectangle (r))
                return false;
        return true;
    }
} // namespace

juce::RectangleList<int> KeptPaint::areaInView (const juce::Component& component)
{
    juce::RectangleList<int> area (component.getLocalBounds());
    const auto* child = &component;
    for (auto* parent = component.getParentComponent(); parent != nullptr;
         child = parent, parent = parent->getParentComponent())
    {
        area.clipTo (component.getLocalArea (parent, parent->getLocalBounds()));
        for (int i = parent->getIndexOfChildComponent (child) + 1; i < parent->getNumChildComponents(); ++i)
            if (const auto* above = parent->getChildComponent (i); above->isVisible() && above->isOpaque())
                area.subtract (component.getLocalArea (parent, above->getBounds()));
    }
    return area;
}

void KeptPaint::draw (juce::Graphics& g, const juce::Component& owner, juce::Rectangle<int> area, float opacity,
                      const Painter& paintPicture)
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

    auto layout = areaInView (owner);
    subtractOpaqueInside (owner, layout, {});
    layout.clipTo (area);

    if (! keptFits (origin, area, opacity, clip, layout))
    {
        keep (origin, area, opacity, clip, state->interpolationQuality, paintPicture);
        keptLayout = layout;
    }

    // The kept picture holds the pixels already weighed by the opacity, as the renderer weighed
    // each (the first pixel of each span apart from the rest, a pixel the picture covers in part
    // by its cover too); copied at full opacity, each is blended as it was.
    g.setOpacity (1.0f);
    g.drawImageAt (picture, area.getX(), area.getY());
}

void KeptPaint::invalidate()
{
    picture = {};
}

bool KeptPaint::keptFits (juce::Point<int> origin, juce::Rectangle<int> area, float opacity,
                          const juce::RectangleList<int>& clip, const juce::RectangleList<int>& layout) const
{
    return picture.isValid() && origin == keptOrigin && area == keptArea && opacity == keptOpacity
           && sameRectangles (layout, keptLayout)
           && liesIn (clip, keptClip);
}

void KeptPaint::keep (juce::Point<int> origin, juce::Rectangle<int> area, float opacity,
                      const juce::RectangleList<int>& clip, juce::Graphics::ResamplingQuality quality,
                      const Painter& paintPicture)
{
    // Painted where the paint itself lands on its device, so that every span starts where it did there.
    const auto device = area + origin;
    juce::Image canvas (juce::Image::ARGB, device.getRight(), device.getBottom(), false);
    canvas.clear (device);
    {
        juce::LowLevelGraphicsSoftwareRenderer context (canvas, origin, clip);
        juce::Graphics k (context);
        k.setImageResamplingQuality (quality);
        k.setOpacity (opacity);
        paintPicture (k);
    }

    picture = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), false);
    const juce::Image::BitmapData from (canvas, device.getX(), device.getY(), area.getWidth(), area.getHeight());
    juce::Image::BitmapData to (picture, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < area.getHeight(); ++y)
        std::memcpy (to.getLinePointer (y), from.getLinePointer (y), (size_t) (area.getWidth() * to.pixelStride));

    keptOrigin = origin;
    keptArea = area;
    keptOpacity = opacity;
    keptClip = clip;
}
