// The VST preset and bank files of the slot list: bytes written, imports of hand-built files, round trips.
#include "ArrangementTables.h"
#include "FailingWrites.h"
#include "Factory_Presets.h"
#include "Plugin_File.h"
#include "PluginPresetFiles.h"
#include "PresetBankFixture.h"
#include "PresetContainer.h"

namespace
{
    using Outcome = Plugin_File::Outcome;

    // A chunk opens with its tag and then the version text: 20 + 10 = 30 bytes before a preset's
    // record, 16 + 10 = 26 before a bank's 64 records.
    const juce::String presetTag ("ZQ8TonalDockSettings"), bankTag ("ZQ8TonalDockBank"), version ("Version100");

    // The bytes of the text without a terminating zero, so that joined pieces follow each other
    // directly.
    juce::MemoryBlock text (const juce::String& s)
    {
        return {s.toRawUTF8(), (size_t)s.getNumBytesAsUTF8()};
    }

    /** A record no factory slot holds: a name, then bytes that differ at every offset. */
    juce::MemoryBlock patternRecord (const juce::String& name, int seed)
    {
        juce::MemoryBlock record ((size_t)300);
        // Each byte is 13 more than the one before, modulo 256, so a shift by one shows at once,
        // although the run repeats after 256 bytes. With seed 5, offset 24 holds 312 + 145 + 1 =
        // 458, which is 202. Seeds 0 to 63 all give different bytes at the same offset, so bank
        // slots can't be mistaken for each other.
        for (int i = 0; i < 300; ++i)
            record[(size_t)i] = (char)((i * 13 + seed * 29 + 1) & 0xFF);
        // Adding 24 blanks before cutting at 24 gives exactly 24 characters for a short or a long
        // name. The copy below counts bytes, so names should be plain ASCII.
        const auto padded = (name + juce::String::repeatedString (" ", 24)).substring (0, 24);
        record.copyFrom (padded.toRawUTF8(), 0, 24);
        return record;
    }

    /** size bytes of filler (0x11, which no tag holds) with the given bytes written at an offset,
        cut at the end. */
    juce::MemoryBlock fileOf (int size, int at, const juce::MemoryBlock& content)
    {
        juce::MemoryBlock bytes ((size_t)size);
        bytes.fillWith (0x11);
        // Limits the copy to what fits after the offset. A 330-byte chunk put at 0 in a 329-byte
        // file loses its last byte, and an offset past the end copies nothing.
        const auto room = juce::jlimit (0, (int)content.getSize(), size - at);
        bytes.copyFrom (content.getData(), at, (size_t)room);
        return bytes;
    }

    juce::MemoryBlock fromStored (const char* data, int size)
    {
        return {data, (size_t)size};
    }

    /** Exactly one slot list on the fixture's processor. */
    class PluginFileFiles : public testsupport::PresetBankFixture
    {
    protected:
        void SetUp() override
        {
            PresetBankFixture::SetUp();
            // The list takes the processor's raw pointer, so it is made after the fixture's set-up
            // and, in TearDown, released before the fixture's own.
            list = std::make_unique<Plugin_File> (processor.get());
        }

        void TearDown() override
        {
            list.reset();
            PresetBankFixture::TearDown();
        }

        // All 64 records in one block, without the tag that a bank chunk carries in front.
        juce::MemoryBlock records() { return bank().getRecords(); }

        std::unique_ptr<Plugin_File> list;
    };
} // namespace

TEST_F (PluginFileFiles, APresetFileHoldsTheSlotInTheProgramChunkLayout)
{
    const auto record = patternRecord ("Stage Left", 5);
    bank().Set_Program_MB (5, record);
    const auto file = home.getChildFile ("Stage Left.fxp");

    EXPECT_EQ (list->Save_PlugPreset_File (file, 5), Outcome::done);
    const auto bytes = testsupport::fileBytes (file);
    ASSERT_EQ (bytes.getSize(), 390u);
    const auto preset = testsupport::readPresetContainer (bytes);
    ASSERT_TRUE (preset.has_value()) << testsupport::hex (bytes);

    // 382 is the file size of 390 less the first 8 bytes, and 330 is the length of the chunk.
    EXPECT_EQ (preset->headText(), "CcnK 382 FPCh 1 Qmvd 105 2314 330");
    // The field is 28 bytes wide: 24 blanks and 4 zero bytes. The slot's name travels only inside
    // the record.
    EXPECT_EQ (preset->nameOrReserved,
               testsupport::join ({text (juce::String::repeatedString (" ", 24)), juce::MemoryBlock (4, true)}))
        << "the name field stays blank";
    EXPECT_EQ (preset->chunk, testsupport::join ({text (presetTag), text (version), record}));
}

TEST_F (PluginFileFiles, ABankFileHoldsTheBankStateInTheBankChunkLayout)
{
    // The last slot gets its own pattern, so a bank cut short or shifted would fail the
    // comparison.
    bank().Set_Program_MB (63, patternRecord ("Last", 63));
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    // Set first, so that the save has a mark to clear.
    list->changed = true;

    const auto file = home.getChildFile ("All.fxb");
    EXPECT_EQ (list->Save_FXBankFile (file, 0), Outcome::done);
    EXPECT_FALSE (list->changed) << "written: nothing unsaved";
    const auto bytes = testsupport::fileBytes (file);
    ASSERT_EQ (bytes.getSize(), 19386u);
    const auto bankFile = testsupport::readPresetContainer (bytes);
    ASSERT_TRUE (bankFile.has_value());

    EXPECT_EQ (bankFile->headText(), "CcnK 19378 FBCh 1 Qmvd 105 64 19226");
    EXPECT_EQ (bankFile->nameOrReserved, juce::MemoryBlock (128, true));
    // Checked twice on purpose: against what the processor reports as its state, and against tag,
    // version and records put together by hand, so that an error shared by saving and state code
    // still shows.
    EXPECT_EQ (bankFile->chunk, state);
    EXPECT_EQ (bankFile->chunk, testsupport::join ({text (bankTag), text (version), records()}));

    // The bare form writes the bank state alone; any other form writes nothing.
    const auto bare = home.getChildFile ("Bare.arrbank");
    // The second argument picks the form: 0 wraps the state in the 160-byte head, 25 writes the
    // 19226 bytes of state alone, and 3 creates no file.
    EXPECT_EQ (list->Save_FXBankFile (bare, 25), Outcome::done);
    EXPECT_EQ (testsupport::fileBytes (bare), state);
    const auto none = home.getChildFile ("None.fxb");
    list->Save_FXBankFile (none, 3);
    EXPECT_FALSE (none.exists());
}

TEST_F (PluginFileFiles, PresetImportsTakeTheRecordAfterTheTagOnlyWhereItLiesWhole)
{
    const auto record = patternRecord ("Imported", 9);
    const auto chunk = testsupport::join ({text (presetTag), text (version), record});
    // Has the length of the real tag, 1 + 18 + 1 = 20, and the same first and last letters, so an
    // import that compares only the ends would wrongly take it.
    const auto foreignRun = text ("Z" + juce::String::repeatedString ("q", 18) + "s");

    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
        bool taken;
    };

    // Two limits are tested on both sides. The tag may begin at offset 299 but not at 300, and all
    // 330 bytes must be there: 329 are refused. What comes before the tag isn't judged, since
    // plain filler there is accepted.
    const Case cases[] = {
        {"a program file of this layout", fileOf (390, 60, chunk), true},
        {"a bare program chunk", chunk, true},
        {"the tag at 299", fileOf (299 + 330, 299, chunk), true},
        {"the tag at 300", fileOf (300 + 330, 300, chunk), false},
        {"a 300-byte file with the tag at 0", fileOf (300, 0, chunk), false},
        {"a record cut by one byte", fileOf (329, 0, chunk), false},
        {"a foreign run from Z to s", fileOf (390, 60, testsupport::join ({foreignRun, text (version), record})), false},
        {"a stored factory preset (sibling layout)", fromStored (Factory_Presets::adm_lmz_fxp, Factory_Presets::adm_lmz_fxpSize),
         false},
        {"the preset template made into a file", PluginPresetFiles::Make_FXPreset_File (record), false},
        {"an empty file", {}, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Slot and mark are put back for each case, so a refused file must leave Rock in place and
        // the mark clear, and can't pass on the result of an earlier import.
        bank().Set_Program_MB (9, testsupport::factoryRecord ("Rock"));
        list->changed = false;
        const auto file = fileWith ("case.fxp", c.bytes);

        EXPECT_EQ (list->Load_PlugPreset_File (file, 9), c.taken ? Outcome::done : Outcome::refused);
        EXPECT_EQ (slot (9), c.taken ? record : testsupport::factoryRecord ("Rock"));
        EXPECT_EQ (list->changed, c.taken);
    }

    // A file that doesn't exist gives the same outcome as one with unusable content.
    EXPECT_EQ (list->Load_PlugPreset_File (home.getChildFile ("missing.fxp"), 9), Outcome::refused);
}

TEST_F (PluginFileFiles, BankImportsTakeTheChunkAfterTheTagOnlyWhereItLiesWhole)
{
    juce::MemoryBlock imported;
    // 64 records of 300 bytes with seeds 0 to 63, so each slot's content is unique and a swapped
    // order would be noticed.
    for (int i = 0; i < 64; ++i)
    {
        const auto record = patternRecord ("Bank slot " + juce::String (i + 1), i);
        imported.append (record.getData(), record.getSize());
    }
    const auto chunk = testsupport::join ({text (bankTag), text (version), imported});
    // Only the first four bytes resemble a real head; the rest is filler. The import still takes
    // the file, as it goes by the tag and not by the fields of the head.
    const auto head = fileOf (160, 0, text ("CcnK"));
    // 1 + 14 + 1 = 16 characters, as long as the bank tag and with its first and last letters.
    const auto foreignRun = text ("Z" + juce::String::repeatedString ("q", 14) + "k");

    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
        bool taken;
    };

    // The limit for the tag is lower than for presets: offset 199 is taken and 200 refused. A
    // chunk of 19225 bytes, one short of the full 19226, is refused as a whole, with no slots
    // filled from the part that is there.
    const Case cases[] = {
        {"a bank file with a 160-byte head", testsupport::join ({head, chunk}), true},
        {"a bare bank chunk", chunk, true},
        {"the tag at 199", fileOf (199 + 19226, 199, chunk), true},
        {"the tag at 200", fileOf (200 + 19226, 200, chunk), false},
        {"a chunk cut by one byte", fileOf (19225, 0, chunk), false},
        {"a foreign run from Z to k", testsupport::join ({head, foreignRun, text (version), imported}), false},
        {"the stored bank template (sibling layout)", PluginPresetFiles::FXBank_template(), false},
        {"an empty file", {}, false},
    };

    const auto before = records();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Puts the original bank back, because a taken case has replaced all slots. The joined
        // block is a temporary that lasts until the call returns, so its data pointer holds that
        // long.
        processor->setStateInformation (testsupport::join ({text (bankTag), text (version), before}).getData(), 19226);
        // The opposite of the preset test: a loaded bank clears the mark, while a loaded preset
        // sets it, since one slot then differs from the saved bank.
        list->changed = true;
        const auto file = fileWith ("case.fxb", c.bytes);

        EXPECT_EQ (list->Load_PlugBank_File (file, false), c.taken ? Outcome::done : Outcome::refused);
        EXPECT_EQ (records(), c.taken ? imported : before);
        EXPECT_EQ (list->changed, !c.taken) << "only a taken bank leaves nothing unsaved";
    }
}

TEST_F (PluginFileFiles, SlotsAndBanksComeBackByteIdentical)
{
    const auto record = patternRecord ("Round Trip", 5);
    bank().Set_Program_MB (5, record);
    const auto preset = home.getChildFile ("five.fxp");
    ASSERT_EQ (list->Save_PlugPreset_File (preset, 5), Outcome::done);
    // Loaded into another slot than it was saved from, so the match can't come from the old
    // content and the file can't be tied to slot 5.
    ASSERT_EQ (list->Load_PlugPreset_File (preset, 9), Outcome::done);
    EXPECT_EQ (slot (9), record) << "name and every carried byte";

    const auto before = records();
    const auto bankFile = home.getChildFile ("all.fxb");
    ASSERT_EQ (list->Save_FXBankFile (bankFile, 0), Outcome::done);
    // Overwrites every slot before loading, so that only the file can bring the earlier records
    // back.
    for (int i = 0; i < 64; ++i)
        bank().Set_Program_MB (i, testsupport::factoryRecord ("Hip Hop"));
    ASSERT_EQ (list->Load_PlugBank_File (bankFile, false), Outcome::done);
    EXPECT_EQ (records(), before);
}

TEST_F (PluginFileFiles, DialogsProposeTheirFilesAndACancelDoesNothing)
{
    struct Case
    {
        const char* what;
        // Kept as a function so that it runs inside the loop, after the requests were cleared, and
        // not while the table is built.
        std::function<Outcome()> operation;
        bool save;
        juce::String title, filter, proposed;
    };

    // A save proposes a name, the slot's own for a preset and "Untitled" for a bank; a load leaves
    // it empty and starts at the dialog folder itself.
    const Case cases[] = {
        {"save preset", [&] { return list->Save_PlugPreset_As (0); }, true, "Save VST Program", "*.fxp", "EDM"},
        {"load preset", [&] { return list->Load_PlugPreset_As (0); }, false, "Load VST Program", "*.fxp;", {}},
        {"save bank", [&] { return list->SaveAs_FXBankFile(); }, true, "Save Arrangement Bank", "*.fxb", "Untitled"},
        {"load bank", [&] { return list->Load_PlugBank_As (false); }, false, "Load Arrangement Bank", "*.fxb;", {}},
    };

    const auto before = records();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        requests.clear();
        EXPECT_EQ (c.operation(), Outcome::cancelled);
        ASSERT_EQ (requests.size(), 1u);
        EXPECT_EQ (requests[0].save, c.save);
        EXPECT_EQ (requests[0].title, c.title);
        EXPECT_EQ (requests[0].filter, c.filter);
        EXPECT_EQ (requests[0].start,
                   c.proposed.isEmpty() ? FileMan::DialogFolder() : FileMan::DialogFolder().getChildFile (c.proposed));
    }
    EXPECT_EQ (records(), before);
    // The pattern matches both .fxp and .fxb, so a file written in spite of the cancel would be
    // found in any subfolder.
    EXPECT_EQ (home.findChildFiles (juce::File::findFiles, true, "*.fx?").size(), 0);
}

TEST_F (PluginFileFiles, AFailedWriteIsReportedAndKeepsTheMarkAndTheOldFile)
{
    const auto folder = home.getChildFile ("locked");
    ASSERT_TRUE (folder.createDirectory());
    const auto bankFile = folder.getChildFile ("Mine.fxb");
    const auto presetFile = folder.getChildFile ("Mine.fxp");
    // Both files are first written normally, so the failing saves below would have to overwrite
    // existing content.
    ASSERT_EQ (list->Save_FXBankFile (bankFile, 0), Outcome::done);
    ASSERT_EQ (list->Save_PlugPreset_File (presetFile, 0), Outcome::done);
    const auto oldBank = testsupport::fileBytes (bankFile), oldPreset = testsupport::fileBytes (presetFile);

    // Slot 0 now differs from what the files hold; otherwise a write that did go through would
    // leave the same bytes and stay unnoticed.
    bank().Set_Program_MB (0, patternRecord ("Unsaved", 1));
    list->changed = true;
    // Both start as done, so the checks below also fail if the lambda is never run.
    auto bankOutcome = Outcome::done, presetOutcome = Outcome::done;
    testsupport::withWritesFailingIn (folder,
                                      [&]
                                      {
                                          bankOutcome = list->Save_FXBankFile (bankFile, 0);
                                          presetOutcome = list->Save_PlugPreset_File (presetFile, 0);
                                      });

    EXPECT_EQ (bankOutcome, Outcome::notWritten);
    EXPECT_EQ (presetOutcome, Outcome::notWritten);
    EXPECT_TRUE (list->changed) << "the slots are still unsaved";
    EXPECT_EQ (testsupport::fileBytes (bankFile), oldBank);
    EXPECT_EQ (testsupport::fileBytes (presetFile), oldPreset);
}
