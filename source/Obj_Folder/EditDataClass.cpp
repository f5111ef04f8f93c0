/*
 * Stores one object's bytes and gives bounds-checked access to fields and sections of them. The
 * readers and setters rest on contains(), so an out-of-range access reads 0 or writes nothing,
 * while GetChunk, insertSection and replaceSection clamp their range instead. Edits end in
 * changed(), which draws a fresh stamp from one counter shared by all objects; a new method that
 * alters data must call it too, or holders of derived results will keep stale ones.
 */
#include "EditDataClass.h"

#include <atomic>
#include <cstring>

namespace
{
    /** Stamps are unique across all objects, so a copy's stamp never names other bytes. */
    std::atomic<juce::uint64> lastStamp{0};
} // namespace

void EditDataClass::changed() noexcept
{
    // Pre-increment hands out 1 first, so 0 stays reserved for an object that was never written.
    stamp = ++lastStamp;
}

void EditDataClass::SetData (const juce::MemoryBlock& block)
{
    // A copy made by construction: assigning an empty block would hand memcpy a null pointer.
    data = juce::MemoryBlock (block);
    changed();
}

juce::MemoryBlock EditDataClass::GetData() const { return data; }

int EditDataClass::GetSize() const { return (int) data.getSize(); }

bool EditDataClass::contains (int position, int width) const noexcept
{
    // The sum is taken in 64 bits, so a position near the int maximum cannot wrap round and pass.
    // With 10 bytes held, position 8 passes with width 2 and fails with width 3.
    return position >= 0 && width >= 0 && (juce::int64) position + width <= (juce::int64) data.getSize();
}

int EditDataClass::Get_IntU8 (int position) const
{
    return contains (position, 1) ? bytes()[position] : 0;
}

int EditDataClass::Get_Int8 (int position) const
{
    return contains (position, 1) ? (int) (juce::int8) bytes()[position] : 0;
}

int EditDataClass::Get_IntU16 (int position) const
{
    if (! contains (position, 2))
        return 0;

    return (bytes()[position] << 8) | bytes()[position + 1];
}

int EditDataClass::Get_Int16 (int position) const
{
    // Narrowing to 16 bits brings back the sign: bytes FF FE read as 65534 and become -2.
    return contains (position, 2) ? (int) (juce::int16) (juce::uint16) Get_IntU16 (position) : 0;
}

int EditDataClass::Get_Int32 (int position) const
{
    if (! contains (position, 4))
        return 0;

    auto* b = bytes() + position;
    return (int) (((juce::uint32) b[0] << 24) | ((juce::uint32) b[1] << 16) | ((juce::uint32) b[2] << 8) | b[3]);
}

void EditDataClass::Set_Int8 (int position, int value)
{
    // Compares the stored byte form, so writing -1 over 0xFF counts as no change and keeps the
    // stamp.
    if (contains (position, 1) && bytes()[position] != (juce::uint8)value)
    {
        data[(size_t) position] = (char) (value & 0xff);
        changed();
    }
}

void EditDataClass::Set_IntU8 (int position, juce::uint8 value)
{
    if (contains (position, 1) && bytes()[position] != value)
    {
        data[(size_t) position] = (char) value;
        changed();
    }
}

void EditDataClass::Set_Int16 (int position, int value)
{
    if (! contains (position, 2))
        return;

    const auto v = (juce::uint16) value;
    if (Get_IntU16 (position) == v)
        return;

    data[(size_t) position] = (char) (v >> 8);
    data[(size_t) position + 1] = (char) (v & 0xff);
    changed();
}

void EditDataClass::Set_Int32 (int position, juce::uint32 value)
{
    if (!contains (position, 4) || (juce::uint32)Get_Int32 (position) == value)
        return;

    for (int i = 0; i < 4; ++i)
        data[(size_t) (position + i)] = (char) ((value >> (8 * (3 - i))) & 0xff);
    changed();
}

juce::MemoryBlock EditDataClass::GetChunk (int start, int count) const
{
    const auto size = GetSize();
    const auto first = juce::jlimit (0, size, start);
    // The end is worked out from the unclamped start, so bytes before the object use up part of
    // count: start -2 with count 5 gives bytes 0 to 2.
    const auto last = (int) juce::jlimit ((juce::int64) first, (juce::int64) size, (juce::int64) start + juce::jmax (0, count));

    if (last <= first)
        return {};

    return juce::MemoryBlock (bytes() + first, (size_t) (last - first));
}

void EditDataClass::SetChunk (int position, const juce::MemoryBlock& block)
{
    // MemoryBlock::copyFrom would clip a block that sticks out and write the rest; this test turns
    // that into all or nothing.
    if (GetSize() == 0 || ! contains (position, (int) block.getSize()))
        return;

    data.copyFrom (block.getData(), position, block.getSize());
    changed();
}

void EditDataClass::insertSection (juce::MemoryBlock& block, int position)
{
    data.insert (block.getData(), block.getSize(), (size_t) juce::jlimit (0, GetSize(), position));
    changed();
}

void EditDataClass::removeSection (int start, int count)
{
    if (count > 0 && contains (start, count))
        data.removeSection ((size_t) start, (size_t) count);
    changed();
}

void EditDataClass::replaceSection (const juce::MemoryBlock& block, int start, int count)
{
    const auto size = GetSize();
    const auto first = juce::jlimit (0, size, start);
    const auto last = (int) juce::jlimit ((juce::int64) first, (juce::int64) size, (juce::int64) start + juce::jmax (0, count));

    // One block of the final size: appending the three parts would grow it twice.
    const auto inserted = block.getSize();
    // With 10 bytes held, replacing 2 bytes at 3 by a block of 4 gives 3 + 4 + 5 = 12 bytes. The
    // old content stays untouched until the move below, because the head and tail are still copied
    // from it.
    juce::MemoryBlock result ((size_t) first + inserted + (size_t) (size - last));
    auto* out = static_cast<char*> (result.getData());
    if (first > 0)
        std::memcpy (out, bytes(), (size_t) first);
    if (inserted > 0)
        std::memcpy (out + first, block.getData(), inserted);
    if (size > last)
        std::memcpy (out + first + inserted, bytes() + last, (size_t) (size - last));
    data = std::move (result);
    changed();
}
