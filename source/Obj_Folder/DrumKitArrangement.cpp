/*
 * Turns kit and pad numbers into byte positions and reads or writes the fields there directly in
 * the caller's block. The pad accessors pair a place from the table below with one shared reader
 * or writer for numbers, and names go through a matching pair for text. These four helpers check
 * the bounds against the block's current size, so no field access grows the block. Only the two
 * default-filling methods resize it, and a loaded block has to pass through one of them before
 * writes to its missing part take effect.
 */
#include "DrumKitArrangement.h"

namespace
{
    // Places within a pad record: offset and width in bytes.
    struct PadPlace
    {
        int offset, width;
    };
    // Channel and the high byte of program share byte 60, so the order of writes matters: program
    // 300 is stored as 1, 44, and setting channel 5 afterwards makes the program read 5 * 256 + 44
    // = 1324.
    constexpr PadPlace padNote{40, 1}, padVelocity{41, 1}, padVelHi{42, 1}, padVelLo{43, 1}, padVelStatic{44, 1}, padLeft{50, 2},
        padTop{52, 2}, padHeight{54, 2}, padWidth{56, 2}, padChannel{60, 1}, padProgram{60, 2};
    constexpr int textLength = 32, wholeBlock = DrumKitArrangement::kitSize * DrumKitArrangement::kitCount;

    // Kit 1, pad 2 starts at 2000 + 32 + 200 = 2232. The twelve pads end at byte 1232 of their
    // kit.
    int padStart (int kit, int pad)
    {
        return DrumKitArrangement::kitSize * kit + textLength + DrumKitArrangement::padRecordSize * pad;
    }
} // namespace

DrumKitArrangement::DrumKitArrangement (juce::MemoryBlock& blockToUse) : block (blockToUse) {}

void DrumKitArrangement::complete()
{
    if (block.getSize() < 100)
    {
        setDefault();
        return;
    }

    // The old size must be taken before the block grows, because the loop below uses it to tell
    // loaded records from new space.
    const auto heldSize = (int)block.getSize();
    if (heldSize >= wholeBlock)
        return;

    // Growing keeps the loaded bytes and zeroes the new ones, so missing kits 1 to 15 read as
    // zeros and empty names.
    block.setSize ((size_t)wholeBlock, true);
    // With 500 bytes loaded, pad 3 ends at 432 and is kept, while pad 4 would end at 532, so pads
    // 4 to 11 get defaults.
    for (int p = 0; p < padCount; ++p)
        if (padStart (0, p) + padRecordSize > heldSize)
            setDefaultPad (p);
}

// The block must already reach this record, since the setters ignore places outside it. Velocity
// mode, channel and program are not written and keep their bytes.
void DrumKitArrangement::setDefaultPad (int p)
{
    // Pad 7 is in column 1 of the second row: left 260 + 120 = 380, top 200.
    set_PAD_left (0, p, 260 + 120 * (p % 6));
    set_PAD_top (0, p, p < 6 ? 50 : 200);
    set_PAD_width (0, p, 100);
    set_PAD_height (0, p, 100);
    set_PAD_Name (0, p, "Pad " + juce::String (p + 1));
    set_PAD_NoteNo (0, p, 24);
    set_PAD_Velocity (0, p, 100);
    set_PAD_VelLo (0, p, 10);
    set_PAD_VelHi (0, p, 127);
}

void DrumKitArrangement::setDefault()
{
    // A longer block keeps its size, and bytes outside the default fields, such as the kit name,
    // stay as they are.
    if ((int)block.getSize() < wholeBlock)
        block.setSize ((size_t)wholeBlock, true);
    for (int p = 0; p < padCount; ++p)
        setDefaultPad (p);
}

//==============================================================================
int DrumKitArrangement::fieldAt (int kit, int pad, int offset, int width) const
{
    const auto at = padStart (kit, pad) + offset;
    // The signs need their own test: kit 1 with pad -1 gives position 1932, which lies inside the
    // block.
    if (kit < 0 || pad < 0 || at < 0 || at + width > (int)block.getSize())
        return 0;
    int value = 0;
    // The unsigned cast keeps bytes from 128 up positive where char is signed. Bytes 1 and 44 give
    // 1 * 256 + 44 = 300.
    for (int i = 0; i < width; ++i)
        value = value * 256 + (juce::uint8)block[(size_t)(at + i)];
    return value;
}

void DrumKitArrangement::setFieldAt (int kit, int pad, int offset, int width, int value)
{
    const auto at = padStart (kit, pad) + offset;
    if (kit < 0 || pad < 0 || at < 0 || at + width > (int)block.getSize())
        return;
    // Values 0 to 65535 survive a two-byte write: 860 becomes 3 and 92. A single byte keeps the
    // low eight bits, so 300 would read back as 44.
    if (width == 2)
    {
        block[(size_t)at] = (char)(value / 256);
        block[(size_t)at + 1] = (char)(value % 256);
    }
    else
    {
        block[(size_t)at] = (char)value;
    }
}

juce::String DrumKitArrangement::textAt (int position) const
{
    if (position < 0 || position + textLength > (int)block.getSize())
        return {};
    // One string made from the kept characters: appending them one at a time reallocates.
    char kept[textLength];
    size_t length = 0;
    // A zero is skipped and does not end the text: "A", 0, "B" reads as "AB".
    for (int i = 0; i < textLength; ++i)
        if (const auto c = (juce::uint8)block[(size_t)(position + i)]; c >= 1 && c <= 127)
            kept[length++] = (char)c;
    // The length is passed because the kept characters have no terminator.
    return juce::String (kept, length);
}

void DrumKitArrangement::setTextAt (int position, const juce::String& text)
{
    if (position < 0 || position + textLength > (int)block.getSize())
        return;
    // The characters are walked once: counting and indexing a UTF-8 text walks it from its start each time.
    const auto length = text.length();
    auto character = text.getCharPointer();
    // The zeros must run to the end of the field, because the reader does not stop at the first
    // one: "Kick" over "Snare" would otherwise read "Kicke". The length test also keeps the
    // pointer from moving past the end of the text.
    for (int i = 0; i < textLength; ++i)
        block[(size_t)(position + i)] = (char)(i < length ? (*character++ & 0xff) : 0);
}

void DrumKitArrangement::set_PAD_left (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padLeft.offset, padLeft.width, value);
}
int DrumKitArrangement::get_PAD_left (int kit, int pad) const
{
    return fieldAt (kit, pad, padLeft.offset, padLeft.width);
}
void DrumKitArrangement::set_PAD_top (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padTop.offset, padTop.width, value);
}
int DrumKitArrangement::get_PAD_top (int kit, int pad) const
{
    return fieldAt (kit, pad, padTop.offset, padTop.width);
}
void DrumKitArrangement::set_PAD_width (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padWidth.offset, padWidth.width, value);
}
int DrumKitArrangement::get_PAD_width (int kit, int pad) const
{
    return fieldAt (kit, pad, padWidth.offset, padWidth.width);
}
void DrumKitArrangement::set_PAD_height (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padHeight.offset, padHeight.width, value);
}
int DrumKitArrangement::get_PAD_height (int kit, int pad) const
{
    return fieldAt (kit, pad, padHeight.offset, padHeight.width);
}
void DrumKitArrangement::set_PAD_NoteNo (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padNote.offset, padNote.width, value);
}
int DrumKitArrangement::get_PAD_NoteNo (int kit, int pad) const
{
    return fieldAt (kit, pad, padNote.offset, padNote.width);
}
void DrumKitArrangement::set_PAD_Velocity (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padVelocity.offset, padVelocity.width, value);
}
int DrumKitArrangement::get_PAD_Velocity (int kit, int pad) const
{
    return fieldAt (kit, pad, padVelocity.offset, padVelocity.width);
}
void DrumKitArrangement::set_PAD_VelLo (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padVelLo.offset, padVelLo.width, value);
}
int DrumKitArrangement::get_PAD_VelLo (int kit, int pad) const
{
    return fieldAt (kit, pad, padVelLo.offset, padVelLo.width);
}
void DrumKitArrangement::set_PAD_VelHi (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padVelHi.offset, padVelHi.width, value);
}
int DrumKitArrangement::get_PAD_VelHi (int kit, int pad) const
{
    return fieldAt (kit, pad, padVelHi.offset, padVelHi.width);
}
void DrumKitArrangement::set_PAD_velStatic (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padVelStatic.offset, padVelStatic.width, value);
}
int DrumKitArrangement::get_PAD_velStatic (int kit, int pad) const
{
    return fieldAt (kit, pad, padVelStatic.offset, padVelStatic.width);
}
void DrumKitArrangement::set_PAD_Channel (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padChannel.offset, padChannel.width, value);
}
int DrumKitArrangement::get_PAD_Channel (int kit, int pad) const
{
    return fieldAt (kit, pad, padChannel.offset, padChannel.width);
}
void DrumKitArrangement::set_PAD_Program (int kit, int pad, int value)
{
    setFieldAt (kit, pad, padProgram.offset, padProgram.width, value);
}
int DrumKitArrangement::get_PAD_Program (int kit, int pad) const
{
    return fieldAt (kit, pad, padProgram.offset, padProgram.width);
}

void DrumKitArrangement::set_PAD_Name (int kit, int pad, const juce::String& name)
{
    // The signs are tested here because the text helpers see just a position, which can be valid
    // even for a negative pad.
    if (kit >= 0 && pad >= 0)
        setTextAt (padStart (kit, pad), name);
}

juce::String DrumKitArrangement::get_PAD_Name (int kit, int pad) const
{
    return kit >= 0 && pad >= 0 ? textAt (padStart (kit, pad)) : juce::String();
}

void DrumKitArrangement::set_DK_Name (int kit, const juce::String& name)
{
    // The kit name sits at the very start of the kit, ahead of pad 0. In a 32,000-byte block kit
    // 16 would start at the end, so the write is dropped.
    if (kit >= 0)
        setTextAt (kitSize * kit, name);
}

juce::String DrumKitArrangement::get_DK_Name (int kit) const
{
    return kit >= 0 ? textAt (kitSize * kit) : juce::String();
}
