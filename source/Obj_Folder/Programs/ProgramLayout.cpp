/*
 * Finds the variable-length tail of a program payload in one walk, made by the constructor, and
 * reads and writes packed bits and text. Item and control lookups answer from the lists that walk
 * leaves behind. No link to the payload is kept, so infoItemText must be given the payload that
 * was walked, and a new layout is needed once counts or text lengths change.
 */
#include "ProgramLayout.h"

#include <algorithm>

int ProgramLayout::mergeMember (int byte, Member member, int value) noexcept
{
    // The value is clamped, not masked, so one that is too large gives the maximum instead of
    // wrapping: for a 7-bit member at shift 0, 200 becomes 127 and byte 0x85 becomes 0xff.
    const auto bits = juce::jlimit (0, member.mask, value);
    return (byte & ~(member.mask << member.shift) & 0xff) | (bits << member.shift);
}

void ProgramLayout::writeMember (EditDataClass& payload, Member member, int value)
{
    payload.Set_Int8 (member.position, mergeMember (payload.Get_IntU8 (member.position), member, value));
}

juce::String ProgramLayout::asciiText (const juce::MemoryBlock& bytes)
{
    juce::String text;
    for (size_t i = 0; i < bytes.getSize(); ++i)
    {
        const auto b = (juce::uint8) bytes[i];
        if (b >= 1 && b <= 127)
            text += (juce::juce_wchar) b;
    }
    return text;
}

ProgramLayout::ProgramLayout (const EditDataClass& payload)
{
    const auto size = payload.GetSize();
    const auto layers = juce::jlimit (0, maxLayers, payload.Get_Int8 (layerCount));
    info = layerOffset (layers) + 1;

    // The walk ends at the stored count or at the first item that does not fit in the payload;
    // every item is at least 8 bytes long, so the walk is bounded by the payload's size.
    const auto declaredItems = payload.Get_IntU16 (info + 2);
    auto position = info + 4;
    while ((int) itemStarts.size() < declaredItems && position + infoItemHead <= size)
    {
        // The text length is a single byte here, so an item spans 8 to 263 bytes: one at 571 with
        // 5 text bytes ends at 584.
        const auto itemEnd = position + infoItemHead + payload.Get_IntU8 (position + 7);
        if (itemEnd > size)
            break;

        itemStarts.push_back (position);
        position = itemEnd;
    }
    infoEnd = position;

    itemsByControl.reserve (itemStarts.size());
    for (size_t item = 0; item < itemStarts.size(); ++item)
        itemsByControl.emplace_back (payload.Get_Int16 (itemStarts[item] + 2), (int)item);
    std::sort (itemsByControl.begin(), itemsByControl.end());

    const auto declaredEntries = payload.Get_IntU16 (infoEnd + 2);
    const auto room = juce::jmax (0, (size - infoEnd - 4) / vpEntrySize);
    entries = juce::jmin (declaredEntries, room);
}

int ProgramLayout::infoItemStart (int item) const noexcept
{
    return juce::isPositiveAndBelow (item, infoItemCount()) ? itemStarts[(size_t) item] : -1;
}

int ProgramLayout::firstItemOfControl (int control) const noexcept
{
    // Items with equal control numbers are sorted by index, and -1 comes before every index, so
    // the search lands on the first of them.
    const auto found = std::lower_bound (itemsByControl.begin(), itemsByControl.end(), std::make_pair (control, -1));
    return found != itemsByControl.end() && found->first == control ? found->second : -1;
}

juce::String ProgramLayout::infoItemText (const EditDataClass& payload, int item) const
{
    const auto start = infoItemStart (item);
    if (start < 0)
        return {};

    // One string built from the whole run of characters: appending them one at a time reallocates.
    const auto length = payload.Get_IntU8 (start + 7);
    // The length is at most 255, so 256 places leave room for the terminator.
    juce::juce_wchar characters[256];
    int count = 0;
    for (int i = 0; i < length; ++i)
        if (const auto b = payload.Get_IntU8 (start + infoItemHead + i); b != 0)
            characters[count++] = (juce::juce_wchar)b;
    characters[count] = 0;

    return juce::String (juce::CharPointer_UTF32 (characters));
}
