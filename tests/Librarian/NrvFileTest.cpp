/*
 * Covers the arrangement list in both of its roles, as a library file and as a scrolling list on
 * screen. Entries go in through addItem or are read from a file image, CollectData turns them back
 * into bytes, and the changed flag tells whether the two differ. Selection, scrolling and clicks
 * are checked through the row state and the words the list posts. The gesture tests repeat part of
 * this with real mouse events in a window, so they need a display.
 */
#include "NrvFile.h"
#include "FailingWrites.h"
#include "FileMan.h"
#include "LibraryNumberCodec.h"
#include "ListWords.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** Any 330 bytes stand for an arrangement: the library never looks inside. */
    juce::MemoryBlock storedArrangement (int seed)
    {
        juce::MemoryBlock block ((size_t) 330);
        for (int i = 0; i < 330; ++i)
            block[(size_t) i] = (char) ((i * 7 + seed * 31) & 0xFF);
        return block;
    }

    std::vector<int> digits (const juce::MemoryBlock& block)
    {
        return testsupport::toVector (block);
    }

    // Ten bytes with seven bits in each, lowest first: 630 = 4 * 128 + 118 becomes 118, 4 and
    // eight zeros.
    juce::MemoryBlock number (int n)
    {
        return LibraryNumberCodec::NumToMem (n);
    }

    // Always 630 bytes, 300 of header and 330 of arrangement, so number (630) is the matching
    // length in the images below.
    juce::MemoryBlock storedEntry (const juce::String& name, int seed)
    {
        LibObj entry;
        entry.set_Item (storedArrangement (seed), name, 0, 0, 0);
        return entry.bytes();
    }

    std::vector<juce::String> names (const NrvFile& list)
    {
        std::vector<juce::String> out;
        for (const auto* entry : list.entries)
            out.push_back (entry->NAME());
        return out;
    }

    /** The list as the LIBRARY page sets it up, 544 pixels high (16 rows of 34). */
    void setUpAsThePage (NrvFile& list)
    {
        list.Initialize ({ 50, 180, 0, 0 });
        list.InitializeProp (0, 34, 2);
        list.LoadColorSet (0);
        list.backgroundColour = 0xff373535;
        list.setPosition (0, 0, 300, 544);
    }
}

//==============================================================================
class NrvFileTest : public testsupport::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        // Made after the base SetUp so that the library path is taken inside the temporary HOME.
        list = std::make_unique<NrvFile> (FileMan::ObjectLib());
        setUpAsThePage (*list);
    }

    void TearDown() override
    {
        list.reset();
        // The answerer is shared by all lists, and a test's answerer refers to that test's local
        // variables, so it must not outlast the test.
        FileMan::setDialogAnswerer (nullptr);
        TempHomeTest::TearDown();
    }

    // Numbering starts at 1 on each call, so a second call adds the same names and data again. The
    // seed equals the number in the name, which lets a test tell which data belongs to which
    // entry.
    void addEntries (NrvFile& to, int n)
    {
        for (int i = 1; i <= n; ++i)
            to.addItem ("Arrangement " + juce::String (i), storedArrangement (i));
    }

    std::unique_ptr<NrvFile> list;
};

TEST_F (NrvFileTest, ThreeEntriesMakeTheFileOfTheirBytesAndReadBackTheSame)
{
    addEntries (*list, 3);
    ASSERT_TRUE (list->Save_sFile (list->ownFile));

    const auto file = home.getChildFile ("Library/ZQ8/Lib.zq8arrlib");
    ASSERT_TRUE (file.existsAsFile());
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    // 10 bytes of count, then for each of the three entries 10 bytes of length and 630 of block:
    // 10 + 3 * 640.
    ASSERT_EQ (bytes.getSize(), 1930u);

    auto at = [&] (int offset, int count)
    { return digits (juce::MemoryBlock (static_cast<const char*> (bytes.getData()) + offset, (size_t) count)); };
    // Entry n (from 0) has its length at 10 + 640n, its name 10 bytes later and its data 310 bytes
    // later. So 320 is the first entry's data, 650 and 1290 are the next lengths, and 1600 is the
    // third entry's data.
    EXPECT_EQ (at (0, 10), digits (number (3)));
    EXPECT_EQ (at (10, 10), (std::vector<int>{ 118, 4, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (at (20, 13), digits (juce::MemoryBlock ("Arrangement 1", 13)));
    EXPECT_EQ (at (320, 330), digits (storedArrangement (1)));
    EXPECT_EQ (at (650, 10), digits (number (630)));
    EXPECT_EQ (at (1290, 10), digits (number (630)));
    EXPECT_EQ (at (1600, 330), digits (storedArrangement (3)));

    NrvFile fresh (FileMan::ObjectLib());
    fresh.Load_Lib_File (file, false);
    EXPECT_EQ (names (fresh), (std::vector<juce::String>{ "Arrangement 1", "Arrangement 2", "Arrangement 3" }));
    ASSERT_EQ (fresh.entries.size(), 3);
    EXPECT_EQ (fresh.entries[1]->get_DATA(), storedArrangement (2));
    // Reading and writing again must lose nothing, so the whole images are compared and not just
    // the entries.
    EXPECT_EQ (fresh.CollectData(), bytes) << "written again byte for byte";
    EXPECT_EQ (fresh.count, 3);
}

TEST_F (NrvFileTest, DamagedFilesLoadWhatIsSound)
{
    const auto a = storedEntry ("Alpha", 1), b = storedEntry ("Beta", 2);

    struct Case
    {
        const char* what;
        juce::MemoryBlock image;
        std::vector<juce::String> names; // empty: the list keeps its entries
        std::vector<size_t> sizes;
    };

    // A file without a usable count leaves the list alone. After that, reading goes on as far as
    // the bytes allow: a length past the end takes what is left, a zero or negative length gives
    // an empty entry, and a cut or oversized number ends the reading. The images holding zero
    // bytes pass their length explicitly, since a plain string would stop at the first zero.
    const std::vector<Case> cases = {
        { "sound", testsupport::join ({ number (2), number (630), a, number (630), b }), { "Alpha", "Beta" }, { 630, 630 } },
        { "11 bytes", testsupport::join ({ number (1), juce::MemoryBlock (1, true) }), {}, {} },
        { "count 0", testsupport::join ({ number (0), number (630), a }), {}, {} },
        { "negative count", testsupport::join ({ number (-2), number (630), a }), {}, {} },
        { "count beyond 32 bits", testsupport::join ({ juce::MemoryBlock ("\0\0\0\0\0\1\0\0\0\0", 10), number (630), a }), {}, {} },
        { "huge count", testsupport::join ({ number (2000000000), number (630), a }), { "Alpha" }, { 630 } },
        { "length past the end", testsupport::join ({ number (1), number (100000), a }), { "Alpha" }, { 630 } },
        { "length past the end, data cut",
          testsupport::join ({ number (1), number (630), juce::MemoryBlock (a.getData(), 310) }),
          { "Alpha" },
          { 310 } },
        { "cut number", testsupport::join ({ number (2), number (630), a, juce::MemoryBlock ("\x76\x04\0", 3) }), { "Alpha" }, { 630 } },
        { "zero length", testsupport::join ({ number (2), number (0), number (630), b }), { "", "Beta" }, { 0, 630 } },
        { "negative length", testsupport::join ({ number (2), number (-630), number (630), b }), { "", "Beta" }, { 0, 630 } },
        { "length beyond 32 bits",
          testsupport::join ({ number (2), number (630), a, juce::MemoryBlock ("\0\0\0\0\0\0\0\0\0\1", 10), b }),
          { "Alpha" },
          { 630 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        NrvFile damaged (FileMan::ObjectLib());
        // One entry present before the load shows whether the file was refused (it stays) or
        // accepted (it is replaced).
        damaged.addItem ("Kept", storedArrangement (9));
        const auto file = home.getChildFile ("damaged.zq8arrlib");
        ASSERT_TRUE (file.replaceWithData (c.image.getData(), c.image.getSize()));

        damaged.Load_Lib_File (file, false);
        // Adding "Kept" raised the flag; the load lowers it even when no entry was taken from the
        // file.
        EXPECT_FALSE (damaged.changed);

        const auto expectedNames = c.names.empty() ? std::vector<juce::String>{ "Kept" } : c.names;
        EXPECT_EQ (names (damaged), expectedNames);
        size_t total = 0;
        for (int i = 0; i < damaged.entries.size(); ++i)
        {
            if (!c.sizes.empty())
                EXPECT_EQ (damaged.entries[i]->bytes().getSize(), c.sizes[(size_t) i]) << i;
            total += damaged.entries[i]->bytes().getSize();
        }
        // Not checked when the file was refused, because "Kept" is then larger than some of the
        // images.
        if (!c.names.empty())
            EXPECT_LE (total, c.image.getSize()) << "nothing beyond the file";
        EXPECT_EQ (damaged.count, damaged.entries.size());

        // what is written back counts only the entries it writes
        const auto written = damaged.CollectData();
        // Empty entries stay in the list but are not written, so the count in the file can be
        // lower than the list's own: in the "zero length" case the list holds two entries and the
        // image says 1.
        int nonEmpty = 0;
        for (const auto* entry : damaged.entries)
            nonEmpty += entry->bytes().isEmpty() ? 0 : 1;
        EXPECT_EQ (LibraryNumberCodec::MemToNum (written, 0), nonEmpty);
    }
}

TEST_F (NrvFileTest, AppendKeepsThePresentEntries)
{
    addEntries (*list, 2);
    const auto image = testsupport::join ({ number (1), number (630), storedEntry ("Third", 3) });
    // With true the entries of the image go behind the present ones; with false they replace them.
    list->DistributeData (image, true);
    EXPECT_EQ (names (*list), (std::vector<juce::String>{ "Arrangement 1", "Arrangement 2", "Third" }));
    list->DistributeData (image, false);
    EXPECT_EQ (names (*list), (std::vector<juce::String>{ "Third" }));
}

TEST_F (NrvFileTest, TheChangedFlagFollowsEditsReadsAndWrites)
{
    const auto file = list->ownFile;

    struct Step
    {
        const char* what;
        std::function<void()> action;
        bool changed;
    };

    // The steps build on each other and must stay in this order. Removing without a selection is
    // no edit, and a load of a file that does not exist leaves the flag as it was, here raised by
    // the clear before it.
    const Step steps[] = {
        { "new", [] {}, false },
        { "add", [&] { addEntries (*list, 2); }, true },
        { "save", [&] { EXPECT_TRUE (list->Save_sFile (file)); }, false },
        { "remove without selection", [&] { list->removeItem(); }, false },
        { "remove the selected",
          [&]
          {
              list->Value_Changed (0, false);
              list->removeItem();
          },
          true },
        { "load", [&] { list->Load_Lib_File (file, false); }, false },
        { "clear", [&] { list->ClearAll(); }, true },
        { "load a missing file", [&] { list->Load_Lib_File (home.getChildFile ("missing.zq8arrlib"), false); }, true },
        { "save the empty list", [&] { EXPECT_TRUE (list->Save_sFile (file)); }, false },
    };

    for (const auto& step : steps)
    {
        step.action();
        EXPECT_EQ (list->changed, step.changed) << step.what;
    }

    // the cleared list was written as the count 0 alone, which reads back as no entries
    EXPECT_EQ (file.getSize(), 10);
    NrvFile fresh (file);
    fresh.Load_Lib_File (file, false);
    EXPECT_TRUE (fresh.entries.isEmpty());
    EXPECT_FALSE (fresh.changed);
}

// Saves one entry, adds two more and lets the second save fail. The file must then still hold the
// first version whole, and the list must still count as unsaved.
TEST_F (NrvFileTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    addEntries (*list, 1);
    const auto folder = home.getChildFile ("locked");
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile ("Mine.zq8arrlib");
    ASSERT_TRUE (list->Save_sFile (file));
    const auto old = file.getSize();

    addEntries (*list, 2);
    ASSERT_TRUE (list->changed);
    // Starts as true so that the check below fails if the save was never run.
    bool written = true;
    testsupport::withWritesFailingIn (folder, [&] { written = list->Save_sFile (file); });

    EXPECT_FALSE (written);
    EXPECT_TRUE (list->changed) << "the entries are still unsaved";
    // Still the 650 bytes of one entry, 10 + 640, and not a shorter or half-written file.
    EXPECT_EQ (file.getSize(), old);
    NrvFile reread (file);
    reread.Load_Lib_File (file, false);
    EXPECT_EQ (names (reread), (std::vector<juce::String>{ "Arrangement 1" }));
}

TEST_F (NrvFileTest, DialogsChooseTheFileToReadOrWrite)
{
    addEntries (*list, 2);
    std::vector<FileMan::DialogRequest> asked;
    // Captured by reference, so each new value assigned below is the answer to the next dialog.
    juce::File answer = home.getChildFile ("Docs/Set");
    FileMan::setDialogAnswerer (
        [&] (const FileMan::DialogRequest& request)
        {
            asked.push_back (request);
            return answer;
        });

    EXPECT_TRUE (list->SaveFileAs());
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_TRUE (asked[0].save);
    EXPECT_EQ (asked[0].title, "Save Arrangements");
    EXPECT_EQ (asked[0].start.getFileName(), "Untitled");
    // The answer "Docs/Set" had no extension; the list adds its own.
    const auto saved = home.getChildFile ("Docs/Set.zq8arrlib");
    EXPECT_EQ (saved.getSize(), 10 + 2 * 640);
    // Saving under another name does not write to the list's own file as well.
    EXPECT_FALSE (list->ownFile.exists()) << "the list's own file is not moved";

    answer = saved;
    NrvFile other (FileMan::ObjectLib());
    other.Load_LibFile_As (false);
    EXPECT_EQ (asked.back().title, "Load Arrangements");
    EXPECT_FALSE (asked.back().save);
    EXPECT_EQ (names (other), names (*list));

    // a cancel, and an empty list saved under a new name, write nothing
    answer = juce::File();
    EXPECT_FALSE (list->SaveFileAs());
    answer = home.getChildFile ("Docs/Empty.zq8arrlib");
    NrvFile empty (FileMan::ObjectLib());
    // SaveFileAs refuses a list without entries, whereas Save_sFile writes one as a bare count of
    // 0.
    EXPECT_FALSE (empty.SaveFileAs());
    EXPECT_FALSE (answer.exists());
}

//==============================================================================
TEST_F (NrvFileTest, SelectsScrollsAndPostsWords)
{
    // 20 rows with 16 in view, so the first visible row can be at most 4.
    addEntries (*list, 20);
    list->Populate();
    EXPECT_EQ (list->getRow(), -1);
    // The 300 pixel width less 32 for the scroll track.
    EXPECT_EQ (list->listWidth, 268);

    // The words each call must post, then the selected row and the first visible row after it. A
    // step starts from the state the step before it left.
    struct Step
    {
        const char* call;
        std::function<void()> action;
        std::vector<StateMessage64> words;
        int row, firstRow;
    };

    // Rows run from 0 to 19, so 20 is ignored. TopIndex ignores -1, while SuV_Move and SuV_Drag
    // limit too large a value to row 4. SetIndex both selects and scrolls. The double click falls
    // on the first visible row, 4, but posts the selected row 11.
    const Step steps[] = {
        { "Value_Changed 2", [&] { list->Value_Changed (2, true); }, testsupport::wordsOf ({ { 7, 2 } }), 2, 0 },
        { "Value_Changed silently", [&] { list->Value_Changed (5, false); }, {}, 5, 0 },
        { "Value_Changed outside", [&] { list->Value_Changed (20, true); }, {}, 5, 0 },
        { "SetIndex 10", [&] { list->SetIndex (10); }, testsupport::wordsOf ({ { 1215, 10 } }), 10, 4 },
        { "TopIndex 2", [&] { list->TopIndex (2); }, {}, 10, 2 },
        { "TopIndex -1", [&] { list->TopIndex (-1); }, {}, 10, 2 },
        { "SuV_Move 9", [&] { list->SuV_Move (9); }, {}, 10, 4 },
        { "SuV_Drag to the top", [&] { list->SuV_Drag (0); }, {}, 10, 0 },
        { "SuV_Drag to the bottom", [&] { list->SuV_Drag (600); }, {}, 10, 4 },
        { "Increment", [&] { list->Increment (1); }, testsupport::wordsOf ({ { 1215, 11 }, { 7, 11 } }), 11, 4 },
        { "double click",
          [&] {
              list->mouseDoubleClick (testsupport::mouseEventAt (*list, { 5, 5 }, { 5, 5 }));
          },
          testsupport::wordsOf ({ { 72, 11 }, { 13, 11 } }), 11, 4 },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.call);
        step.action();
        // Taking the words also empties the queue for the next step.
        EXPECT_EQ (testsupport::takeWords (*list), step.words);
        EXPECT_EQ (list->getRow(), step.row);
        EXPECT_EQ (list->firstRow, step.firstRow);
    }

    EXPECT_EQ (list->CategoryPopUp_M (nullptr), -1);
    EXPECT_EQ (list->CategoryPopUp_S (3, nullptr), -1);
}

TEST_F (NrvFileTest, NoEntryStaysSelectedAfterDeleteClearOrLoad)
{
    addEntries (*list, 5);
    list->Populate();
    list->Value_Changed (2, false);
    ASSERT_EQ (list->getRow(), 2);

    // Takes out the entry at index 2, "Arrangement 3". The selection is dropped and does not pass
    // to the entry that moves up into its place.
    list->removeItem();
    EXPECT_EQ (names (*list), (std::vector<juce::String>{ "Arrangement 1", "Arrangement 2", "Arrangement 4", "Arrangement 5" }));
    EXPECT_EQ (list->getRow(), -1);
    list->removeItem(); // nothing selected: nothing removed
    EXPECT_EQ (list->entries.size(), 4);

    list->Value_Changed (1, false);
    ASSERT_TRUE (list->Save_sFile (list->ownFile));
    // The same file is loaded back, so index 1 would still be valid; the selection is cleared all
    // the same.
    list->Load_Lib_File (list->ownFile, false);
    EXPECT_EQ (list->getRow(), -1);

    list->Value_Changed (3, false);
    list->ClearAll();
    EXPECT_EQ (list->getRow(), -1);
    EXPECT_EQ (list->count, 0);

    // an entry added keeps the selection
    addEntries (*list, 2);
    list->Value_Changed (0, false);
    // Appending changes no existing index, so here the selection can stay.
    list->addItem ("More", storedArrangement (4));
    EXPECT_EQ (list->getRow(), 0);
    EXPECT_EQ (list->count, 3);
}

TEST_F (NrvFileTest, RendersListsOfThreeAndTwentyEntries)
{
    for (int n : { 3, 20 })
    {
        SCOPED_TRACE (n);
        NrvFile shown (FileMan::ObjectLib());
        setUpAsThePage (shown);
        addEntries (shown, n);
        shown.Populate();
        shown.Value_Changed (1, false);
        const auto image = testsupport::renderComponent (shown);
        testsupport::saveRender (image, "NrvFile_" + juce::String (n) + "_entries");

        // rows: the selected one's box is lit (0xff7b7f95), the others dark (0xff3b3b43)
        EXPECT_TRUE (testsupport::pixelNear (image, 220, 34 + 8, juce::Colour (0xff7b7f95), 4));
        // Each sample lies 8 pixels below the top of its row: y = 42 is in row 1, the selected
        // one, and y = 8 and y = 76 are in its neighbours.
        EXPECT_TRUE (testsupport::pixelNear (image, 220, 8, juce::Colour (0xff3b3b43), 4));
        EXPECT_TRUE (testsupport::pixelNear (image, 220, 2 * 34 + 8, juce::Colour (0xff3b3b43), 4));

        // below the last entry only the background; the thumb only when the rows do not fit
        if (n == 3)
        {
            // Three rows end at y = 102, so y = 136 is clear of the last one.
            EXPECT_TRUE (testsupport::pixelNear (image, 150, 4 * 34, juce::Colour (0xff373535), 2));
            EXPECT_TRUE (testsupport::pixelNear (image, 285, 20, juce::Colour (0xff373535), 2));
        }
        else
        {
            // Taken from the list's own image data, so that a change in the thumb's width shows
            // here before it upsets the pixel positions below.
            const auto thumb = juce::ImageCache::getFromMemory (NrvFile::suvGridTmb_png, NrvFile::suvGridTmb_pngSize);
            EXPECT_EQ (thumb.getWidth(), 36);
            // the thumb's light face at the top of the track, right of x 270 (list width + 2)
            EXPECT_GT (image.getPixelAt (270 + 5, 8).getBrightness(), image.getPixelAt (270 + 5, 200).getBrightness() + 0.04f);
        }
    }
}

//==============================================================================
class NrvFileGestureTest : public NrvFileTest
{
protected:
    void SetUp() override
    {
        NrvFileTest::SetUp();
        // Without a display the window is never made and the list stays empty, so each test of
        // this class has to begin with the display check.
        if (!testsupport::haveDisplay())
            return;
        window = std::make_unique<testsupport::TestWindow>();
        window->addAndMakeVisible (*list);
        addEntries (*list, 20);
        list->Populate();
    }

    void TearDown() override
    {
        // The list is a child of the window but is not owned by it. It goes first and leaves its
        // parent, then the window follows; the base class resets the list once more, which does
        // nothing on an empty pointer.
        list.reset();
        window.reset();
        NrvFileTest::TearDown();
    }

    std::unique_ptr<testsupport::TestWindow> window;
};

TEST_F (NrvFileGestureTest, ClicksChooseRowsAndDoubleClicksPostTheirPair)
{
    ZQ8_REQUIRE_DISPLAY();

    // y = 78 divided by the row height of 34 gives row 2.
    testsupport::mouseClick (*list, { 100, 2 * 34 + 10 });
    testsupport::dispatchPending();
    EXPECT_EQ (testsupport::takeWords (*list), testsupport::wordsOf ({ { 7, 2 } }));
    EXPECT_EQ (list->getRow(), 2);

    testsupport::mouseClick (*list, { 120, 34 + 12 });
    testsupport::mouseClick (*list, { 120, 34 + 12 });
    // Both clicks of the double click choose the row in the normal way before the pair is posted.
    EXPECT_EQ (testsupport::takeWords (*list), testsupport::wordsOf ({ { 7, 1 }, { 7, 1 }, { 72, 1 }, { 13, 1 } }));

    testsupport::popUpClick (*list, { 100, 150 });
    testsupport::popUpClick (*list, { 200, 200 });
    // The word after the selection depends on x: the click at 100 posts 91 and the one at 200
    // posts 88. y = 150 is in row 4 (136 to 169) and y = 200 in row 5 (170 to 203).
    EXPECT_EQ (testsupport::takeWords (*list), testsupport::wordsOf ({ { 7, 4 }, { 91, 4 }, { 7, 5 }, { 88, 5 } }));
}

TEST_F (NrvFileGestureTest, HoldingTheTrackScrollsUntilTheLastEntryShows)
{
    ZQ8_REQUIRE_DISPLAY();

    // x = 285 is right of the 268 pixel list, on the track. The press moves one row at once, and
    // the timer then repeats the step every 200 ms while the button is held.
    testsupport::mousePress (*list, { 285, 300 });
    EXPECT_EQ (list->firstRow, 1);
    EXPECT_EQ (list->getTimerInterval(), 200);
    ASSERT_TRUE (testsupport::waitFor ([&] { return list->firstRow == 4; }, 60000)); // a loaded machine delays ticks
    // Long enough for two more ticks, which must not scroll past row 4 (20 entries less 16 in
    // view).
    testsupport::dispatchPending (450);
    EXPECT_EQ (list->firstRow, 4) << "entry 20 in the last row";
    testsupport::mouseRelease (*list, { 285, 300 });
    EXPECT_FALSE (list->isTimerRunning());
    // Scrolling selects nothing, so it posts no words.
    EXPECT_TRUE (testsupport::takeWords (*list).empty());
}
