/*
 * Checks the codec that spreads 8-bit data over 7-bit values for MIDI system exclusive messages,
 * and the decoder that reads such data from inside a message. Fixed vectors pin down the bit
 * order, the sizes and the optional F7 at the end. Two slow reference functions then move one bit
 * at a time and serve as the measure for each packing method the processor offers, on short
 * lengths as well as large blocks. Random data comes from fixed seeds, so a failure can be
 * repeated.
 */
#include "nrvclass.h"
#include "SYXcoder.h"
#include "TestSupport.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    // The same count and seed give the same bytes each time, so a length in a failure message is
    // enough to rebuild the data.
    juce::MemoryBlock sequence (int count, int seed)
    {
        juce::MemoryBlock block ((size_t) count);
        juce::Random random (seed);
        for (int i = 0; i < count; ++i)
            block[(size_t) i] = (char) random.nextInt (256);
        return block;
    }
}

TEST (nrvclass, PackVectors)
{
    struct Case { std::vector<int> in; bool endByte; std::vector<int> out; };
    // Bits are taken lowest first. 0x80 has only bit 7 set, which becomes bit 0 of the second
    // septet: 0x00, 0x01. Three bytes of 0xFF are 24 bits, so three septets are full and the last
    // holds the 3 bits left, 0x07.
    const std::vector<Case> cases {
        { { 0, 1, 2, 3, 4, 5, 6 }, false, { 0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03 } },
        { { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, false, { 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F } },
        { { 0xFF, 0xFF, 0xFF }, false, { 0x7F, 0x7F, 0x7F, 0x07 } },
        { { 0x80 }, false, { 0x00, 0x01 } },
        { { 0x80 }, true, { 0x00, 0x01, 0xF7 } },
        { {}, true, { 0xF7 } },
        { {}, false, {} },
    };

    nrvclass codec;
    for (const auto& c : cases)
    {
        juce::MemoryBlock in;
        for (auto v : c.in) { const auto b = (juce::uint8) v; in.append (&b, 1); }
        EXPECT_EQ (toVector (codec.DATA_PACK (in, c.endByte)), c.out) << testsupport::hex (in);
    }
}

TEST (nrvclass, PackedSizesCountWholeGroupsAndTails)
{
    nrvclass codec;
    // The size is the number of bits divided by 7 and rounded up: 8 bytes are 64 bits, nine
    // septets hold 63, so a tenth is needed.
    const std::vector<std::pair<int, int>> sizes { { 1, 2 }, { 6, 7 }, { 7, 8 }, { 8, 10 }, { 14, 16 }, { 15, 18 }, { 20, 23 } };
    for (auto [bytesIn, septets] : sizes)
        EXPECT_EQ ((int) codec.DATA_PACK (sequence (bytesIn, bytesIn), false).getSize(), septets) << bytesIn;
}

TEST (nrvclass, UnpackVectors)
{
    struct Case { std::vector<int> in; std::vector<int> out; };
    // A single septet has 7 bits, too few for a byte, so 0x05 alone gives nothing. A closing F7 is
    // an end mark and adds no data.
    const std::vector<Case> cases {
        { { 0x00, 0x01 }, { 0x80 } },
        { { 0x00, 0x01, 0xF7 }, { 0x80 } },
        { { 0x7F, 0x7F, 0x7F, 0x07 }, { 0xFF, 0xFF, 0xFF } },
        { { 0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03 }, { 0, 1, 2, 3, 4, 5, 6 } },
        { { 0x05 }, {} },
        { { 0xF7 }, {} },
        { {}, {} },
        // Bytes at or above 0x80 cannot be septets: only their low 7 bits count.
        { { 0x80, 0x81 }, { 0x80 } },
        { { 0xFF, 0xFF, 0xFF, 0x87 }, { 0xFF, 0xFF, 0xFF } },
    };

    nrvclass codec;
    for (const auto& c : cases)
    {
        juce::MemoryBlock in;
        for (auto v : c.in) { const auto b = (juce::uint8) v; in.append (&b, 1); }
        EXPECT_EQ (toVector (codec.DATA_UN_PACK (in)), c.out) << testsupport::hex (in);
    }
}

TEST (nrvclass, RoundTripsEveryLengthWithAndWithoutEndByte)
{
    nrvclass codec;
    // Lengths 0 to 30 meet each remainder modulo 7 several times, including empty input and whole
    // groups.
    for (int length = 0; length <= 30; ++length)
    {
        const auto data = sequence (length, 100 + length);
        for (bool endByte : { false, true })
        {
            auto packed = codec.DATA_PACK (data, endByte);
            // Leaves out the closing F7. As each septet is below 0x80, the unpacker cannot mistake
            // data for that end mark.
            for (size_t i = 0; i + (endByte ? 1 : 0) < packed.getSize(); ++i)
                ASSERT_LT ((juce::uint8) packed[i], 0x80) << length;
            EXPECT_EQ (toVector (codec.DATA_UN_PACK (packed)), toVector (data)) << length << (endByte ? " with F7" : "");
        }
    }
}

TEST (nrvclass, LeftOverSeptetsGiveOneByteLessThanTheirCount)
{
    nrvclass codec;
    // 14 bytes are 112 bits, exactly 16 septets, so the cuts below fall inside the second group of
    // eight.
    auto septets = codec.DATA_PACK (sequence (14, 3), false); // 16 septets
    auto nine = juce::MemoryBlock (septets.getData(), 9);
    auto ten = juce::MemoryBlock (septets.getData(), 10);
    // Nine septets carry 63 bits, which is 7 bytes with 7 bits dropped; ten carry 70, which is 8
    // bytes with 6 dropped.
    EXPECT_EQ (codec.DATA_UN_PACK (nine).getSize(), 7u);
    EXPECT_EQ (codec.DATA_UN_PACK (ten).getSize(), 8u);
}

TEST (nrvclass, TrimmingTheHead)
{
    nrvclass codec;
    auto block = bytes ({ 0xF0, 0x07, 0x44, 0x10, 0x20 });
    EXPECT_EQ (toVector (codec.memTrimLeft (3, block)), (std::vector<int> { 0x10, 0x20 }));
    // Trimming exactly the whole block, or more than it holds, gives an empty block. The source is
    // left unchanged, as the later calls still find all five bytes.
    EXPECT_EQ (codec.memTrimLeft (5, block).getSize(), 0u);
    EXPECT_EQ (codec.memTrimLeft (9, block).getSize(), 0u);

    const auto array = codec.memToUint8 (3, block);
    ASSERT_EQ (array.size(), 2);
    EXPECT_EQ (array[0], 0x10);
    EXPECT_EQ (array[1], 0x20);
    EXPECT_TRUE (codec.memToUint8 (5, block).isEmpty());
    // A negative count trims nothing and returns the whole block.
    EXPECT_TRUE (codec.memToUint8 (-3, block).size() == 5);
}

namespace
{
    /** The layout written out a bit at a time: bit j of the data is bit j mod 7 of septet j / 7. */
    std::vector<int> referencePack (const juce::MemoryBlock& data)
    {
        const auto bits = data.getSize() * 8;
        // Adding 6 before dividing rounds up, so a partly filled last septet is counted: 8 bits
        // need (8 + 6) / 7 = 2.
        std::vector<int> septets ((bits + 6) / 7, 0);
        for (size_t j = 0; j < bits; ++j)
            if (((juce::uint8) data[j / 8] >> (j % 8)) & 1)
                septets[j / 7] |= 1 << (j % 7);
        return septets;
    }

    /** Septets (their low 7 bits) back to bytes, a bit at a time; a partial last byte is dropped. */
    std::vector<int> referenceUnpack (const juce::MemoryBlock& septets)
    {
        const auto bits = septets.getSize() * 7;
        // Here the division rounds down, because left-over bits that do not fill a byte are
        // padding from packing.
        std::vector<int> data (bits / 8, 0);
        for (size_t j = 0; j < data.size() * 8; ++j)
            if (((juce::uint8) septets[j / 7] >> (j % 7)) & 1)
                data[j / 8] |= 1 << (j % 8);
        return data;
    }

    // Methods the processor lacks are left out, so one run proves only those available on the
    // machine it runs on.
    std::vector<nrvclass::Method> methodsOfThisProcessor()
    {
        std::vector<nrvclass::Method> methods;
        for (const auto method : { nrvclass::Method::portable, nrvclass::Method::bitDeposit, nrvclass::Method::vectorShuffle })
            if (nrvclass::isAvailable (method))
                methods.push_back (method);
        return methods;
    }

    // Calls the static function with a chosen method, past DATA_PACK, and so gets the septets
    // without an end byte.
    std::vector<int> packWith (nrvclass::Method method, const juce::MemoryBlock& data)
    {
        juce::MemoryBlock out;
        nrvclass::packInto (static_cast<const juce::uint8*> (data.getData()), data.getSize(), out, method);
        return toVector (out);
    }

    std::vector<int> unpackWith (nrvclass::Method method, const juce::MemoryBlock& septets)
    {
        juce::MemoryBlock out;
        nrvclass::unpackInto (static_cast<const juce::uint8*> (septets.getData()), septets.getSize(), out, method);
        return toVector (out);
    }
}

TEST (nrvclass, EveryMethodGivesTheReferenceBytesForEveryLengthUpTo1000)
{
    // Lengths 0-1000 cross every group edge; the data is random, so every bit position is exercised.
    for (const auto method : methodsOfThisProcessor())
        for (int size = 0; size <= 1000; ++size)
        {
            // The seed changes with the length, so neighbouring lengths do not share their leading
            // bytes.
            const auto data = sequence (size, size + 17);
            ASSERT_EQ (packWith (method, data), referencePack (data)) << "method " << (int) method << ", " << size << " bytes";

            // Septets as a damaged stream might bring them: high bits set, which are not data.
            const auto septets = sequence (size, size + 4242);
            ASSERT_EQ (unpackWith (method, septets), referenceUnpack (septets)) << "method " << (int) method << ", " << size << " septets";
        }
}

TEST (nrvclass, EveryMethodGivesTheReferenceBytesForLargeRandomBlocks)
{
    juce::Random random (99);
    for (int round = 0; round < 20; ++round)
    {
        // Sizes run from 1000 to 70999, beyond the lengths that the test above covers one by one.
        const auto size = 1000 + random.nextInt (70000);
        const auto data = sequence (size, round);
        const auto packed = nrvclass().DATA_PACK (data, true);
        // unpackInto is given septets only, so the end byte is cut off first; DATA_UN_PACK further
        // down gets the block with it.
        const juce::MemoryBlock septets (packed.getData(), packed.getSize() - 1); // without the F7

        for (const auto method : methodsOfThisProcessor())
        {
            EXPECT_EQ (packWith (method, data), referencePack (data)) << size;
            EXPECT_EQ (unpackWith (method, septets), toVector (data)) << size;
        }
        auto withEnd = packed;
        EXPECT_EQ (toVector (nrvclass().DATA_UN_PACK (withEnd)), toVector (data)) << size;
    }
}

TEST (SYXcoder, DecodesWholeGroupsFromAStartIndex)
{
    nrvclass codec;
    const auto data = sequence (14, 9);
    auto message = bytes ({ 0xF0, 0x07 });
    // 14 bytes pack into exactly 16 septets. The temporary block lives until append has copied
    // from it.
    message.append (codec.DATA_PACK (data, false).getData(), 16);

    SYXcoder decoder;
    // Index 2 skips the two leading bytes, which would otherwise be decoded as data and shift each
    // bit after them.
    EXPECT_EQ (toVector (decoder.Data_DeCodeMem (message, 2)), toVector (data));
    const auto array = decoder.Data_DeCode (message, 2);
    ASSERT_EQ (array.size(), 14);
    EXPECT_EQ (array[13], (juce::uint8) data[13]);
    // The message has 18 bytes, so a start at 40 lies past its end and must give an empty block,
    // not a read out of range.
    EXPECT_EQ (decoder.Data_DeCodeMem (message, 40).getSize(), 0u);
}
