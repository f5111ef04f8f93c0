/*
 * Tests how the engine loads user bank files at start, falls back on the built-in factory images
 * and writes banks at quit. A typical test prepares files in the user folder, builds an engine,
 * looks at its banks and reports, and lets it go out of scope before reading the disk, since the
 * quit writes happen then. A missing or empty file gives the factory bank; one that is too large
 * or not of its type is refused, reported and kept; a truncated one is used as far as it goes.
 */
#include "BankFileTags.h"
#include "Factory_Banks_ZQ8.h"
#include "FileMan.h"
#include "MidiCntrState.h"
#include "TestSupport.h"

#include <filesystem>
#include <map>

namespace
{
    class UserBankFiles : public testsupport::TempHomeTest
    {
    protected:
        static juce::MemoryBlock factoryImage (int type)
        {
            switch (type)
            {
                case OBJ_PROGRAM: return { Factory_Banks_ZQ8::zq8_program_data_dat, (size_t) Factory_Banks_ZQ8::zq8_program_data_datSize };
                case OBJ_SETUP: return { Factory_Banks_ZQ8::zq8_setup_data_dat, (size_t) Factory_Banks_ZQ8::zq8_setup_data_datSize };
                case OBJ_FXCHAIN: return { Factory_Banks_ZQ8::zq8_fx_chain_data_dat, (size_t) Factory_Banks_ZQ8::zq8_fx_chain_data_datSize };
                case OBJ_KEYMAP: return { Factory_Banks_ZQ8::zq8_keyMap_data_dat, (size_t) Factory_Banks_ZQ8::zq8_keyMap_data_datSize };
                case OBJ_INTONATION: return { Factory_Banks_ZQ8::zq8_pat_int_data_dat, (size_t) Factory_Banks_ZQ8::zq8_pat_int_data_datSize };
                case OBJ_SHIFTPATTERN: return { Factory_Banks_ZQ8::zq8_pat_shift_data_dat, (size_t) Factory_Banks_ZQ8::zq8_pat_shift_data_datSize };
                case OBJ_VELPATTERN: return { Factory_Banks_ZQ8::zq8_pat_vel_data_dat, (size_t) Factory_Banks_ZQ8::zq8_pat_vel_data_datSize };
                case OBJ_ARP: return { Factory_Banks_ZQ8::zq8_arp_data_dat, (size_t) Factory_Banks_ZQ8::zq8_arp_data_datSize };
                default: return {};
            }
        }

        static void writeUserFile (int type, const juce::MemoryBlock& bytes)
        {
            const auto file = VQ5Class::userBankFile (type);
            file.getParentDirectory().createDirectory();
            // appendData adds to the end of an existing file, so the old one goes first. Creating
            // the file as a step of its own lets an empty block leave a file of no bytes, which is
            // another case than no file.
            file.deleteFile();
            ASSERT_TRUE (file.create().wasOk());
            if (bytes.getSize() > 0)
                ASSERT_TRUE (file.appendData (bytes.getData(), bytes.getSize()));
        }

        static bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
        {
            // Sizes are compared first, so memcmp reads within both blocks, and two empty blocks
            // are equal without their pointers being handed to it.
            return a.getSize() == b.getSize() && (a.getSize() == 0 || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
        }
    };
}

TEST_F (UserBankFiles, WithoutUserFilesTheBanksHoldTheFactoryImages)
{
    MidiCntrState engine;
    const auto& programs = *engine.VQ5.getBank (OBJ_PROGRAM);
    EXPECT_TRUE (sameBytes (programs.GetImage(), factoryImage (OBJ_PROGRAM)));
    EXPECT_TRUE (programs.ItemExists (1));
    EXPECT_EQ (programs.getCount(), 2049);
    EXPECT_FALSE (programs.ItemExists (2049));
    EXPECT_TRUE (engine.takeFileReports().isEmpty());
}

TEST_F (UserBankFiles, StartAndQuitWriteTheFactoryImagesOfTheLoadedBanksOnly)
{
    {
        MidiCntrState engine;
    }

    for (auto type : MidiCntrState::banksLoadedAtStart)
    {
        const auto file = VQ5Class::userBankFile (type);
        if (type == OBJ_ARP)
        {
            EXPECT_FALSE (file.exists());
            continue;
        }
        juce::MemoryBlock written;
        ASSERT_TRUE (file.loadFileAsData (written)) << file.getFileName();
        EXPECT_TRUE (sameBytes (written, factoryImage (type))) << file.getFileName();
    }
    EXPECT_FALSE (VQ5Class::userBankFile (OBJ_SONG).exists());
    EXPECT_FALSE (VQ5Class::userBankFile (OBJ_ALG).exists());

    juce::StringArray names;
    // The whole folder is listed, so a stray file, such as a leftover temporary or .rejected one,
    // would show among the names.
    for (const auto& f : FileMan::AppFile ({}).findChildFiles (juce::File::findFilesAndDirectories, false))
        names.add (f.getFileName());
    // Sorted without regard to case, which puts quinipZQ8.dat first; by character code the small q
    // would come after Z.
    names.sort (true);
    EXPECT_EQ (names.joinIntoString (" "),
               juce::String ("quinipZQ8.dat ZQ8_FX_Chain_Data.dat ZQ8_KeyMap_Data.dat ZQ8_Pat_Int_Data.dat ZQ8_Pat_Shift_Data.dat "
               "ZQ8_Pat_Vel_Data.dat ZQ8_ProgramData.dat ZQ8_SetupData.dat"));
}

TEST_F (UserBankFiles, UserFilesAreLoadedAsTheyAreWhenTheyAreBanksOfTheirType)
{
    // A program bank with nothing in it: a head and a tail of ten bytes each, hence no item 1. It
    // passes as a bank of its type, so factory data must not replace it, neither in memory nor in
    // the file.
    writeUserFile (OBJ_PROGRAM, juce::MemoryBlock ("Prog*Bank><Prog*Bank", 20));
    writeUserFile (OBJ_SONG, juce::MemoryBlock ("song file", 9));
    {
        MidiCntrState engine;
        EXPECT_FALSE (engine.VQ5.getBank (OBJ_PROGRAM)->ItemExists (1));
        EXPECT_EQ (engine.VQ5.getBank (OBJ_PROGRAM)->GetImage().toString(), "Prog*Bank><Prog*Bank");
        EXPECT_TRUE (engine.takeFileReports().isEmpty());
    }

    juce::MemoryBlock written;
    ASSERT_TRUE (VQ5Class::userBankFile (OBJ_PROGRAM).loadFileAsData (written));
    EXPECT_EQ (written.toString(), "Prog*Bank><Prog*Bank");
    EXPECT_EQ (VQ5Class::userBankFile (OBJ_SONG).loadFileAsString(), "song file");
}

TEST_F (UserBankFiles, EmptyUserFileGivesTheFactoryBank)
{
    writeUserFile (OBJ_PROGRAM, {});
    MidiCntrState engine;
    EXPECT_TRUE (sameBytes (engine.VQ5.getBank (OBJ_PROGRAM)->GetImage(), factoryImage (OBJ_PROGRAM)));
}

TEST_F (UserBankFiles, AFileOfAnotherTypeIsRefusedKeptAsideAndReported)
{
    struct Case { const char* name; juce::MemoryBlock content; };
    // The first content is a bank of another type, and the second is the beginning of the right
    // head but too short to hold all of it; neither may pass.
    const std::vector<Case> cases {
        { "setup bank", juce::MemoryBlock ("Set**Bank><Set**Bank", 20) },
        { "short", juce::MemoryBlock ("Prog*", 5) },
        { "text", juce::MemoryBlock ("hello, this is not a bank at all", 32) },
    };

    for (const auto& c : cases)
    {
        const auto file = VQ5Class::userBankFile (OBJ_PROGRAM);
        const auto aside = file.getSiblingFile ("ZQ8_ProgramData.dat.rejected");
        aside.deleteFile();
        writeUserFile (OBJ_PROGRAM, c.content);
        {
            MidiCntrState engine;
            EXPECT_TRUE (engine.VQ5.userFileRefused (OBJ_PROGRAM)) << c.name;
            EXPECT_TRUE (engine.VQ5.getBank (OBJ_PROGRAM)->ItemExists (1)) << c.name;
            EXPECT_EQ (engine.takeFileReports(),
                       juce::StringArray ("ZQ8_ProgramData.dat is not a bank of its type: factory bank used")) << c.name;
        }

        // By now the quit has written the factory bank under the original name, so the refused
        // bytes live on only in the copy beside it.
        juce::MemoryBlock kept, written;
        ASSERT_TRUE (aside.loadFileAsData (kept)) << c.name;
        EXPECT_TRUE (sameBytes (kept, c.content)) << c.name;
        ASSERT_TRUE (file.loadFileAsData (written));
        EXPECT_TRUE (sameBytes (written, factoryImage (OBJ_PROGRAM))) << c.name;
    }
}

TEST_F (UserBankFiles, AFileLargerThanAnyBankOfItsTypeIsRefusedKeptAsideAndReported)
{
    // A bank head, then a hole up to one byte more than the largest program bank could be; the
    // file is sparse, so nothing of that size is written or, if the size is judged first, read.
    const auto file = VQ5Class::userBankFile (OBJ_PROGRAM);
    // The head is right for the type, so nothing but the size can cause this refusal.
    writeUserFile (OBJ_PROGRAM, juce::MemoryBlock ("Prog*Bank>", 10));
    const auto size = (std::uintmax_t)BankFileTags::forType (OBJ_PROGRAM)->largestFileSize (2048) + 1;
    std::filesystem::resize_file (file.getFullPathName().toStdString(), size);
    {
        MidiCntrState engine;
        EXPECT_TRUE (engine.VQ5.userFileRefused (OBJ_PROGRAM));
        EXPECT_TRUE (sameBytes (engine.VQ5.getBank (OBJ_PROGRAM)->GetImage(), factoryImage (OBJ_PROGRAM)));
        EXPECT_EQ (engine.takeFileReports(),
                   juce::StringArray ("ZQ8_ProgramData.dat is larger than a bank of its type can be: factory bank used"));
    }

    const auto aside = file.getSiblingFile ("ZQ8_ProgramData.dat.rejected");
    EXPECT_EQ ((std::uintmax_t) aside.getSize(), size);
    juce::FileInputStream head (aside);
    // readString stops at the first zero byte, and the hole reads as zeros, so the ten bytes of
    // the head come back without the whole file being read.
    EXPECT_EQ (head.readString().substring (0, 10), "Prog*Bank>");
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    EXPECT_TRUE (sameBytes (written, factoryImage (OBJ_PROGRAM)));
}

TEST_F (UserBankFiles, AFileOverWhatItsTypeCanHoldIsRefusedAndTheFactoryBankLoads)
{
    // A bank of a type holds at most its last indexed id of the largest object of the type, each
    // within its tags (two of 14 bytes, and two inner markers of 10 for the types that have them),
    // between the head and the tail. One byte more is refused unread (the file is sparse).
    struct Case
    {
        int type;
        const char* name;
        int lastId, innerMarkers;
    };
    const Case cases[]{
        {OBJ_PROGRAM, "ZQ8_ProgramData.dat", 2048, 2},     {OBJ_SETUP, "ZQ8_SetupData.dat", 2048, 2},
        {OBJ_FXCHAIN, "ZQ8_FX_Chain_Data.dat", 8192, 2},   {OBJ_KEYMAP, "ZQ8_KeyMap_Data.dat", 8192, 0},
        {OBJ_INTONATION, "ZQ8_Pat_Int_Data.dat", 2560, 0}, {OBJ_SHIFTPATTERN, "ZQ8_Pat_Shift_Data.dat", 2560, 0},
        {OBJ_VELPATTERN, "ZQ8_Pat_Vel_Data.dat", 2560, 0}, {OBJ_ARP, "ZQ8_Arp_Data.dat", 2047, 0},
    };
    for (const auto& c : cases)
    {
        const auto* tags = BankFileTags::forType (c.type);
        // For a program this is 28 + 20 = 48 bytes beside the object, for a keymap 28. The sum is
        // made here and not taken from largestFileSize, so the limit is tested against a figure of
        // its own.
        const auto perId = 2LL * 14 + 10LL * c.innerMarkers + tags->largestObject;
        // The 2 * 10 is the head and the tail, the final 1 the byte too many.
        const auto size = (std::uintmax_t) (2 * 10 + c.lastId * perId + 1);

        const auto file = VQ5Class::userBankFile (c.type);
        EXPECT_EQ (file.getFileName(), c.name);
        writeUserFile (c.type, juce::MemoryBlock (tags->head().data(), tags->head().size()));
        std::filesystem::resize_file (file.getFullPathName().toStdString(), size);
        {
            MidiCntrState engine;
            EXPECT_TRUE (engine.VQ5.userFileRefused (c.type)) << c.name;
            EXPECT_TRUE (sameBytes (engine.VQ5.getBank (c.type)->GetImage(), factoryImage (c.type))) << c.name;
            EXPECT_EQ (
                engine.takeFileReports(),
                juce::StringArray (juce::String (c.name) + " is larger than a bank of its type can be: factory bank used"));
        }
        // Kept aside before the bank is written over it; the arpeggiator file is never written.
        const auto aside = file.getSiblingFile (juce::String (c.name) + ".rejected");
        EXPECT_EQ ((std::uintmax_t) (c.type == OBJ_ARP ? file : aside).getSize(), size) << c.name;
        // Cleared away so that no refused file of this row can add a line to the reports of the
        // next.
        aside.deleteFile();
        file.deleteFile();
    }
}

TEST_F (UserBankFiles, ATruncatedUserFileIsReadAsFarAsItGoes)
{
    const auto factory = factoryImage (OBJ_PROGRAM);
    const juce::MemoryBlock half (factory.getData(), factory.getSize() / 2);
    // The first half keeps the head and the early items but loses the tail. It is still accepted:
    // item 1 is found, item 2048 is not, and ids whose data was cut off can still be asked for.
    writeUserFile (OBJ_PROGRAM, half);
    {
        MidiCntrState engine;
        const auto& programs = *engine.VQ5.getBank (OBJ_PROGRAM);
        EXPECT_FALSE (engine.VQ5.userFileRefused (OBJ_PROGRAM));
        EXPECT_TRUE (programs.ItemExists (1));
        EXPECT_FALSE (programs.ItemExists (2048));
        for (int id = 1; id <= 2048; ++id)
            programs.GetItem (id);  // every read stays inside the image
    }

    juce::MemoryBlock written;
    ASSERT_TRUE (VQ5Class::userBankFile (OBJ_PROGRAM).loadFileAsData (written));
    // The quit neither completes the bank nor puts factory data in its place.
    EXPECT_TRUE (sameBytes (written, half));
}

// A quit writes only the banks that differ from their files: a bank still holding what its file
// held is left alone (its file keeps whatever it holds now), an edited bank and a bank whose file
// went away or changed its size are written.
TEST_F (UserBankFiles, AQuitWritesOnlyTheBanksThatDifferFromTheirFiles)
{
    {
        // This run writes the factory banks, which gives the next engine files to load and the
        // marks below something to alter.
        MidiCntrState firstStart;
    }

    // Stand-ins of the same size: a bank file written at quit loses its mark.
    std::map<int, juce::MemoryBlock> marks;
    for (auto type : {OBJ_PROGRAM, OBJ_SETUP, OBJ_KEYMAP})
    {
        marks[type] = FileMan::readWholeFile (VQ5Class::userBankFile (type));
        // XOR with 0x55 changes the byte whatever it was, and the size stays the same.
        static_cast<char*> (marks[type].getData())[marks[type].getSize() - 1] ^= 0x55;
    }
    const auto marked = [&] (int type)
    { return sameBytes (FileMan::readWholeFile (VQ5Class::userBankFile (type)), marks[type]) ? "kept" : "written"; };

    {
        MidiCntrState engine;
        // The order matters: the engine has already loaded the plain files, and the marks reach
        // the disk behind its back. Marks written before the start would be loaded as the banks
        // themselves, and a rewritten file would then still match its mark.
        for (const auto& [type, bytes] : marks)
            writeUserFile (type, bytes);
        // This bank is not edited, but its file has changed size, which is enough for it to be
        // written again.
        writeUserFile (OBJ_FXCHAIN, {});

        auto& programs = *engine.VQ5.getBank (OBJ_PROGRAM);
        // Flipping the lowest bit makes sure that the new value differs from the old one.
        programs.SetInt8 (1, 30, programs.GetInt8 (1, 30) ^ 1);
        engine.VQ5.getBank (OBJ_KEYMAP)->SetInt8 (1, 30, 5);
    }

    // The setup bank was not edited and its file still has the size it was loaded with, so the
    // file is left alone, altered last byte included.
    EXPECT_STREQ (marked (OBJ_SETUP), "kept");
    EXPECT_STREQ (marked (OBJ_PROGRAM), "written");
    EXPECT_STREQ (marked (OBJ_KEYMAP), "written");
    EXPECT_GT (VQ5Class::userBankFile (OBJ_FXCHAIN).getSize(), 0);
}
