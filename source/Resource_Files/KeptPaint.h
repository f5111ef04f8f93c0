#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A picture a component paints the same way in every paint (a stretched background, a stretched
    edge), kept as exactly the pixels the renderer gave it, so that later paints copy it instead of
    stretching it again.

    The software renderer's pixels of a stretched picture depend on where each scan-line span of the
    clip starts and on the device origin, and a component's clip leaves out the opaque components
    above and inside it. So the picture is painted once under the clip and device origin of the
    paint that first needs it, kept, and copied under the clip of later paints: the same pixels that
    painting it anew gives. It is kept at the opacity it is laid down with (the renderer weighs
    some pixels apart from others), so a picture laid down at two opacities needs two. It is painted
    again when the area's size, the opacity, the device origin or the layout of the opaque
    components that cover it changes, or when a paint reaches outside the part the kept one was
    painted for. A context that is not the software renderer's, is scaled or rotated, or is clipped
    to a shape other than rectangles gets the picture painted directly. */
class KeptPaint
{
public:
    using Painter = std::function<void (juce::Graphics&)>;

    /** Lays the picture that paintPicture paints (with the context's opacity, in the owner's
        coordinates, inside area) onto g, the owner's paint context, at the opacity. */
    void draw (juce::Graphics& g, const juce::Component& owner, juce::Rectangle<int> area, float opacity,
               const Painter& paintPicture);

    /** Forgets the kept picture: the next draw paints a new one. */
    void invalidate();

    /** The part of a component that its ancestors' edges and the opaque components above it (later
        siblings of it or of an ancestor) leave in view, in its own coordinates. */
    static juce::RectangleList<int> areaInView (const juce::Component& component);

private:
    bool keptFits (juce::Point<int> origin, juce::Rectangle<int> area, float opacity, const juce::RectangleList<int>& clip,
                   const juce::RectangleList<int>& layout) const;
    void keep (juce::Point<int> origin, juce::Rectangle<int> area, float opacity, const juce::RectangleList<int>& clip,
               juce::Graphics::ResamplingQuality quality, const Painter& paintPicture);

    juce::Image picture;
    juce::Point<int> keptOrigin;
    juce::Rectangle<int> keptArea;
    float keptOpacity = 1.0f;
    /** The device-space clip the picture was painted under, and the owner's area in view then. */
    juce::RectangleList<int> keptClip, keptLayout;
};
