/*
 * Looks up built-in pictures in one constant table and decodes them whole or cell by cell.
 * Look-ups scan the table in order and return pointers into it, so nobody frees them. Cell numbers
 * run row by row, and cellCount bounds what decodeCell accepts.
 */
#include "EmbeddedImages.h"

#include "ImagePieces.h"

const EmbeddedImages::Entry* EmbeddedImages::get (int index) noexcept
{
    return juce::isPositiveAndBelow (index, numEntries) ? entries + index : nullptr;
}

const EmbeddedImages::Entry* EmbeddedImages::find (const juce::String& holder, const juce::String& name) noexcept
{
    for (int i = 0; i < numEntries; ++i)
        if (holder == entries[i].holder && name == entries[i].name)
            return entries + i;
    return nullptr;
}

// Compares addresses, not bytes: a copy of the same PNG elsewhere in memory is not found.
const EmbeddedImages::Entry* EmbeddedImages::findByData (const char* data) noexcept
{
    for (int i = 0; i < numEntries; ++i)
        if (entries[i].data == data)
            return entries + i;
    return nullptr;
}

int EmbeddedImages::Entry::cellCount() const noexcept
{
    if (cells == nullptr)
        return 0;
    return kind == Kind::filmstrip ? frames : columns * rows;
}

juce::Rectangle<int> EmbeddedImages::Entry::cellArea (int k) const noexcept
{
    if (kind == Kind::filmstrip)
        return { offset + pitch * k, 0, frameWidth, frameHeight };
    // With 7 columns of 20 x 30 cells, k = 9 is column 2, row 1, at (40, 30). The floor of 1 keeps
    // a zero column count from dividing by zero.
    return { cellWidth * (k % juce::jmax (1, columns)), cellHeight * (k / juce::jmax (1, columns)), cellWidth, cellHeight };
}

juce::Image EmbeddedImages::decodeCell (const Entry& entry, int k)
{
    if (! juce::isPositiveAndBelow (k, entry.cellCount()))
        return {};
    return ImagePieces::decode (entry.cells[k].data, entry.cells[k].size);
}

juce::Image EmbeddedImages::decode (const Entry& entry)
{
    return ImagePieces::decode (entry.data, entry.size);
}
