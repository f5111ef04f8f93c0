/*
 * Checks the model's defaults, its byte copies, its text lookups and its loading of user bank
 * files. Most tests compare a bare VQ5Class with a table of cases, and a failure message names the
 * case. Only the bank file test writes to disk, under the fixture's home folder.
 */
#include "TestSupport.h"
#include "VQ5Class.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    class VQ5Files : public testsupport::TempHomeTest
    {
    };
}

TEST (VQ5ClassModel, SixteenDistinctProgramBuffersAndChannelNumbers)
{
    VQ5Class model;
    ASSERT_EQ (model.ProgramEdit.size(), 16);
    // Comparing the first and last pointers catches one buffer being entered sixteen times.
    EXPECT_NE (model.ProgramEdit[0], model.ProgramEdit[15]);
    EXPECT_EQ (model.ChannelNumbers, juce::Array<int> ({ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
    EXPECT_NE (model.Master, nullptr);
    EXPECT_FALSE (model.isVisible());
}

TEST (VQ5ClassModel, GetArrayCopiesTheSectionInsideTheSource)
{
    VQ5Class model;
    auto source = bytes ({ 1, 2, 3, 4, 5 });
    juce::MemoryBlock destination = bytes ({ 9, 9 });

    struct Case { int start, count; std::vector<int> expected; };
    // The result is the overlap of the requested range with the source: start -2 with count 3
    // covers -2, -1 and 0, so only the byte at 0 is copied. In the last case start plus count
    // exceeds a 32-bit int.
    const std::vector<Case> cases {
        { 1, 3, { 2, 3, 4 } }, { 0, 5, { 1, 2, 3, 4, 5 } }, { 3, 10, { 4, 5 } }, { 5, 1, {} }, { 2, 0, {} }, { -2, 3, { 1 } },
        { 0x7FFFFFF0, 0x7FFFFFF0, {} },
    };

    for (const auto& c : cases)
    {
        // One destination serves all the cases, so each call has to replace the old contents and
        // size, also when nothing is copied.
        model.GetArray (source, destination, c.start, c.count);
        EXPECT_EQ (toVector (destination), c.expected) << c.start << " " << c.count;
    }
}

TEST (VQ5ClassModel, ModulationSourceNames)
{
    struct Case { int id; const char* text; };
    for (const auto& c : std::vector<Case> { { 9, "Alt Control" }, { 139, "Envelope Cntr Impact" }, { 282, "Layer FX send" },
                                             { 709, "DSP Source 2 Block 4" }, { 0, "" }, { 10, "" }, { 1000, "" } })
        EXPECT_EQ (VQ5Class::GetModDescriprion (c.id), c.text) << c.id;
}

TEST (VQ5ClassModel, ObjectTextsWithoutObjects)
{
    VQ5Class model;
    // Without objects, display id 2300 still gives the number and a space, while 2301 gives an
    // empty text.
    struct Case { int displayId, objectId; const char* text; };
    for (const auto& c : std::vector<Case> { { 2100, 0, "NONE" }, { 2900, -1, "NONE" }, { 2900, 1, "Edited Arp" },
                                             { 2050, 7, "7 " }, { 3000, 12, "12 " }, { 2300, 5, "5 " }, { 2301, 5, "" } })
        EXPECT_EQ (model.Get_ObjName (c.displayId, c.objectId), c.text) << c.displayId << " " << c.objectId;
}

TEST_F (VQ5Files, UserBankFilesAreReadWholeFromTheApplicationFolder)
{
    VQ5Class model;
    // No bank file has been written yet, and that has to give an empty block.
    EXPECT_TRUE (model.Load_DataFileProgram().isEmpty());

    struct Case { int type; const char* name; std::function<juce::MemoryBlock()> load; };
    const std::vector<Case> cases {
        { OBJ_PROGRAM, "ZQ8_ProgramData.dat", [&] { return model.Load_DataFileProgram(); } },
        { OBJ_SETUP, "ZQ8_SetupData.dat", [&] { return model.Load_DataFileSetup(); } },
        { OBJ_FXCHAIN, "ZQ8_FX_Chain_Data.dat", [&] { return model.Load_DataFileFXChain(); } },
        { OBJ_KEYMAP, "ZQ8_KeyMap_Data.dat", [&] { return model.Load_DataFileKeyMap(); } },
        { OBJ_INTONATION, "ZQ8_Pat_Int_Data.dat", [&] { return model.Load_DataFilePatInt(); } },
        { OBJ_SHIFTPATTERN, "ZQ8_Pat_Shift_Data.dat", [&] { return model.Load_DataFilePatShift(); } },
        { OBJ_VELPATTERN, "ZQ8_Pat_Vel_Data.dat", [&] { return model.Load_DataFilePatVel(); } },
        { OBJ_SONG, "ZQ8_Song_Data.dat", [&] { return model.Load_DataFileSong(); } },
        { OBJ_ALG, "ZQ8_Alg_Data.dat", [&] { return model.Load_DataFileAlg(); } },
        { OBJ_ARP, "ZQ8_Arp_Data.dat", [&] { return model.Load_DataFileArpPreset(); } },
    };

    const auto folder = home.getChildFile ("Library").getChildFile ("ZQ8");
    ASSERT_TRUE (folder.createDirectory());
    for (const auto& c : cases)
    {
        EXPECT_EQ (VQ5Class::userBankFile (c.type), folder.getChildFile (c.name)) << c.name;
        // Each file holds its own name as text, so a loader that opened the wrong file would
        // return the wrong name.
        ASSERT_TRUE (folder.getChildFile (c.name).replaceWithText (c.name));
        EXPECT_EQ (c.load().toString(), c.name);
    }

    // A type without a user bank file gives an empty File.
    EXPECT_EQ (VQ5Class::userBankFile (OBJ_SAMPLE), juce::File());
}
