/*
 * Assembles setup payloads byte by byte: a common block followed by its zones. A zone's
 * constructor writes the counts, markers and lengths of each part, then asks ZoneLayoutWalk where
 * the next part begins, so those bytes must be in place before the matching walk call. The setters
 * later overwrite fields at positions found by that walk and never change a size. build() joins
 * the pieces and fills in the zone count.
 */
#include "SetupBuilder.h"

namespace
{
    void grow (SetupBuilder::Bytes& bytes, int size)
    {
        // Only ever lengthens; new bytes are 0, which several parts below rely on as their
        // default.
        if ((int) bytes.size() < size)
            bytes.resize ((size_t) size, 0);
    }

    /** Grows the bytes as needed, then writes. */
    void place (SetupBuilder::Bytes& bytes, int position, int width, int value)
    {
        grow (bytes, position + width);
        SetupBuilder::put (bytes, position, width, value);
    }

    constexpr int fullControlSize = 53;
    constexpr int emptyMarker = 0xff;
}

void SetupBuilder::put (Bytes& bytes, int position, int width, int value)
{
    // A write that does not fit entirely is dropped, never cut short.
    if (position < 0 || position + width > (int) bytes.size())
        return;

    // The highest byte goes first: 300 in width 2 becomes 0x01, 0x2C. The unsigned cast lets
    // negative values through as two's complement, so -1 becomes 0xFF, 0xFF.
    for (int i = 0; i < width; ++i)
        bytes[(size_t) (position + i)] = (std::uint8_t) (((std::uint32_t) value >> (8 * (width - 1 - i))) & 0xff);
}

//==============================================================================
SetupBuilder::Zone::Zone (const ZoneShape& shape, bool newLayoutFlag)
    : newLayout (newLayoutFlag), patternSteps (shape.patternSteps)
{
    const ByteVectorReader reader { bytes };
    const ZoneLayoutWalk<ByteVectorReader> walk (reader, newLayout);

    // Base block, then the controls: count at header + 5, items from header + 8. An empty item
    // is marked by 0xFF in its byte 3, which is the next part's first byte.
    auto p = walk.Calc_Zone_Base (0);
    // The count fills p + 5 to p + 8 while the first item starts at p + 8, so the two share a
    // byte: its low byte is byte 0 of that item. That is why p moves on by 8 and not 9.
    place (bytes, p + 5, 4, (int) shape.controls.size());
    p += 8;
    for (const bool full : shape.controls)
    {
        controlItems.push_back (p);
        // A full item keeps 0 in its byte 3, so growing is enough to tell it from an empty one.
        if (full)
            grow (bytes, p + fullControlSize);
        else
            place (bytes, p + 3, 1, emptyMarker);
        // The walk tells full from empty by the marker, so the item has to be written before this
        // call.
        p = walk.Calc_Zone_Controls_Item (p);
    }

    place (bytes, p + 5, 4, (int) shape.switches.size());
    p += 8;
    for (const bool full : shape.switches)
    {
        switchItems.push_back (p);
        // Switch items carry the empty marker in byte 4, one later than controls.
        if (! full)
            place (bytes, p + 4, 1, emptyMarker);
        p = walk.Calc_Zone_Switches_Item (p);
        grow (bytes, p);
    }

    for (const int type : shape.padTypes)
    {
        // The type is written into the block and also decides how far the next pad lies.
        place (bytes, p + 3, 4, type);
        p += ZoneLayoutWalk<ByteVectorReader>::padSize (type);
    }
    p = walk.Calc_Zone_FX (p);

    // Arpeggiator: mode byte at block + 42; pattern counts or table flags and lengths.
    const auto arp = p;
    // Growing to 49 bytes also creates the mode byte at + 42 as 0, which is what the table form
    // below leaves there.
    grow (bytes, arp + 49);
    if (shape.patternSteps >= 0)
    {
        const auto n = shape.patternSteps;
        place (bytes, arp + 42, 1, 1);
        auto pattern = arp + 52;
        for (int i = 0; i < 5; ++i)
        {
            // Pattern 3 gets no step count. setStep's offsets agree: durations to beats is n + 10
            // bytes, against n + 6 between the earlier lists.
            if (i != 3)
                place (bytes, pattern, 1, n);
            grow (bytes, pattern + 1 + n);
            pattern = i == 0   ? walk.cCalc_Pattern_0 (pattern)
                      : i == 1 ? walk.cCalc_Pattern_1 (pattern)
                      : i == 2 ? walk.cCalc_Pattern_2 (pattern)
                      : i == 3 ? walk.cCalc_Pattern_3 (pattern)
                               : walk.cCalc_Pattern_4 (pattern);
        }
    }
    else
    {
        auto flag = arp + 49;
        for (const int length : shape.arpTables)
        {
            place (bytes, flag, 1, length >= 0 ? 1 : 0);
            if (length >= 0)
                place (bytes, flag + 2, 2, length);
            // A table of length 10 puts the next flag 16 bytes on, and an absent one (negative
            // length) 6 bytes on.
            flag += 6 + std::max (0, length);
            grow (bytes, flag - 3);
        }
    }
    ZonePositions found;
    p = walk.Calc_Zone_ARP (arp, found);

    p = walk.Calc_Zone_RIFF (p, found);
    grow (bytes, p);
    p = walk.Calc_Zone_Program (p, found);
    grow (bytes, p);

    // Entry/exit list: count at list + 3, entry k at list + 5 + 4k; then three closing bytes.
    place (bytes, p + 3, 2, (int) shape.entries.size());
    for (size_t k = 0; k < shape.entries.size(); ++k)
    {
        const auto entry = p + SetupFields::entryFirst + SetupFields::entrySize * (int) k;
        place (bytes, entry + SetupFields::entryController, 1, shape.entries[k].first);
        place (bytes, entry + SetupFields::entryValue, 1, shape.entries[k].second);
    }
    grow (bytes, walk.Calc_Zone_EntryExit (p) + 3);
    // Trims as well as grows, so the zone ends exactly here and the next one appended by build()
    // starts right after it.
    bytes.resize ((size_t) (walk.Calc_Zone_EntryExit (p) + 3));

    // The finished bytes are walked once more from 0, so the stored positions count from the
    // zone's own start.
    positions = walk.walkZone (0);
}

void SetupBuilder::Zone::set (const SetupField& field, int value, int item)
{
    int anchor = 0;
    switch (field.anchor)
    {
        case ZoneAnchor::zone: anchor = 0; break;
        case ZoneAnchor::program: anchor = positions.programPosition; break;
        // An item number outside the shape gives -1, and the write below is then skipped.
        case ZoneAnchor::control: anchor = item >= 0 && item < (int) controlItems.size() ? controlItems[(size_t) item] : -1; break;
        case ZoneAnchor::sw: anchor = item >= 0 && item < (int) switchItems.size() ? switchItems[(size_t) item] : -1; break;
        case ZoneAnchor::arp: anchor = positions.arpPosition; break;
        case ZoneAnchor::riff: anchor = positions.riffPosition; break;
    }

    if (anchor >= 0)
        put (bytes, anchor + field.offset (newLayout), field.width (newLayout), value);
}

void SetupBuilder::Zone::setSwitchKey (int item, int key, int value)
{
    // Moves both offsets of Switch_Key by the key, so key 3 lies 3 bytes after key 0 in either
    // layout.
    if (key >= 0 && key < 8)
        set ({ ZoneAnchor::sw, SetupFields::Switch_Key.oldOffset + key, SetupFields::Switch_Key.newOffset + key, 1, 1, true },
             value, item);
}

void SetupBuilder::Zone::setStep (int k, int note, int velocity, int duration, int beat)
{
    const auto n = patternSteps;
    if (k < 0 || k >= n)
        return;

    // Each list starts after the n steps of the one before. With n = 4 and k = 1 the note goes to
    // a + 53, the velocity to a + 63, the duration to a + 73 and the beat to a + 87.
    const auto a = positions.arpPosition;
    put (bytes, a + 52 + k, 1, note);
    put (bytes, a + 58 + n + k, 1, velocity);
    put (bytes, a + 64 + 2 * n + k, 1, duration);
    put (bytes, a + 74 + 3 * n + k, 1, beat);
}

void SetupBuilder::Zone::setByte (int position, int value) { put (bytes, position, 1, value); }

//==============================================================================
SetupBuilder::SetupBuilder (bool newLayoutFlag, const std::string& name)
    : newLayout (newLayoutFlag), common ((size_t) SetupLayout::firstZoneOffset (newLayoutFlag), 0)
{
    setName (name);
    common[20] = 'V';
    common[21] = 'Q';
    common[22] = '5';
    // Byte 23 of 3 with byte 24 above 10 marks the new layout, so 11 and 10 lie on either side of
    // that limit.
    common[23] = 3;
    common[24] = newLayout ? 11 : 10;
}

void SetupBuilder::setName (const std::string& name)
{
    // Longer names are cut at 20 and shorter ones filled with spaces: "Lead" is followed by 16 of
    // them.
    for (int i = 0; i < SetupLayout::nameLength; ++i)
        common[(size_t) i] = (std::uint8_t) (i < (int) name.size() ? name[(size_t) i] : ' ');
}

void SetupBuilder::set (const SetupField& field, int value, int channel)
{
    put (common, field.offset (newLayout) + field.stride * channel, field.width (newLayout), value);
}

void SetupBuilder::setFXAllocation (int channel, int allocation, int addition)
{
    // The two tables lie 16 bytes apart, so channel has to stay within 0-15: channel 15 goes to fx
    // + 17 and the additions begin at fx + 18.
    const auto fx = SetupLayout::fxStart (newLayout);
    put (common, fx + 2 + channel, 1, allocation);
    put (common, fx + 18 + channel, 1, addition);
}

void SetupBuilder::setByte (int position, int value) { put (common, position, 1, value); }

SetupBuilder::Zone& SetupBuilder::addZone (const ZoneShape& shape)
{
    // Zones take the builder's own layout, which keeps them in step with the version bytes in the
    // common block.
    zones.emplace_back (shape, newLayout);
    return zones.back();
}

SetupBuilder::Zone& SetupBuilder::addZone() { return addZone (ZoneShape()); }

SetupBuilder::Bytes SetupBuilder::build() const
{
    // Works on a copy, so zones can be added and build() called again.
    auto payload = common;
    // A zoneCount of 0 or more replaces the true number: 5 with three zones writes 5, yet three
    // zones follow.
    put (payload, SetupLayout::zoneCountOffset (newLayout), 1, zoneCount >= 0 ? zoneCount : (int) zones.size());

    for (const auto& zone : zones)
        payload.insert (payload.end(), zone.bytes.begin(), zone.bytes.end());
    return payload;
}
