// The VST preset and bank file forms of arrangements: files written from a record or a bank chunk,
// the chunk readers on hand-built files, and the stored templates.
#include "PluginPresetFiles.h"
#include "PresetContainer.h"
#include "TestSupport.h"

namespace
{
    juce::MemoryBlock text (const juce::String& s)
    {
        // The byte count leaves out the terminating zero, which would otherwise shift each field
        // joined after the text.
        return {s.toRawUTF8(), (size_t)s.getNumBytesAsUTF8()};
    }

    juce::MemoryBlock bigEndian (juce::uint32 value)
    {
        // Most significant byte first: 382 gives 0, 0, 1, 126.
        return testsupport::bytes (
            {(int)(value >> 24) & 0xff, (int)(value >> 16) & 0xff, (int)(value >> 8) & 0xff, (int)value & 0xff});
    }

    juce::MemoryBlock part (const juce::MemoryBlock& block, int offset, int length)
    {
        // Copies the bytes out. The caller must keep offset + length within the block.
        return {static_cast<const char*> (block.getData()) + offset, (size_t)length};
    }

    /** 300 bytes that differ at every offset. */
    juce::MemoryBlock patternRecord (int seed)
    {
        juce::MemoryBlock record ((size_t)300);
        // Since 13 is odd, the values repeat only after 256 bytes, so a record read a few bytes
        // off does not match. The seed shifts the whole pattern: seed 1 starts at 30, seed 2 at
        // 59.
        for (int i = 0; i < 300; ++i)
            record[(size_t)i] = (char)((i * 13 + seed * 29 + 1) & 0xFF);
        return record;
    }

    // This tag is 30 bytes long and the bank's is 26. The offsets 30 and 26 in the tests below
    // skip exactly these.
    const juce::MemoryBlock presetChunkHead = text ("ZQ8TonalDockSettingsVersion100");
    const juce::MemoryBlock bankChunkHead = text ("ZQ8TonalDockBankVersion100");

    /** A preset file as another program would write it, field by field: the 60-byte head of the
        container, then the chunk of the record. */
    juce::MemoryBlock presetFixture (const juce::MemoryBlock& record)
    {
        // The first number is the file size less its first 8 bytes, 390 - 8 = 382, and the last is
        // the chunk size, 30 + 300 = 330.
        return testsupport::join ({text ("CcnK"), bigEndian (382), text ("FPCh"), bigEndian (1), text ("Qmvd"), bigEndian (105),
                                   bigEndian (1), juce::MemoryBlock (28, true), bigEndian (330), presetChunkHead, record});
    }

    juce::MemoryBlock bankChunkOf (int seed)
    {
        juce::MemoryBlock records;
        // Each record gets its own seed, so records in the wrong order would show. The chunk comes
        // to 26 + 64 x 300 = 19226 bytes.
        for (int i = 0; i < 64; ++i)
        {
            const auto record = patternRecord (seed + i);
            records.append (record.getData(), record.getSize());
        }
        return testsupport::join ({bankChunkHead, records});
    }

    /** size bytes of filler (0x11) with the content written at an offset, cut at the end. */
    juce::MemoryBlock fileOf (int size, int at, const juce::MemoryBlock& content)
    {
        juce::MemoryBlock bytes ((size_t)size);
        bytes.fillWith (0x11);
        // The limit keeps the copy inside the file: a 330-byte chunk at 0 in a file of 329 bytes
        // loses its last byte, which is how the cut cases are made.
        bytes.copyFrom (content.getData(), at, (size_t)juce::jlimit (0, (int)content.getSize(), size - at));
        return bytes;
    }
} // namespace

TEST (PluginPresetFiles, APresetFixtureGivesItsRecordAndTheWrittenFileCarriesItTheSameWay)
{
    const auto record = patternRecord (1);
    const auto fixture = presetFixture (record);
    ASSERT_EQ (fixture.getSize(), 390u);
    EXPECT_EQ (PluginPresetFiles::get_FXPreset_formFile (fixture), record);

    const auto written = PluginPresetFiles::presetFileOf (record);
    ASSERT_EQ (written.getSize(), 390u);
    const auto container = testsupport::readPresetContainer (written);
    ASSERT_TRUE (container.has_value());
    EXPECT_EQ (container->headText(), "CcnK 382 FPCh 1 Qmvd 105 2314 330");
    // Only the chunk is compared, because the heads differ: the written file has 2314 where the
    // fixture has 1.
    EXPECT_EQ (part (written, 60, 330), part (fixture, 60, 330)) << "the same chunk as the fixture's";
    EXPECT_EQ (PluginPresetFiles::get_FXPreset_formFile (written), record);
}

TEST (PluginPresetFiles, ABankChunkMakesTheBankFileAndIsReadBackWholeOrAsItsRecords)
{
    const auto chunk = bankChunkOf (5);
    ASSERT_EQ (chunk.getSize(), 19226u);

    const auto written = PluginPresetFiles::bankFileOf (chunk);
    // The bank head takes 160 bytes: 160 + 19226 = 19386, and the size field holds 8 less, 19378.
    ASSERT_EQ (written.getSize(), 19386u);
    const auto container = testsupport::readPresetContainer (written);
    ASSERT_TRUE (container.has_value());
    EXPECT_EQ (container->headText(), "CcnK 19378 FBCh 1 Qmvd 105 64 19226");
    EXPECT_EQ (container->chunk, chunk);

    EXPECT_EQ (PluginPresetFiles::get_FXbank_formFile (written, 0), chunk);
    // The second argument is how many bytes to skip from the start of the chunk. Passing 26 drops
    // the tag and leaves the 19200 bytes of the records.
    EXPECT_EQ (PluginPresetFiles::get_FXbank_formFile (written, 26), part (chunk, 26, 19200));
}

TEST (PluginPresetFiles, TheReadersTakeOnlyAChunkThatStartsEarlyAndLiesWhole)
{
    const auto record = patternRecord (2);
    const auto presetChunk = testsupport::join ({presetChunkHead, record});
    const auto bankChunk = bankChunkOf (9);

    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
        bool bank;
        int chunkAt; // -1: nothing taken
    };

    // A preset tag must start before offset 300 and a bank tag before 200. The files around these
    // limits end exactly where their chunk ends, so the start alone decides, and the cut files
    // start at 0, so the missing byte alone decides.
    const Case cases[] = {
        {"preset: a bare chunk", presetChunk, false, 0},
        {"preset: the tag at 299", fileOf (299 + 330, 299, presetChunk), false, 299},
        {"preset: the tag at 300", fileOf (300 + 330, 300, presetChunk), false, -1},
        {"preset: the record cut by one byte", fileOf (329, 0, presetChunk), false, -1},
        {"preset: a bank chunk", bankChunk, false, -1},
        {"preset: nothing", {}, false, -1},
        {"bank: a bare chunk", bankChunk, true, 0},
        {"bank: the tag at 199", fileOf (199 + 19226, 199, bankChunk), true, 199},
        {"bank: the tag at 200", fileOf (200 + 19226, 200, bankChunk), true, -1},
        {"bank: the chunk cut by one byte", fileOf (19225, 0, bankChunk), true, -1},
        {"bank: a preset chunk", presetChunk, true, -1},
        {"bank: nothing", {}, true, -1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto taken =
            c.bank ? PluginPresetFiles::get_FXbank_formFile (c.bytes, 0) : PluginPresetFiles::get_FXPreset_formFile (c.bytes);
        // The two readers return different things: the bank reader, asked to skip 0, gives the
        // chunk with its tag, while the preset reader gives only the 300 bytes after its 30-byte
        // tag.
        const auto expected = c.chunkAt < 0 ? juce::MemoryBlock()
                              : c.bank      ? part (c.bytes, c.chunkAt, 19226)
                                            : part (c.bytes, c.chunkAt + 30, 300);
        EXPECT_EQ (testsupport::toVector (taken), testsupport::toVector (expected)); // empty blocks do not compare
    }
}

TEST (PluginPresetFiles, TheStoredTemplatesTakeARecordAtTheirFirstRecord)
{
    const auto record = patternRecord (3);
    const auto preset = PluginPresetFiles::Make_FXPreset_File (record);
    const auto bankFile = PluginPresetFiles::Make_FXBank_File (record);

    ASSERT_EQ (preset.getSize(), 389u);
    ASSERT_EQ (bankFile.getSize(), 19385u);
    // The record fills the preset template to its end, 89 + 300 = 389. In the bank template it is
    // the first of 64: 185 + 19200 = 19385.
    EXPECT_EQ (part (preset, 89, 300), record);
    EXPECT_EQ (part (bankFile, 185, 300), record);
    // Outside the record they are the stored templates.
    EXPECT_EQ (part (preset, 0, 89), part (PluginPresetFiles::FXPreset_template(), 0, 89));
    // Starts at 485 = 185 + 300, just past the replaced record. The bank file's bytes before 185
    // are not compared here.
    EXPECT_EQ (part (bankFile, 485, 19385 - 485), part (PluginPresetFiles::FXBank_template(), 485, 19385 - 485));
}
