/*
 * Checks that the setters of DrumKitArrangement change exact bytes of the caller's memory block
 * and that the getters read them back. Each test looks into the block directly after a group of
 * writes, which pins both the layout and the fact that the arrangement works on that block in
 * place. complete() has to come first, because the block starts empty and writes outside it are
 * dropped.
 */
#include "DrumKitArrangement.h"

#include <gtest/gtest.h>

namespace
{
    // The cast to uint8 keeps bytes from 128 up positive where char is signed, so 0xFF compares as
    // 255 and not -1. The range must lie inside the block, as nothing here checks it.
    std::vector<int> bytesAt (const juce::MemoryBlock& block, int position, int count)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back ((juce::uint8)block[(size_t)(position + i)]);
        return out;
    }
} // namespace

TEST (DrumKitArrangement, FieldsLandOnTheirBytes)
{
    juce::MemoryBlock block;
    DrumKitArrangement kits (block);
    kits.complete();
    ASSERT_EQ (block.getSize(), 32000u) << "an empty block gets the default arrangement";

    // Kit 1, pad 2: the record starts at 2000 + 32 + 2 x 100 = 2232.
    kits.set_PAD_left (1, 2, 0x1234);
    kits.set_PAD_top (1, 2, 300);
    kits.set_PAD_height (1, 2, 0x0102);
    kits.set_PAD_width (1, 2, 0xFFFF);
    kits.set_PAD_NoteNo (1, 2, 61);
    kits.set_PAD_Velocity (1, 2, 90);
    kits.set_PAD_VelHi (1, 2, 120);
    kits.set_PAD_VelLo (1, 2, 5);
    kits.set_PAD_velStatic (1, 2, 1);
    kits.set_PAD_Program (1, 2, 0x0A0B);
    EXPECT_EQ (bytesAt (block, 2232 + 40, 5), (std::vector<int>{61, 90, 120, 5, 1}));
    EXPECT_EQ (bytesAt (block, 2232 + 50, 8), (std::vector<int>{0x12, 0x34, 0x01, 0x2C, 0x01, 0x02, 0xFF, 0xFF}));
    EXPECT_EQ (bytesAt (block, 2232 + 60, 2), (std::vector<int>{0x0A, 0x0B}));
    // The channel is the high byte of the program word, so 0x0A0B gives 0x0A.
    EXPECT_EQ (kits.get_PAD_Channel (1, 2), 0x0A);
    EXPECT_EQ (kits.get_PAD_width (1, 2), 0xFFFF);

    kits.set_PAD_Name (1, 2, "Snare");
    // Without the cut at 32, the last 8 characters would land on 2032, where pad 0 starts.
    kits.set_DK_Name (1, juce::String::repeatedString ("K", 40));
    EXPECT_EQ (bytesAt (block, 2232, 6), (std::vector<int>{'S', 'n', 'a', 'r', 'e', 0}));
    EXPECT_EQ (kits.get_DK_Name (1), juce::String::repeatedString ("K", 32)) << "a name keeps 32 bytes";
    EXPECT_EQ ((int)(juce::uint8)block[2000 + 32], 0) << "pad 0's record is untouched";

    // Outside the block or for negative places: reads give 0 and writes change nothing.
    const auto before = block;
    // Kit 16 would start at 16 x 2000 = 32000, exactly the block's size, so 15 is the last kit.
    kits.set_PAD_NoteNo (16, 0, 9);
    kits.set_PAD_NoteNo (-1, 0, 9);
    kits.set_PAD_Name (0, -1, "x");
    EXPECT_EQ (block, before);
    EXPECT_EQ (kits.get_PAD_NoteNo (16, 0), 0);
    EXPECT_EQ (kits.get_PAD_Name (-1, 0), "");
}

TEST (DrumKitArrangement, NamesAreWrittenAndReadByTheirCharacters)
{
    juce::MemoryBlock block;
    DrumKitArrangement kits (block);
    kits.complete();

    // Each character writes its low byte, the rest of the 32 bytes are zeros.
    struct Written
    {
        juce::String name;
        std::vector<int> bytes;
    };
    // U+20AC keeps only 0xAC. Its literal is split before b because the hex escape would otherwise
    // take b as a further digit.
    const std::vector<Written> written{
        { juce::String::fromUTF8 ("\xC3\x84\xE2\x82\xAC" "b"), { 0xC4, 0xAC, 'b', 0 } },
        { "", { 0, 0, 0, 0 } },
        { juce::String::repeatedString (juce::String::fromUTF8 ("\xC3\xA9"), 40), std::vector<int> (4, 0xE9) },
    };
    for (const auto& w : written)
    {
        kits.set_PAD_Name (0, 3, w.name);
        EXPECT_EQ (bytesAt (block, 32 + 300, 4), w.bytes) << w.name;
        EXPECT_EQ (bytesAt (block, 32 + 300 + 28, 4), std::vector<int> (4, w.name.length() >= 32 ? w.bytes[0] : 0)) << w.name;
    }

    // Reading keeps the bytes 1-127 in their order and passes over 0 and 128-255.
    const int raw[] = { 0x41, 0x00, 0x80, 0x42, 0xFF, 0x7F, 0x20 };
    for (int i = 0; i < 32; ++i)
        block[(size_t)(2000 + i)] = (char)(i < 7 ? raw[i] : 0);
    EXPECT_EQ (kits.get_DK_Name (1), juce::String ("AB\x7F "));
}
