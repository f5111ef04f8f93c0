#pragma once

/** Where the fields of an FX chain payload lie. Offsets of the chain are from the payload start,
    the rest from the chain's base, a box's or an info item's first byte; 16-bit fields are
    big-endian. Free of dependencies so that the factory-bank generator writes exactly the layout
    the program reads.

    A chain is: the 20-byte name; a head (the value 10 at 20, then 4 bytes per box); the marker
    00 00 14 whose last byte is the base; 48 bytes; the FX-mod table; the box count; the boxes back
    to back; the info block, which ends the payload.
*/
struct FxChainLayout
{
    static constexpr int headValuePosition = 20;
    static constexpr int headValue = 10;
    /** The base is searched for at payload bytes 20 to 59 (the 0x14 of the marker). */
    static constexpr int baseSearchFirst = 20;
    static constexpr int baseSearchLast = 59;
    static constexpr int markerByte = 0x14;
    static constexpr int modTableFromBase = 48;
    static constexpr int boxCountFromBase = 348;
    static constexpr int firstBoxFromBase = 350;

    /** The base of a chain whose head lists that many boxes. */
    static constexpr int baseForBoxes (int boxes) { return 26 + 4 * boxes; }
};

/** Field positions of one effect box, from the box's first byte. */
struct FxBox
{
    static constexpr int algorithm = 0;   ///< 16-bit algorithm number
    static constexpr int wordCount = 6;   ///< 16-bit number of parameter words
    static constexpr int headerSize = 8;  ///< parameters follow; the box is 8 + 2 x words long
};

/** Field positions of a chain's info block (the texts and controllers of its performance
    parameters) and of one of its items. */
struct FxInfoBlock
{
    static constexpr int version = 0;     ///< 16-bit version
    static constexpr int itemCount = 2;   ///< 16-bit number of items
    static constexpr int firstItem = 4;
    static constexpr int currentVersion = 0x0102;

    static constexpr int itemControl = 2;     ///< 16-bit control number
    static constexpr int itemController = 4;  ///< 16-bit MIDI controller, 0xFFFF for none
    static constexpr int itemTextLength = 6;  ///< 16-bit text length L
    static constexpr int itemText = 8;        ///< first text byte; the item is 8 + L long
};

/** Field positions of one entry of a chain's FX-mod table. */
struct FxModEntry
{
    static constexpr int entries = 30;
    static constexpr int size = 10;
    static constexpr int box = 0;          ///< 16-bit box, 0xFFFF for an empty entry
    static constexpr int parameterIndex = 2;
    static constexpr int adjust = 4;
    static constexpr int source = 6;
    static constexpr int depth = 8;
    static constexpr int addressed = 15;   ///< the accessors read entries 0-14
};
