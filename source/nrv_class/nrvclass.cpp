#include "nrvclass.h"

size_t nrvclass::packedSize (size_t size) noexcept
{
    const auto tail = size % 7;
    return (size / 7) * 8 + (tail != 0 ? tail + 1 : 0);
}

void nrvclass::packInto (const juce::uint8* data, size_t size, juce::MemoryBlock& out)
{
    const auto start = out.getSize();
    out.setSize (start + packedSize (size), false);
    auto* dest = static_cast<juce::uint8*> (out.getData()) + start;

    for (size_t group = 0; group < size; group += 7)
    {
        const auto m = juce::jmin ((size_t) 7, size - group);
        const auto* b = data + group;
        unsigned int carry = 0; // the high bits of the previous byte not yet placed
        int carryBits = 0;

        for (size_t k = 0; k < m; ++k)
        {
            // septet k takes the carried bits of byte k-1 and as many low bits of byte k as fit
            const auto lowBits = 7 - carryBits;
            *dest++ = (juce::uint8) ((carry | ((unsigned int) b[k] << carryBits)) & 0x7f);
            carry = (unsigned int) b[k] >> lowBits;
            carryBits = 8 - lowBits;
        }

        *dest++ = (juce::uint8) (carry & 0x7f);
    }
}

void nrvclass::unpackInto (const juce::uint8* septets, size_t count, juce::MemoryBlock& out)
{
    const auto tail = count % 8;
    const auto produced = (count / 8) * 7 + (tail > 1 ? tail - 1 : 0);
    const auto start = out.getSize();
    out.setSize (start + produced, false);
    auto* dest = static_cast<juce::uint8*> (out.getData()) + start;

    for (size_t group = 0; group < count; group += 8)
    {
        const auto k = juce::jmin ((size_t) 8, count - group);
        const auto* s = septets + group;

        for (size_t i = 0; i + 1 < k; ++i)
            *dest++ = (juce::uint8) ((((unsigned int) (s[i] & 0x7f)) >> i) | (((unsigned int) (s[i + 1] & 0x7f)) << (7 - i)));
    }
}

juce::MemoryBlock nrvclass::DATA_PACK (juce::MemoryBlock data, bool addEndByte)
{
    juce::MemoryBlock out;
    packInto (static_cast<const juce::uint8*> (data.getData()), data.getSize(), out);

    if (addEndByte)
    {
        const juce::uint8 endByte = 0xf7;
        out.append (&endByte, 1);
    }

    return out;
}

juce::MemoryBlock nrvclass::DATA_UN_PACK (juce::MemoryBlock& septets)
{
    auto count = septets.getSize();
    const auto* s = static_cast<const juce::uint8*> (septets.getData());

    if (count > 0 && s[count - 1] == 0xf7)
        --count;

    juce::MemoryBlock out;
    unpackInto (s, count, out);
    return out;
}

juce::MemoryBlock nrvclass::memTrimLeft (int n, juce::MemoryBlock& block)
{
    const auto size = (int) block.getSize();
    const auto from = juce::jlimit (0, size, n);
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + from, (size_t) (size - from));
}

juce::Array<juce::uint8> nrvclass::memToUint8 (int n, juce::MemoryBlock& block)
{
    const auto size = (int) block.getSize();
    const auto from = juce::jlimit (0, size, n);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (block.getData()) + from, size - from);
}
