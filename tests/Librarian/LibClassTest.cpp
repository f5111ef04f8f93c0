/*
 * Exercises the arrangement library page and its manager window with a processor, a temporary home
 * folder and scripted file dialogs. Tests press page buttons by code, answer the prompt with its
 * own context, and then check entries, button visibility, reports and the bytes on disk.
 * Destroying a page writes a changed list to the file it edits, so tests reset the page before
 * they read that file. Dialog answers are consumed in order while every request is recorded, so
 * the number of requests shows how far an action went.
 */
#include "FailingWrites.h"
#include "FileMan.h"
#include "LibClass.h"
#include "LibraryNumberCodec.h"
#include "Lib_Manager_Win.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    /** The library page on a processor without ports, HOME in a temporary folder, file dialogs
        answered by the test (nullopt: cancelled). */
    class LibraryPage : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            processor = testsupport::makeProcessorOnPorts (0, 0);
            FileMan::setDialogAnswerer (
                [this] (const FileMan::DialogRequest& request)
                {
                    // Recorded before an answer is chosen, so cancelled dialogs count as well.
                    requests.push_back (request);
                    // With no answer queued, an empty File stands for a cancelled dialog.
                    if (answers.empty())
                        return juce::File();
                    auto answer = answers.front();
                    answers.erase (answers.begin());
                    return answer;
                });
        }

        void TearDown() override
        {
            // The page goes first, because its destruction can write into the home folder and
            // report to the processor, so both must still exist. The answerer captures this
            // fixture and is removed before the fixture ends.
            page.reset();
            FileMan::setDialogAnswerer ({});
            processor.reset();
            TempHomeTest::TearDown();
        }

        // The new page is built before the assignment destroys an old one. Reset the page first
        // when the new one has to read what the old one writes.
        LibClass& open()
        {
            page = std::make_unique<LibClass> (processor.get(), FileMan::ObjectLib());
            page->setBounds (0, 50, 500, 528);
            return *page;
        }

        // Follows the order of the page's button list, so the expected vectors depend on that
        // order.
        std::vector<bool> shown() const
        {
            std::vector<bool> result;
            for (auto* button : page->buttons)
                result.push_back (button->isVisible());
            return result;
        }

        void press (int code) { page->LibBut_Clicked (nullptr, code); }

        // Hands back the context stored in the prompt, so an action must have opened the prompt
        // beforehand.
        void answer (int code) { page->Msg_Action (page->prompt->context, code); }

        /** Adds the current arrangement under a name through ADD CURRENT and its prompt. */
        void addCurrent (const juce::String& name)
        {
            press (LibClass::addCurrentCode);
            page->prompt->textField.setText (name);
            answer (LibClass::okAnswer);
        }

        // A file that does not exist gives an empty block.
        juce::MemoryBlock bytesOf (const juce::File& file)
        {
            juce::MemoryBlock block;
            file.loadFileAsData (block);
            return block;
        }

        std::unique_ptr<EditrixAudioProcessor> processor;
        std::unique_ptr<LibClass> page;
        std::vector<juce::File> answers;
        std::vector<FileMan::DialogRequest> requests;
    };

    // The state for an empty list: the first and last buttons. Entries without a selection add the
    // second and third, and a selection shows all seven.
    const std::vector<bool> loadAndAddOnly{true, false, false, false, false, false, true};
    const std::vector<bool> allSeven (7, true);
} // namespace

TEST_F (LibraryPage, AddCurrentAddsANamedEntryAndDestructionWritesIt)
{
    open();
    EXPECT_EQ (shown(), loadAndAddOnly);

    press (LibClass::addCurrentCode);
    ASSERT_NE (page->prompt, nullptr);
    EXPECT_EQ (page->prompt->title.getText(), "Arrangement name:");
    EXPECT_EQ (page->prompt->textField.getText(), "Untitled");
    EXPECT_TRUE (page->prompt->textField.isVisible());
    EXPECT_EQ (page->prompt->getBounds(), page->getLocalBounds());
    testsupport::saveRender (testsupport::renderComponent (*page), "LibClass_prompt");
    page->prompt->textField.setText ("Gig A");
    answer (LibClass::okAnswer);
    EXPECT_FALSE (page->prompt->isVisible());

    // For a new entry an empty name falls back to Untitled, whereas a rename to an empty name is
    // ignored.
    addCurrent ("");
    ASSERT_EQ (page->list->entries.size(), 2);
    EXPECT_EQ (page->list->entries[0]->NAME(), "Gig A");
    EXPECT_EQ (page->list->entries[1]->NAME(), "Untitled");
    juce::MemoryBlock current;
    processor->getCurrentProgramStateInformation (current);
    // The entry holds the same bytes the processor gives for its current program state, which has
    // not changed since the entry was added.
    EXPECT_EQ (page->list->entries[0]->get_DATA(), current);
    EXPECT_EQ (shown(), (std::vector<bool>{true, true, true, false, false, false, true}));

    page->list->Value_Changed (0, true);
    // The page reacts to a selection through a pending message, so the buttons and preview are up
    // to date only after this dispatch.
    testsupport::dispatchPending();
    EXPECT_EQ (shown(), allSeven);
    EXPECT_TRUE (page->preview->isVisible());
    EXPECT_EQ (page->preview->title, "Gig A");
    EXPECT_EQ (page->preview->getBounds(), juce::Rectangle<int> (364, 10, 280, 520));
    testsupport::saveRender (testsupport::renderComponent (*page), "LibClass");

    page.reset();
    // The count takes 10 bytes and each entry 10 + 630, so two entries make 10 + 2 * 640 = 1290.
    EXPECT_EQ (bytesOf (FileMan::ObjectLib()).getSize(), 10u + 2 * (10 + 630));
    open();
    EXPECT_EQ (page->list->entries.size(), 2) << "read back at the next opening";
}

TEST_F (LibraryPage, RenameAndDeleteAskInTheirOwnWords)
{
    open();
    addCurrent ("Gig A");
    page->list->Value_Changed (0, true);
    testsupport::dispatchPending();

    press (LibClass::renameCode);
    EXPECT_EQ (page->prompt->title.getText(), "Rename Gig A:");
    EXPECT_EQ (page->prompt->textField.getText(), "Gig A");
    page->prompt->textField.setText ("");
    answer (LibClass::okAnswer);
    EXPECT_EQ (page->list->entries[0]->NAME(), "Gig A") << "an empty name changes nothing";
    press (LibClass::renameCode);
    page->prompt->textField.setText ("Gig B");
    answer (LibClass::okAnswer);
    EXPECT_EQ (page->list->entries[0]->NAME(), "Gig B");
    EXPECT_TRUE (page->preview->isVisible());
    // Checked without a dispatch: the rename updates the preview during the answer itself.
    EXPECT_EQ (page->preview->title, "Gig B") << "the preview shows the new name";

    press (LibClass::deleteCode);
    EXPECT_EQ (page->prompt->title.getText(), "Delete Gig B ?");
    // The same prompt asked for a name just before, so its text field has to be hidden again for a
    // plain question.
    EXPECT_FALSE (page->prompt->textField.isVisible());
    EXPECT_FALSE (page->prompt->noButton.isVisible());
    answer (LibClass::cancelAnswer);
    EXPECT_EQ (page->list->entries.size(), 1);
    press (LibClass::deleteCode);
    answer (LibClass::okAnswer);
    EXPECT_TRUE (page->list->entries.isEmpty());
    EXPECT_EQ (shown(), loadAndAddOnly);
    EXPECT_FALSE (page->preview->isVisible()) << "nothing left to preview";

    // Deleting the last entry is kept: the file holds the count 0.
    page.reset();
    EXPECT_EQ (testsupport::toVector (bytesOf (FileMan::ObjectLib())), (std::vector<int> (10, 0)));
}

TEST_F (LibraryPage, ClearAllAsksAndStopsWhenTheSaveIsCancelled)
{
    open();
    addCurrent ("One");
    addCurrent ("Two");
    // Closing and reopening gives a list that matches its file, which shows that CLEAR ALL asks
    // even when nothing was edited.
    page.reset();
    const auto stored = bytesOf (FileMan::ObjectLib());
    open();

    press (LibClass::clearAllCode);
    EXPECT_EQ (page->prompt->title.getText(), "Save changes?") << "asked even right after loading";
    EXPECT_EQ (page->prompt->okButton.caption, "YES");
    answer (LibClass::cancelAnswer);
    EXPECT_EQ (page->list->entries.size(), 2);

    press (LibClass::clearAllCode);
    answer (LibClass::okAnswer); // YES: the save dialog is cancelled
    // One request shows that YES did reach the save dialog; clearing depends on that save
    // succeeding.
    EXPECT_EQ (requests.size(), 1u);
    EXPECT_TRUE (requests.back().save);
    EXPECT_EQ (page->list->entries.size(), 2) << "nothing cleared after a cancelled save";

    const auto saved = home.getChildFile ("Saved.zq8arrlib");
    answers = {saved};
    press (LibClass::clearAllCode);
    answer (LibClass::okAnswer);
    EXPECT_EQ (bytesOf (saved), stored);
    EXPECT_TRUE (page->list->entries.isEmpty());

    // CLEAR ALL then closing: the edited file keeps its entries, and so does the saved copy.
    page.reset();
    // Clearing does not count as a change to write, unlike deleting the last entry, which stores a
    // count of 0.
    EXPECT_EQ (bytesOf (FileMan::ObjectLib()), stored);
    EXPECT_EQ (bytesOf (saved), stored);
    open();
    EXPECT_EQ (page->list->entries.size(), 2);
}

TEST_F (LibraryPage, SaveWritesACopyAndTheBandNamesTheEditedFile)
{
    open();
    addCurrent ("One");
    page.reset();
    const auto stored = bytesOf (FileMan::ObjectLib());

    // The manager builds its own library page on the default file, so the earlier page had to be
    // closed and written first.
    auto manager = std::make_unique<Lib_Manager_Comp> (processor.get());
    EXPECT_EQ (manager->bandText(), "ZQ8 CHANNELS ARRANGEMENTS: LIBRARY - Lib.zq8arrlib");
    const auto copy = home.getChildFile ("Copy.zq8arrlib");
    answers = {copy};
    manager->libraryPage->LibBut_Clicked (nullptr, LibClass::saveCode);
    EXPECT_EQ (bytesOf (copy), stored);
    EXPECT_EQ (manager->bandText(), "ZQ8 CHANNELS ARRANGEMENTS: LIBRARY - Lib.zq8arrlib") << "a copy moves nothing";

    // Adds the entry directly, without the button and its prompt.
    manager->libraryPage->Action_AddCurrent ("Two");
    manager.reset();
    EXPECT_EQ (bytesOf (copy), stored) << "the copy stays as it was written";
    open();
    ASSERT_EQ (page->list->entries.size(), 2) << "the addition went to the edited file";
    EXPECT_EQ (page->list->entries[1]->NAME(), "Two");
    page.reset();

    // LOAD makes the chosen file the edited one, and the band says so.
    manager = std::make_unique<Lib_Manager_Comp> (processor.get());
    // The list was just read and has no changes, so LOAD goes straight to the open dialog and
    // takes this answer.
    answers = {copy};
    manager->libraryPage->LibBut_Clicked (nullptr, LibClass::loadCode);
    EXPECT_EQ (manager->bandText(), "ZQ8 CHANNELS ARRANGEMENTS: LIBRARY - Copy.zq8arrlib");
    manager->libraryPage->Action_AddCurrent ("Three");
    manager.reset();
    // The copy held One and gains Three; the default file holds One and Two. Both counts are 2, so
    // Three did not reach the default file.
    EXPECT_EQ (LibraryNumberCodec::MemToNum (bytesOf (copy), 0), 2);
    EXPECT_EQ (LibraryNumberCodec::MemToNum (bytesOf (FileMan::ObjectLib()), 0), 2);
}

TEST_F (LibraryPage, FailedWritesAreReportedAndTheEntriesStay)
{
    const auto folder = home.getChildFile ("Locked");
    ASSERT_TRUE (folder.createDirectory());
    const auto copy = folder.getChildFile ("Copy.zq8arrlib");

    struct Case
    {
        const char* what;
        std::function<void()> action;
        juce::File target;
    };
    // Each row names the file whose write must fail. The first three go to the file chosen in the
    // dialog, the last to the edited file when the page is destroyed.
    const Case cases[] = {
        {"SAVE", [&] { press (LibClass::saveCode); }, copy},
        {"save before CLEAR ALL",
         [&]
         {
             press (LibClass::clearAllCode);
             answer (LibClass::okAnswer);
         },
         copy},
        {"save before LOAD",
         [&]
         {
             press (LibClass::loadCode);
             answer (LibClass::okAnswer);
         },
         copy},
        {"write at DONE", [&] { page.reset(); }, FileMan::ObjectLib()},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each round starts without a library file, so the list holds just the one entry added
        // below.
        FileMan::ObjectLib().deleteFile();
        open();
        addCurrent ("Kept");
        // Drops reports left from set-up or an earlier round, so the comparison sees this failure
        // alone.
        processor->engine.takeFileReports();
        answers = {copy};
        requests.clear();
        // Taken from the target, because the last case writes to the library's own folder and not
        // to Locked.
        const auto lockedFolder = c.target.getParentDirectory();
        ASSERT_TRUE (lockedFolder.createDirectory());

        testsupport::withWritesFailingIn (lockedFolder, c.action);

        // The report carries the file name without its folder.
        EXPECT_EQ (processor->engine.takeFileReports(), juce::StringArray (c.target.getFileName() + " could not be saved"));
        EXPECT_FALSE (c.target.exists());
        // The last case has already destroyed the page, so there is no list left to inspect.
        if (page != nullptr)
        {
            EXPECT_EQ (page->list->entries.size(), 1) << "the entries stay";
            // In the LOAD case a second request would be the open dialog, which must not appear
            // once the save has failed.
            EXPECT_EQ (requests.size(), 1u) << "nothing goes on after the failed save";
            EXPECT_TRUE (page->list->changed);
            // Writing works again at this point, so the flag is cleared to keep the reset below
            // from saving the list.
            page->list->changed = false;
        }
        page.reset();
    }
}

TEST_F (LibraryPage, ADamagedLibraryIsReportedAndKeptAsideBeforeItIsWrittenOver)
{
    open();
    addCurrent ("One");
    addCurrent ("Two");
    page.reset();
    const auto file = FileMan::ObjectLib();
    auto damaged = bytesOf (file);
    damaged.setSize (damaged.getSize() - 100); // the second entry cut short
    // Two entries take 1290 bytes, so 1190 remain. The second entry starts at 10 + 640 = 650 and
    // loses its end.
    ASSERT_TRUE (file.replaceWithData (damaged.getData(), damaged.getSize()));
    processor->engine.takeFileReports();

    open();
    EXPECT_EQ (processor->engine.takeFileReports(), juce::StringArray ("Lib.zq8arrlib damaged: 2 arrangements read"));
    // The shortened entry is still read, so a damaged file gives up as much as it can.
    EXPECT_EQ (page->list->entries.size(), 2);
    page.reset();
    EXPECT_EQ (bytesOf (file), damaged) << "nothing changed: nothing written";
    open();
    // Reopening reported the damage again. Both lists are emptied so that the later checks see
    // only what the write brings about.
    processor->engine.takeFileReports();
    processor->engine.takeClearedFileReports();
    addCurrent ("Three");
    page.reset();

    // The extension is replaced as a whole, which gives Lib.zq8arrlib.rejected beside the
    // original.
    const auto rejected = file.withFileExtension (".zq8arrlib.rejected");
    EXPECT_EQ (bytesOf (rejected), damaged);
    EXPECT_EQ (LibraryNumberCodec::MemToNum (bytesOf (file), 0), 3);
    // One successful write clears both kinds of report for the file, even though no save had
    // failed here.
    EXPECT_EQ (processor->engine.takeClearedFileReports(),
               juce::StringArray ({"Lib.zq8arrlib could not be saved", "Lib.zq8arrlib damaged"}));
    open();
    EXPECT_TRUE (processor->engine.takeFileReports().isEmpty()) << "the written file is sound";
}

TEST_F (LibraryPage, LoadingAnotherLibraryNeverOverwritesTheDefaultOne)
{
    open();
    addCurrent ("Default");
    page.reset();
    const auto stored = bytesOf (FileMan::ObjectLib());

    open();
    addCurrent ("Other");
    const auto other = home.getChildFile ("Other.zq8arrlib");
    // Writes the list to another file directly, while the page goes on editing the default one.
    ASSERT_TRUE (page->list->Save_sFile (other));
    // Set by hand so that LOAD asks about changes, whatever state the save left behind.
    page->list->changed = true;

    press (LibClass::loadCode);
    EXPECT_EQ (page->prompt->title.getText(), "Save changes?");
    // NO skips the save and goes on to the open dialog, so the single request is not a save.
    answer (LibClass::noAnswer);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_FALSE (requests.back().save);
    EXPECT_EQ (page->list->entries.size(), 2) << "open dialog cancelled: the list stays";

    answers = {other};
    press (LibClass::loadCode);
    answer (LibClass::noAnswer);
    // The other file was written with Default and Other in the list, hence two entries.
    EXPECT_EQ (page->list->entries.size(), 2);
    EXPECT_FALSE (page->list->changed);
    press (LibClass::loadCode);
    // One cancelled open, one load and this one make three; no prompt needed an answer this time.
    EXPECT_EQ (requests.size(), 3u) << "no change: the open dialog at once";

    page.reset();
    // Other was added to the default list but never written there: NO dropped the change, and the
    // load moved editing to the other file.
    EXPECT_EQ (bytesOf (FileMan::ObjectLib()), stored);
}

TEST_F (LibraryPage, ApplyHandsTheEntryToTheProcessorOnlyWhenItsValuesAreInRange)
{
    open();
    addCurrent ("Live");
    auto data = page->list->entries[0]->get_DATA();
    // Channel 1 plays program 7 in a second entry.
    data[30 + 24] = 0;
    data[30 + 25] = 7;
    // Added straight to the list, so the entries are Live at 0, Seven at 1 and Broken at 2.
    page->list->addItem ("Seven", data);
    auto bad = data;
    // A single value out of range is enough for the whole entry to be refused.
    bad[30 + 58] = 9; // mode 9
    page->list->addItem ("Broken", bad);

    page->list->Value_Changed (1, true);
    testsupport::dispatchPending();
    EXPECT_EQ (page->preview->numbers[0], "0007");
    press (LibClass::applyCode);
    EXPECT_EQ (processor->engine.Params.value (11), 7);

    page->list->Value_Changed (2, true);
    testsupport::dispatchPending();
    // Moves the parameter away from the 7 applied before, so a refused apply can be told from one
    // that wrote 7 again.
    processor->engine.Program_Param_Set (11, 3);
    press (LibClass::applyCode);
    EXPECT_EQ (processor->engine.Params.value (11), 3) << "nothing applied";
    ASSERT_TRUE (page->prompt->isVisible());
    EXPECT_EQ (page->prompt->title.getText(), "Arrangement can not be applied: Broken");
    answer (LibClass::okAnswer);
    EXPECT_FALSE (page->prompt->isVisible());
}

TEST_F (LibraryPage, ManagerShowsTheLibraryPageAndPostsCloseOnDone)
{
    Lib_Manager_Comp manager (processor.get());
    EXPECT_EQ (manager.header, "LIBRARY");
    ASSERT_NE (manager.libraryPage, nullptr);
    EXPECT_EQ (manager.libraryPage->getBounds(), juce::Rectangle<int> (0, 50, 500, 528));
    EXPECT_FALSE (manager.buttons[1]->isVisible()) << "no PRESET BANK";
    EXPECT_EQ (manager.buttons[0]->getBounds(), juce::Rectangle<int> (380, 580, 100, 34));
    EXPECT_EQ (manager.player->getBounds(), juce::Rectangle<int> (100, 4, 200, 20));
    testsupport::saveRender (testsupport::renderComponent (manager), "Lib_Manager_Comp");

    auto* page = manager.libraryPage.get();
    // An entry without data is enough to mark the list as changed, which the last check of this
    // test relies on.
    page->list->addItem ("Kept", {});
    manager.buttons[2]->Clicked();
    EXPECT_EQ (manager.libraryPage.get(), page) << "LIBRARY again rebuilds nothing";

    struct CodeLog : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            // The cast holds because this listener is registered with the manager alone.
            codes.push_back (static_cast<Lib_Manager_Comp*> (source)->code);
        }
        std::vector<int> codes;
    } log;
    manager.addChangeListener (&log);
    manager.buttons[0]->Clicked();
    // Change messages are delivered asynchronously, so the log stays empty until they are
    // dispatched.
    testsupport::dispatchPending();
    EXPECT_EQ (log.codes, (std::vector<int>{1113}));
    // The log is destroyed before the manager, so it has to unregister while both exist.
    manager.removeChangeListener (&log);

    // Switching to the other page destroys the library page, and that writes its changed list.
    manager.Show_FXB (true);
    EXPECT_EQ (manager.libraryPage, nullptr);
    EXPECT_TRUE (FileMan::ObjectLib().existsAsFile()) << "leaving the page wrote its changed list";
}

TEST_F (LibraryPage, TheManagerWindowDragsByItsBandAndTakesTypedNames)
{
    ZQ8_REQUIRE_DISPLAY();
    auto window = std::make_unique<Lib_Manager_Win> (processor.get());
    window->setBounds (100, 0, 500, 620);
    window->setVisible (true);
    auto& content = *window->content();
    ASSERT_EQ (content.window, window.get());

    // The band's handlers are called directly: a real pointer over the band would make the
    // framework decode its hand cursor, a GIF that the sanitizers stop on.
    const auto drag = [&] (juce::Point<int> from, juce::Point<int> to)
    {
        content.mouseDown (testsupport::mouseEventAt (content, from, from));
        content.mouseDrag (testsupport::mouseEventAt (content, to, from));
    };
    // The pointer moves by (30, 40), which takes the window from (100, 0) to (130, 40).
    drag ({400, 10}, {430, 50});
    EXPECT_EQ (window->getPosition(), juce::Point<int> (130, 40));
    // This drag starts at y 40, below the band, so the same kind of movement leaves the window in
    // place.
    drag ({400, 40}, {450, 90});
    EXPECT_EQ (window->getPosition(), juce::Point<int> (130, 40)) << "only the band drags";

    auto& libraryPage = *content.libraryPage;
    // The page starts at y 50 and is 528 high, so the click lands at y 415 in the content, 163
    // above the page's lower edge.
    testsupport::mouseClick (content, {420, 50 + 528 - 180 + 17}); // ADD CURRENT
    ASSERT_TRUE (libraryPage.prompt != nullptr && libraryPage.prompt->isVisible());
    auto& field = libraryPage.prompt->textField;
    // With the suggested name selected, the first typed character replaces it instead of adding to
    // it.
    field.selectAll();
    for (const auto c : juce::String ("Gig A"))
        field.insertTextAtCaret (juce::String::charToString (c));
    // The button's bounds are relative to the prompt, so the click goes to the prompt and not to
    // the content.
    testsupport::mouseClick (*libraryPage.prompt, libraryPage.prompt->okButton.getBounds().getCentre());
    ASSERT_EQ (libraryPage.list->entries.size(), 1);
    EXPECT_EQ (libraryPage.list->entries[0]->NAME(), "Gig A");
    testsupport::saveRender (testsupport::renderComponent (content), "Lib_Manager_Win");

    // Destroying the window takes its content and library page with it, so the one entry is
    // written: 10 + 640 = 650 bytes.
    window.reset();
    EXPECT_EQ (bytesOf (FileMan::ObjectLib()).getSize(), 10u + 10 + 630) << "closing wrote the library";
}
