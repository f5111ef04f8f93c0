#pragma once

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <mutex>
#include <vector>

/** The one way the program's widgets and pages draw a line of text into a box, in the context's current
    font and colour.

    Trailing spaces are not drawn. A text that fits its box is drawn exactly as
    juce::Graphics::drawText draws it. A text that is wider
    or taller than its box is drawn in a smaller font, down to minimumHeight (never below the font's own
    height); one that is still too wide at that height ends in an ellipsis. A text is never cut through
    its glyphs. A fit is kept (FittedTextCache): a text drawn again into a box of the same size in the
    same font is not measured again.

    While a KitText::Recording exists, every drawn text is recorded with its box and the bounds of the
    glyphs drawn, so a test can check that no text leaves its box. Without one, recording costs one
    atomic load per text. */
class KitText
{
public:
    /** The smallest font height a text is shrunk to before it is shortened with an ellipsis. */
    static constexpr float minimumHeight = 8.0f;

    /** The text, in the context's font and colour, inside the box (see the class comment). Only the
        horizontal flags and vertical centring or top/bottom flags of the justification are used, as in
        juce::Graphics::drawText. */
    static void draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, juce::Justification justification);
    static void draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, juce::Justification justification);
    static void draw (juce::Graphics& g, const juce::String& text, int x, int y, int width, int height,
                      juce::Justification justification);
    /** The text left-aligned from x on the baseline y (where juce::Graphics::drawSingleLineText puts
        it), in a box of the given width and the font's height; a smaller font is centred on that line. */
    static void drawAtBaseline (juce::Graphics& g, const juce::String& text, int x, int baselineY, int width);

    /** The box made as high as the font around the same centre line (never lower): a line centred
        in it is drawn where it was, and no longer stands out of its box. */
    static juce::Rectangle<float> asHighAsFont (juce::Rectangle<float> box, const juce::Font& font);

    /** What draw puts into a box of width x height for a text in a font: the font, possibly smaller,
        and the text, possibly shortened and ending in an ellipsis (empty when not even the ellipsis
        fits). */
    struct Fitted
    {
        juce::Font font;
        juce::String text;
    };
    static Fitted fit (const juce::Font& font, const juce::String& text, float width, float height);

    /** Width of a line of text as drawn in the font, whitespace included. */
    static float widthOf (const juce::Font& font, const juce::String& text);

    /** One text drawn while a recording was active, in the drawing context's coordinates. */
    struct Drawn
    {
        /** The text asked for, and the text drawn (without trailing spaces; shortened when it ends in
            an ellipsis). */
        juce::String text, shown;
        /** The box the text was to stay in, the bounds of the glyphs drawn (font ascent to descent,
            whitespace included) and the bounds of the context's clip at the time. */
        juce::Rectangle<float> box, drawn, clip;
        /** The bounds, in whole pixels, of the glyphs' pixels that the clip let through (empty when
            none showed), and how many of those pixels it held back: cut off by a component's edge,
            or taken out of the clip by an opaque component above. */
        juce::Rectangle<float> visible;
        int hiddenPixels = 0;
        /** Height of the font the text was drawn in. */
        float fontHeight = 0.0f;

        /** True when the glyphs drawn lie within the box and within the clip's bounds (a hundredth
            of a pixel of rounding allowed), and the clip let all of their pixels through or none
            (a text wholly under an opaque component is hidden, not cut), so none is cut. */
        bool fits() const;
        /** True when some of the glyphs' pixels were let through by the clip. */
        bool showed() const { return ! visible.isEmpty(); }
    };

    /** Records every text drawn through KitText while it exists (on any thread; meant for the message
        thread of a test). Recordings nest: an inner one records until it ends, then the outer one
        records again. */
    class Recording
    {
    public:
        Recording();
        ~Recording();

        /** Every text recorded so far, in drawing order. */
        std::vector<Drawn> texts() const;
        /** The recorded texts that do not fit their boxes. */
        std::vector<Drawn> overflowing() const;
        /** Forgets what was recorded. */
        void clear();

    private:
        friend class KitText;
        void add (Drawn drawn);

        Recording* outer = nullptr;
        mutable std::mutex lock;
        std::vector<Drawn> recorded;

        JUCE_DECLARE_NON_COPYABLE (Recording)
    };

private:
    static std::atomic<Recording*> active;
};
