#include "CellPicture.h"

#include "BigKnob.h"
#include "ImagePieces.h"

#include <gtest/gtest.h>

namespace
{
    /** The decoded picture of these PNG bytes in the framework's image cache (invalid when none). */
    juce::Image inImageCache (const char* data)
    {
        return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) data);
    }

    /** Count of pixels in which the two pictures differ at all. */
    int pixelsApart (const juce::Image& a, const juce::Image& b)
    {
        int count = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                count += a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB() ? 1 : 0;
        return count;
    }

    using CanvasDraw = std::function<void (juce::Graphics&, juce::Rectangle<int> destination, juce::Rectangle<int> source)>;

    /** A grey canvas with the source drawn into the destination at 70 % opacity. */
    juce::Image drawnOnCanvas (const CanvasDraw& draw, juce::Rectangle<int> destination, juce::Rectangle<int> source)
    {
        juce::Image canvas (juce::Image::ARGB, 320, 240, true);
        juce::Graphics g (canvas);
        g.fillAll (juce::Colour (0xff5a6070));
        g.setOpacity (0.7f);
        draw (g, destination, source);
        return canvas;
    }
} // namespace

// Every filmstrip and atlas, drawn through its cells, lays exactly the pixels that drawing from the
// whole picture lays: whole cells and parts of cells, unscaled, shrunk and enlarged, and sources that
// cross cells or reach past the picture (drawn from the whole picture).
TEST (CellPicture, DrawsThePixelsOfTheWholePicture)
{
    juce::ScopedJuceInitialiser_GUI gui;
    int picturesWithCells = 0;

    for (int i = 0; i < EmbeddedImages::size(); ++i)
    {
        const auto& entry = *EmbeddedImages::get (i);
        if (entry.cellCount() == 0)
            continue;
        ++picturesWithCells;

        const CellPicture cells (entry.data, entry.size);
        const auto whole = EmbeddedImages::decode (entry);
        EXPECT_EQ (cells.getWidth(), whole.getWidth()) << entry.name;
        EXPECT_EQ (cells.getHeight(), whole.getHeight()) << entry.name;

        const auto last = entry.cellArea (entry.cellCount() - 1);
        const auto middle = entry.cellArea (entry.cellCount() / 2);
        const juce::Rectangle<int> sources[] = {
            entry.cellArea (0),
            middle,
            last,
            middle.reduced (middle.getWidth() / 4, middle.getHeight() / 4),
            middle.withWidth (middle.getWidth() + 3),               // into the next cell
            last.translated (last.getWidth() / 2, 0),                // past the picture's edge
            { whole.getWidth() + 5, 0, 10, 10 },                    // outside it
        };
        const juce::Rectangle<int> destinations[] = { { 4, 6, 160, 120 }, { 10, 3, 37, 29 }, { 0, 0, 300, 220 } };

        for (const auto& source : sources)
            for (const auto& destination : destinations)
            {
                SCOPED_TRACE (juce::String (entry.name) + " " + source.toString() + " -> " + destination.toString());
                const auto d = destination;
                EXPECT_EQ (pixelsApart (drawnOnCanvas ([&] (juce::Graphics& g, auto, auto s)
                                                   { cells.draw (g, d.getX(), d.getY(), d.getWidth(), d.getHeight(), s.getX(),
                                                                 s.getY(), s.getWidth(), s.getHeight()); },
                                                   d, source),
                                            drawnOnCanvas ([&] (juce::Graphics& g, auto, auto s)
                                                   { ImagePieces::draw (g, whole, d.getX(), d.getY(), d.getWidth(), d.getHeight(),
                                                                        s.getX(), s.getY(), s.getWidth(), s.getHeight()); },
                                                   d, source)),
                           0);
                EXPECT_EQ (pixelsApart (drawnOnCanvas ([&] (juce::Graphics& g, auto, auto s)
                                                   { cells.drawClipped (g, d.getX(), d.getY(), d.getWidth(), d.getHeight(),
                                                                        s.getX(), s.getY(), s.getWidth(), s.getHeight()); },
                                                   d, source),
                                            drawnOnCanvas ([&] (juce::Graphics& g, auto, auto s)
                                                   { ImagePieces::drawClipped (g, whole, d.getX(), d.getY(), d.getWidth(),
                                                                               d.getHeight(), s.getX(), s.getY(), s.getWidth(),
                                                                               s.getHeight()); },
                                                   d, source)),
                           0);
            }
    }
    EXPECT_GE (picturesWithCells, 7);
}

// Drawing one frame decodes that frame alone; a source across two frames decodes the whole picture.
TEST (CellPicture, DecodesOnlyTheFramesItDraws)
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::ImageCache::releaseUnusedImages();

    const auto& entry = *EmbeddedImages::findByData (BigKnob::knob_large_filmstrip_png);
    const CellPicture filmstrip (BigKnob::knob_large_filmstrip_png, BigKnob::knob_large_filmstrip_pngSize);
    EXPECT_EQ (filmstrip.getWidth(), 7235);
    EXPECT_FALSE (inImageCache (entry.data).isValid());

    juce::Image canvas (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (canvas);
    filmstrip.draw (g, 0, 0, 100, 100, 3 * 201, 0, 200, 200);
    for (int k = 0; k < entry.cellCount(); ++k)
        EXPECT_EQ (inImageCache (entry.cells[k].data).isValid(), k == 3) << k;
    EXPECT_FALSE (inImageCache (entry.data).isValid());

    filmstrip.draw (g, 0, 0, 100, 100, 3 * 201 + 100, 0, 200, 200);
    EXPECT_TRUE (inImageCache (entry.data).isValid());
}
