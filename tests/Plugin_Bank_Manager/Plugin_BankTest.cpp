// The PRESET BANK page: buttons, preview, prompts, file flows through the dialog seam, and its place
// in the library manager.
#include "ArrangementRecord.h"
#include "ArrangementTables.h"
#include "FailingWrites.h"
#include "Factory_Presets.h"
#include "Lib_Manager_Comp.h"
#include "NrvFile.h"
#include "Plugin_Bank.h"
#include "PresetBankFixture.h"
#include "PresetContainer.h"
#include "RenderSupport.h"

namespace
{
    // Copies length bytes starting at offset into a new block. Nothing is range-checked, so offset
    // plus length must stay inside the block; the calls here stay within a 300-byte record or a
    // 330-byte chunk.
    juce::MemoryBlock part (const juce::MemoryBlock& block, int offset, int length)
    {
        return {static_cast<const char*> (block.getData()) + offset, (size_t)length};
    }

    // Stored names fill a 24-character field, so expected names need the same trailing blanks. A
    // name longer than 24 comes back uncut, which is why the long rename case spells out its
    // result.
    juce::String padded (const juce::String& name)
    {
        return name.paddedRight (' ', 24);
    }

    class PresetBankPage : public testsupport::PresetBankFixture
    {
    protected:
        // The page works on the raw processor pointer it was built with, so it has to go before
        // the fixture tears down its own parts.
        void TearDown() override
        {
            page.reset();
            PresetBankFixture::TearDown();
        }

        /** The page as the manager places it. */
        Plugin_Bank& open()
        {
            // A second call replaces the earlier page, so a reference from a previous open()
            // dangles after it.
            page = std::make_unique<Plugin_Bank> (processor.get());
            page->setBounds (0, 50, 500, 528);
            return *page;
        }

        // Selects through the list itself, then dispatches pending messages, so that the page has
        // reacted before a test looks at its buttons or preview.
        void select (int slotIndex)
        {
            page->list->Value_Changed (slotIndex, true);
            testsupport::dispatchPending();
        }

        // Calls the page's click handler directly with no source component. A command can
        // therefore be sent even while its button is hidden, which the no-slot check relies on.
        void press (int code) { page->LibBut_Clicked (nullptr, code); }

        // Hands back the open prompt's own context, which tells the page which command the answer
        // belongs to. It dereferences the prompt, so one must exist.
        void answer (int code) { page->Msg_Action (page->prompt->context, code); }

        /** Answers the open text prompt with a text and OK. */
        void answerText (const juce::String& text)
        {
            page->prompt->textField.setText (text);
            answer (Plugin_Bank::okAnswer);
        }

        // A prompt that was destroyed and one that is merely hidden both count as not shown, so
        // tests don't depend on which of the two an answer causes.
        bool promptShown() const { return page->prompt != nullptr && page->prompt->isVisible(); }

        // Visibility in the order of the page's button array, the same order as the places table
        // in the first test.
        std::vector<bool> shown() const
        {
            std::vector<bool> result;
            for (auto* button : page->buttons)
                result.push_back (button->isVisible());
            return result;
        }

        std::unique_ptr<Plugin_Bank> page;
    };

    // The two leading entries are LOAD BANK and SAVE BANK, which need no slot; the other five act
    // on the selected slot and stay hidden until there is one.
    const std::vector<bool> bankButtonsOnly{true, true, false, false, false, false, false};
    const std::vector<bool> allSeven (7, true);
} // namespace

TEST_F (PresetBankPage, ButtonsAndPreviewFollowTheSelection)
{
    open();
    EXPECT_EQ (shown(), bankButtonsOnly);
    EXPECT_FALSE (page->preview->isVisible());
    // Both buttons are hidden at this point, so this shows that the handler itself ignores slot
    // commands without a selection, not only that the buttons can't be clicked.
    press (Plugin_Bank::renameCode);
    press (Plugin_Bank::setCurrentCode);
    EXPECT_EQ (page->prompt, nullptr) << "no slot, no prompt";

    struct Place
    {
        const char* caption;
        juce::Rectangle<int> bounds;
    };
    // Listed in array order, not from top to bottom: APPLY is third here but sits lowest, at y
    // 488.
    const Place places[] = {
        {"LOAD BANK", {380, 10, 100, 34}},    {"SAVE BANK", {380, 50, 100, 34}},    {"APPLY", {380, 488, 100, 34}},
        {"RENAME", {380, 428, 100, 34}},      {"SET CURRENT", {380, 388, 100, 34}}, {"LOAD PRESET", {380, 90, 100, 34}},
        {"SAVE PRESET", {380, 130, 100, 34}},
    };
    // An assertion rather than an expectation, because the loop below indexes up to entry 6 and
    // must not run on a shorter array.
    ASSERT_EQ (page->buttons.size(), 7);
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE (places[i].caption);
        EXPECT_EQ (page->buttons[i]->caption, places[i].caption);
        EXPECT_EQ (page->buttons[i]->getBounds(), places[i].bounds);
    }
    EXPECT_EQ (page->list->getBounds(), juce::Rectangle<int> (20, 10, 334, 476));

    // The first two fields get values of their own and the third keeps what the factory record
    // holds, so the preview must read this slot's record. 7 appears as "0007", padded to four
    // digits, and 1500 fills them.
    auto record = testsupport::factoryRecord ("Rock");
    ArrangementRecord::write (record, ArrangementRecord::fields[0], 7);
    ArrangementRecord::write (record, ArrangementRecord::fields[1], 1500);
    bank().Set_Program_MB (3, record);

    select (3);
    EXPECT_EQ (shown(), allSeven);
    ASSERT_TRUE (page->preview->isVisible());
    // The preview runs to x 704 and y 530, past the 500 by 528 page, and its area spans the button
    // column at x 380.
    EXPECT_EQ (page->preview->getBounds(), juce::Rectangle<int> (364, 10, 340, 520));
    EXPECT_EQ (page->preview->title, padded ("Rock"));
    EXPECT_EQ (page->preview->numbers[0], "0007");
    EXPECT_EQ (page->preview->numbers[1], "1500");
    EXPECT_EQ (page->preview->numbers[2], "0201");
    testsupport::saveRender (testsupport::renderComponent (*page), "Plugin_Bank");

    press (Plugin_Bank::applyCode);
    EXPECT_EQ (processor->getCurrentProgram(), 3);
}

TEST_F (PresetBankPage, SetCurrentStoresTheLiveArrangementOnTheSlotsOwnRecord)
{
    open();
    select (2);
    press (Plugin_Bank::setCurrentCode);
    ASSERT_TRUE (promptShown());
    EXPECT_EQ (page->prompt->title.getText(), "Arrangement name: ");
    EXPECT_EQ (page->prompt->textField.getText(), padded ("Rock")) << "the stored name, blanks kept";
    // Cancelling must leave both the record and the unsaved mark as they were.
    answer (Plugin_Bank::cancelAnswer);
    EXPECT_FALSE (promptShown());
    EXPECT_EQ (slot (2), testsupport::factoryRecord ("Rock"));
    EXPECT_FALSE (page->list->changed);

    // Applying EDM makes it the live arrangement (and the last record unpacked).
    processor->setCurrentProgram (0);
    select (10);
    press (Plugin_Bank::setCurrentCode);
    EXPECT_EQ (page->prompt->textField.getText(), "Untitled") << "a blank slot";
    testsupport::saveRender (testsupport::renderComponent (*page), "Plugin_Bank_prompt");
    // An empty answer still stores here, under the name "Untitled". RENAME treats the same answer
    // as no change.
    answerText ("");

    // Slot 10 held the blank factory record, so the result is a mix: 32 bytes from offset 24 come
    // from the live EDM arrangement, while the 233 bytes from 67 to the end at 300 stay the slot's
    // own. Bytes 56 to 66 are not compared.
    const auto stored = slot (10), edm = testsupport::factoryRecord ("EDM"), blank = testsupport::factoryRecord ("blank");
    EXPECT_EQ (bank().Get_Program_Name (10), padded ("Untitled"));
    EXPECT_EQ (part (stored, 24, 32), part (edm, 24, 32)) << "the live programs";
    EXPECT_EQ (part (stored, 67, 233), part (blank, 67, 233)) << "the slot's own carried bytes";
    EXPECT_TRUE (page->list->changed);
    EXPECT_FALSE (promptShown());
    // The slot is not selected again, so the page has to refresh the preview itself after storing.
    // "0261" is EDM's first number, replacing that of the blank record.
    EXPECT_EQ (page->preview->title, padded ("Untitled"));
    EXPECT_EQ (page->preview->numbers[0], "0261");
}

TEST_F (PresetBankPage, RenameKeepsAnEmptyAnswerAndCutsALongOne)
{
    open();
    select (2);

    struct Case
    {
        juce::String typed, stored;
        bool marked;
    };
    // The cases build on each other in slot 2: the third starts from "Rock Two", not "Rock". Its
    // 30 typed characters are cut to 24, ending at X, and the empty answer of the first neither
    // renames nor marks.
    const Case cases[] = {
        {"", padded ("Rock"), false},
        {"Rock Two", padded ("Rock Two"), true},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWX", true},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        // Cleared for each case, since a mark left by the case before would hide whether this one
        // sets it.
        page->list->changed = false;
        // RENAME offers the name without its trailing blanks, unlike SET CURRENT, which offers the
        // stored name with them.
        const auto before = bank().Get_Program_Name (2).trim();
        press (Plugin_Bank::renameCode);
        EXPECT_EQ (page->prompt->title.getText(), "Rename " + before + ":");
        EXPECT_EQ (page->prompt->textField.getText(), before);
        answerText (c.typed);
        EXPECT_FALSE (promptShown());
        EXPECT_EQ (bank().Get_Program_Name (2), c.stored);
        EXPECT_EQ (page->list->changed, c.marked);
        EXPECT_EQ (page->preview->title, c.stored);
    }
}

TEST_F (PresetBankPage, LoadBankAsksFirstOnlyWhenSlotsChanged)
{
    open();
    press (Plugin_Bank::loadBankCode);
    ASSERT_EQ (requests.size(), 1u) << "nothing unsaved: the open dialog at once";
    EXPECT_EQ (requests[0].title, "Load Arrangement Bank");
    EXPECT_FALSE (promptShown());
    EXPECT_FALSE (page->preview->isVisible());

    select (2);
    press (Plugin_Bank::renameCode);
    answerText ("Changed");
    // Taken after the rename, so the cases below can show that none of them touches the renamed
    // slot.
    const auto changed = bank().getRecords();
    requests.clear();

    struct Case
    {
        const char* what;
        int answerCode;
        std::vector<bool> dialogsSave; // the dialogs asked for, save (true) or open (false)
    };
    // YES opens only the save dialog: once that is cancelled, the load must not go on, or the
    // changes would be lost. NO goes straight to the open dialog, which gets no file either, so
    // the bank stays.
    const Case cases[] = {
        {"CANCEL", Plugin_Bank::cancelAnswer, {}},
        {"YES, then the save is cancelled", Plugin_Bank::okAnswer, {true}},
        {"NO", Plugin_Bank::noAnswer, {false}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        requests.clear();
        // None of the cases clears the unsaved mark, so the prompt comes up again for each one
        // without further preparation.
        press (Plugin_Bank::loadBankCode);
        ASSERT_TRUE (promptShown());
        EXPECT_EQ (page->prompt->title.getText(), "Save changes?");
        // The same prompt type serves for text entry and for questions, so the parts a question
        // doesn't use have to be hidden and its captions set.
        EXPECT_FALSE (page->prompt->textField.isVisible());
        EXPECT_EQ (page->prompt->okButton.caption, "YES");
        EXPECT_TRUE (page->prompt->noButton.isVisible());
        EXPECT_EQ (page->prompt->cancelButton.caption, "CANCEL");
        answer (c.answerCode);

        std::vector<bool> asked;
        for (const auto& request : requests)
            asked.push_back (request.save);
        EXPECT_EQ (asked, c.dialogsSave);
        EXPECT_EQ (bank().getRecords(), changed);
        EXPECT_TRUE (page->list->changed) << "nothing was saved or loaded";
    }
}

TEST_F (PresetBankPage, RefusedFilesAndFailedWritesAreReported)
{
    open();
    select (4);
    const auto before = slot (4);

    // Queues the file that the next dialog will return, so the press below runs the whole load
    // without a real dialog.
    answers = {fileWith ("EDM factory.fxp", {Factory_Presets::adm_lmz_fxp, (size_t)Factory_Presets::adm_lmz_fxpSize})};
    press (Plugin_Bank::loadPresetCode);
    ASSERT_TRUE (promptShown());
    EXPECT_EQ (page->prompt->title.getText(), "Not a ZQ8 preset file: nothing loaded");
    // A plain report offers only OK, as there is nothing to call off.
    EXPECT_FALSE (page->prompt->cancelButton.isVisible());
    EXPECT_EQ (slot (4), before) << "a factory preset of the sibling layout is refused";
    answer (Plugin_Bank::okAnswer);
    EXPECT_FALSE (promptShown());

    const auto folder = home.getChildFile ("locked");
    ASSERT_TRUE (folder.createDirectory());
    // Set by hand, so that a failed save which wrongly cleared the mark would show.
    page->list->changed = true;
    // Writes fail only while the lambda runs, so the save has to be pressed inside it; the prompt
    // it leaves behind is checked afterwards.
    testsupport::withWritesFailingIn (folder,
                                      [&]
                                      {
                                          answers = {folder.getChildFile ("All.fxb")};
                                          press (Plugin_Bank::saveBankCode);
                                      });
    ASSERT_TRUE (promptShown());
    EXPECT_EQ (page->prompt->title.getText(), "The bank file could not be written");
    EXPECT_TRUE (page->list->changed);
    answer (Plugin_Bank::okAnswer);

    requests.clear();
    press (Plugin_Bank::loadBankCode);
    EXPECT_EQ (page->prompt->title.getText(), "Save changes?") << "still unsaved";
    // The question comes before any dialog, and it has not been answered yet.
    EXPECT_TRUE (requests.empty());
}

TEST_F (PresetBankPage, PresetAndBankFilesMakeTheWholeRoundAndTheLibraryIsNeverTouched)
{
    // A library file exists beside the bank; nothing on the page may change it.
    {
        NrvFile library (FileMan::ObjectLib());
        juce::MemoryBlock chunk;
        processor->getCurrentProgramStateInformation (chunk);
        library.addItem ("Kept", chunk);
        ASSERT_TRUE (library.Save_sFile (FileMan::ObjectLib()));
    }
    const auto library = testsupport::fileBytes (FileMan::ObjectLib());
    open();

    // SAVE PRESET of slot 0, the proposed name taken.
    select (0);
    requests.clear();
    // Accepts whatever path the page proposes. For slot 0 that path ends in "EDM" with no
    // extension, yet the file read below is "EDM.fxp", so the extension is added after the answer.
    FileMan::setDialogAnswerer (
        [this] (const FileMan::DialogRequest& request)
        {
            requests.push_back (request);
            return request.start;
        });
    press (Plugin_Bank::savePresetCode);
    const auto presetFile = FileMan::DialogFolder().getChildFile ("EDM.fxp");
    const auto presetBytes = testsupport::fileBytes (presetFile);
    // 390 bytes are a 60-byte head and a 330-byte chunk, which is a 30-character tag and the
    // 300-byte record. The size in the head is 382, as it leaves out the first 8 bytes.
    ASSERT_EQ (presetBytes.getSize(), 390u);
    const auto preset = testsupport::readPresetContainer (presetBytes);
    ASSERT_TRUE (preset.has_value());
    EXPECT_EQ (preset->headText(), "CcnK 382 FPCh 1 Qmvd 105 2314 330");
    EXPECT_EQ (testsupport::textAt (preset->chunk, 0, 30), "ZQ8TonalDockSettingsVersion100");
    EXPECT_EQ (part (preset->chunk, 30, 300), slot (0));
    EXPECT_EQ (slot (0), testsupport::factoryRecord ("EDM"));

    // LOAD PRESET of it into slot 9.
    FileMan::setDialogAnswerer ([&] (const FileMan::DialogRequest&) { return presetFile; });
    select (9);
    press (Plugin_Bank::loadPresetCode);
    EXPECT_EQ (slot (9), slot (0));
    EXPECT_TRUE (page->preview->isVisible());
    EXPECT_EQ (page->preview->title, padded ("EDM"));
    EXPECT_EQ (page->preview->numbers[0], "0261");

    // SAVE BANK.
    const auto bankFile = home.getChildFile ("All.fxb");
    FileMan::setDialogAnswerer ([&] (const FileMan::DialogRequest&) { return bankFile; });
    press (Plugin_Bank::saveBankCode);
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    const auto bankBytes = testsupport::fileBytes (bankFile);
    // 160 bytes of head and a chunk of 19226: a 26-character tag and 64 records of 300 bytes,
    // 19200 in all.
    ASSERT_EQ (bankBytes.getSize(), 19386u);
    const auto bankContainer = testsupport::readPresetContainer (bankBytes);
    ASSERT_TRUE (bankContainer.has_value());
    EXPECT_EQ (bankContainer->headText(), "CcnK 19378 FBCh 1 Qmvd 105 64 19226");
    EXPECT_EQ (bankContainer->chunk, state);
    const auto saved = bank().getRecords();

    // SET CURRENT, then LOAD BANK asks first and restores every slot.
    press (Plugin_Bank::setCurrentCode);
    answerText ("Changed");
    // Without a real difference the restore below would prove nothing, so the test stops here if
    // the slots still match.
    ASSERT_NE (bank().getRecords(), saved);
    press (Plugin_Bank::loadBankCode);
    ASSERT_TRUE (promptShown());
    EXPECT_EQ (page->prompt->title.getText(), "Save changes?");
    // The answerer set for SAVE BANK is still in place, so the open dialog that follows NO returns
    // the same bank file.
    answer (Plugin_Bank::noAnswer);
    EXPECT_EQ (bank().getRecords(), saved);
    EXPECT_FALSE (page->list->changed);

    // The codes no control gives do nothing, nor do answers in their context.
    FileMan::setDialogAnswerer (
        [&] (const FileMan::DialogRequest& request)
        {
            // Recording every request means that even a dialog opened and then cancelled would be
            // caught below.
            requests.push_back (request);
            return juce::File();
        });
    requests.clear();
    for (const auto code : {1201, 1202, 1204, 1205, 1208, 1210, 1212})
        press (code);
    page->Msg_Action (1201, 1201);
    page->Msg_Action (1201, 1200);
    EXPECT_TRUE (requests.empty());
    EXPECT_EQ (bank().getRecords(), saved);

    // The page is destroyed before the comparison, so a write made during its destruction would
    // show up as well.
    page.reset();
    EXPECT_EQ (testsupport::fileBytes (FileMan::ObjectLib()), library);
}

TEST_F (PresetBankPage, TheManagerBuildsThePageOnlyFromCode)
{
    Lib_Manager_Comp manager (processor.get());
    // The page can be reached through Show_FXB but not by a click, as its button is not on view.
    EXPECT_FALSE (manager.buttons[1]->isVisible()) << "the PRESET BANK button stays hidden";

    manager.Show_FXB (true);
    // The manager holds one page at a time: showing the bank drops the library page, and the click
    // further down swaps them back.
    EXPECT_EQ (manager.libraryPage, nullptr);
    ASSERT_NE (manager.presetBankPage, nullptr);
    EXPECT_EQ (manager.header, "PRESET BANK");
    EXPECT_EQ (manager.presetBankPage->getBounds(), juce::Rectangle<int> (0, 50, 500, 528));
    testsupport::saveRender (testsupport::renderComponent (manager), "Lib_Manager_Comp_preset_bank");

    manager.buttons[2]->Clicked();
    EXPECT_EQ (manager.presetBankPage, nullptr);
    ASSERT_NE (manager.libraryPage, nullptr);
    EXPECT_EQ (manager.header, "LIBRARY");
}
