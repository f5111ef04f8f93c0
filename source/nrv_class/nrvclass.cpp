#include "nrvclass.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZQ8_BIT_DEPOSIT_TARGET __attribute__ ((target ("bmi2")))
#define ZQ8_HAS_BIT_DEPOSIT_PATH 1
#else
#define ZQ8_HAS_BIT_DEPOSIT_PATH 0
#endif

namespace
{
    using juce::uint64;
    using juce::uint8;

    constexpr uint64 septetLanes = 0x7f7f7f7f7f7f7f7full;

    /** Up to 8 bytes as a little-endian word, zero above them. */
    inline uint64 loadWord (const uint8* bytes, size_t count) noexcept
    {
        uint64 word = 0;
        std::memcpy (&word, bytes, count);
        return juce::ByteOrder::swapIfBigEndian (word);
    }

    inline void storeWord (uint8* bytes, uint64 word, size_t count) noexcept
    {
        word = juce::ByteOrder::swapIfBigEndian (word);
        std::memcpy (bytes, &word, count);
    }

    /** 56 bits to eight 7-bit lanes of a byte each: halves, quarters, then eighths move apart. */
    struct PortableSpread
    {
        static uint64 apply (uint64 x) noexcept
        {
            x = ((x & 0x00fffffff0000000ull) << 4) | (x & 0x000000000fffffffull);
            x = ((x & 0x0fffc0000fffc000ull) << 2) | (x & 0x00003fff00003fffull);
            return ((x & 0x3f803f803f803f80ull) << 1) | (x & 0x007f007f007f007full);
        }
    };

    /** Eight septet lanes (high bits dropped) back to 56 bits. */
    struct PortableGather
    {
        static uint64 apply (uint64 x) noexcept
        {
            x &= septetLanes;
            x = ((x & 0x7f007f007f007f00ull) >> 1) | (x & 0x007f007f007f007full);
            x = ((x & 0x3fff00003fff0000ull) >> 2) | (x & 0x00003fff00003fffull);
            return ((x & 0x0fffffff00000000ull) >> 4) | (x & 0x000000000fffffffull);
        }
    };

    /** Converts whole groups of inSize units into outSize units each, then the tail: t units give
        t + outSize - inSize units when that is more than 0 (a packed tail of m bytes gives m + 1
        septets, an unpacked tail of k septets k - 1 bytes). While there is room on both sides,
        groups are read and written as whole 8-byte words (a 7-byte group's eighth byte is masked
        off, a 7-byte result's eighth byte is overwritten by the next group): words pieced together
        from smaller loads stall the processor. */
    template <size_t inSize, size_t outSize, typename Convert>
    inline void convertGroups (const uint8* in, size_t count, uint8* out, const uint8* outEnd) noexcept
    {
        constexpr uint64 groupBits = inSize == 8 ? ~0ull : (1ull << (8 * inSize)) - 1;
        size_t i = 0;
        for (; i + 8 <= count && out + 8 <= outEnd; i += inSize, out += outSize)
            storeWord (out, Convert::apply (loadWord (in + i, 8) & groupBits), 8);

        for (; i + inSize <= count; i += inSize, out += outSize)
            storeWord (out, Convert::apply (loadWord (in + i, inSize)), outSize);

        if (const auto tail = count - i; tail > 0 && tail + outSize > inSize)
            storeWord (out, Convert::apply (loadWord (in + i, tail)), tail + outSize - inSize);
    }

#if ZQ8_HAS_BIT_DEPOSIT_PATH
    struct DepositSpread
    {
        ZQ8_BIT_DEPOSIT_TARGET static uint64 apply (uint64 x) noexcept { return _pdep_u64 (x, septetLanes); }
    };

    struct DepositGather
    {
        ZQ8_BIT_DEPOSIT_TARGET static uint64 apply (uint64 x) noexcept { return _pext_u64 (x, septetLanes); }
    };

    // Flattened so that the instructions are inlined into the loops of these two functions.
    ZQ8_BIT_DEPOSIT_TARGET __attribute__ ((flatten)) void packWithDeposit (const uint8* data, size_t size, uint8* dest,
                                                                           const uint8* destEnd) noexcept
    {
        convertGroups<7, 8, DepositSpread> (data, size, dest, destEnd);
    }

    ZQ8_BIT_DEPOSIT_TARGET __attribute__ ((flatten)) void unpackWithDeposit (const uint8* septets, size_t count, uint8* dest,
                                                                             const uint8* destEnd) noexcept
    {
        convertGroups<8, 7, DepositGather> (septets, count, dest, destEnd);
    }
#endif

    /** Grows out by extra bytes and gives where they start. */
    uint8* appendSpace (juce::MemoryBlock& out, size_t extra)
    {
        const auto start = out.getSize();
        out.setSize (start + extra, false);
        return static_cast<uint8*> (out.getData()) + start;
    }
} // namespace

bool nrvclass::hasBitDeposit() noexcept
{
#if ZQ8_HAS_BIT_DEPOSIT_PATH
    static const bool available = __builtin_cpu_supports ("bmi2");
    return available;
#else
    return false;
#endif
}

nrvclass::Method nrvclass::fastestMethod() noexcept
{
    return hasBitDeposit() ? Method::bitDeposit : Method::portable;
}

size_t nrvclass::packedSize (size_t size) noexcept
{
    const auto tail = size % 7;
    return (size / 7) * 8 + (tail != 0 ? tail + 1 : 0);
}

void nrvclass::packInto (const juce::uint8* data, size_t size, juce::MemoryBlock& out)
{
    packInto (data, size, out, fastestMethod());
}

void nrvclass::unpackInto (const juce::uint8* septets, size_t count, juce::MemoryBlock& out)
{
    unpackInto (septets, count, out, fastestMethod());
}

void nrvclass::packInto (const juce::uint8* data, size_t size, juce::MemoryBlock& out, Method method)
{
    const auto packed = packedSize (size);
    packTo (data, size, appendSpace (out, packed), packed, method);
}

void nrvclass::unpackInto (const juce::uint8* septets, size_t count, juce::MemoryBlock& out, Method method)
{
    const auto tail = count % 8;
    const auto produced = (count / 8) * 7 + (tail > 1 ? tail - 1 : 0);
    auto* dest = appendSpace (out, produced);
#if ZQ8_HAS_BIT_DEPOSIT_PATH
    if (method == Method::bitDeposit && hasBitDeposit())
        return unpackWithDeposit (septets, count, dest, dest + produced);
#endif
    juce::ignoreUnused (method);
    convertGroups<8, 7, PortableGather> (septets, count, dest, dest + produced);
}

void nrvclass::packTo (const juce::uint8* data, size_t size, juce::uint8* dest, size_t room, Method method)
{
#if ZQ8_HAS_BIT_DEPOSIT_PATH
    if (method == Method::bitDeposit && hasBitDeposit())
        return packWithDeposit (data, size, dest, dest + room);
#endif
    juce::ignoreUnused (method);
    convertGroups<7, 8, PortableSpread> (data, size, dest, dest + room);
}

juce::MemoryBlock nrvclass::DATA_PACK (const juce::MemoryBlock& data, bool addEndByte)
{
    const auto packed = packedSize (data.getSize());
    juce::MemoryBlock out (packed + (addEndByte ? 1 : 0));
    auto* dest = static_cast<juce::uint8*> (out.getData());
    packTo (static_cast<const juce::uint8*> (data.getData()), data.getSize(), dest, out.getSize(), fastestMethod());

    if (addEndByte)
        dest[packed] = 0xf7;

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
    const auto size = (int)block.getSize();
    const auto from = juce::jlimit (0, size, n);
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + from, (size_t)(size - from));
}

juce::Array<juce::uint8> nrvclass::memToUint8 (int n, juce::MemoryBlock& block)
{
    const auto size = (int)block.getSize();
    const auto from = juce::jlimit (0, size, n);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (block.getData()) + from, size - from);
}
