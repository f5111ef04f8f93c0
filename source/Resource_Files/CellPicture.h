#pragma once

#include "EmbeddedImages.h"
#include "LazyPicture.h"

#include <vector>

/** A built-in filmstrip or atlas drawn frame by frame or cell by cell: each frame or cell is
    decoded on its own when first drawn, so a knob showing one of its 36 frames, or a display
    showing one of 105 tiles, decodes and keeps only those. A source rectangle that does not lie
    within one frame or cell (and every source of a plain picture) is drawn from the whole
    picture, decoded then. Either way the pixels drawn are those of the whole picture. */
class CellPicture
{
public:
    /** The picture of these PNG bytes (the static pair of a built-in picture). */
    CellPicture (const char* pngData, int pngSize);

    /** The whole picture's size, known without decoding it. */
    int getWidth() const;
    int getHeight() const;

    /** ImagePieces::draw of the whole picture. */
    void draw (juce::Graphics& g, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const;
    /** ImagePieces::drawClipped of the whole picture. */
    void drawClipped (juce::Graphics& g, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const;

    /** The whole picture, decoded on the first call. */
    const juce::Image& whole() const;

private:
    /** ImagePieces::draw or ImagePieces::drawClipped. */
    using PieceDrawing = void (*) (juce::Graphics&, const juce::Image&, int, int, int, int, int, int, int, int);
    /** The drawing from the cell that holds the source, else from the whole picture. */
    void drawWith (PieceDrawing drawing, juce::Graphics& g, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const;
    /** True when the source rectangle takes nothing from the picture (which both draws then
        leave alone): nothing is decoded for it. */
    bool missesPicture (juce::Rectangle<int> source) const;
    /** The frame or cell that gives every pixel the source rectangle takes from the whole
        picture (the same part of it, clipped alike), decoded; null when there is none. */
    const juce::Image* cellFor (juce::Rectangle<int> source, juce::Point<int>& cellOrigin) const;

    const EmbeddedImages::Entry* entry;
    LazyPicture wholePicture;
    mutable std::vector<juce::Image> cells;
};
