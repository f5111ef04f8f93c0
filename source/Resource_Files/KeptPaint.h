#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** A picture a component paints the same way in every paint (a stretched background, a stretched
    edge), kept as exactly the pixels the renderer gave it, so that later paints copy it instead of
    stretching it again.

    The software renderer's pixels of a stretched picture depend on the device origin and on the
    clip: each scan-line span of the clip's rectangles is resampled from its own first pixel, and a
    component's clip leaves out the opaque components above and inside it. So the picture is
    painted under the clip and device origin of the paint that needs it, kept with them, and copied
    in later paints under the same clip and origin: the same pixels that painting it anew gives.
    It is kept at the opacity it is laid down with (the renderer weighs the first pixel of a span
    apart from the rest), so a picture laid down at two opacities needs two. Any other clip (a
    cover moved, a size changed, a paint of a part), origin, area or opacity paints it anew and
    keeps that. A context that is not the software renderer's, is scaled or rotated, or is clipped
    to a shape other than rectangles gets the picture painted directly. */
class KeptPaint
{
public:
    using Painter = std::function<void (juce::Graphics&)>;

    /** When to keep the picture: at the first paint under a clip, or only when a second paint comes
        under the same clip (a component painted once, as a page opened once, then costs nothing
        more than painting directly). */
    enum class Keeping
    {
        atFirstPaint,
        atRepeatedPaint
    };

    explicit KeptPaint (Keeping whenToKeep = Keeping::atFirstPaint) : keeping (whenToKeep) {}

    /** Lays the picture that paintPicture paints (with the context's opacity, in the owner's
        coordinates, inside area) onto g, the owner's paint context, at the opacity. */
    void draw (juce::Graphics& g, juce::Rectangle<int> area, float opacity, const Painter& paintPicture);

    /** Forgets the kept picture: the next draw paints a new one. */
    void invalidate();

private:
    bool keptFits (juce::Point<int> origin, juce::Rectangle<int> area, float opacity, const juce::RectangleList<int>& clip) const;
    /** The paint is under the origin, area, opacity and clip last painted under. */
    bool sameAsLast (juce::Point<int> origin, juce::Rectangle<int> area, float opacity, const juce::RectangleList<int>& clip) const;
    void remember (juce::Point<int> origin, juce::Rectangle<int> area, float opacity, const juce::RectangleList<int>& clip);
    /** True when every pixel of the picture the clip reaches is opaque. */
    bool opaqueUnder (const juce::RectangleList<int>& clip) const;
    void keep (juce::Point<int> origin, juce::Rectangle<int> area, float opacity, const juce::RectangleList<int>& clip,
               juce::Graphics::ResamplingQuality quality, const Painter& paintPicture);

    const Keeping keeping;
    /** The kept pixels, of the part of the area the clip reached, and where they lie in the owner;
        RGB when all of them are opaque (copied then, not blended). */
    juce::Image picture;
    juce::Point<int> pictureAt;
    juce::Point<int> keptOrigin;
    juce::Rectangle<int> keptArea;
    float keptOpacity = 1.0f;
    /** The device-space clip the picture was painted under. */
    juce::RectangleList<int> keptClip;
};
