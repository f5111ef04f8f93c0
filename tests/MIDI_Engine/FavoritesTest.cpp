/*
 * Checks how the engine keeps its favorites and drum kit blocks in files, and how blocks of bytes
 * are built from arrays and texts. The favorites tests go through the engine's load and save and
 * through FavoriteSlot, then compare bytes in memory and on disk. Favorites are a block of 96
 * bytes, 32 slots of three, while the drum kit block takes the length of its file.
 */
#include "EngineTestSupport.h"
#include "FileMan.h"

namespace
{
    juce::File favoritesFile() { return FileMan::FavoiritiesFile(); }

    class Favorites : public EngineHomeTest
    {
    };
}

TEST_F (Favorites, MissingFileGivesEmptySlotsAndNoFile)
{
    engine->Load_Favorites();
    ASSERT_EQ (engine->FavoritesBlock.getSize(), 96u);
    for (int n = 0; n < 32; ++n)
    {
        const auto slot = FavoriteSlot::read (engine->FavoritesBlock, n);
        EXPECT_EQ (slot.kind, 0);
        EXPECT_EQ (slot.id(), 0);
        EXPECT_TRUE (slot.isEmpty());
    }
    EXPECT_FALSE (favoritesFile().exists());
    EXPECT_TRUE (engine->takeFileReports().isEmpty());
}

TEST_F (Favorites, ChangingASlotWritesTheWholeBlock)
{
    engine->Load_Favorites();
    FavoriteSlot::make (1, 130).write (engine->FavoritesBlock, 5);
    engine->Save_Favorites();

    juce::MemoryBlock file;
    ASSERT_TRUE (favoritesFile().loadFileAsData (file));
    std::vector<int> expected (96, 0);
    // Slot 5 starts at byte 5 * 3 = 15: one byte of kind, then the id with its high byte first, so
    // 130 is 00 82.
    expected[15] = 0x01;
    expected[16] = 0x00;
    expected[17] = 0x82;
    EXPECT_EQ (testsupport::toVector (file), expected);

    // The block is emptied first, so what is read next has to come from the file.
    engine->FavoritesBlock.reset();
    engine->Load_Favorites();
    EXPECT_EQ (FavoriteSlot::read (engine->FavoritesBlock, 5).id(), 130);
    EXPECT_EQ (FavoriteSlot::read (engine->FavoritesBlock, 5).kind, 1);
}

TEST_F (Favorites, FilesOfTheWrongLengthAreBroughtToNinetySixBytesAndReported)
{
    struct Case { int length; };
    for (const auto& c : std::vector<Case> { { 0 }, { 4 }, { 95 }, { 97 }, { 5000 } })
    {
        juce::MemoryBlock content ((size_t) c.length);
        for (int i = 0; i < c.length; ++i)
            content[(size_t) i] = (char) (i + 1);
        favoritesFile().getParentDirectory().createDirectory();
        // The pass before left a saved file of 96 bytes, and appendData adds to the end of an
        // existing file, so each length needs a fresh one.
        favoritesFile().deleteFile();
        ASSERT_TRUE (favoritesFile().create().wasOk());
        ASSERT_TRUE (favoritesFile().appendData (content.getData(), content.getSize()) || c.length == 0);

        engine->Load_Favorites();
        ASSERT_EQ (engine->FavoritesBlock.getSize(), 96u) << c.length;
        // Bytes from the file stay in place, a short file is filled up with zeros and a long one
        // is cut: length 95 gives 1..95 and a 0, length 97 loses its last byte.
        for (int i = 0; i < 96; ++i)
            ASSERT_EQ ((int) (juce::uint8) engine->FavoritesBlock[(size_t) i], i < c.length ? i + 1 : 0) << c.length;
        EXPECT_EQ (engine->takeFileReports().size(), 1) << c.length;

        engine->Save_Favorites();
        EXPECT_EQ (favoritesFile().getSize(), 96) << c.length;
    }
}

TEST_F (Favorites, BlocksOfOtherLengthsAreNotSaved)
{
    engine->FavoritesBlock.setSize (50, true);
    engine->Save_Favorites();
    EXPECT_FALSE (favoritesFile().exists());
}

TEST (FavoriteSlotRecord, ReadsAndWritesOnlyWholeSlotsInsideTheBlock)
{
    juce::MemoryBlock shortBlock (10, true);
    FavoriteSlot::make (1, 0x1234).write (shortBlock, 3);  // bytes 9..11: not all inside
    FavoriteSlot::make (1, 0x1234).write (shortBlock, -1);
    EXPECT_EQ (testsupport::toVector (shortBlock), std::vector<int> (10, 0));
    EXPECT_TRUE (FavoriteSlot::read (shortBlock, 3).isEmpty());
    EXPECT_TRUE (FavoriteSlot::read (shortBlock, 32).isEmpty());

    // Slot 2 takes bytes 6..8, which fit in ten; the id comes back even though the kind is 0.
    FavoriteSlot::make (0, 0x1234).write (shortBlock, 2);
    EXPECT_EQ (FavoriteSlot::read (shortBlock, 2).id(), 0x1234);
}

TEST_F (Favorites, DrumKitBlockIsReplacedByItsFileNotAppended)
{
    engine->DrumKitBlock = testsupport::bytes ({ 1, 2, 3 });
    engine->saveDrumKitArrangement();
    // A different block in memory and two loads in a row would show up any appending: the result
    // has to be three bytes, not four or more.
    engine->DrumKitBlock = testsupport::bytes ({ 9 });
    engine->loadDrumKitArrangement();
    engine->loadDrumKitArrangement();
    EXPECT_EQ (testsupport::toVector (engine->DrumKitBlock), std::vector<int> ({ 1, 2, 3 }));
    EXPECT_EQ (FileMan::ArrangeDrumpad().getSize(), 3);

    FileMan::ArrangeDrumpad().deleteFile();
    engine->loadDrumKitArrangement();  // no file: the block stays
    EXPECT_EQ (testsupport::toVector (engine->DrumKitBlock), std::vector<int> ({ 1, 2, 3 }));
}

TEST (EngineBlocks, BlocksFromArraysAndTexts)
{
    EXPECT_EQ (testsupport::toVector (MidiCntrState::FromArrToMem ({ 0, 200, 7 })), std::vector<int> ({ 0, 200, 7 }));
    EXPECT_EQ (MidiCntrState::FromArrToMem ({}).getSize(), 0u);
    EXPECT_EQ (testsupport::toVector (MidiCntrState::FromStrToMem ("AZ ")), std::vector<int> ({ 65, 90, 32 }));
    EXPECT_EQ (MidiCntrState::FromStrToMem ({}).getSize(), 0u);
}
