/*
 * Turns a manifest entry into a finished picture. drawManifestPicture splits the entry's look text
 * at its colons into a name and arguments, finds the drawing function in looks() and runs it on a
 * Canvas that joins the image, its graphics context, the entry and a random source. The drawing
 * functions share one palette and a set of helpers for gradients, brushed metal, bevels and inset
 * boxes, and filmstrips go through forEachFrame, which lets a look draw a single frame at the
 * origin. The random source is seeded from the look text and the picture size, so a repeated run
 * gives the same pixels. Some looks write pixels directly and others paint over them, so the order
 * of calls inside a look decides what stays visible.
 */
#include "ImageLooks.h"

#include <functional>
#include <map>

// The program's look: a dark instrument panel of brushed metal with bevelled edges, dark
// displays with light text and an amber accent.
namespace
{
    using juce::Colour;
    using juce::ColourGradient;
    using juce::Rectangle;

    namespace palette
    {
        // Values are 0xAARRGGBB and all of these are opaque; looks that need transparency derive
        // it with withAlpha.
        const Colour window { 0xff191919 };
        const Colour metal { 0xff303236 };
        const Colour metalLight { 0xff5c5f66 };
        const Colour metalDark { 0xff121314 };
        const Colour display { 0xff101317 };
        const Colour displayLight { 0xff1f252c };
        const Colour amber { 0xffd0a304 };
        const Colour ivory { 0xfff2efe6 };
        const Colour red { 0xffe0281e };
        const Colour green { 0xff38d058 };
        const Colour orange { 0xfff08a10 };
        const Colour yellow { 0xfff2d22a };
        const Colour blue { 0xff2a5ea8 };
    }

    constexpr float pi = juce::MathConstants<float>::pi;

    /** What a look draws on: the picture's context, its size and the look's arguments. */
    struct Canvas
    {
        // The image and the graphics context below refer to the same pixels. Both are references
        // to objects living in drawManifestPicture, so a Canvas must not outlive the call of its
        // look.
        juce::Image& image;
        juce::Graphics& g;
        const ManifestEntry& entry;
        // The pieces after the look's name, with empty ones removed. "key:white:down" gives
        // "white" at 0 and "down" at 1; an empty piece does not hold its place, so later arguments
        // move up.
        juce::StringArray args;
        // The numbers depend on how many were drawn before, so an extra draw in a look changes all
        // the grain that follows it.
        juce::Random random;
        int w, h;

        // An index past the end yields an empty string, so a missing argument falls through to the
        // last case of a look's comparisons.
        juce::String arg (int index) const { return args[index]; }
        // Matches a whole argument at any position, with case respected, so option words such as
        // "flat" may follow the positional arguments.
        bool has (const char* word) const { return args.contains (word); }
        Rectangle<float> bounds() const { return { 0.0f, 0.0f, (float) w, (float) h }; }
    };

    using Look = std::function<void (Canvas&)>;

    // ---------------------------------------------------------------------------------------
    // Shared drawing helpers

    void verticalGradient (juce::Graphics& g, Rectangle<float> r, Colour top, Colour bottom)
    {
        // This sets the fill and paints nothing; the caller fills a shape next. The gradient is
        // fixed to r, not to the shape, so a caller that fills just the upper part of r gets the
        // upper part of the fade.
        g.setGradientFill (ColourGradient (top, 0.0f, r.getY(), bottom, 0.0f, r.getBottom(), false));
    }

    void horizontalGradient (juce::Graphics& g, Rectangle<float> r, Colour left, Colour right)
    {
        g.setGradientFill (ColourGradient (left, r.getX(), 0.0f, right, r.getRight(), 0.0f, false));
    }

    /** Brushed metal: horizontal streaks of slowly varying brightness with fine grain. */
    void fillBrushed (juce::Image& image, Rectangle<int> area, Colour base, float streak, juce::Random& random)
    {
        // Pixels are written straight into the image's memory without a bounds check, so the area
        // must first be cut to the image.
        area = area.getIntersection (image.getBounds());
        juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);

        float rowLevel = 0.0f;
        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            // A weighted mean of the previous row's level and a new random value from -1 to 1. The
            // weights add up to 1, so the level stays within that range, and neighbouring rows
            // resemble each other.
            rowLevel = rowLevel * 0.6f + (random.nextFloat() * 2.0f - 1.0f) * 0.4f;
            float grain = 0.0f;
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                // The same smoothing along the row, but with 92% carried over from the pixel to
                // the left, which stretches the noise into long horizontal streaks. It restarts at
                // 0 in each row, so the streaks do not line up vertically.
                grain = grain * 0.92f + (random.nextFloat() * 2.0f - 1.0f) * 0.08f;
                // Both levels lie within -1 to 1, so brightness moves by at most 3.5 x streak: a
                // streak of 0.035 gives up to 0.1225 either way.
                const auto delta = rowLevel * streak + grain * streak * 2.5f;
                const auto brightness = juce::jlimit (0.0f, 1.0f, base.getBrightness() + delta);
                // The pixel is replaced, not blended. Anything painted in this area earlier is
                // lost, so the metal has to come before bevels, sheens and lines.
                data.setPixelColour (x, y, base.withBrightness (brightness));
            }
        }
    }

    /** A raised bevel: light upper-left edge, dark lower-right edge. */
    void raisedBevel (juce::Graphics& g, Rectangle<float> r, float radius, float alpha = 1.0f)
    {
        // For a rectangle starting at y 0, the top of the white line covers y 1 to 2 and that of
        // the black line y 0 to 1, so the light edge shows. At the bottom both cover the same last
        // pixel, and the black, drawn second, hides most of the white.
        g.setColour (juce::Colours::white.withAlpha (0.22f * alpha));
        g.drawRoundedRectangle (r.reduced (1.0f).translated (0.0f, 0.5f), radius, 1.0f);
        g.setColour (juce::Colours::black.withAlpha (0.85f * alpha));
        g.drawRoundedRectangle (r.reduced (0.5f), radius, 1.0f);
    }

    /** A dark inset box: gradient fill, black outline and a faint light lip along the bottom. */
    void insetBox (juce::Graphics& g, Rectangle<float> r, float radius, Colour top, Colour bottom, float outline = 1.0f)
    {
        // The light lip drawn at the end lies just below r, not inside it. A caller that wants it
        // fully visible leaves a pixel free under the box, as recessedPad does by reducing its
        // bounds by 1.
        verticalGradient (g, r, top, bottom);
        g.fillRoundedRectangle (r, radius);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (r, radius, outline);
        g.setColour (juce::Colours::white.withAlpha (0.14f));
        g.drawLine (r.getX() + radius, r.getBottom() + 0.5f, r.getRight() - radius, r.getBottom() + 0.5f, 1.0f);
    }

    void drawText (juce::Graphics& g, const juce::String& text, Rectangle<float> r, float size, Colour colour,
                   bool bold = true, juce::Justification j = juce::Justification::centred)
    {
        g.setColour (colour);
        g.setFont (juce::Font ("Arial", size, bold ? juce::Font::bold : juce::Font::plain));
        // Fits the text on one line, squeezing it to no less than 80% of its width before it is
        // shortened.
        g.drawFittedText (text, r.toNearestInt(), j, 1, 0.8f);
    }

    /** Runs draw once per frame of a filmstrip, clipped to the frame and with its origin there. */
    void forEachFrame (Canvas& c, const std::function<void (int frame, float w, float h)>& draw)
    {
        // The frame positions must agree with cellsOf in the image generator, which cuts the
        // finished strip at offset + pitch x n into separate pictures.
        const auto& e = c.entry;
        for (int i = 0; i < e.frames; ++i)
        {
            // Restores clip and origin at the end of each pass. Without it the clips would
            // intersect to nothing and the origins would add up.
            juce::Graphics::ScopedSaveState state (c.g);
            // With an offset of 2 and a pitch of 40, frame 3 starts at x = 122. A pitch wider than
            // the frame leaves a gap that the frame drawing cannot touch.
            const int x = e.offset + i * e.pitch;
            // The clip is set before the origin moves because x still counts from the left edge of
            // the strip here.
            c.g.reduceClipRegion (x, 0, e.frameWidth, e.frameHeight);
            c.g.setOrigin (x, 0);
            draw (i, (float) e.frameWidth, (float) e.frameHeight);
        }
    }

    /** Position in 0..1 of a frame along a filmstrip. */
    float frameProportion (const Canvas& c, int frame) { return (float) frame / (float) (c.entry.frames - 1); }

    // ---------------------------------------------------------------------------------------
    // Panels and frames

    void brushed (Canvas& c)
    {
        // "fine" lowers the largest brightness swing from 0.1225 to 0.07.
        fillBrushed (c.image, c.image.getBounds(), palette::metal, c.has ("fine") ? 0.02f : 0.035f, c.random);
    }

    void gloss (Canvas& c)
    {
        // Mostly clear: a soft sheen at the top and a faint diagonal highlight.
        const auto r = c.bounds();
        // The fade spans the full height but just the top 45% is filled, so the sheen ends at an
        // alpha of about 0.11 with a visible edge instead of fading out.
        verticalGradient (c.g, r, juce::Colours::white.withAlpha (0.20f), juce::Colours::transparentWhite);
        c.g.fillRect (r.withHeight (r.getHeight() * 0.45f));
        juce::Path band;
        // The corners go round the shape: top left, top right, bottom right, bottom left. In
        // another order the band would cross itself. It is a fifth of the width wide and leans
        // from the upper right to the lower left.
        band.addQuadrilateral (r.getWidth() * 0.55f, 0.0f, r.getWidth() * 0.75f, 0.0f, r.getWidth() * 0.45f, r.getHeight(),
                               r.getWidth() * 0.25f, r.getHeight());
        c.g.setColour (juce::Colours::white.withAlpha (0.05f));
        c.g.fillPath (band);
    }

    void brushedPanel (Canvas& c)
    {
        // With "shadow" the metal shrinks by 7 pixels on all sides, which is the room the seven
        // one-pixel rings take up.
        auto inner = c.image.getBounds();
        if (c.has ("shadow"))
        {
            // Alpha falls from 0.56 on the outermost ring (i = 0) to 0.08 on the ring next to the
            // metal. The half pixel centres a one-pixel line on its pixel row, so it stays sharp.
            for (int i = 0; i < 7; ++i)
            {
                c.g.setColour (juce::Colours::black.withAlpha (0.08f * (float) (7 - i)));
                c.g.drawRoundedRectangle (c.bounds().reduced ((float) i + 0.5f), 8.0f, 1.0f);
            }
            inner = inner.reduced (7);
        }
        fillBrushed (c.image, inner, palette::metal, 0.035f, c.random);
        raisedBevel (c.g, inner.toFloat(), 4.0f);
        if (c.has ("gloss"))
        {
            // The sheen covers the upper half of a full-height fade and so stops at half its
            // strength, 0.09.
            verticalGradient (c.g, inner.toFloat(), juce::Colours::white.withAlpha (0.18f), juce::Colours::transparentWhite);
            c.g.fillRect (inner.toFloat().withHeight ((float) inner.getHeight() * 0.5f));
        }
    }

    /** The 7-pixel rack frame: rows from the outside in. */
    const Colour panelEdgeRows[7] = { Colour (0xff050505), Colour (0xff6a6d73), Colour (0xff4a4c51), Colour (0xff3a3c40),
                                      Colour (0xff2c2d31), Colour (0xff1e1f22), Colour (0xff101112) };

    /** Rows of a frame edge from the outside in; the far (bottom, right) edges darker by farShade. */
    void edgeRows (Canvas& c, const Colour* rows, int count, float farShade)
    {
        // The first argument names the side. A word other than "top", "bottom" or "right" is drawn
        // as a left edge.
        const auto side = c.arg (0);
        const bool horizontal = side == "top" || side == "bottom";
        const bool far = side == "bottom" || side == "right";
        // The depth is the picture's thickness across the edge; along the edge the rows run its
        // full length.
        const int depth = horizontal ? c.h : c.w;
        for (int i = 0; i < depth; ++i)
        {
            // Far sides are mirrored so that the first colour stays outermost: on a bottom edge 7
            // pixels deep, i = 0 paints row 6.
            const int row = far ? depth - 1 - i : i;
            // A picture deeper than the colour list repeats the innermost colour, so a depth of 9
            // with 7 colours paints the last one three times.
            const auto colour = rows[juce::jmin (i, count - 1)];
            c.g.setColour (far ? colour.darker (farShade) : colour);
            if (horizontal)
                c.g.fillRect (0, row, c.w, 1);
            else
                c.g.fillRect (row, 0, 1, c.h);
        }
    }

    void panelEdge (Canvas& c) { edgeRows (c, panelEdgeRows, 7, 0.3f); }

    /** A quarter ring of the rack frame's rows, rounded toward the outer corner. */
    void ringCorner (Canvas& c, const Colour* rows, int count, bool inner)
    {
        // The argument is two letters, "t" or "b" and then "l" or "r". An outer "tl" corner has
        // its centre at the bottom right, so the ring bulges to the top left; an inner "tl" corner
        // has its centre at the top left. The comparison with ! inner flips both axes at once.
        const auto corner = c.arg (0);
        const float cx = corner.endsWith ("l") == ! inner ? (float) c.w : 0.0f;
        const float cy = corner.startsWith ("t") == ! inner ? (float) c.h : 0.0f;
        // Outer corners get the opaque window colour outside the curve. For inner corners the fill
        // is fully transparent and leaves the cleared image as it was.
        c.g.fillAll (inner ? Colour (0x00000000) : palette::window);
        // Filled circles go from the largest to the smallest, and each covers all but the outer
        // pixel of the one before, which leaves one-pixel rings. The order must not be reversed,
        // or the last circle would hide the others.
        for (int i = 0; i < count; ++i)
        {
            const float radius = (float) (count - i);
            // The frame's outside lies away from the centre on an outer corner and at the centre
            // on an inner one. With 7 rows, radius 7 therefore takes rows[0] on an outer corner
            // and rows[6] on an inner one.
            auto colour = rows[inner ? count - 1 - i : i];
            // Corners touching the bottom or right side are shaded by 0.15, half the 0.3 of
            // panelEdge; "tl" alone keeps the plain colours.
            if (corner.startsWith ("b") || corner.endsWith ("r"))
                colour = colour.darker (0.15f);
            c.g.setColour (colour);
            c.g.fillEllipse (cx - radius, cy - radius, radius * 2.0f, radius * 2.0f);
        }
    }

    void panelCorner (Canvas& c) { ringCorner (c, panelEdgeRows, 7, false); }
    void panelInnerCorner (Canvas& c) { ringCorner (c, panelEdgeRows, 7, true); }

    /** The 4-pixel frame of boxed grids: rows from the outside in. */
    const Colour boxEdgeRows[4] = { Colour (0xff0a0a0a), Colour (0xff505258), Colour (0xff2e3034), Colour (0xff060606) };

    void boxEdge (Canvas& c) { edgeRows (c, boxEdgeRows, 4, 0.0f); }

    void boxCorner (Canvas& c)
    {
        // A quarter ring of the edge's 4 rows round the corner, reaching 6 pixels into the box.
        const auto corner = c.arg (0);
        // The centre lies 10 pixels in for "l" and "t" and at 0 otherwise, so the arc takes up 10
        // pixels in both directions from its centre and the coordinates suit a 10 x 10 picture.
        const float cx = corner.endsWith ("l") ? 10.0f : 0.0f;
        const float cy = corner.startsWith ("t") ? 10.0f : 0.0f;
        for (int i = 0; i < 4; ++i)
        {
            // Lines one pixel wide at radii 9.5, 8.5, 7.5 and 6.5 cover the distances 10 down to 6
            // from the centre without gaps. They are stroked, not filled as in ringCorner, so the
            // inside of the box stays clear.
            const float radius = 9.5f - (float) i;
            c.g.setColour (boxEdgeRows[i]);
            c.g.drawEllipse (cx - radius, cy - radius, radius * 2.0f, radius * 2.0f, 1.0f);
        }
    }

    void gradient (Canvas& c)
    {
        verticalGradient (c.g, c.bounds(), Colour (0xff2a2c30), Colour (0xff0e0f10));
        c.g.fillAll();
    }

    void recessedPad (Canvas& c)
    {
        insetBox (c.g, c.bounds().reduced (1.0f), 6.0f, Colour (0xff0b0c0d), Colour (0xff1d1f22), 1.5f);
    }

    void screenShadow (Canvas& c)
    {
        verticalGradient (c.g, c.bounds(), juce::Colours::black.withAlpha (0.75f), juce::Colours::transparentBlack);
        c.g.fillAll();
    }

    void topEdge (Canvas& c)
    {
        fillBrushed (c.image, c.image.getBounds(), palette::metal.darker (0.3f), 0.03f, c.random);
        verticalGradient (c.g, c.bounds(), juce::Colours::white.withAlpha (0.10f), juce::Colours::transparentWhite);
        c.g.fillRect (0, 0, c.w, c.h / 2);
        // A bevelled lower band (rows 48-67 serve as the footer strip).
        verticalGradient (c.g, { 0.0f, 48.0f, (float) c.w, 20.0f }, Colour (0xff3a3c41), Colour (0xff17181a));
        c.g.fillRect (0, 48, c.w, 20);
        // The light row 48 directly under the black row 47 forms the step of the bevel. It is
        // drawn after the band because it replaces the band's first row. The positions are fixed,
        // so the picture needs at least 68 rows to hold the whole band.
        c.g.setColour (Colour (0xff6a6d73));
        c.g.fillRect (0, 48, c.w, 1);
        c.g.setColour (juce::Colours::black);
        c.g.fillRect (0, 47, c.w, 1);
        c.g.fillRect (0, c.h - 1, c.w, 1);
    }

    void wood (Canvas& c)
    {
        // Dark walnut grain running along the cheek.
        juce::Image::BitmapData data (c.image, juce::Image::BitmapData::writeOnly);
        const Colour base (0xff3e2414);
        // The phase shifts the sway of the grain, so the left cheek is not a copy of the other
        // one.
        const float phase = c.arg (0) == "left" ? 1.7f : 0.3f;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
            {
                // The x term repeats about every 7 pixels and draws the grain lines; the y terms
                // change slowly, the main one over some 480 rows, and push the lines sideways by a
                // few pixels so that they wander down the cheek.
                const float grain = std::sin ((float) x * 0.9f + std::sin ((float) y * 0.013f + phase) * 3.0f
                                              + std::sin ((float) y * 0.071f) * 0.6f);
                const float fibre = (c.random.nextFloat() - 0.5f) * 0.05f;
                // The outermost columns are darkened by 0.12, twice the grain's largest swing of
                // 0.06, so the edge shows on light and dark grain alike.
                const float edge = (x == 0 || x == c.w - 1) ? -0.12f : 0.0f;
                data.setPixelColour (x, y, base.withBrightness (juce::jlimit (0.0f, 1.0f, base.getBrightness() + grain * 0.06f
                                                                                               + fibre + edge)));
            }
    }

    // ---------------------------------------------------------------------------------------
    // Knobs, wheels, sliders

    /** A dark metal knob with a light pointer at angle (radians, 0 straight up, clockwise). */
    void drawKnob (juce::Graphics& g, float cx, float cy, float radius, float angle, bool pan, float proportion)
    {
        // Value arc around the knob: from the start (or from the top for pan knobs).
        const float start = pan ? 0.0f : -0.75f * pi;
        juce::Path arc;
        // A pan knob's angle may lie left of the top and so below the start; ordering the two
        // keeps the arc running clockwise. At the far left it spans -0.75 pi to 0. An ordinary
        // knob starts at -0.75 pi, so its arc is empty at the minimum.
        arc.addCentredArc (cx, cy, radius + 1.5f, radius + 1.5f, 0.0f, juce::jmin (start, angle), juce::jmax (start, angle), true);
        g.setColour ((pan ? palette::amber : Colour (0xff7fb8e8)).withAlpha (0.9f));
        g.strokePath (arc, juce::PathStrokeType (2.0f));

        // The body ends 2 pixels inside radius and the arc's inner side lies half a pixel outside
        // it, which leaves a gap of 2.5 pixels between them.
        const auto body = Rectangle<float> (cx - radius, cy - radius, radius * 2.0f, radius * 2.0f).reduced (2.0f);
        g.setGradientFill (ColourGradient (Colour (0xff55585e), cx - radius * 0.5f, cy - radius * 0.6f, Colour (0xff141517),
                                           cx + radius * 0.7f, cy + radius * 0.8f, true));
        g.fillEllipse (body);
        g.setColour (juce::Colours::black);
        g.drawEllipse (body, 1.0f);

        // Knurled skirt: ticks that turn with the knob.
        g.setColour (juce::Colours::white.withAlpha (0.10f));
        // 24 ticks at pi / 12, or 15 degrees, go once round. Angles count clockwise from the top,
        // hence sine for x and minus cosine for y. The body's gradient does not use the angle, so
        // the light stays in place while the ticks turn.
        for (int i = 0; i < 24; ++i)
        {
            const float a = angle + (float) i * pi / 12.0f;
            const float r0 = body.getWidth() * 0.5f - 2.5f, r1 = body.getWidth() * 0.5f - 0.5f;
            g.drawLine (cx + std::sin (a) * r0, cy - std::cos (a) * r0, cx + std::sin (a) * r1, cy - std::cos (a) * r1, 0.8f);
        }

        // Taking a fifth of the width off each side leaves a cap of 60% of the body. It is painted
        // before the pointer, which runs across it.
        const auto cap = body.reduced (body.getWidth() * 0.2f);
        g.setGradientFill (ColourGradient (Colour (0xff44474c), cap.getX(), cap.getY(), Colour (0xff1b1c1f), cap.getRight(),
                                           cap.getBottom(), false));
        g.fillEllipse (cap);

        const float r0 = body.getWidth() * 0.12f, r1 = body.getWidth() * 0.5f - 1.5f;
        // The pointer of a pan knob turns amber at the exact centre, which needs a frame whose
        // proportion is within 0.001 of a half. With 101 frames, frame 50 gives 0.5; with 128
        // frames the nearest is 63 / 127 = 0.496 and the pointer stays white.
        g.setColour (pan && std::abs (proportion - 0.5f) < 0.001f ? palette::amber : juce::Colours::white);
        g.drawLine (cx + std::sin (angle) * r0, cy - std::cos (angle) * r0, cx + std::sin (angle) * r1, cy - std::cos (angle) * r1,
                    2.2f);
    }

    void knob (Canvas& c)
    {
        forEachFrame (c, [&c] (int frame, float w, float h) {
            // frameProportion divides by the frame count less one, so the first frame is 0 and the
            // last is 1; the strip needs at least two frames.
            const float p = frameProportion (c, frame);
            // Proportions 0 to 1 become -0.75 pi to 0.75 pi, a sweep of 270 degrees with 0.5
            // pointing straight up. The start of the arc in drawKnob relies on the same limit.
            drawKnob (c.g, w * 0.5f, h * 0.5f, w * 0.5f - 2.0f, (p - 0.5f) * 1.5f * pi, c.has ("pan"), p);
        });
    }

    void knobShadow (Canvas& c)
    {
        const auto r = c.bounds().reduced (2.0f);
        // The radial fade reaches full transparency at half the width, so the ellipse filled below
        // has no visible rim.
        c.g.setGradientFill (ColourGradient (juce::Colours::black.withAlpha (0.7f), r.getCentreX(), r.getCentreY(),
                                             juce::Colours::transparentBlack, r.getRight(), r.getCentreY(), true));
        c.g.fillEllipse (r);
    }

    void bigKnob (Canvas& c)
    {
        forEachFrame (c, [&c] (int frame, float w, float h) {
            auto& g = c.g;
            const float cx = w * 0.5f, cy = h * 0.5f, radius = w * 0.5f - 6.0f;
            // Divides by the number of frames, not by one less as frameProportion does, because
            // this wheel turns without end. With 60 frames a step is 6 degrees and the last frame
            // stands at 354, so going back to frame 0 is one more equal step.
            const float angle = (float) frame * 2.0f * pi / (float) c.entry.frames;
            // The shading ignores the angle, so the light stays at the upper left while ridges and
            // dimple turn.
            g.setGradientFill (ColourGradient (Colour (0xff4a4d52), cx - radius * 0.4f, cy - radius * 0.5f, Colour (0xff0c0d0e),
                                               cx + radius, cy + radius, true));
            g.fillEllipse (cx - radius, cy - radius, radius * 2.0f, radius * 2.0f);
            g.setColour (juce::Colours::black);
            g.drawEllipse (cx - radius, cy - radius, radius * 2.0f, radius * 2.0f, 2.0f);
            // Grip ridges and a finger dimple that turn with the wheel.
            for (int i = 0; i < 36; ++i)
            {
                // 36 ridges lie 10 degrees apart, alternating between a stronger and a fainter
                // line.
                const float a = angle + (float) i * pi / 18.0f;
                g.setColour (juce::Colours::white.withAlpha (i % 2 == 0 ? 0.12f : 0.04f));
                g.drawLine (cx + std::sin (a) * radius * 0.82f, cy - std::cos (a) * radius * 0.82f, cx + std::sin (a) * radius * 0.97f,
                            cy - std::cos (a) * radius * 0.97f, 2.0f);
            }
            // The dimple's centre circles at 55% of the radius. Its size is fixed at 32 pixels and
            // does not scale with the frame, and the amber dot at its centre marks the position.
            const float dx = cx + std::sin (angle) * radius * 0.55f, dy = cy - std::cos (angle) * radius * 0.55f;
            g.setGradientFill (ColourGradient (Colour (0xff0a0a0b), dx - 6.0f, dy - 6.0f, Colour (0xff3a3c40), dx + 14.0f, dy + 14.0f,
                                               true));
            g.fillEllipse (dx - 16.0f, dy - 16.0f, 32.0f, 32.0f);
            g.setColour (palette::amber);
            g.fillEllipse (dx - 3.0f, dy - 3.0f, 6.0f, 6.0f);
        });
    }

    void wheel (Canvas& c)
    {
        // Colours the whole strip first, because the clipped frames cannot reach the pixels
        // between them.
        c.g.fillAll (palette::metalDark);
        forEachFrame (c, [&c] (int frame, float w, float h) {
            auto& g = c.g;
            const float p = frameProportion (c, frame);
            g.fillAll (Colour (0xff0e0d0d));
            const Rectangle<float> drum (6.0f, 4.0f, w - 12.0f, h - 8.0f);
            ColourGradient shade (Colour (0xff0c0c0d), 0.0f, drum.getY(), Colour (0xff0c0c0d), 0.0f, drum.getBottom(), false);
            // Dark at both ends and light in the middle makes the flat rectangle look like a
            // cylinder seen from the side.
            shade.addColour (0.5, Colour (0xff4a4d52));
            g.setGradientFill (shade);
            g.fillRoundedRectangle (drum, 6.0f);
            // Ridges roll with the wheel; the marker travels from bottom (first frame) to top.
            const float travel = drum.getHeight() - 24.0f;
            // The travel is the drum's height less 24, which keeps the marker's centre 12 pixels
            // from both ends.
            const float phase = p * travel;
            g.setColour (juce::Colours::black.withAlpha (0.55f));
            // The remainder keeps the first ridge less than 9 pixels from the top of the drum, so
            // the ridges, 9 pixels apart, fill it at any position.
            for (float y = drum.getY() + std::fmod (phase, 9.0f); y < drum.getBottom(); y += 9.0f)
                g.fillRect (drum.getX() + 2.0f, y, drum.getWidth() - 4.0f, 2.0f);
            // In a frame 100 high the drum runs from 4 to 96 and the travel is 68, so the marker
            // goes from 84 in the first frame to 16 in the last.
            const float markerY = drum.getBottom() - 12.0f - phase;
            g.setColour (juce::Colours::white);
            g.fillRect (drum.getX() + 3.0f, markerY - 2.0f, drum.getWidth() - 6.0f, 4.0f);
        });
    }

    void wheelWell (Canvas& c)
    {
        const auto r = c.bounds().reduced (3.0f);
        c.g.setColour (juce::Colours::black.withAlpha (0.5f));
        // The half-transparent border is painted over the full picture first; the well then covers
        // all but its outer 3 pixels.
        c.g.fillRoundedRectangle (c.bounds(), 10.0f);
        verticalGradient (c.g, r, Colour (0xff050505), Colour (0xff202124));
        c.g.fillRoundedRectangle (r, 8.0f);
        c.g.setColour (juce::Colours::white.withAlpha (0.18f));
        c.g.drawRoundedRectangle (r.translated (0.0f, 1.0f), 8.0f, 1.0f);
    }

    void wheelBump (Canvas& c)
    {
        const auto r = c.bounds().reduced (4.0f);
        horizontalGradient (c.g, r, Colour (0xff1a1b1d), Colour (0xff1a1b1d));
        ColourGradient shade (Colour (0xff101112), r.getX(), 0.0f, Colour (0xff101112), r.getRight(), 0.0f, false);
        // The brightest stop sits at 40%, left of the middle, so the bump looks lit from the left.
        shade.addColour (0.4, Colour (0xff5a5d63));
        c.g.setGradientFill (shade);
        c.g.fillRoundedRectangle (r, 10.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (r, 10.0f, 1.0f);
    }

    void wheelThumb (Canvas& c)
    {
        const auto r = c.bounds().reduced (0.5f);
        verticalGradient (c.g, r, Colour (0xffd8d8d8), Colour (0xff7a7a7a));
        c.g.fillRoundedRectangle (r, 2.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (r, 2.0f, 1.0f);
        c.g.fillRect (2, c.h / 2, c.w - 4, 1);
    }

    void sliderThumb (Canvas& c)
    {
        // "v" marks a slider that moves vertically; any other argument gives the horizontal form.
        // The grip line runs across the direction of travel.
        const bool vertical = c.arg (0) == "v";
        const auto r = c.bounds().reduced (0.5f);
        if (vertical)
            verticalGradient (c.g, r, Colour (0xff8e9197), Colour (0xff2a2b2e));
        else
            horizontalGradient (c.g, r, Colour (0xff8e9197), Colour (0xff2a2b2e));
        c.g.fillRoundedRectangle (r, 3.0f);
        raisedBevel (c.g, c.bounds(), 3.0f);
        c.g.setColour (juce::Colours::white);
        if (vertical)
            c.g.fillRect (2, c.h / 2 - 1, c.w - 4, 2);
        else
            c.g.fillRect (c.w / 2 - 1, 2, 2, c.h - 4);
    }

    void sliderTrack (Canvas& c)
    {
        const bool vertical = c.arg (0) == "v";
        const auto r = c.bounds();
        // The groove is 6 pixels thick and stops 2 pixels short of both ends of the picture.
        const auto groove = vertical ? r.withSizeKeepingCentre (6.0f, r.getHeight() - 4.0f)
                                     : r.withSizeKeepingCentre (r.getWidth() - 4.0f, 6.0f);
        c.g.setColour (juce::Colours::black);
        c.g.fillRoundedRectangle (groove, 3.0f);
        c.g.setColour (juce::Colours::white.withAlpha (0.2f));
        c.g.drawRoundedRectangle (groove.translated (0.0f, 1.0f), 3.0f, 0.8f);
        c.g.setColour (juce::Colours::white.withAlpha (0.35f));
        // Eleven ticks make ten equal steps between 4 pixels from one end and 4 from the other: a
        // vertical track 108 high has them at 4, 14 and so on to 104. The vertical form has ticks
        // on both sides of the groove, the horizontal one just above it.
        for (int i = 0; i <= 10; ++i)
        {
            if (vertical)
            {
                const float y = 4.0f + (r.getHeight() - 8.0f) * (float) i / 10.0f;
                c.g.drawLine (1.0f, y, groove.getX() - 3.0f, y, 1.0f);
                c.g.drawLine (groove.getRight() + 3.0f, y, r.getRight() - 1.0f, y, 1.0f);
            }
            else
            {
                const float x = 4.0f + (r.getWidth() - 8.0f) * (float) i / 10.0f;
                c.g.drawLine (x, 1.0f, x, groove.getY() - 2.0f, 1.0f);
            }
        }
    }

    void indicator (Canvas& c)
    {
        verticalGradient (c.g, c.bounds(), palette::amber.brighter (0.4f), palette::amber.darker (0.3f));
        c.g.fillRoundedRectangle (c.bounds(), 1.5f);
    }

    void drawbar (Canvas& c)
    {
        const auto kind = c.arg (0);
        // A kind other than "white" or "black" gives the brown handle.
        const Colour handle = kind == "white" ? palette::ivory : kind == "black" ? Colour (0xff1a1a1a) : Colour (0xff6b3a1c);
        // Chrome shaft above the handle.
        ColourGradient chrome (Colour (0xff6c6f75), 11.0f, 0.0f, Colour (0xff6c6f75), 21.0f, 0.0f, false);
        // The highlight falls at x = 15, four tenths of the way across the 10-pixel shaft.
        chrome.addColour (0.4, Colour (0xffe6e8ec));
        c.g.setGradientFill (chrome);
        // All positions here are fixed pixels. The shaft runs down to row 103 and the handle
        // starts at 100, so they overlap and no gap can show; the handle must therefore be drawn
        // after the shaft and its notches.
        c.g.fillRect (11, 0, 10, 104);
        c.g.setColour (juce::Colours::black.withAlpha (0.5f));
        for (int y = 10; y < 100; y += 11)
            c.g.fillRect (11, y, 10, 1);
        // The handle: a rounded cap in the footage colour.
        const Rectangle<float> cap (1.0f, 100.0f, 30.0f, 50.0f);
        c.g.setGradientFill (ColourGradient (handle.brighter (0.25f), 0.0f, cap.getY(), handle.darker (0.45f), 0.0f, cap.getBottom(),
                                             false));
        c.g.fillRoundedRectangle (cap, 6.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (cap, 6.0f, 1.0f);
        c.g.setColour (handle.contrasting (0.5f).withAlpha (0.6f));
        c.g.fillRect (6.0f, cap.getY() + 10.0f, 20.0f, 2.0f);
    }

    // ---------------------------------------------------------------------------------------
    // Keys and keyboard strips

    void key (Canvas& c)
    {
        const bool white = c.arg (0) == "white";
        const bool down = c.arg (1) == "down";
        const auto r = c.bounds();
        if (white)
        {
            c.g.fillAll (Colour (0xff202020));
            // The dark background stays visible as a one-pixel gap at both sides and the bottom,
            // which separates neighbouring keys.
            const auto body = r.reduced (1.0f, 0.0f).withTrimmedBottom (1.0f);
            verticalGradient (c.g, body, down ? Colour (0xffc9c5bb) : Colour (0xffe9e6de), down ? palette::ivory.darker (0.15f)
                                                                                                    : palette::ivory);
            c.g.fillRoundedRectangle (body, 2.0f);
            // A shadow falling from above: the fade spans the whole key but just its top rows are
            // filled, 14 when the key is down and 8 when it is up, so a pressed key looks deeper.
            verticalGradient (c.g, body, juce::Colours::black.withAlpha (down ? 0.45f : 0.25f), juce::Colours::transparentBlack);
            c.g.fillRect (body.withHeight (down ? 14.0f : 8.0f));
            // The darker strip along the bottom is the key's front edge, which disappears when the
            // key is pressed.
            if (! down)
            {
                c.g.setColour (juce::Colours::black.withAlpha (0.18f));
                c.g.fillRect (body.withTop (body.getBottom() - 6.0f));
            }
        }
        else
        {
            c.g.fillAll (juce::Colours::black);
            // A pressed black key reaches 2 pixels further down, and its highlight below moves
            // with it, from 14 to 8 pixels above its end.
            const auto body = r.reduced (1.0f, 0.0f).withTrimmedBottom (down ? 2.0f : 4.0f);
            verticalGradient (c.g, body, Colour (0xff2a2a2c), down ? Colour (0xff101011) : Colour (0xff1c1c1e));
            c.g.fillRoundedRectangle (body, 2.0f);
            c.g.setColour (juce::Colours::white.withAlpha (down ? 0.08f : 0.2f));
            c.g.fillRect (body.reduced (body.getWidth() * 0.25f, 0.0f).withTop (body.getBottom() - (down ? 8.0f : 14.0f)).withHeight (3.0f));
        }
    }

    /** A keyboard across the 128 notes: white keys at x(octave, i), black keys between. */
    void keyboardStrip (Canvas& c, float octaveSpan, const int* noteOffsets)
    {
        // octaveSpan is the width of 12 notes in pixels. noteOffsets gives the left edge of each
        // of those notes inside the octave; with nullptr the white keys are spaced evenly.
        c.g.fillAll (Colour (0xff101010));
        const bool blackNote[12] = { false, true, false, true, false, false, true, false, true, false, true, false };
        const float top = 0.0f, h = (float) c.h;
        // Left edge of a note. With a span of 49 and the first offset table, note 61 is octave 5,
        // note 1, and lands at 5 x 49 + 5 = 250.
        auto noteX = [&] (int note) {
            const int octave = note / 12, n = note % 12;
            if (noteOffsets != nullptr)
                return (float) octave * octaveSpan + (float) noteOffsets[n];
            // Positions in white-key widths: a black key starts halfway along the white key before
            // it, and a white key at a whole number.
            static const float evenWhite[12] = { 0, 0.5f, 1, 1.5f, 2, 3, 3.5f, 4, 4.5f, 5, 5.5f, 6 };
            return (float) octave * octaveSpan + evenWhite[n] * octaveSpan / 7.0f;
        };
        for (int note = 0; note < 128; ++note)
            if (! blackNote[note % 12])
            {
                const float x0 = noteX (note);
                int next = note + 1;
                // Looks for the next white note, because a white key reaches up to that one and
                // runs beneath the black key between them. The bound stops the search after note
                // 127.
                while (next < 128 && blackNote[next % 12])
                    ++next;
                // Note 127 is a white key without a successor, so it stretches to the right edge
                // of the picture.
                const float x1 = next < 128 ? noteX (next) : (float) c.w;
                verticalGradient (c.g, { x0, top, x1 - x0, h }, Colour (0xffe4e1d8), Colour (0xffc4c1b8));
                // Half a pixel is left free on both sides as a gap, and very narrow keys keep at
                // least one pixel.
                c.g.fillRect (x0 + 0.5f, top, juce::jmax (1.0f, x1 - x0 - 1.0f), h - 1.0f);
                // Notes divisible by 12, the Cs, get an amber line at the foot as an octave mark.
                if (note % 12 == 0)
                {
                    c.g.setColour (palette::amber.withAlpha (0.8f));
                    c.g.fillRect (x0 + 0.5f, h - 3.0f, juce::jmax (1.0f, x1 - x0 - 1.0f), 2.0f);
                }
            }
        const float blackWidth = octaveSpan / 12.0f;
        // Black keys need a pass of their own after all the white ones, since a white key drawn
        // later would cover the black key overlapping it.
        for (int note = 0; note < 128; ++note)
            if (blackNote[note % 12])
            {
                const float x = noteX (note);
                c.g.setColour (Colour (0xff151515));
                c.g.fillRect (x, top, juce::jmax (1.5f, blackWidth), h * 0.6f);
            }
    }

    void keyboard (Canvas& c)
    {
        // Left edges in pixels of the 12 notes of an octave. They belong to the spans of 49 and 35
        // passed below, so a table and its span must change together.
        static const int offsets505[12] = { 0, 5, 8, 12, 15, 19, 22, 29, 33, 36, 41, 43 };
        static const int offsets341[12] = { 0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30 };
        const auto kind = c.arg (0);
        // Any other kind spreads the 128 notes over the picture's width: at 640 pixels an octave
        // takes 640 x 12 / 128 = 60.
        if (kind == "505")
            keyboardStrip (c, 49.0f, offsets505);
        else if (kind == "341")
            keyboardStrip (c, 35.0f, offsets341);
        else if (kind == "octave25")
            keyboardStrip (c, 25.0f, nullptr);
        else
            keyboardStrip (c, (float) c.w * 12.0f / 128.0f, nullptr);
    }

    void pad (Canvas& c)
    {
        c.g.fillAll (Colour (0xff141414));
        const auto r = c.bounds().reduced (4.0f);
        c.g.setGradientFill (ColourGradient (Colour (0xff3c3e42), r.getX(), r.getY(), Colour (0xff16171a), r.getRight(), r.getBottom(),
                                             false));
        c.g.fillRoundedRectangle (r, 8.0f);
        raisedBevel (c.g, r, 8.0f);
    }

    // ---------------------------------------------------------------------------------------
    // Buttons, lamps and boxes

    void buttonBody (juce::Graphics& g, Rectangle<float> r, bool down, float radius)
    {
        // The gradient turns over when the button is down: light above dark looks raised, dark
        // above light looks pressed in.
        verticalGradient (g, r, down ? Colour (0xff1c1d20) : Colour (0xff5d6066), down ? Colour (0xff3a3c41) : Colour (0xff25262a));
        g.fillRoundedRectangle (r, radius);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (r.reduced (0.5f), radius, 1.0f);
        g.setColour (juce::Colours::white.withAlpha (down ? 0.06f : 0.25f));
        g.drawLine (r.getX() + radius, r.getY() + 1.5f, r.getRight() - radius, r.getY() + 1.5f, 1.0f);
    }

    /** Bars and caps are cut from one long button: the bar keeps its left end, the cap its right. */
    void buttonPiece (Canvas& c, bool left, bool down, bool withShadow, Colour lamp)
    {
        const float inset = withShadow ? 3.0f : 0.0f;
        // The button is drawn 40 pixels longer than the picture, with the surplus hanging over the
        // side where the pieces meet. That side shows no rounded end, so a bar and a cap join
        // without a seam.
        const auto whole = left ? Rectangle<float> (0.0f, 0.0f, (float) c.w + 40.0f, (float) c.h)
                                : Rectangle<float> (-40.0f, 0.0f, (float) c.w + 40.0f, (float) c.h);
        if (withShadow)
        {
            c.g.setColour (juce::Colours::black.withAlpha (0.45f));
            c.g.fillRoundedRectangle (whole.reduced (1.0f).translated (0.0f, 2.0f), 8.0f);
        }
        // With a shadow the body keeps 3 pixels free above and 4.5 below, where the shadow shows;
        // "flat" pieces use the full height.
        buttonBody (c.g, whole.reduced (1.0f, inset).withTrimmedBottom (inset * 0.5f), down, 7.0f);
        // A default Colour is transparent and stands for "no lamp", which is what buttonBar and
        // buttonCap pass.
        if (! lamp.isTransparent())
        {
            const Rectangle<float> led ((float) c.w - 22.0f, (float) c.h * 0.5f - 5.0f, 10.0f, 10.0f);
            c.g.setColour (lamp);
            c.g.fillEllipse (led);
            c.g.setColour (juce::Colours::black);
            c.g.drawEllipse (led, 1.0f);
        }
    }

    void buttonBar (Canvas& c) { buttonPiece (c, true, c.arg (0) == "down", ! c.has ("flat"), Colour()); }
    void buttonCap (Canvas& c) { buttonPiece (c, false, c.arg (0) == "down", ! c.has ("flat"), Colour()); }

    void buttonEnd (Canvas& c)
    {
        const auto lamp = c.arg (1);
        // An unknown or missing lamp colour still draws a lamp, in dark grey, so an unlit button
        // end keeps its lamp.
        const Colour colour = lamp == "green" ? palette::green : lamp == "red" ? palette::red : lamp == "orange" ? palette::orange
                                                                                                                : Colour (0xff2c2c2c);
        buttonPiece (c, false, c.arg (0) == "down", true, colour);
    }

    void rubberKey (Canvas& c)
    {
        const bool lit = c.arg (0) == "on";
        const auto r = c.bounds().reduced (1.0f, 1.0f);
        c.g.setColour (juce::Colours::black.withAlpha (0.5f));
        // The shadow sits one pixel lower than the key, whose bottom is trimmed by one pixel below
        // so that the shadow can be seen.
        c.g.fillRoundedRectangle (r.translated (0.0f, 1.0f), 5.0f);
        verticalGradient (c.g, r, Colour (0xff3b3d41), Colour (0xff1b1c1e));
        c.g.fillRoundedRectangle (r.withTrimmedBottom (1.0f), 5.0f);
        c.g.setColour (juce::Colours::white.withAlpha (0.15f));
        c.g.drawRoundedRectangle (r.withTrimmedBottom (1.0f).reduced (0.5f), 5.0f, 1.0f);
        const auto strip = Rectangle<float> (8.0f, 4.0f, (float) c.w - 16.0f, 3.0f);
        c.g.setColour (lit ? palette::amber : Colour (0xff2a2b2e));
        c.g.fillRoundedRectangle (strip, 1.5f);
        if (lit)
        {
            c.g.setColour (palette::amber.withAlpha (0.25f));
            // A fainter, larger shape over the lit strip gives a glow reaching 2 pixels past it.
            c.g.fillRoundedRectangle (strip.expanded (2.0f, 2.0f), 3.0f);
        }
    }

    Colour lampColour (const juce::String& name)
    {
        // Names other than the three compared here give ivory.
        return name == "red" ? palette::red : name == "yellow" ? palette::yellow : name == "green" ? palette::green : palette::ivory;
    }

    void led (Canvas& c)
    {
        // A missing or non-numeric state reads as 0. State 0 shows the colour at a quarter of its
        // brightness, 1 in full and any other number at 60%.
        const int state = c.arg (1).getIntValue();
        const auto colour = lampColour (c.arg (0));
        const auto r = c.bounds().reduced (2.0f, 2.0f);
        c.g.setColour (juce::Colours::black);
        c.g.fillRoundedRectangle (r.expanded (1.0f), 3.0f);
        const auto lit = state == 0 ? colour.withMultipliedBrightness (0.25f) : state == 1 ? colour : colour.withMultipliedBrightness (0.6f);
        verticalGradient (c.g, r, lit.brighter (0.4f), lit.darker (0.2f));
        c.g.fillRoundedRectangle (r, 2.0f);
    }

    void ledRound (Canvas& c)
    {
        const bool on = c.arg (0) == "on";
        // The lamp's diameter follows the picture's height, so a wider picture leaves room at the
        // sides for the glow.
        const auto r = Rectangle<float> (0.0f, 0.0f, (float) c.h, (float) c.h).withCentre (c.bounds().getCentre()).reduced (1.0f);
        if (on)
        {
            // The glow fades out at half the picture's width. It is painted before the lamp, which
            // would otherwise be veiled by it.
            c.g.setGradientFill (ColourGradient (juce::Colours::white.withAlpha (0.5f), r.getCentreX(), r.getCentreY(),
                                                 juce::Colours::transparentWhite, r.getCentreX() + (float) c.w * 0.5f, r.getCentreY(),
                                                 true));
            c.g.fillRect (c.bounds());
        }
        c.g.setColour (juce::Colours::black);
        c.g.fillEllipse (r);
        c.g.setColour (on ? juce::Colours::white : Colour (0xff3a3b3e));
        c.g.fillEllipse (r.reduced (1.5f));
    }

    void check (Canvas& c)
    {
        const auto state = c.arg (0);
        // The box is a fixed 11 x 11 pixels at the top left; the rest of a larger picture stays
        // clear.
        const auto r = Rectangle<float> (0.0f, 0.0f, 11.0f, 11.0f).reduced (0.5f);
        verticalGradient (c.g, r, Colour (0xff0c0c0c), Colour (0xff2a2a2a));
        c.g.fillRoundedRectangle (r, 2.0f);
        // "down" changes just the outline and "on" adds the tick; any other state is an empty box
        // with a grey outline.
        c.g.setColour (state == "down" ? palette::amber : Colour (0xff6a6d73));
        c.g.drawRoundedRectangle (r, 2.0f, 1.0f);
        if (state == "on")
        {
            juce::Path tick;
            tick.startNewSubPath (2.5f, 5.5f);
            tick.lineTo (4.5f, 8.0f);
            tick.lineTo (8.5f, 2.5f);
            c.g.setColour (palette::amber);
            c.g.strokePath (tick, juce::PathStrokeType (1.6f));
        }
    }

    void lamp (Canvas& c)
    {
        forEachFrame (c, [&c] (int frame, float w, float h) {
            const auto r = Rectangle<float> (0.0f, 0.0f, w, h).reduced (1.0f);
            c.g.setColour (juce::Colours::black);
            c.g.fillEllipse (r.expanded (0.5f));
            // Frame 0 is the dark lamp; all later frames are lit.
            c.g.setColour (frame == 0 ? palette::green.withMultipliedBrightness (0.25f) : palette::green);
            c.g.fillEllipse (r.reduced (1.0f));
        });
    }

    void smallSwitch (Canvas& c)
    {
        const bool down = c.arg (0) == "down";
        const auto r = c.bounds().reduced (0.5f);
        verticalGradient (c.g, r, down ? Colour (0xff1e1f22) : Colour (0xff55585e), down ? Colour (0xff33353a) : Colour (0xff222326));
        c.g.fillRoundedRectangle (r, 2.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (r, 2.0f, 1.0f);
        // A second argument is written on the switch as its label; without one a short bar half as
        // wide as the switch stands in its place.
        if (c.arg (1).isNotEmpty())
            drawText (c.g, c.arg (1), c.bounds(), 9.0f, down ? palette::amber : juce::Colours::white);
        else
        {
            c.g.setColour (down ? palette::amber : Colour (0xff8a8d93));
            c.g.fillRect (c.bounds().withSizeKeepingCentre ((float) c.w * 0.5f, 2.0f));
        }
    }

    void labelBox (Canvas& c)
    {
        // One dark inset box of which the left piece keeps the left end and the right piece the right.
        const bool left = c.arg (0) == "left";
        // The box hangs 20 pixels over the side where the other piece joins, so its outline there
        // falls outside the picture.
        const auto whole = left ? Rectangle<float> (0.5f, 0.5f, (float) c.w + 20.0f, (float) c.h - 1.0f)
                                : Rectangle<float> (-20.5f, 0.5f, (float) c.w + 20.0f, (float) c.h - 1.0f);
        insetBox (c.g, whole, 4.0f, Colour (0xff08090a), Colour (0xff1d2024));
    }

    void glass (Canvas& c)
    {
        verticalGradient (c.g, c.bounds(), juce::Colours::white.withAlpha (0.16f), juce::Colours::white.withAlpha (0.02f));
        c.g.fillRoundedRectangle (c.bounds().withHeight ((float) c.h * 0.5f), 3.0f);
    }

    void valueBox (Canvas& c)
    {
        const auto part = c.arg (0);
        auto whole = c.bounds().reduced (0.0f, 0.5f);
        // The overhang decides the part: the left piece runs past the right edge, the right piece
        // past the left edge, and any other argument runs past both, so a middle piece shows no
        // ends and can be repeated.
        if (part == "left")
            whole = whole.withWidth ((float) c.w + 20.0f).withX (0.5f);
        else if (part == "right")
            whole = whole.withWidth ((float) c.w + 20.0f).withX (-20.5f);
        else
            whole = whole.expanded (20.0f, 0.0f);
        insetBox (c.g, whole, 4.0f, Colour (0xff0a0b0c), Colour (0xff202327));
    }

    void box (Canvas& c)
    {
        const auto r = c.bounds().reduced (0.5f);
        if (c.arg (0) == "blue")
            verticalGradient (c.g, r, palette::blue.brighter (0.3f), palette::blue.darker (0.5f));
        else
            verticalGradient (c.g, r, Colour (0xff0b0c0d), Colour (0xff24272b));
        c.g.fillRoundedRectangle (r, 3.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (r, 3.0f, 1.0f);
        c.g.setColour (juce::Colours::white.withAlpha (0.12f));
        c.g.drawLine (r.getX() + 3.0f, r.getY() + 1.5f, r.getRight() - 3.0f, r.getY() + 1.5f, 1.0f);
    }

    void frameCorner (Canvas& c)
    {
        // The left or right end of a titled frame's light title band, rounded to radius 12.
        const bool left = c.arg (0) == "left";
        // The right piece is the same 40-wide outline moved so that it ends at x = 11.05, which
        // suits a picture 12 pixels wide. The height of 60 puts the lower rounded corners far
        // below the title band.
        const auto whole = left ? Rectangle<float> (0.95f, 0.95f, 40.0f, 60.0f) : Rectangle<float> (-28.95f, 0.95f, 40.0f, 60.0f);
        juce::Graphics::ScopedSaveState state (c.g);
        juce::Path outline;
        outline.addRoundedRectangle (whole, 12.0f);
        // Cuts the square ends of the band to the rounded outline. The clip stays in force for the
        // stroke as well, so just the inner half of its 1.9 pixels shows.
        c.g.reduceClipRegion (outline);
        c.g.setColour (Colour (0xffa8a8a8));
        c.g.fillRect (0, 0, c.w, 14);
        c.g.setColour (Colour (0xffb1b1b1));
        c.g.strokePath (outline, juce::PathStrokeType (1.9f));
    }

    // ---------------------------------------------------------------------------------------
    // Displays

    void lcdPlate (Canvas& c)
    {
        const auto r = c.bounds();
        verticalGradient (c.g, r, palette::displayLight, palette::display);
        c.g.fillAll();
        c.g.setColour (juce::Colours::white.withAlpha (0.03f));
        // A very faint light line on every second row gives the texture of a display.
        for (int y = 0; y < c.h; y += 2)
            c.g.fillRect (0, y, c.w, 1);
        // No rule between the display's lines: the layer rows use the plate's top-left as the
        // plate of a layer name, where a rule would run through the name.
        c.g.setColour (juce::Colours::black);
        c.g.drawRect (r, 1.0f);
    }

    void lcdFrame (Canvas& c)
    {
        const auto r = c.bounds();
        verticalGradient (c.g, r, Colour (0xff3a3c40), Colour (0xff111214));
        c.g.fillRoundedRectangle (r, 6.0f);
        const auto window = r.reduced (6.0f, 6.0f);
        c.g.setColour (juce::Colours::black);
        // One pixel larger than the window, so that a black rim remains when the window is cut
        // out.
        c.g.fillRoundedRectangle (window.expanded (1.0f), 3.0f);
        // Erases the middle to transparent, so the display behind shows through the frame. It must
        // come last, and the manifest entry needs an alpha channel; without one the window turns
        // black.
        c.image.clear (window.toNearestInt());
    }

    /** One category tile of the display: a dark glass with a trace whose shape names the tile. */
    void drawCategoryTile (juce::Graphics& g, Rectangle<float> r, int column, int row)
    {
        verticalGradient (g, r, palette::displayLight, palette::display);
        g.fillRect (r);
        // Line widths and dots are given for a tile 103 pixels high and scaled from there.
        const float scale = r.getHeight() / 103.0f;
        // Hue moves by 1/21 of the colour circle per column, so 21 columns differ in hue and
        // column 21 would repeat the first.
        const auto tint = Colour::fromHSV ((float) column / 21.0f, 0.55f, 0.85f, 1.0f);
        juce::Path trace;
        // The column picks 1 to 5 cycles and the row below sets the height of the trace; together
        // with the wave's shape this makes tiles distinguishable.
        const int cycles = 1 + column % 5;
        const float amplitude = r.getHeight() * (0.10f + 0.05f * (float) row);
        for (int i = 0; i <= 64; ++i)
        {
            const float t = (float) i / 64.0f;
            const float x = r.getX() + r.getWidth() * (0.05f + 0.9f * t);
            float y = std::sin (t * 2.0f * pi * (float) cycles + (float) column);
            // The shape goes by the column's remainder by 3: 0 keeps the sine, 1 takes its sign as
            // a square wave, and 2 computes a triangle that starts each cycle at 1 and reaches -1
            // halfway.
            if (column % 3 == 1)
                y = y > 0 ? 1.0f : -1.0f;
            else if (column % 3 == 2)
                y = 2.0f * std::abs (2.0f * std::fmod (t * (float) cycles, 1.0f) - 1.0f) - 1.0f;
            // Centres the trace at 72% of the tile's height. The wave is subtracted because y
            // grows downwards, so positive values point up.
            y = r.getY() + r.getHeight() * 0.72f - y * amplitude * 0.5f;
            if (i == 0)
                trace.startNewSubPath (x, y);
            else
                trace.lineTo (x, y);
        }
        // A wide faint stroke under a narrow bright one makes the trace glow.
        g.setColour (tint.withAlpha (0.25f));
        g.strokePath (trace, juce::PathStrokeType (4.0f * scale));
        g.setColour (tint.withAlpha (0.8f));
        g.strokePath (trace, juce::PathStrokeType (1.2f * scale));
        // The number of dots at the top right is the row number plus one, counted from the right
        // edge inwards.
        for (int i = 0; i <= row; ++i)
            g.fillEllipse (r.getRight() - (10.0f + 8.0f * (float) i) * scale, r.getY() + 6.0f * scale, 4.0f * scale, 4.0f * scale);
        g.setColour (juce::Colours::black);
        g.drawRect (r, 1.0f);
    }

    void lcdAtlas (Canvas& c)
    {
        const auto& e = c.entry;
        c.g.fillAll (palette::display);
        // The cells are laid out as in cellsOf of the image generator, which later cuts the
        // picture into single cells; both must use the same positions.
        for (int row = 0; row < e.rows; ++row)
            for (int column = 0; column < e.columns; ++column)
                drawCategoryTile (c.g, { (float) (column * e.cellWidth), (float) (row * e.cellHeight), (float) e.cellWidth, (float) e.cellHeight },
                                  column, row);
    }

    // ---------------------------------------------------------------------------------------
    // Grids and scroll bars

    void gridBackground (Canvas& c)
    {
        fillBrushed (c.image, c.image.getBounds(), Colour (0xff1d1e21), 0.02f, c.random);
        verticalGradient (c.g, c.bounds(), juce::Colours::white.withAlpha (0.06f), juce::Colours::transparentWhite);
        c.g.fillAll();
    }

    void gridThumb (Canvas& c)
    {
        // The thumb is at most 25 pixels wide and sits at the left; what remains of a wider
        // picture stays clear.
        const auto r = Rectangle<float> (0.0f, 0.0f, (float) juce::jmin (c.w, 25), (float) c.h).reduced (1.0f);
        horizontalGradient (c.g, r, Colour (0xff6a6d73), Colour (0xff2a2b2e));
        c.g.fillRoundedRectangle (r, 4.0f);
        raisedBevel (c.g, r, 4.0f);
        c.g.setColour (juce::Colours::black.withAlpha (0.6f));
        // Three grip lines, 5 pixels apart, with the middle one at the thumb's centre.
        for (int i = -1; i <= 1; ++i)
            c.g.fillRect (r.getX() + 5.0f, r.getCentreY() + (float) i * 5.0f, r.getWidth() - 10.0f, 1.5f);
    }

    void gridTrack (Canvas& c)
    {
        c.g.fillAll (Colour (0xff0e0f10));
        c.g.setColour (Colour (0xff2a2c30));
        c.g.drawRect (c.bounds(), 1.0f);
    }

    void gridRow (Canvas& c)
    {
        const auto r = c.bounds().reduced (1.0f, 4.0f);
        verticalGradient (c.g, r, Colour (0xff7b7f95).withAlpha (0.9f), Colour (0xff3b3b43).withAlpha (0.9f));
        c.g.fillRoundedRectangle (r, 4.0f);
    }

    void scrollCap (Canvas& c)
    {
        const auto dir = c.arg (0);
        const auto r = c.bounds().reduced (0.5f);
        verticalGradient (c.g, r, Colour (0xff4a4c51), Colour (0xff1e1f22));
        c.g.fillRoundedRectangle (r, 3.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (r, 3.0f, 1.0f);
        juce::Path arrow;
        arrow.addTriangle (8.0f, 4.5f, 12.0f, 11.0f, 4.0f, 11.0f);
        // The arrow is built pointing up and turned clockwise about (8, 8), the middle of a 16 x
        // 16 picture. A word other than "up", "right" or "down" turns it three quarters, which
        // points left.
        const float turn = dir == "up" ? 0.0f : dir == "right" ? 0.5f * pi : dir == "down" ? pi : 1.5f * pi;
        arrow.applyTransform (juce::AffineTransform::rotation (turn, 8.0f, 8.0f));
        c.g.setColour (Colour (0xffc8c8c8));
        c.g.fillPath (arrow);
    }

    void scrollThumb (Canvas& c)
    {
        const auto r = c.bounds().reduced (1.0f);
        if (c.arg (0) == "v")
            horizontalGradient (c.g, r, Colour (0xff74777d), Colour (0xff2c2d30));
        else
            verticalGradient (c.g, r, Colour (0xff74777d), Colour (0xff2c2d30));
        c.g.fillRoundedRectangle (r, 3.0f);
        raisedBevel (c.g, r, 3.0f);
    }

    // ---------------------------------------------------------------------------------------
    // Meters, sliders of the rate panel

    void meter (Canvas& c)
    {
        ColourGradient levels (palette::red, 0.0f, 0.0f, palette::green, 0.0f, (float) c.h, false);
        levels.addColour (0.25, palette::yellow);
        // Reaching green at 45% keeps the lower 55% of the meter plain green; red and yellow share
        // the part above.
        levels.addColour (0.45, palette::green);
        c.g.setGradientFill (levels);
        c.g.fillAll();
        c.g.setColour (juce::Colours::black.withAlpha (0.6f));
        // Darkens rows 2, 5, 8 and so on, which splits the bar into segments two pixels high.
        for (int y = 2; y < c.h; y += 3)
            c.g.fillRect (0, y, c.w, 1);
    }

    void rateSlider (Canvas& c)
    {
        const bool down = c.arg (0) == "down";
        c.g.fillAll (Colour (0xff0e0f10));
        // The track the slider reveals from the left as the value grows.
        horizontalGradient (c.g, { 18.0f, 1.0f, 164.0f, 16.0f }, palette::amber.darker (0.6f), palette::amber);
        // The layout is fixed at 200 pixels: an 18-pixel button at each end and the 164-pixel
        // track from 18 to 182 between them.
        c.g.fillRect (18, 1, 164, 16);
        for (int side = 0; side < 2; ++side)
        {
            const auto r = Rectangle<float> (side == 0 ? 0.0f : 182.0f, 0.0f, 18.0f, 18.0f).reduced (0.5f);
            buttonBody (c.g, r, down, 3.0f);
            juce::Path arrow;
            // The tip lies 5 pixels from the outer edge and the base 12 pixels from it, so both
            // arrows point outwards.
            if (side == 0)
                arrow.addTriangle (r.getX() + 5.0f, 9.0f, r.getX() + 12.0f, 4.0f, r.getX() + 12.0f, 14.0f);
            else
                arrow.addTriangle (r.getRight() - 5.0f, 9.0f, r.getRight() - 12.0f, 4.0f, r.getRight() - 12.0f, 14.0f);
            c.g.setColour (down ? palette::amber : Colour (0xffd0d0d0));
            c.g.fillPath (arrow);
        }
    }

    // ---------------------------------------------------------------------------------------
    // Pictures of whole panels

    void socket (juce::Graphics& g, float cx, float cy, float radius)
    {
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.fillEllipse (cx - radius - 1.0f, cy - radius, radius * 2.0f + 2.0f, radius * 2.0f + 2.0f);
        drawKnob (g, cx, cy, radius, 0.0f, false, 0.5f);
    }

    void controlsPanel (Canvas& c)
    {
        fillBrushed (c.image, c.image.getBounds(), palette::metal.darker (0.2f), 0.03f, c.random);
        raisedBevel (c.g, c.bounds(), 3.0f);
        // Two wheel slots at the left, then a recessed field for the eight knobs.
        for (int i = 0; i < 2; ++i)
        {
            // The slots start at x = 24 and 46 and are 14 wide, so the second ends at 60, before
            // the knob field at 66. All positions are fixed pixels and do not follow the picture's
            // size.
            const Rectangle<float> slot (24.0f + 22.0f * (float) i, 10.0f, 14.0f, 60.0f);
            c.g.setColour (juce::Colours::black);
            c.g.fillRoundedRectangle (slot, 3.0f);
        }
        c.g.setColour (juce::Colours::black.withAlpha (0.35f));
        c.g.fillRoundedRectangle ({ 66.0f, 6.0f, 130.0f, 68.0f }, 4.0f);
    }

    void instrumentPanel (Canvas& c)
    {
        const bool organ = c.arg (0) == "organ";
        // Leaves 8 pixels around the face and 14 below it; the eight shadow rings drawn next fill
        // that margin, from alpha 0.56 outside to 0.07 inside.
        const auto inner = c.image.getBounds().reduced (8).withTrimmedBottom (6);
        for (int i = 0; i < 8; ++i)
        {
            c.g.setColour (juce::Colours::black.withAlpha (0.07f * (float) (8 - i)));
            c.g.drawRoundedRectangle (c.bounds().reduced ((float) i + 0.5f), 10.0f, 1.0f);
        }
        fillBrushed (c.image, inner, palette::metal, 0.035f, c.random);
        raisedBevel (c.g, inner.toFloat(), 6.0f);
        const auto face = inner.toFloat();
        // A display well, rows of recessed fields and, on the piano, a keyboard along the bottom.
        c.g.setColour (juce::Colours::black);
        c.g.fillRoundedRectangle ({ face.getX() + 20.0f, face.getY() + 16.0f, 240.0f, 60.0f }, 4.0f);
        // The rule underlines the display well only: the program view lays its controls over
        // the rest of the face, which a rule across the whole panel would strike through.
        c.g.setColour (palette::amber.withAlpha (0.7f));
        c.g.fillRect (face.getX() + 20.0f, face.getY() + 84.0f, 240.0f, 2.0f);
        const int fields = organ ? 3 : 4;
        for (int i = 0; i < fields; ++i)
        {
            const Rectangle<float> field (face.getX() + 280.0f + (float) i * 170.0f, face.getY() + 16.0f, 160.0f, organ ? 180.0f : 250.0f);
            // Fields without room are left out. The fourth ends 950 pixels from the face's left,
            // so with the margin of 10 it appears from a face width of 960 up.
            if (field.getRight() > face.getRight() - 10.0f)
                break;
            c.g.setColour (juce::Colours::black.withAlpha (0.3f));
            c.g.fillRoundedRectangle (field, 5.0f);
        }
        if (! organ)
        {
            const Rectangle<float> keys (face.getX() + 20.0f, face.getBottom() - 200.0f, face.getWidth() - 40.0f, 180.0f);
            c.g.setColour (juce::Colours::black);
            c.g.fillRect (keys.expanded (2.0f));
            // 52 white keys are those of an 88-key piano, which starts on A.
            const int whites = 52;
            const float kw = keys.getWidth() / (float) whites;
            for (int i = 0; i < whites; ++i)
            {
                verticalGradient (c.g, keys, Colour (0xffd8d5cc), palette::ivory);
                c.g.fillRect (keys.getX() + (float) i * kw + 0.5f, keys.getY(), kw - 1.0f, keys.getHeight());
            }
            // Tells for the white keys from C to B whether a black key follows; E and B have none.
            static const bool blackAfter[7] = { true, true, false, true, true, true, false };
            c.g.setColour (Colour (0xff151515));
            // The shift by 5 makes the first key an A: i = 0 reads entry 5 (black key), i = 1
            // entry 6 for B (none), i = 2 entry 0 for C. The last white key is skipped, since it
            // is a C and would get a black key beyond the keyboard's end.
            for (int i = 0; i < whites - 1; ++i)
                if (blackAfter[(i + 5) % 7])
                    c.g.fillRect (keys.getX() + ((float) i + 0.7f) * kw, keys.getY(), kw * 0.6f, keys.getHeight() * 0.62f);
        }
    }

    void splash (Canvas& c)
    {
        fillBrushed (c.image, c.image.getBounds(), Colour (0xff1e1f22), 0.03f, c.random);
        // The fade runs from a point slightly above the middle, where it is clear, to 70% black at
        // the top left corner's distance, which darkens the borders around the title.
        ColourGradient vignette (juce::Colours::transparentBlack, (float) c.w * 0.5f, (float) c.h * 0.45f,
                                 juce::Colours::black.withAlpha (0.7f), 0.0f, 0.0f, true);
        c.g.setGradientFill (vignette);
        c.g.fillAll();
        const Rectangle<float> title (0.0f, (float) c.h * 0.32f, (float) c.w, 90.0f);
        c.g.setGradientFill (ColourGradient (Colour (0xffeef0f4), 0.0f, title.getY(), Colour (0xff8a8e96), 0.0f, title.getBottom(), false));
        c.g.setFont (juce::Font ("Arial", 88.0f, juce::Font::bold));
        c.g.drawText ("QUINTREL", title, juce::Justification::centred);
        c.g.setColour (palette::amber);
        c.g.fillRect ((float) c.w * 0.3f, title.getBottom() + 8.0f, (float) c.w * 0.4f, 2.0f);
        drawText (c.g, "ZQ8 EDITOR", { 0.0f, title.getBottom() + 20.0f, (float) c.w, 40.0f }, 30.0f, Colour (0xffe0e0e0));
    }

    void logo (Canvas& c)
    {
        // Joining the arguments with colons again restores a text that contained colons itself:
        // "logo:A:B" shows "A:B".
        const auto text = c.args.joinIntoString (":");
        c.g.setGradientFill (ColourGradient (Colour (0xfff4f5f8), 0.0f, 0.0f, Colour (0xff7d818a), 0.0f, (float) c.h, false));
        c.g.setFont (juce::Font ("Arial", (float) c.h * 0.8f, juce::Font::bold));
        // The text may shrink to half its width to fit, more than drawText allows, because its
        // length comes from the manifest.
        c.g.drawFittedText (text, c.image.getBounds().reduced (2), juce::Justification::centred, 1, 0.5f);
    }

    void windowButtons (Canvas& c)
    {
        const auto state = c.arg (0);
        const Colour lit[3] = { palette::red, palette::yellow, palette::green };
        for (int i = 0; i < 3; ++i)
        {
            Rectangle<float> r;
            // "pc" gives squares 17 wide, 18 apart; every other state gives circles 14 wide at x =
            // 1, 19 and 35.
            if (state == "pc")
                r = { (float) i * 18.0f + 0.5f, 6.0f, 17.0f, 17.0f };
            else
                r = { (float) (i == 0 ? 0 : i == 1 ? 18 : 34) + 1.0f, 1.0f, 14.0f, 14.0f };
            // Just "on" shows the red, yellow and green; "pc" buttons and all other states are
            // grey.
            const auto colour = state == "on" ? lit[i] : Colour (0xff505257);
            verticalGradient (c.g, r, colour.brighter (0.3f), colour.darker (0.3f));
            if (state == "pc")
                c.g.fillRoundedRectangle (r, 2.0f);
            else
                c.g.fillEllipse (r);
            c.g.setColour (juce::Colours::black);
            if (state == "pc")
                c.g.drawRoundedRectangle (r, 2.0f, 1.0f);
            else
                c.g.drawEllipse (r, 1.0f);
            const auto centre = r.getCentre();
            c.g.setColour (juce::Colours::black.withAlpha (state == "on" ? 0.7f : 0.4f));
            // The first button carries a cross, the second a dash, and the third a dash with an
            // upright added, which makes a plus.
            if (i == 0)
            {
                c.g.drawLine (centre.x - 3.0f, centre.y - 3.0f, centre.x + 3.0f, centre.y + 3.0f, 1.5f);
                c.g.drawLine (centre.x - 3.0f, centre.y + 3.0f, centre.x + 3.0f, centre.y - 3.0f, 1.5f);
            }
            else
            {
                c.g.drawLine (centre.x - 3.5f, centre.y, centre.x + 3.5f, centre.y, 1.5f);
                if (i == 2)
                    c.g.drawLine (centre.x, centre.y - 3.5f, centre.x, centre.y + 3.5f, 1.5f);
            }
        }
    }

    void nameTile (Canvas& c)
    {
        const auto r = c.bounds();
        verticalGradient (c.g, r, Colour (0xff2c2e33), Colour (0xff141518));
        c.g.fillAll();
        c.g.setColour (juce::Colours::white.withAlpha (0.12f));
        c.g.fillRect (0, 0, c.w, 1);
        c.g.setColour (juce::Colours::black);
        c.g.drawRect (r, 1.0f);
        if (c.arg (0) == "category")
        {
            c.g.setColour (palette::amber.withAlpha (0.6f));
            c.g.fillRect (2, c.h - 3, c.w - 4, 1);
        }
    }

    void topSide (Canvas& c)
    {
        fillBrushed (c.image, c.image.getBounds(), palette::metal.darker (0.25f), 0.03f, c.random);
        c.g.setColour (juce::Colours::white.withAlpha (0.15f));
        c.g.fillRect (0, 0, c.w, 1);
        c.g.setColour (juce::Colours::black);
        c.g.fillRect (0, c.h - 1, c.w, 1);
    }

    void bevelDown (Canvas& c)
    {
        const auto r = c.bounds().reduced (0.5f);
        // The fill is half transparent, so whatever this picture is laid over stays visible,
        // darkened.
        c.g.setColour (juce::Colours::black.withAlpha (0.55f));
        c.g.fillRoundedRectangle (r, 4.0f);
        c.g.setColour (juce::Colours::black);
        c.g.drawRoundedRectangle (r, 4.0f, 1.0f);
        c.g.setColour (juce::Colours::white.withAlpha (0.2f));
        c.g.drawLine (r.getX() + 4.0f, r.getBottom() - 0.5f, r.getRight() - 4.0f, r.getBottom() - 0.5f, 1.0f);
    }

    // The keys are the names the manifest uses before the first colon. A new look needs its entry
    // here, or drawManifestPicture reports it as unknown. The table is built on the first call and
    // kept for the later ones.
    const std::map<juce::String, Look>& looks()
    {
        static const std::map<juce::String, Look> table {
            { "brushed", brushed },           { "gloss", gloss },
            { "brushed-panel", brushedPanel }, { "panel-edge", panelEdge },
            { "panel-corner", panelCorner },   { "panel-inner", panelInnerCorner },
            { "box-edge", boxEdge },           { "box-corner", boxCorner },
            { "gradient", gradient },          { "recessed-pad", recessedPad },
            { "screen-shadow", screenShadow }, { "top-edge", topEdge },
            { "wood", wood },                  { "knob", knob },
            { "knob-shadow", knobShadow },     { "big-knob", bigKnob },
            { "wheel", wheel },                { "wheel-well", wheelWell },
            { "wheel-bump", wheelBump },       { "wheel-thumb", wheelThumb },
            { "slider-thumb", sliderThumb },   { "slider-track", sliderTrack },
            { "indicator", indicator },        { "drawbar", drawbar },
            { "key", key },                    { "keyboard", keyboard },
            { "pad", pad },                    { "button-bar", buttonBar },
            { "button-cap", buttonCap },       { "button-end", buttonEnd },
            { "rubber-key", rubberKey },       { "led", led },
            { "led-round", ledRound },         { "check", check },
            { "lamp", lamp },                  { "small-switch", smallSwitch },
            { "label-box", labelBox },         { "glass", glass },
            { "value-box", valueBox },         { "box", box },
            { "frame-corner", frameCorner },   { "lcd-plate", lcdPlate },
            { "lcd-frame", lcdFrame },         { "lcd-atlas", lcdAtlas },
            { "grid-background", gridBackground }, { "grid-thumb", gridThumb },
            { "grid-track", gridTrack },       { "grid-row", gridRow },
            { "scroll-cap", scrollCap },       { "scroll-thumb", scrollThumb },
            { "meter", meter },                { "rate-slider", rateSlider },
            { "controls-panel", controlsPanel }, { "instrument-panel", instrumentPanel },
            { "splash", splash },              { "logo", logo },
            { "window-buttons", windowButtons }, { "name-tile", nameTile },
            { "top-side", topSide },           { "bevel-down", bevelDown },
        };
        return table;
    }
}

// Returns an invalid image and fills error when the look is unknown, which the image generator
// tests with isValid. On success error is left as it was.
juce::Image drawManifestPicture (const ManifestEntry& entry, juce::String& error)
{
    // Without a colon the whole text is the name, and the argument list further down comes out
    // empty.
    const auto name = entry.look.upToFirstOccurrenceOf (":", false, false);
    const auto found = looks().find (name);
    if (found == looks().end())
    {
        error = "unknown look " + name;
        return {};
    }

    // The image starts cleared: transparent with alpha, black without. The software type keeps the
    // pixels in ordinary memory, so direct pixel writes and painting through Graphics take effect
    // in the order they are called.
    juce::Image image (entry.hasAlpha ? juce::Image::ARGB : juce::Image::RGB, entry.width, entry.height, true,
                       juce::SoftwareImageType());
    {
        // The inner block ends the graphics context before the image is returned.
        juce::Graphics g (image);
        // The values follow the order of Canvas's fields, so a field added there needs its value
        // at the same place here. Because the seed comes from look and size alone, entries that
        // agree in these and in their geometry give identical pictures, and an unchanged entry
        // does not cause its file to be rewritten.
        Canvas canvas { image,
                        g,
                        entry,
                        juce::StringArray::fromTokens (entry.look.fromFirstOccurrenceOf (":", false, false), ":", ""),
                        juce::Random (juce::DefaultHashFunctions::generateHash (entry.look + juce::String (entry.width) + "x"
                                                                                    + juce::String (entry.height),
                                                                                0x7fffffff)),
                        entry.width,
                        entry.height };
        // Must run before the look, whose argument positions count just the non-empty pieces.
        canvas.args.removeEmptyStrings();
        found->second (canvas);
    }
    return image;
}
