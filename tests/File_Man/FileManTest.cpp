/*
 * Exercises FileMan in a temporary home folder: the fixed paths, the file dialogs, the byte
 * search, the whole-file writes and the readers. No real dialog opens, because answerWith()
 * installs a function that records each request and returns a prepared file, from which
 * ShowMeOpen() sets chosenFile. That function is static state shared by all FileMan objects, so it
 * has to be installed before a dialog is asked for and is removed after each test.
 */
#include "FileMan.h"
#include "TestSupport.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    class FileManTest : public testsupport::TempHomeTest
    {
    protected:
        void TearDown() override
        {
            // The installed function captures this fixture and would outlive it, so it is cleared
            // before the fixture goes; otherwise a dialog in a later test could call into a
            // destroyed object.
            FileMan::setDialogAnswerer ({});
            TempHomeTest::TearDown();
        }

        juce::File appFolder() const { return home.getChildFile ("Library").getChildFile ("ZQ8"); }

        /** Answers every dialog with the file, recording what was asked. */
        void answerWith (juce::File answer)
        {
            // The file is captured by value because the function runs after answerWith() has
            // returned.
            FileMan::setDialogAnswerer ([this, answer] (const FileMan::DialogRequest& request)
                                        {
                                            requests.push_back (request);
                                            return answer;
                                        });
        }

        std::vector<FileMan::DialogRequest> requests;
    };

    std::vector<int> fileBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return toVector (block);
    }
}

TEST_F (FileManTest, EveryFileLivesInTheApplicationFolderBesideTheDocuments)
{
    const auto elsewhere = home.getChildFile ("elsewhere");
    elsewhere.createDirectory();
    const auto previousDirectory = juce::File::getCurrentWorkingDirectory();
    // Run from another directory, the paths must come out the same, which shows that they do not
    // hang on the working directory. That directory belongs to the whole process, so the last line
    // puts the old one back.
    elsewhere.setAsCurrentWorkingDirectory();

    const std::vector<std::pair<juce::File, const char*>> cases {
        { FileMan::SettingsFile(), "quinipZQ8.dat" },
        { FileMan::DataFileProgram(), "ZQ8_ProgramData.dat" },
        { FileMan::DataFileSetup(), "ZQ8_SetupData.dat" },
        { FileMan::DataFileFXChain(), "ZQ8_FX_Chain_Data.dat" },
        { FileMan::DataFileKeyMap(), "ZQ8_KeyMap_Data.dat" },
        { FileMan::DataFilePatInt(), "ZQ8_Pat_Int_Data.dat" },
        { FileMan::DataFilePatShift(), "ZQ8_Pat_Shift_Data.dat" },
        { FileMan::DataFilePatVel(), "ZQ8_Pat_Vel_Data.dat" },
        { FileMan::DataFileSong(), "ZQ8_Song_Data.dat" },
        { FileMan::DataFileAlg(), "ZQ8_Alg_Data.dat" },
        { FileMan::DataFileArpPreset(), "ZQ8_Arp_Data.dat" },
        { FileMan::FavoiritiesFile(), "Favorites.dat" },
        { FileMan::Arrangement_FXP_BANK(), "ZQ8 Preset bank.arrbank" },
        { FileMan::ObjectLib(), "Lib.zq8arrlib" },
        { FileMan::ArrangeDrumpad(), "drumpad.settings" },
    };
    for (const auto& [file, name] : cases)
        EXPECT_EQ (file.getFullPathName(), appFolder().getChildFile (name).getFullPathName()) << name;

    EXPECT_EQ (FileMan::InitialFolder(), home.getChildFile ("Documents"));
    EXPECT_EQ (FileMan::AppFolder(), "Library/ZQ8/");
    EXPECT_FALSE (appFolder().exists()) << "paths alone create nothing";
    previousDirectory.setAsCurrentWorkingDirectory();
}

TEST_F (FileManTest, Extensions)
{
    EXPECT_EQ (FileMan::ArrExtention(), ".zq8arr");
    EXPECT_EQ (FileMan::ArrLibExtention(), ".zq8arrlib");
    EXPECT_EQ (FileMan::FXBankExtention(), ".fxb");
    EXPECT_EQ (FileMan::FXPresetExtention(), ".fxp");
}

TEST_F (FileManTest, DialogIdsSetTitleAndPatterns)
{
    struct Case { int id; const char* title; const char* pattern; };
    // Each save id is its load id plus 100, from 8 with 108 up to 11 with 111; the text exports
    // 200 and 201 have no load partner here.
    const std::vector<Case> cases {
        { 8, "Load Arrangement", "*.zq8arr" },
        { 9, "Load Arrangements", "*.zq8arrlib" },
        { 10, "Load Arrangement Bank", "*.fxb" },
        { 11, "Load VST Program", "*.fxp" },
        { 108, "Save Arrangement", "*.zq8arr" },
        { 109, "Save Arrangements", "*.zq8arrlib" },
        { 110, "Save Arrangement Bank", "*.fxb" },
        { 111, "Save VST Program", "*.fxp" },
        { 200, "Create Cubase Patchname File", "*.txt" },
        { 201, "Create Cakewalk Instrument", "*.ins" },
    };
    for (const auto& c : cases)
    {
        FileMan files;
        files.Set_FileDial (c.id, "ignored");
        EXPECT_EQ (files.dialogTitle, c.title) << c.id;
        EXPECT_EQ (files.patterns, juce::StringArray (c.pattern)) << c.id;
    }

    FileMan files;
    files.Set_FileDial (107, {});
    EXPECT_EQ (files.dialogTitle, "");
    EXPECT_TRUE (files.patterns.isEmpty());

    // On a used object an unknown id clears the patterns but keeps the last title, so 3 after 110
    // still says Save Arrangement Bank.
    files.Set_FileDial (110, {});
    files.Set_FileDial (3, {});
    EXPECT_EQ (files.dialogTitle, "Save Arrangement Bank");
    EXPECT_TRUE (files.patterns.isEmpty());
}

TEST_F (FileManTest, OpenDialogStartsInTheDocumentsFolder)
{
    const auto answer = home.getChildFile ("bank.fxb");
    answerWith (answer);
    // Without this folder the dialog would start in the home folder instead.
    ASSERT_TRUE (FileMan::InitialFolder().createDirectory());

    FileMan files;
    // Mode 98 opens and 99 saves. Opening makes no use of the suggested name: the start is the
    // bare folder.
    ASSERT_TRUE (files.ShowMeOpen (98, 10, "unused"));
    EXPECT_EQ (files.chosenFile, answer);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_FALSE (requests[0].save);
    EXPECT_EQ (requests[0].title, "Load Arrangement Bank");
    EXPECT_EQ (requests[0].start, home.getChildFile ("Documents"));
    EXPECT_EQ (requests[0].filter, "*.fxb;");
}

TEST_F (FileManTest, DialogsStartInAFolderThatExists)
{
    // A fresh machine may have no documents folder: the dialogs start in the home folder then.
    struct Case
    {
        const char* what;
        bool documentsExist;
        int mode;
        juce::File start;
    };
    const auto documents = home.getChildFile ("Documents");
    const Case cases[] = {
        {"open, no documents folder", false, 98, home},
        {"save, no documents folder", false, 99, home.getChildFile ("Lib")},
        {"open, documents folder", true, 98, documents},
        {"save, documents folder", true, 99, documents.getChildFile ("Lib")},
    };
    answerWith (juce::File());
    for (const auto& c : cases)
    {
        // Deleting a folder that is not there counts as success in JUCE, so the cases without
        // Documents work even if it was never created.
        if (c.documentsExist)
            ASSERT_TRUE (documents.createDirectory()) << c.what;
        else
            ASSERT_TRUE (documents.deleteRecursively()) << c.what;
        requests.clear();
        FileMan files;
        files.ShowMeOpen (c.mode, c.mode == 98 ? 9 : 109, "Lib");
        ASSERT_EQ (requests.size(), 1u) << c.what;
        EXPECT_EQ (requests[0].start, c.start) << c.what;
        // When saving, start is a file name that need not exist, so it is its parent that must be
        // a folder.
        EXPECT_TRUE (requests[0].start.getParentDirectory().isDirectory()) << c.what;
        EXPECT_EQ (FileMan::DialogFolder(), c.documentsExist ? documents : home) << c.what;
    }
}

TEST_F (FileManTest, SaveDialogAddsTheExtensionToANameWithoutOne)
{
    struct Case { const char* answer; const char* chosen; };
    // One character after the dot still counts as part of the name, so .a gets .fxb added, while
    // the two of .ab count as an extension and are kept, even though it is not .fxb.
    const std::vector<Case> cases {
        { "Live Set", "Live Set.fxb" },
        { "Live Set.fxb", "Live Set.fxb" },
        { "Live Set.a", "Live Set.a.fxb" },
        { "Live Set.ab", "Live Set.ab" },
    };
    for (const auto& c : cases)
    {
        requests.clear();
        answerWith (home.getChildFile (c.answer));
        FileMan files;
        ASSERT_TRUE (files.ShowMeOpen (99, 110, "My Bank")) << c.answer;
        EXPECT_EQ (files.chosenFile, home.getChildFile (c.chosen)) << c.answer;
        EXPECT_TRUE (requests[0].save);
        EXPECT_EQ (requests[0].title, "Save Arrangement Bank");
        EXPECT_EQ (requests[0].start, FileMan::DialogFolder().getChildFile ("My Bank"));
        EXPECT_EQ (requests[0].filter, "*.fxb");
    }
}

TEST_F (FileManTest, CancelAndUnknownModesChooseNothing)
{
    answerWith (juce::File());
    FileMan files;
    EXPECT_FALSE (files.ShowMeOpen (98, 9, {}));
    EXPECT_FALSE (files.ShowMeOpen (99, 109, "Lib"));
    EXPECT_EQ (files.chosenFile, juce::File());
    // Both cancelled calls did ask; the count then stays at 2 for mode 97, which is turned away
    // before any dialog.
    EXPECT_EQ (requests.size(), 2u);

    EXPECT_FALSE (files.ShowMeOpen (97, 9, {}));
    EXPECT_EQ (requests.size(), 2u) << "no dialog for another mode";

    EXPECT_FALSE (files.Save_File_Data_As (bytes ({ 1, 2 }), 110, "Bank"));
    EXPECT_FALSE (FileMan::InitialFolder().getChildFile ("Bank.fxb").exists());
}

TEST_F (FileManTest, SaveAsWritesTheChosenFile)
{
    answerWith (home.getChildFile ("Exported"));
    FileMan files;
    ASSERT_TRUE (files.Save_File_Data_As (bytes ({ 0x43, 0x63, 0x6E, 0x4B }), 110, "Bank"));
    EXPECT_EQ (fileBytes (home.getChildFile ("Exported.fxb")), std::vector<int> ({ 0x43, 0x63, 0x6E, 0x4B }));

    answerWith (home.getChildFile ("names.txt"));
    ASSERT_TRUE (files.Save_File_Text_As ("one\ntwo", 200, "names"));
    EXPECT_EQ (home.getChildFile ("names.txt").loadFileAsString(), "one\ntwo");
}

TEST_F (FileManTest, FindStringComparesEveryByte)
{
    const auto block = bytes ({ 'x', 'T', 'a', 'g', 'T', 'x', 'g', 'T', 'a', 'g', 'T', 'a' });
    struct Case { const char* text; int start; int count; int expected; };
    // TagT stands at 1 and at 7. The count limits where a match may begin, not where it ends: from
    // 0 with count 2 the match at 1 is found though it runs on to 4, with count 1 it is not.
    // Results are positions in the whole block, so a search from 2 gives 7. Counts past the end
    // are cut, a negative start still finds position 0, and an empty text or a start beyond the
    // block gives -1.
    const std::vector<Case> cases {
        { "TagT", 0, 12, 1 },
        { "TagT", 2, 10, 7 },
        { "TbgT", 0, 12, -1 },
        { "TagT", 0, 1, -1 },
        { "TagT", 0, 2, 1 },
        { "Ta", 10, 5, 10 },
        { "Tag", 10, 5, -1 },
        { "x", -5, 10, 0 },
        { "", 0, 12, -1 },
        { "Tag", 0, 0, -1 },
        { "Tag", 100, 5, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FileMan::findString (c.text, block, c.start, c.count), c.expected) << c.text << " from " << c.start;

    EXPECT_EQ (FileMan::findString ("Tag", {}, 0, 10), -1);
}

TEST_F (FileManTest, WholeFileWritesReplaceTheFileExactly)
{
    const auto file = FileMan::FavoiritiesFile();
    // Nothing has created the application folder yet, so the write has to do it.
    ASSERT_TRUE (FileMan::SaveFileI (file, bytes ({ 1, 2, 3, 4, 5, 6 })));
    EXPECT_EQ (fileBytes (file), std::vector<int> ({ 1, 2, 3, 4, 5, 6 }));

    ASSERT_TRUE (FileMan::SaveFileI (file, bytes ({ 9 })));
    EXPECT_EQ (fileBytes (file), std::vector<int> ({ 9 }));

    ASSERT_TRUE (FileMan::SaveFileI (file, {}));
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (file.getSize(), 0);

    // The text is stored as plain UTF-8 without a byte order mark, two bytes for each of the two
    // special letters. The literal is split before e because a hex escape would take that letter
    // in as another digit.
    ASSERT_TRUE (FileMan::SaveFileS (FileMan::SettingsFile(), juce::String::fromUTF8 ("^|Gr\xc3\xbc\xc3\x9f" "e|^")));
    EXPECT_EQ (fileBytes (FileMan::SettingsFile()), std::vector<int> ({ '^', '|', 'G', 'r', 0xC3, 0xBC, 0xC3, 0x9F, 'e', '|', '^' }));

    // A text holding an overlong sequence is written as it is held, not cut to its decoded length.
    ASSERT_TRUE (FileMan::SaveFileS (FileMan::SettingsFile(), juce::String::fromUTF8 ("^|\xe0\x83\x83|^^|\xc0\x80|^", 13)));
    // All 13 bytes handed in come back: 2 + 3 + 4 + 2 + 2.
    EXPECT_EQ (fileBytes (FileMan::SettingsFile()), std::vector<int> ({ '^', '|', 0xE0, 0x83, 0x83, '|', '^', '^', '|', 0xC0, 0x80, '|', '^' }));

    EXPECT_EQ (appFolder().findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no).size(), 2)
        << "no temporary file stays behind";
}

TEST_F (FileManTest, FailedWritesReportAndKeepTheOldFile)
{
    // A plain file stands where the parent folder would have to be, so the folder cannot be made.
    const auto blocker = home.getChildFile ("blocked");
    ASSERT_TRUE (blocker.replaceWithText ("a file where a folder should be"));
    EXPECT_FALSE (FileMan::SaveFileI (blocker.getChildFile ("data.dat"), bytes ({ 1 })));

    const auto folder = home.getChildFile ("folder");
    ASSERT_TRUE (folder.createDirectory());
    // The target is itself a folder, and the empty File further down has no path at all; both
    // writes must report failure.
    EXPECT_FALSE (FileMan::SaveFileS (folder, "text"));
    EXPECT_TRUE (folder.isDirectory());
    EXPECT_FALSE (FileMan::SaveFileI (juce::File(), bytes ({ 1 })));
    EXPECT_EQ (blocker.loadFileAsString(), "a file where a folder should be");
}

TEST_F (FileManTest, Readers)
{
    const auto shortFile = home.getChildFile ("short.txt");
    const auto longFile = home.getChildFile ("long.txt");
    ASSERT_TRUE (shortFile.replaceWithText ("123456789"));
    ASSERT_TRUE (longFile.replaceWithText ("1234567890"));

    FileMan files;
    // Nine characters come back whole while ten give N, and a missing file gives an empty text.
    EXPECT_EQ (files.OpenFileS (shortFile), "123456789");
    EXPECT_EQ (files.OpenFileS (longFile), "N");
    EXPECT_EQ (files.OpenFileS (home.getChildFile ("missing")), "");
    EXPECT_EQ (toVector (files.OpenFileI (shortFile)).size(), 9u);
    EXPECT_EQ (files.OpenFileI (home.getChildFile ("missing")).getSize(), 0u);
    EXPECT_EQ (files.fileBytes.getSize(), 0u);

    // Gives the text between a start marker and the end marker after it. An empty result means
    // that nothing lay between them; N means that a marker is missing or the end comes first.
    EXPECT_EQ (files.GET_DATA_FROM_FILE ("<a>", "</a>", "<a>value</a>"), "value") << "a marker at position 0 counts";
    EXPECT_EQ (files.GET_DATA_FROM_FILE ("<a>", "</a>", "xx<a></a>"), "");
    EXPECT_EQ (files.GET_DATA_FROM_FILE ("<a>", "</a>", "</a><a>value"), "N");
    EXPECT_EQ (files.GET_DATA_FROM_FILE ("<a>", "</a>", "no markers"), "N");

    // The message runs from F0 to the first F7 after it, both included, so the second F7 is
    // dropped. Without such a pair the result is empty.
    EXPECT_EQ (toVector (files.GET_SYSEX_FROM_FILE (bytes ({ 1, 0xF0, 7, 0xF7, 0xF7 }))), std::vector<int> ({ 0xF0, 7, 0xF7 }));
    EXPECT_EQ (files.GET_SYSEX_FROM_FILE (bytes ({ 1, 0xF0, 7 })).getSize(), 0u);
    EXPECT_EQ (files.GET_SYSEX_FROM_FILE (bytes ({ 0xF7, 1 })).getSize(), 0u);
}
