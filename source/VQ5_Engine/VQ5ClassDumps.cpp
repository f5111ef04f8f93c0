// Dumps the program sends: dump heads, packing and the name field of store messages.
#include "VQ5Class.h"

#include "nrvclass.h"

namespace
{
    constexpr juce::uint8 endOfExclusive = 0xF7;
    constexpr int layerSeptets = 364, organSeptets = 106;

    bool fitsSevenBits (int n) noexcept { return n >= 0 && n <= 0x7F; }

    juce::MemoryBlock zeroSeptets (int count)
    {
        juce::MemoryBlock out ((size_t) count, true);
        out.append (&endOfExclusive, 1);
        return out;
    }
}

juce::MemoryBlock VQ5Class::Dump_Request (int id, int type, int slot, int part, int index) const
{
    // The request of FIFO_Class without its four placeholders.
    auto request = Fifo->DUMP_REQUEST (id, type, slot, part, index);
    if (request.isEmpty())
        return {};
    request.removeSection (0, 4);
    return request;
}

void VQ5Class::DATA_PACK (const juce::MemoryBlock& in, juce::MemoryBlock& out, bool appendEnd) const
{
    out.reset();
    nrvclass::packInto (static_cast<const juce::uint8*> (in.getData()), in.getSize(), out);
    if (appendEnd)
        out.append (&endOfExclusive, 1);
}

void VQ5Class::Dump_Print (int id, int type, int slot, int part, int index, const juce::MemoryBlock& data, int flag,
                           juce::MemoryBlock& out) const
{
    out.reset();

    // Numbers that do not fit their 7-bit bytes would put status bytes into the message.
    if (! juce::isPositiveAndNotGreaterThan (id, largestMessageId))
        return;
    for (const auto n : { type, slot, part, index, flag })
        if (! fitsSevenBits (n))
            return;

    out.setSize (4, true);
    const juce::uint8 head[] = { (juce::uint8) type, (juce::uint8) (id / 128), (juce::uint8) (id % 128), (juce::uint8) slot,
                                 (juce::uint8) part, (juce::uint8) index,      (juce::uint8) flag };
    out.append (head, sizeof (head));

    juce::MemoryBlock packed;
    DATA_PACK (data, packed, true);
    out.append (packed.getData(), packed.getSize());
}

void VQ5Class::Print_ZeroLayer (juce::MemoryBlock& out) const { out = zeroSeptets (layerSeptets); }
void VQ5Class::Print_ZeroHW7 (juce::MemoryBlock& out) const { out = zeroSeptets (organSeptets); }

int VQ5Class::fromASC (const juce::String& character)
{
    const auto c = character[0];
    return c >= 0x20 && c <= 0x7E ? (int) c : ' ';
}

void VQ5Class::fixASCname (const juce::String& name, juce::MemoryBlock& out) const
{
    out.setSize (18, true);
    out.fillWith (0);
    const auto padded = name.paddedRight (' ', 16);
    for (int i = 0; i < 16; ++i)
        out[(size_t) i] = (char) fromASC (juce::String::charToString (padded[i]));
}
