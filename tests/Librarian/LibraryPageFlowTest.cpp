// The question both library pages ask before an operation that drops unsaved changes, and what
// each answer does, run as one table on the LIBRARY page (LOAD, CLEAR ALL) and the PRESET BANK
// page (LOAD BANK).
#include "FailingWrites.h"
#include "LibClass.h"
#include "Plugin_Bank.h"
#include "PluginPresetFiles.h"
#include "PresetBankFixture.h"

namespace
{
    /** One page and one of its operations that asks "Save changes?" first. */
    struct PageCase
    {
        const char* what;
        // Passed to LibBut_Clicked as the button's code; the flow tests press no real button.
        int operation;
        /** The name of the file a save writes. */
        const char* savedName;
        /** Builds the page on the processor; files it reads lie in the temporary HOME. */
        std::function<std::unique_ptr<LibraryPageFlow> (EditrixAudioProcessor&)> open;
        /** Makes a change that is not saved. */
        std::function<void (LibraryPageFlow&)> change;
        /** What the page holds, as bytes. */
        std::function<juce::MemoryBlock (LibraryPageFlow&)> state;
        /** What a written file holds, in the bytes of state. */
        std::function<juce::MemoryBlock (const juce::MemoryBlock&)> stateInFile;
        /** True while the page marks its changes unsaved. */
        std::function<bool (LibraryPageFlow&)> unsaved;
        /** The file the operation opens (none: it opens no file). */
        std::function<juce::File (EditrixAudioProcessor&)> fileToOpen;
        /** What the page holds after the operation. */
        std::function<juce::MemoryBlock (EditrixAudioProcessor&)> stateAfter;
        /** The words that tell of the failed save, and where they are found. */
        juce::String failureWords;
        // Gives an empty string when no failure was reported, which is what run expects for each
        // answer except the failing write.
        std::function<juce::String (LibraryPageFlow&, EditrixAudioProcessor&)> failureSaid;
    };

    // The cast is unchecked, so this may be called only on a page that a LIBRARY case opened;
    // slotsOf is the counterpart for the PRESET BANK case.
    NrvFile& entriesOf (LibraryPageFlow& page)
    {
        return *static_cast<LibClass&> (page).list;
    }
    Plugin_File& slotsOf (LibraryPageFlow& page)
    {
        return *static_cast<Plugin_Bank&> (page).list;
    }

    // A file that cannot be read leaves the block empty, so the comparison in the caller fails
    // instead of the read.
    juce::MemoryBlock bytesOf (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return bytes;
    }

    /** A library file of one entry under the name. */
    juce::File libraryWith (EditrixAudioProcessor& processor, const juce::File& file, const juce::String& name)
    {
        // The entry's data is the processor's current state, so two calls give equal files only
        // while that state stays the same.
        NrvFile list (file);
        juce::MemoryBlock chunk;
        processor.getCurrentProgramStateInformation (chunk);
        list.addItem (name, chunk);
        list.Save_sFile (file);
        return file;
    }

    // Runs twice in a case, once to supply the file to open and once to work out the expected
    // state. The second call writes the file again, after the page has read it.
    juce::File otherLibrary (EditrixAudioProcessor& processor)
    {
        return libraryWith (processor, FileMan::ObjectLib().getSiblingFile ("Other.zq8arrlib"), "Other");
    }

    // Joins all the reports, so a second, unexpected one also breaks the comparison with the
    // failure words.
    juce::String footerReports (LibraryPageFlow&, EditrixAudioProcessor& processor)
    {
        return processor.engine.takeFileReports().joinIntoString ("|");
    }

    /** The factory bank as a bank file, written before anything changed. */
    juce::File factoryBankFile (EditrixAudioProcessor& processor)
    {
        // The file is written once and then reused. The answers that stop the operation leave the
        // name "Changed" in the processor's bank, so writing the file again for the next case
        // would store that change as the factory state.
        const auto file = FileMan::ObjectLib().getSiblingFile ("Factory.fxb");
        if (!file.existsAsFile())
        {
            Plugin_File writer (&processor);
            writer.Save_FXBankFile (file, 0);
        }
        return file;
    }

    // The page's state is the byte image CollectData builds, which is also what a save writes, so
    // stateInFile hands the file's bytes back as they are.
    const PageCase libraryLoad{
        "LIBRARY: LOAD",
        LibClass::loadCode,
        "Saved.zq8arrlib",
        [] (EditrixAudioProcessor& processor)
        {
            libraryWith (processor, FileMan::ObjectLib(), "Stored");
            return std::make_unique<LibClass> (&processor, FileMan::ObjectLib());
        },
        [] (LibraryPageFlow& page) { static_cast<LibClass&> (page).Action_AddCurrent ("Added"); },
        [] (LibraryPageFlow& page) { return entriesOf (page).CollectData(); },
        [] (const juce::MemoryBlock& file) { return file; },
        [] (LibraryPageFlow& page) { return entriesOf (page).changed; },
        otherLibrary,
        [] (EditrixAudioProcessor& processor) { return bytesOf (otherLibrary (processor)); },
        "Saved.zq8arrlib could not be saved",
        footerReports,
    };

    // Copies the LOAD case and replaces only what differs. The page, the edit and the save are the
    // same, but no file is opened afterwards.
    PageCase libraryClearAll()
    {
        auto clear = libraryLoad;
        clear.what = "LIBRARY: CLEAR ALL";
        clear.operation = LibClass::clearAllCode;
        clear.fileToOpen = nullptr;
        // A list without entries is written as its count alone, and a count of 0 is ten zero
        // bytes.
        clear.stateAfter = [] (EditrixAudioProcessor&) { return juce::MemoryBlock (10, true); };
        return clear;
    }

    // Here the state is the engine's records, so a bank file has to be unpacked into records
    // before it can be compared. A failed save is told in the page's prompt and not in the file
    // reports, so failureSaid reads the prompt's title while it is visible.
    const PageCase presetBankLoad{
        "PRESET BANK: LOAD BANK",
        Plugin_Bank::loadBankCode,
        "Saved.fxb",
        [] (EditrixAudioProcessor& processor)
        {
            factoryBankFile (processor);
            return std::make_unique<Plugin_Bank> (&processor);
        },
        [] (LibraryPageFlow& page)
        {
            auto& bank = static_cast<Plugin_Bank&> (page).processor->engine.Arrangements;
            bank.Set_Program_Name (2, "Changed");
            // The name was changed in the engine's bank and not through the page, so the case
            // raises the page's flag itself.
            slotsOf (page).changed = true;
        },
        [] (LibraryPageFlow& page) { return static_cast<Plugin_Bank&> (page).processor->engine.Arrangements.getRecords(); },
        [] (const juce::MemoryBlock& file) { return PluginPresetFiles::get_FXbank_formFile (file, 26); },
        [] (LibraryPageFlow& page) { return slotsOf (page).changed; },
        factoryBankFile,
        [] (EditrixAudioProcessor& processor)
        { return PluginPresetFiles::get_FXbank_formFile (bytesOf (factoryBankFile (processor)), 26); },
        "The bank file could not be written",
        [] (LibraryPageFlow& page, EditrixAudioProcessor&)
        { return page.prompt != nullptr && page.prompt->isVisible() ? page.prompt->title.getText() : juce::String(); },
    };

    /** An answer to "Save changes?" and the save dialog after it. */
    enum class Save
    {
        // CANCEL and NO both end here: neither leads to a save dialog.
        notAsked,
        dialogCancelled,
        writeFails,
        written
    };

    struct AnswerCase
    {
        const char* what;
        int answer;
        Save save;
        // True when the operation is carried out after the answer. That takes either NO or a save
        // that succeeded.
        bool goesOn;
    };

    const AnswerCase answerCases[] = {
        {"CANCEL", LibraryPageFlow::cancelAnswer, Save::notAsked, false},
        {"YES, the save dialog cancelled", LibraryPageFlow::okAnswer, Save::dialogCancelled, false},
        {"YES, the write fails", LibraryPageFlow::okAnswer, Save::writeFails, false},
        {"YES, written", LibraryPageFlow::okAnswer, Save::written, true},
        {"NO", LibraryPageFlow::noAnswer, Save::notAsked, true},
    };

    class LibraryPageFlowTest : public testsupport::PresetBankFixture
    {
    protected:
        // An ASSERT that fails inside run returns at once and leaves the page alive. It is
        // destroyed here, before the fixture ends, because it was built on the fixture's
        // processor.
        void TearDown() override
        {
            page.reset();
            PresetBankFixture::TearDown();
        }

        // Plays one answer on one page: open, change, queue the file dialog answers, press,
        // answer, then compare the dialogs shown, the saved file, the failure words and the page's
        // state.
        void run (const PageCase& pageCase, const AnswerCase& answerCase)
        {
            page = pageCase.open (*processor);
            page->setBounds (0, 50, 500, 528);
            pageCase.change (*page);
            // Taken after the edit and before the press. It is what a save must write and what the
            // page must still hold if the operation stops.
            const auto changed = pageCase.state (*page);
            // Discards reports made while the page was opened and changed, so that only those of
            // this operation are read below.
            processor->engine.takeFileReports();

            const auto locked = home.getChildFile ("Locked");
            ASSERT_TRUE (locked.createDirectory());
            // Only the failing case saves into the locked folder, since the failure set up below
            // is limited to that folder.
            const auto saved = (answerCase.save == Save::writeFails ? locked : home).getChildFile (pageCase.savedName);
            // An earlier case may have written the same name, which would make the existence check
            // below meaningless.
            saved.deleteFile();
            // The queue must follow the order of the dialogs, the save first and then the open.
            // For "YES, written" on LOAD it holds Saved.zq8arrlib and then Other.zq8arrlib; an
            // empty File stands for a cancelled dialog.
            answers.clear();
            if (answerCase.save == Save::dialogCancelled)
                answers.push_back (juce::File());
            if (answerCase.save == Save::writeFails || answerCase.save == Save::written)
                answers.push_back (saved);
            // Queued even when the operation should stop. An open dialog that appears by mistake
            // then gets a real file, and the checks on dialogs and state both show it.
            if (pageCase.fileToOpen != nullptr)
                answers.push_back (pageCase.fileToOpen (*processor));
            requests.clear();

            // No button is passed: the operation is chosen by the code alone.
            page->LibBut_Clicked (nullptr, pageCase.operation);
            ASSERT_TRUE (page->prompt != nullptr && page->prompt->isVisible());
            EXPECT_EQ (page->prompt->title.getText(), "Save changes?");
            EXPECT_EQ (page->prompt->cancelButton.caption, "CANCEL");
            EXPECT_EQ (page->prompt->okButton.caption, "YES");
            EXPECT_EQ (page->prompt->noButton.caption, "NO");
            EXPECT_FALSE (page->prompt->textField.isVisible());
            EXPECT_TRUE (requests.empty()) << "no dialog before the answer";

            // The prompt's own context is handed back, as its buttons would do, because it tells
            // the page which operation was waiting for the answer.
            const auto answer = [&] { page->Msg_Action (page->prompt->context, answerCase.answer); };
            if (answerCase.save == Save::writeFails)
                testsupport::withWritesFailingIn (locked, answer);
            else
                answer();

            std::vector<bool> dialogs; // save (true) or open (false), in order
            for (const auto& request : requests)
                dialogs.push_back (request.save);
            // "YES, written" gives save then open on LOAD but save alone on CLEAR ALL; NO on LOAD
            // gives open alone; CANCEL gives none.
            std::vector<bool> expectedDialogs;
            if (answerCase.save != Save::notAsked)
                expectedDialogs.push_back (true);
            if (answerCase.goesOn && pageCase.fileToOpen != nullptr)
                expectedDialogs.push_back (false);
            EXPECT_EQ (dialogs, expectedDialogs);

            // A cancelled dialog and a failed write must both leave no file behind.
            EXPECT_EQ (saved.existsAsFile(), answerCase.save == Save::written);
            if (answerCase.save == Save::written)
                EXPECT_EQ (pageCase.stateInFile (bytesOf (saved)), changed) << "the changes were saved first";

            EXPECT_EQ (pageCase.failureSaid (*page, *processor),
                       answerCase.save == Save::writeFails ? pageCase.failureWords : juce::String());

            if (answerCase.goesOn)
            {
                // For LOAD, stateAfter writes or reads the expected file only now, after the page
                // has finished with it.
                EXPECT_EQ (pageCase.state (*page), pageCase.stateAfter (*processor));
            }
            else
            {
                EXPECT_EQ (pageCase.state (*page), changed) << "the page kept its changes";
                EXPECT_TRUE (pageCase.unsaved (*page)) << "and still marks them unsaved";
            }
            // The next case opens its own page on the same processor, so this one must be gone
            // first.
            page.reset();
        }

        std::unique_ptr<LibraryPageFlow> page;
    };
} // namespace

TEST_F (LibraryPageFlowTest, SaveChangesAnswersOnBothPages)
{
    // Three operations with five answers each make 15 runs on one processor and one temporary
    // HOME, so run has to clear what earlier cases left.
    for (const auto& pageCase : {libraryLoad, libraryClearAll(), presetBankLoad})
        for (const auto& answerCase : answerCases)
        {
            SCOPED_TRACE (juce::String (pageCase.what) + " / " + answerCase.what);
            run (pageCase, answerCase);
            FileMan::ObjectLib().deleteFile();
        }
}

TEST_F (LibraryPageFlowTest, NothingUnsavedGoesOnWithoutAsking)
{
    // CLEAR ALL is left out because its fileToOpen is empty, and calling an empty std::function
    // throws.
    for (const auto& pageCase : {libraryLoad, presetBankLoad})
    {
        SCOPED_TRACE (pageCase.what);
        page = pageCase.open (*processor);
        answers = {pageCase.fileToOpen (*processor)};
        requests.clear();

        page->LibBut_Clicked (nullptr, pageCase.operation);

        // Either form counts as not asked: no prompt was made, or one exists but is hidden.
        EXPECT_TRUE (page->prompt == nullptr || !page->prompt->isVisible());
        // Must stop the test on failure, since the next line reads the first request.
        ASSERT_EQ (requests.size(), 1u);
        EXPECT_FALSE (requests[0].save);
        EXPECT_EQ (pageCase.state (*page), pageCase.stateAfter (*processor));
        page.reset();
        FileMan::ObjectLib().deleteFile();
    }
}

TEST_F (LibraryPageFlowTest, AnOpenPromptFollowsTheResizedPage)
{
    for (const auto& pageCase : {libraryLoad, presetBankLoad})
    {
        SCOPED_TRACE (pageCase.what);
        page = pageCase.open (*processor);
        page->setBounds (0, 50, 500, 528);
        pageCase.change (*page);
        page->LibBut_Clicked (nullptr, pageCase.operation);
        ASSERT_TRUE (page->prompt != nullptr && page->prompt->isVisible());

        page->setSize (600, 640);
        // The prompt covers the whole page in the page's own coordinates, so it starts at 0, 0
        // although the page itself lies at y = 50.
        EXPECT_EQ (page->prompt->getBounds(), juce::Rectangle<int> (0, 0, 600, 640));
        page.reset();
        FileMan::ObjectLib().deleteFile();
    }
}

// Answers an operation that was never pressed. The page has unsaved changes, so a YES or NO taken
// at face value would open a dialog or replace the state.
TEST_F (LibraryPageFlowTest, AnAnswerWithoutAPromptDoesNothing)
{
    for (const auto& pageCase : {libraryLoad, presetBankLoad})
    {
        SCOPED_TRACE (pageCase.what);
        page = pageCase.open (*processor);
        pageCase.change (*page);
        const auto before = pageCase.state (*page);
        requests.clear();

        for (const auto answer : {LibraryPageFlow::okAnswer, LibraryPageFlow::noAnswer})
            page->Msg_Action (pageCase.operation, answer);

        // The answer must not create a prompt either.
        EXPECT_EQ (page->prompt, nullptr);
        EXPECT_TRUE (requests.empty()) << "no dialog";
        EXPECT_EQ (pageCase.state (*page), before);
        page.reset();
        FileMan::ObjectLib().deleteFile();
    }
}
