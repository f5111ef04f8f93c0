#pragma once

#include <juce_graphics/juce_graphics.h>

/** Declares the static pair of one built-in picture inside its holder class:
    name_png (the PNG bytes) and name_pngSize (their count). The build defines both from
    tools/images/manifest.txt, where the picture must be listed under the holder's class name. */
#define ZQ8_PNG_RESOURCE(name)                                                                                              \
    static const char* const name##_png;                                                                                    \
    static const int name##_pngSize;

/** The table of every picture built into the program, as listed in tools/images/manifest.txt:
    which holder exposes it, its bytes and its geometry. Holders and widgets decode their own
    pictures through their static pairs; this table serves tools, tests and look-ups by name. */
class EmbeddedImages
{
public:
    /** How a picture is cut up by the code that draws it. */
    enum class Kind
    {
        plain,     ///< drawn whole or in pieces chosen by its user
        filmstrip, ///< equal frames side by side at a fixed pitch
        atlas      ///< a grid of equal cells
    };

    /** The PNG bytes of one frame of a filmstrip or one cell of an atlas. */
    struct Cell
    {
        const char* data;
        int size;
    };

    /** One built-in picture. */
    struct Entry
    {
        const char* holder; ///< class that holds the static pair
        const char* name;   ///< picture name, without the _png ending
        const char* data;   ///< PNG bytes
        int size;           ///< count of PNG bytes
        int width, height;  ///< pixel size
        bool hasAlpha;      ///< false for opaque (RGB) pictures
        Kind kind;
        int frames, pitch, offset, frameWidth, frameHeight; ///< filmstrip: frame n at (offset + pitch n, 0)
        int columns, rows, cellWidth, cellHeight;           ///< atlas: cell (c, r) at (cellWidth c, cellHeight r)
        const Cell* cells; ///< filmstrip: frame n at n; atlas: cell (c, r) at columns r + c; plain: nullptr

        /** Count of frames or cells that have pictures of their own. */
        int cellCount() const noexcept;
        /** Where frame or cell k lies in the whole picture. */
        juce::Rectangle<int> cellArea (int k) const noexcept;
    };

    /** Count of pictures in the table. */
    static int size() noexcept { return numEntries; }

    /** Picture at index 0 .. size() - 1; nullptr outside. */
    static const Entry* get (int index) noexcept;

    /** Picture of a holder by name (without "_png"); nullptr when there is none. */
    static const Entry* find (const juce::String& holder, const juce::String& name) noexcept;

    /** Picture whose PNG bytes start at data (a holder's name_png); nullptr when there is none. */
    static const Entry* findByData (const char* data) noexcept;

    /** The decoded picture, taken through the framework's image cache (decoded once). */
    static juce::Image decode (const Entry& entry);
    /** Frame or cell k decoded on its own, through the framework's image cache. */
    static juce::Image decodeCell (const Entry& entry, int k);

private:
    static const Entry entries[];
    static const int numEntries;
};
