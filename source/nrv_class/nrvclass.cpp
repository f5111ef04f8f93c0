#include "nrvclass.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZQ8_BIT_DEPOSIT_TARGET __attribute__ ((target ("bmi2")))
#define ZQ8_VECTOR_TARGET __attribute__ ((target ("bmi2,avx512f,avx512bw,avx512vbmi")))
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

#if defined(__GNUC__) || defined(__clang__)
    /** Two groups side by side: the compiler keeps them in the vector registers every processor of
        its target has (two 64-bit lanes), or in two words where there are none. */
    using GroupPair = uint64 __attribute__ ((vector_size (16)));
#else
    using GroupPair = uint64;
#endif

    /** 56 bits to eight 7-bit lanes of a byte each: halves, quarters, then eighths move apart.
        Shifts and masks only, so it converts pairs of groups as well (inPairs). */
    struct PortableSpread
    {
        template <typename Word> static Word apply (Word x) noexcept
        {
            x = ((x & 0x00fffffff0000000ull) << 4) | (x & 0x000000000fffffffull);
            x = ((x & 0x0fffc0000fffc000ull) << 2) | (x & 0x00003fff00003fffull);
            return ((x & 0x3f803f803f803f80ull) << 1) | (x & 0x007f007f007f007full);
        }
        static constexpr bool inPairs = true;
    };

    /** Eight septet lanes (high bits dropped) back to 56 bits. */
    struct PortableGather
    {
        template <typename Word> static Word apply (Word x) noexcept
        {
            x &= septetLanes;
            x = ((x & 0x7f007f007f007f00ull) >> 1) | (x & 0x007f007f007f007full);
            x = ((x & 0x3fff00003fff0000ull) >> 2) | (x & 0x00003fff00003fffull);
            return ((x & 0x0fffffff00000000ull) >> 4) | (x & 0x000000000fffffffull);
        }
        static constexpr bool inPairs = true;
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

        // Four groups per step, all loaded and converted before any is stored: the conversions
        // then run side by side (in vector lanes where the method allows) instead of each waiting
        // for the store before it.
        constexpr size_t step = 4;
        for (; i + (step - 1) * inSize + 8 <= count && out + (step - 1) * outSize + 8 <= outEnd;
             i += step * inSize, out += step * outSize)
        {
            uint64 words[step];
            for (size_t k = 0; k < step; ++k)
                words[k] = loadWord (in + i + k * inSize, 8) & groupBits;
            if constexpr (Convert::inPairs)
            {
                GroupPair pairs[sizeof (words) / sizeof (GroupPair)];
                std::memcpy (pairs, words, sizeof (pairs));
                for (auto& pair : pairs)
                    pair = Convert::apply (pair);
                std::memcpy (words, pairs, sizeof (pairs));
            }
            else
            {
                for (auto& word : words)
                    word = Convert::apply (word);
            }
            for (size_t k = 0; k < step; ++k)
                storeWord (out + k * outSize, words[k], 8);
        }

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
        static constexpr bool inPairs = false;
        ZQ8_BIT_DEPOSIT_TARGET static uint64 apply (uint64 x) noexcept { return _pdep_u64 (x, septetLanes); }
    };

    struct DepositGather
    {
        static constexpr bool inPairs = false;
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

#if ZQ8_HAS_BIT_DEPOSIT_PATH
    /** Eight groups at a time: 56 bytes to 64 septets and back in one 512-bit register. Whole
        blocks only, while the output has room for them; gives how many input units were used, and
        the caller finishes the rest one group at a time. */
    struct VectorBlocks
    {
        static constexpr __mmask64 sevenGroups = 0x00ffffffffffffffull;

        /** Byte k of lane g (k < 7) is input byte 7g + k; byte 7 is not used. */
        ZQ8_VECTOR_TARGET static __m512i groupsToLanes() noexcept
        {
            alignas (64) uint8 index[64];
            for (int g = 0; g < 8; ++g)
                for (int k = 0; k < 8; ++k)
                    index[8 * g + k] = (uint8) (7 * g + (k < 7 ? k : 0));
            return _mm512_load_si512 (index);
        }

        /** Byte 7g + k of the result is byte k of lane g. */
        ZQ8_VECTOR_TARGET static __m512i lanesToGroups() noexcept
        {
            alignas (64) uint8 index[64];
            for (int i = 0; i < 64; ++i)
                index[i] = (uint8) (i < 56 ? 8 * (i / 7) + i % 7 : 0);
            return _mm512_load_si512 (index);
        }

        ZQ8_VECTOR_TARGET static __m512i lanesOf (uint64 pattern) noexcept { return _mm512_set1_epi64 ((long long) pattern); }

        /** (x & low) | ((x & high) >> shift): one step of the portable gather on eight lanes. */
        ZQ8_VECTOR_TARGET static __m512i closeUp (__m512i x, uint64 high, uint64 low, unsigned shift) noexcept
        {
            return _mm512_or_si512 (_mm512_and_si512 (x, lanesOf (low)), _mm512_srli_epi64 (_mm512_and_si512 (x, lanesOf (high)), shift));
        }

        ZQ8_VECTOR_TARGET static size_t pack (const uint8* in, size_t count, uint8* out, const uint8* outEnd) noexcept
        {
            const auto toLanes = groupsToLanes();
            // Septet j of a lane starts at bit 7j of its 56 bits.
            const auto septetStarts = lanesOf (0x312a231c150e0700ull);
            const auto lanes = lanesOf (septetLanes);

            size_t i = 0;
            for (; i + 56 <= count && out + 64 <= outEnd; i += 56, out += 64)
            {
                const auto groups = _mm512_maskz_loadu_epi8 (sevenGroups, in + i);
                const auto spread = _mm512_multishift_epi64_epi8 (septetStarts, _mm512_permutexvar_epi8 (toLanes, groups));
                _mm512_storeu_si512 (out, _mm512_and_si512 (spread, lanes));
            }
            return i;
        }

        ZQ8_VECTOR_TARGET static size_t unpack (const uint8* in, size_t count, uint8* out, const uint8* outEnd) noexcept
        {
            const auto toGroups = lanesToGroups();
            const auto lanes = lanesOf (septetLanes);

            size_t i = 0;
            for (; i + 64 <= count && out + 56 <= outEnd; i += 64, out += 56)
            {
                auto x = _mm512_and_si512 (_mm512_loadu_si512 (in + i), lanes);
                x = closeUp (x, 0x7f007f007f007f00ull, 0x007f007f007f007full, 1);
                x = closeUp (x, 0x3fff00003fff0000ull, 0x00003fff00003fffull, 2);
                x = closeUp (x, 0x0fffffff00000000ull, 0x000000000fffffffull, 4);
                _mm512_mask_storeu_epi8 (out, sevenGroups, _mm512_permutexvar_epi8 (toGroups, x));
            }
            return i;
        }
    };

    ZQ8_VECTOR_TARGET __attribute__ ((flatten)) void packWithVectors (const uint8* data, size_t size, uint8* dest, const uint8* destEnd) noexcept
    {
        const auto used = VectorBlocks::pack (data, size, dest, destEnd);
        convertGroups<7, 8, DepositSpread> (data + used, size - used, dest + used / 7 * 8, destEnd);
    }

    ZQ8_VECTOR_TARGET __attribute__ ((flatten)) void unpackWithVectors (const uint8* septets, size_t count, uint8* dest, const uint8* destEnd) noexcept
    {
        const auto used = VectorBlocks::unpack (septets, count, dest, destEnd);
        convertGroups<8, 7, DepositGather> (septets + used, count - used, dest + used / 8 * 7, destEnd);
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

bool nrvclass::isAvailable (Method method) noexcept
{
#if ZQ8_HAS_BIT_DEPOSIT_PATH
    static const bool bitDeposit = __builtin_cpu_supports ("bmi2");
    static const bool vectors = bitDeposit && __builtin_cpu_supports ("avx512f") && __builtin_cpu_supports ("avx512bw")
                                && __builtin_cpu_supports ("avx512vbmi");
    const bool available[] = { true, bitDeposit, vectors };
    return available[(size_t) method];
#else
    return method == Method::portable;
#endif
}

nrvclass::Method nrvclass::fastestMethod() noexcept
{
#if ZQ8_HAS_BIT_DEPOSIT_PATH
    // AMD processors of families 15h and 17h run the bit deposit and extract instructions in
    // microcode, hundreds of cycles each: there the portable path is many times faster.
    __builtin_cpu_init();
    static const bool slowBitDeposit = __builtin_cpu_is ("amdfam15h") || __builtin_cpu_is ("amdfam17h");
#else
    constexpr bool slowBitDeposit = false;
#endif
    if (isAvailable (Method::vectorShuffle))
        return Method::vectorShuffle;
    return isAvailable (Method::bitDeposit) && !slowBitDeposit ? Method::bitDeposit : Method::portable;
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
    if (method == Method::vectorShuffle && isAvailable (method))
        return unpackWithVectors (septets, count, dest, dest + produced);
    if (method == Method::bitDeposit && isAvailable (method))
        return unpackWithDeposit (septets, count, dest, dest + produced);
#endif
    juce::ignoreUnused (method);
    convertGroups<8, 7, PortableGather> (septets, count, dest, dest + produced);
}

void nrvclass::packTo (const juce::uint8* data, size_t size, juce::uint8* dest, size_t room, Method method)
{
#if ZQ8_HAS_BIT_DEPOSIT_PATH
    if (method == Method::vectorShuffle && isAvailable (method))
        return packWithVectors (data, size, dest, dest + room);
    if (method == Method::bitDeposit && isAvailable (method))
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
