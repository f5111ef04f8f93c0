/*
 * Compares the preset, bank and record images in Factory_Presets, byte range by byte range, with
 * records that factoryRecord() gives by name. Preset and bank start with the same 28-byte head,
 * checked by expectFileHead(), then hold a name area, a chunk length and the chunk. The chunk ends
 * in 300-byte records: one from byte 89 in a preset, 64 from byte 185 in the bank.
 */
#include "ArrangementTables.h"
#include "Factory_Presets.h"
#include "TestSupport.h"

using testsupport::bigEndian32;
using testsupport::factoryRecord;
using testsupport::textAt;

namespace
{
    juce::MemoryBlock block (const char* data, int size) { return { data, (size_t) size }; }

    // Reads without a bounds check, so the range must lie inside the block. The last bank record,
    // at 185 + 300 * 63 = 19085, ends exactly at the bank's 19385 bytes.
    juce::MemoryBlock slice (const juce::MemoryBlock& data, int offset, int length)
    {
        return { static_cast<const char*> (data.getData()) + offset, (size_t) length };
    }

    /** The fields every stored file starts with: magic, byte count, kind, version, plug-in id and
        version, and the count at byte 24. */
    void expectFileHead (const juce::MemoryBlock& file, const char* kind, juce::uint32 restOfFile, juce::uint32 count)
    {
        EXPECT_EQ (textAt (file, 0, 4), "CcnK");
        // Counts what follows this field: 389 - 8 = 381 for a preset, 19385 - 8 = 19377 for the
        // bank.
        EXPECT_EQ (bigEndian32 (file, 4), restOfFile);
        EXPECT_EQ (textAt (file, 8, 4), kind);
        EXPECT_EQ (bigEndian32 (file, 12), 1u);
        EXPECT_EQ (textAt (file, 16, 4), "Qmvd");
        EXPECT_EQ (bigEndian32 (file, 20), 105u);
        EXPECT_EQ (bigEndian32 (file, 24), count);
    }

    /** The fixed fields of a stored preset file: a 389-byte program file with an opaque chunk. */
    void expectPresetHead (const juce::MemoryBlock& preset, const juce::String& nameField)
    {
        ASSERT_EQ (preset.getSize(), 389u);
        expectFileHead (preset, "FPCh", 381u, 2314u);
        EXPECT_EQ (textAt (preset, 28, 28), nameField);
        // Length of the chunk that starts at byte 60: 389 - 60 = 329.
        EXPECT_EQ (bigEndian32 (preset, 56), 329u);
        EXPECT_EQ (textAt (preset, 79, 10), "Version100");
        // The sibling layout's tag is not this program's tag.
        EXPECT_NE (textAt (preset, 60, 20), "ZQ8TonalDockSettings");
    }

    juce::String nul (int count) { return juce::String::repeatedString (juce::String::charToString (0), count); }
}

TEST (Factory_Presets, FactoryPresetsHoldTheirRecordAtByte89)
{
    struct Case { juce::String name; juce::MemoryBlock preset; };
    const std::vector<Case> cases {
        { "EDM", block (Factory_Presets::adm_lmz_fxp, Factory_Presets::adm_lmz_fxpSize) },
        { "Hip Hop", block (Factory_Presets::hipHop_lmz_fxp, Factory_Presets::hipHop_lmz_fxpSize) },
        { "Rock", block (Factory_Presets::rock_lmz_fxp, Factory_Presets::rock_lmz_fxpSize) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Here the name is padded with blanks to 23 characters; the template below has 24 blanks.
        expectPresetHead (c.preset, c.name.paddedRight (' ', 23) + nul (5));
        // Hex text makes a mismatch readable in the test report.
        EXPECT_EQ (testsupport::hex (slice (c.preset, 89, 300)), testsupport::hex (factoryRecord (c.name)));
    }
}

TEST (Factory_Presets, PresetTemplateHasABlankNameAndTheEdmRecord)
{
    const auto preset = block (Factory_Presets::FX_Preset_template_lmz, Factory_Presets::FX_Preset_template_lmzSize);
    expectPresetHead (preset, juce::String::repeatedString (" ", 24) + nul (4));
    EXPECT_EQ (slice (preset, 89, 300), factoryRecord ("EDM"));
}

TEST (Factory_Presets, BlankRecordIsTwentyFourDashesAndProgramOne)
{
    const auto record = block (Factory_Presets::oneProgram_dat, Factory_Presets::oneProgram_datSize);
    EXPECT_EQ (testsupport::hex (record), testsupport::hex (factoryRecord ("blank")));
}

TEST (Factory_Presets, BankTemplateHoldsSixtyFourRecordsFromByte185)
{
    const auto bank = block (Factory_Presets::fxbank_lmz_fxb, Factory_Presets::fxbank_lmz_fxbSize);
    ASSERT_EQ (bank.getSize(), 19385u);
    expectFileHead (bank, "FBCh", 19377u, 64u);
    EXPECT_EQ (textAt (bank, 28, 128), nul (128));
    // Again the length of everything after the field: 19385 - 160 = 19225.
    EXPECT_EQ (bigEndian32 (bank, 156), 19225u);
    EXPECT_EQ (textAt (bank, 175, 10), "Version100");
    EXPECT_NE (textAt (bank, 160, 16), "ZQ8TonalDockBank");

    EXPECT_EQ (slice (bank, 185, 300), factoryRecord ("EDM"));
    EXPECT_EQ (slice (bank, 485, 300), factoryRecord ("Hip Hop"));
    EXPECT_EQ (slice (bank, 785, 300), factoryRecord ("Rock"));
    EXPECT_EQ (textAt (bank, 1085, 24), juce::String ("Omni").paddedRight (' ', 24));
    // Slots 0 to 3 are checked above, slot 3 by its name field alone; the blank ones start at 185
    // + 300 * 4 = 1385.
    for (int slot = 4; slot < 64; ++slot)
        EXPECT_EQ (slice (bank, 185 + 300 * slot, 300), factoryRecord ("blank")) << slot;
}
