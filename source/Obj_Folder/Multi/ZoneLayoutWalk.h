#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

/** Where the parts of a setup lie, for both setup layouts.

    A setup is in the new layout when byte 23 is 3 and byte 24 is above 10. The common part (name,
    base section, FX section) comes first; the zones follow it back to back.
*/
struct SetupLayout
{
    static constexpr int nameLength = 20;
    static constexpr int maxZones = 16;

    static constexpr bool isNewLayout (int byte23, int byte24) noexcept { return byte23 == 3 && byte24 > 10; }

    /** Position of the zone count byte (the last byte of the base section). */
    static constexpr int zoneCountOffset (bool newLayout) noexcept { return newLayout ? 67 : 49; }
    /** Position of the first zone, which is also the size of the common part. */
    static constexpr int firstZoneOffset (bool newLayout) noexcept { return newLayout ? 462 : 369; }
    /** First byte of the FX section. */
    static constexpr int fxStart (bool newLayout) noexcept { return newLayout ? 68 : 50; }
    /** Size of the FX section. */
    static constexpr int fxSize (bool newLayout) noexcept { return newLayout ? 394 : 319; }

    static constexpr int baseStart = 23;
    /** Size of the base section as the new layout and the instrument's base dump carry it. */
    static constexpr int baseSizeNew = 45;
    /** Size of the old layout's base section (23-49). */
    static constexpr int baseSizeOld = 27;
    static constexpr int categoryOffset = 53;
};

/** The positions one walk of a zone finds. For a setup they are payload positions; for a zone
    object they count from the zone's first byte. */
struct ZonePositions
{
    int start = 0;           ///< first byte of the zone
    int length = 0;          ///< bytes up to and including the three closing bytes
    int controlsHeader = 0;  ///< H: the controls block's header
    int controlCount = 0;    ///< the 32-bit count at H + 5, as stored
    int switchItemStart = 0; ///< first switch item
    int switchCount = 0;     ///< the 32-bit switch count, as stored
    int arpPosition = 0;     ///< the arpeggiator block's first byte + 1
    int riffPosition = 0;    ///< the riff block's first byte
    int programPosition = 0; ///< the program block's first byte + 1

    /** First byte of the entry/exit list, which follows the 5-byte program block. */
    int entryExitPosition() const noexcept { return programPosition + 4; }

    bool operator== (const ZonePositions& o) const noexcept
    {
        return start == o.start && length == o.length && controlsHeader == o.controlsHeader
               && controlCount == o.controlCount && switchItemStart == o.switchItemStart
               && switchCount == o.switchCount && arpPosition == o.arpPosition && riffPosition == o.riffPosition
               && programPosition == o.programPosition;
    }
};

/** The table of zone positions kept for a whole setup: one entry per zone, at most 16. */
using SetupZoneTable = std::array<ZonePositions, SetupLayout::maxZones>;

/** Entry zoneIndex of a zone table; all 0 for an index outside 0-15. */
inline ZonePositions zoneTableEntry (const SetupZoneTable& table, int zoneIndex) noexcept
{
    return zoneIndex >= 0 && zoneIndex < SetupLayout::maxZones ? table[(size_t) zoneIndex] : ZonePositions {};
}

/** The one rule that finds the parts of a zone, which has no length field of its own.

    Bytes is any reader with size(), u8(), s8(), u16() and s32() that gives 0 for a field outside
    its bytes. Every step takes the position where its sub-block begins and gives the position after
    it. Item loops stop once their position passes the end of the bytes, so a damaged count can
    neither read out of range nor make the walk run long; positions handed out are kept within
    0 .. size.
*/
template <typename Bytes>
class ZoneLayoutWalk
{
public:
    ZoneLayoutWalk (const Bytes& source, bool newLayoutFlag) : bytes (source), newLayout (newLayoutFlag) {}

    int Calc_Zone_Base (int p) const noexcept { return p + 35; }

    /** The controls block: count at header + 5, items from header + 8. */
    int Calc_Zone_Controls (int p, ZonePositions& found) const noexcept
    {
        found.controlsHeader = p;
        found.controlCount = bytes.s32 (p + 5);
        return walkItems (p + 8, found.controlCount, [this] (int c) { return Calc_Zone_Controls_Item (c); });
    }

    /** A control item is 3 bytes when its mode byte (item + 3) is -1, else 53. */
    int Calc_Zone_Controls_Item (int c) const noexcept { return c + (bytes.s8 (c + 3) == -1 ? 3 : 53); }

    /** The switches block: count at header + 5, items from header + 8. */
    int Calc_Zone_Switches (int p, ZonePositions& found) const noexcept
    {
        found.switchCount = bytes.s32 (p + 5);
        found.switchItemStart = p + 8;
        return walkItems (p + 8, found.switchCount, [this] (int s) { return Calc_Zone_Switches_Item (s); });
    }

    /** A switch item is 4 bytes when its mode byte (item + 4) is -1, else 153 (old) or 157 (new). */
    int Calc_Zone_Switches_Item (int s) const noexcept
    {
        return s + (bytes.s8 (s + 4) == -1 ? 4 : (newLayout ? 157 : 153));
    }

    /** Eight pads, each sized by the 32-bit type at pad + 3. */
    int Calc_Zone_DrumPads (int p) const noexcept
    {
        for (int pad = 0; pad < 8; ++pad)
            p += padSize (bytes.s32 (p + 3));
        return p;
    }

    static constexpr int padSize (int type) noexcept
    {
        constexpr int sizes[] = { 10, 12, 21, 39, 9 };
        return type >= 0 && type < 5 ? sizes[type] : 6;
    }

    int Calc_Zone_FX (int p) const noexcept { return p + 4; }

    /** The arpeggiator block: five patterns in pattern mode (mode byte 1 at block + 42), four
        length-prefixed tables otherwise. */
    int Calc_Zone_ARP (int a, ZonePositions& found) const noexcept
    {
        found.arpPosition = a + 1;

        if (bytes.u8 (a + 42) == 1)
        {
            auto p = cCalc_Pattern_0 (a + 52);
            p = cCalc_Pattern_1 (p);
            p = cCalc_Pattern_2 (p);
            p = cCalc_Pattern_3 (p);
            return cCalc_Pattern_4 (p) - 8;
        }

        int flag = a + 49;
        int dataEnd = flag;
        for (int table = 0; table < 4; ++table)
        {
            const int length = bytes.s8 (flag) > 0 ? bytes.u16 (flag + 2) : 0;
            dataEnd = flag + 3 + length;
            flag = dataEnd + 3;
        }
        return dataEnd;
    }

    int cCalc_Pattern_0 (int p) const noexcept { return p + 6 + bytes.u8 (p); }
    int cCalc_Pattern_1 (int p) const noexcept { return p + 6 + bytes.u8 (p); }
    int cCalc_Pattern_2 (int p) const noexcept { return p + 4 + bytes.u8 (p); }
    int cCalc_Pattern_3 (int p) const noexcept { return p + 6; }
    int cCalc_Pattern_4 (int p) const noexcept { return p + 4 + bytes.u8 (p); }

    int Calc_Zone_RIFF (int r, ZonePositions& found) const noexcept
    {
        found.riffPosition = r;
        return r + 44;
    }

    int Calc_Zone_Program (int p, ZonePositions& found) const noexcept
    {
        found.programPosition = p + 1;
        return p + 5;
    }

    /** The entry/exit list: 16-bit count n at list + 3, 4 x (n + 1) bytes. */
    int Calc_Zone_EntryExit (int e) const noexcept { return e + 4 * (bytes.u16 (e + 3) + 1); }

    /** Walks one zone from start and gives its positions, each kept within 0 .. size. */
    ZonePositions walkZone (int start) const noexcept
    {
        ZonePositions found;
        auto p = Calc_Zone_Base (start);
        p = Calc_Zone_Controls (p, found);
        p = Calc_Zone_Switches (p, found);
        p = Calc_Zone_DrumPads (p);
        p = Calc_Zone_FX (p);
        p = Calc_Zone_ARP (p, found);
        p = Calc_Zone_RIFF (p, found);
        p = Calc_Zone_Program (p, found);
        const auto end = Calc_Zone_EntryExit (p) + 3;

        found.start = clamp (start);
        found.length = clamp (end) - found.start;
        for (auto* position : { &found.controlsHeader, &found.switchItemStart, &found.arpPosition,
                                &found.riffPosition, &found.programPosition })
            *position = clamp (*position);
        return found;
    }

    /** Walks the zones of a whole setup from the first zone's place; at most 16 zones, a zone
        count below 1 walks none. Entries past the walked zones are zero. */
    SetupZoneTable walkSetup (int zoneCount) const noexcept
    {
        SetupZoneTable table {};
        auto position = SetupLayout::firstZoneOffset (newLayout);
        for (int zone = 0; zone < std::min (zoneCount, SetupLayout::maxZones); ++zone)
        {
            table[(size_t) zone] = walkZone (position);
            position = table[(size_t) zone].start + table[(size_t) zone].length;
        }
        return table;
    }

private:
    template <typename Step>
    int walkItems (int p, int count, Step step) const noexcept
    {
        const auto end = bytes.size();
        for (int i = 0; i < count && p < end; ++i)
            p = step (p);
        return p;
    }

    int clamp (int position) const noexcept { return std::clamp (position, 0, std::max (0, bytes.size())); }

    const Bytes& bytes;
    const bool newLayout;
};

/** A reader over plain bytes, for the walk and the field table outside the object classes. */
struct ByteVectorReader
{
    const std::vector<std::uint8_t>& data;

    int size() const noexcept { return (int) data.size(); }
    bool contains (int p, int width) const noexcept { return p >= 0 && (long long) p + width <= (long long) data.size(); }
    int u8 (int p) const noexcept { return contains (p, 1) ? data[(size_t) p] : 0; }
    int s8 (int p) const noexcept { return contains (p, 1) ? (int) (std::int8_t) data[(size_t) p] : 0; }
    int u16 (int p) const noexcept { return contains (p, 2) ? (data[(size_t) p] << 8) | data[(size_t) p + 1] : 0; }
    int s32 (int p) const noexcept
    {
        if (! contains (p, 4))
            return 0;
        const auto* b = data.data() + p;
        return (int) (((std::uint32_t) b[0] << 24) | ((std::uint32_t) b[1] << 16) | ((std::uint32_t) b[2] << 8) | b[3]);
    }
};
