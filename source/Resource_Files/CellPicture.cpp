/*
 * Draws parts of a built-in picture while decoding as little of it as it can. Both public draws
 * pass through drawWith, which drops sources outside the picture, asks cellFor for one decoded
 * frame or cell, and otherwise falls back to the whole picture. The table entry found at
 * construction steers this; without one, sizes and draws come from the whole picture.
 */
#include "CellPicture.h"

#include "ImagePieces.h"

CellPicture::CellPicture (const char* pngData, int pngSize)
    : entry (EmbeddedImages::findByData (pngData)), wholePicture (pngData, pngSize)
{
    if (entry != nullptr)
        cells.resize ((size_t) entry->cellCount());
}

int CellPicture::getWidth() const
{
    return entry != nullptr ? entry->width : whole().getWidth();
}

int CellPicture::getHeight() const
{
    return entry != nullptr ? entry->height : whole().getHeight();
}

const juce::Image& CellPicture::whole() const
{
    return wholePicture.get();
}

bool CellPicture::missesPicture (juce::Rectangle<int> source) const
{
    return entry != nullptr && source.getIntersection ({ entry->width, entry->height }).isEmpty();
}

const juce::Image* CellPicture::cellFor (juce::Rectangle<int> source, juce::Point<int>& cellOrigin) const
{
    // Also covers a null entry: the list is sized only when an entry was found, so entry can be
    // read below.
    if (cells.empty())
        return nullptr;

    const juce::Rectangle<int> bounds (entry->width, entry->height);
    const auto inside = source.getIntersection (bounds);
    if (inside.isEmpty())
        return nullptr;

    // With offset 4 and pitch 50, a source starting at x = 2 gives -2 / 50 = 0, not -1; the
    // clipping test below turns it away.
    const auto k = entry->kind == EmbeddedImages::Kind::filmstrip
                       ? (entry->pitch > 0 ? (inside.getX() - entry->offset) / entry->pitch : -1)
                       : (entry->cellWidth > 0 && entry->cellHeight > 0
                              ? inside.getY() / entry->cellHeight * entry->columns + inside.getX() / entry->cellWidth
                              : -1);
    if (! juce::isPositiveAndBelow (k, (int) cells.size()))
        return nullptr;

    // The cell must clip the source exactly as the whole picture does.
    const auto area = entry->cellArea (k);
    // With frames 50 wide, a source over x = 40 to 60 picks frame 0 but overlaps it by 10 of 20
    // columns, so the whole picture must serve.
    if (! bounds.contains (area) || source.getIntersection (area) != inside)
        return nullptr;

    auto& cell = cells[(size_t) k];
    if (! cell.isValid())
        cell = EmbeddedImages::decodeCell (*entry, k);
    // A failed decode or an unexpected size ends here too, and the whole picture is used.
    if (cell.getBounds() != area.withZeroOrigin())
        return nullptr;

    cellOrigin = area.getPosition();
    return &cell;
}

void CellPicture::draw (juce::Graphics& g, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const
{
    drawWith (ImagePieces::draw, g, dx, dy, dw, dh, sx, sy, sw, sh);
}

void CellPicture::drawClipped (juce::Graphics& g, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const
{
    drawWith (ImagePieces::drawClipped, g, dx, dy, dw, dh, sx, sy, sw, sh);
}

void CellPicture::drawWith (PieceDrawing drawing, juce::Graphics& g, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                            int sh) const
{
    if (missesPicture ({ sx, sy, sw, sh }))
        return;
    juce::Point<int> origin;
    if (const auto* cell = cellFor ({ sx, sy, sw, sh }, origin))
        return drawing (g, *cell, dx, dy, dw, dh, sx - origin.x, sy - origin.y, sw, sh);
    drawing (g, whole(), dx, dy, dw, dh, sx, sy, sw, sh);
}
