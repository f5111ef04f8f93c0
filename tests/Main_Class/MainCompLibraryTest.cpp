#include "FailingWrites.h"
#include "Lib_Manager_Win.h"
#include "ObjProgramEditClass.h"
#include "RenderSupport.h"
#include "ViewOnSimulatorFixture.h"

namespace
{
    /** The view against the simulator, with the library manager window opened from the top bar. */
    class LibraryFromTheView : public ViewOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            ViewOnSimulatorTest::SetUp();
            FileMan::setDialogAnswerer ([this] (const FileMan::DialogRequest&) { return dialogAnswer; });
        }

        /** The top bar's library button. */
        Lib_Manager_Comp& openManager()
        {
            auto& button = view->topBar->settingsButton;
            testsupport::mouseClick (button, button.getLocalBounds().getCentre());
            testsupport::dispatchPending();
            auto* window = view->library.as<Lib_Manager_Win>();
            EXPECT_NE (window, nullptr);
            return *window->content();
        }

        LibClass& page() { return *view->library.as<Lib_Manager_Win>()->content()->libraryPage; }

        /** Clicks a button of the page by its code. */
        void click (int code)
        {
            for (auto* button : page().buttons)
                if (button->code == code)
                    testsupport::mouseClick (*button, button->getLocalBounds().getCentre());
            testsupport::dispatchPending();
        }

        /** Clicks a button of the prompt box. */
        void answer (LibBut& button)
        {
            testsupport::mouseClick (button, button.getLocalBounds().getCentre());
            testsupport::dispatchPending();
        }

        /** Types a name into the open prompt and presses OK. */
        void typeName (const juce::String& name)
        {
            auto& field = page().prompt->textField;
            field.selectAll();
            for (const auto c : name)
                field.insertTextAtCaret (juce::String::charToString (c));
            answer (page().prompt->okButton);
        }

        std::vector<bool> buttonsShown()
        {
            std::vector<bool> result;
            for (auto* button : page().buttons)
                result.push_back (button->isVisible());
            return result;
        }

        /** DONE, then the window's deletion on the message loop. */
        void done()
        {
            auto& doneButton = *view->library.as<Lib_Manager_Win>()->content()->buttons[0];
            testsupport::mouseClick (doneButton, doneButton.getLocalBounds().getCentre());
            testsupport::dispatchPending (50);
        }

        static juce::MemoryBlock bytesOf (const juce::File& file)
        {
            juce::MemoryBlock block;
            file.loadFileAsData (block);
            return block;
        }

        juce::File dialogAnswer;
    };

    const std::vector<bool> loadAndAddOnly { true, false, false, false, false, false, true };
}

TEST_F (LibraryFromTheView, ANewUserKeepsArrangementsInTheLibrary)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    auto& engine = processor->engine;
    engine.APPLY_PRG_CHANGE (0 * 16 + 11, 7, true);
    engine.Program_Param_Set (1 * 16 + 11, 1025);
    engine.APPLY_PRG_CHANGE (2 * 16 + 11, 305, true);
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (2) == 305; }));

    // The top bar's library button opens the manager on its LIBRARY page.
    auto& manager = openManager();
    auto* window = view->library.as<Lib_Manager_Win>();
    ASSERT_TRUE (window->isOnDesktop() && window->isVisible());
    EXPECT_TRUE (window->isAlwaysOnTop());
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (view->getScreenX(), 0, view->getWidth(), view->getHeight()));
    EXPECT_EQ (manager.header, "LIBRARY");
    EXPECT_EQ (buttonsShown(), loadAndAddOnly);

    // ADD CURRENT named "Gig A".
    click (LibClass::addCurrentCode);
    ASSERT_TRUE (page().prompt->isVisible());
    EXPECT_EQ (page().prompt->title.getText(), "Arrangement name:");
    typeName ("Gig A");
    ASSERT_EQ (page().list->entries.size(), 1);
    EXPECT_EQ (page().list->entries[0]->NAME(), "Gig A");

    // Picking it: all seven buttons and the 16-channel preview.
    testsupport::mouseClick (*page().list, { page().list->getWidth() / 2, 17 });
    testsupport::dispatchPending();
    EXPECT_EQ (buttonsShown(), std::vector<bool> (7, true));
    auto& preview = *page().preview;
    ASSERT_TRUE (preview.isVisible());
    EXPECT_EQ (preview.title, "Gig A");
    EXPECT_EQ (preview.numbers[0], "0007");
    EXPECT_EQ (preview.numbers[1], "1025");
    ObjProgramEditClass seven;
    seven.SetProgram (engine.VQ5.getBank (OBJ_PROGRAM)->GetItem (7));
    EXPECT_EQ (preview.mainCategories[0], seven.getCategory_M());
    testsupport::saveRender (testsupport::renderComponent (manager), "MainComp_library_manager");

    // RENAME and DELETE ask in their own words; Cancel leaves the entry.
    click (LibClass::renameCode);
    EXPECT_EQ (page().prompt->title.getText(), "Rename Gig A:");
    answer (page().prompt->cancelButton);
    click (LibClass::deleteCode);
    EXPECT_EQ (page().prompt->title.getText(), "Delete Gig A ?");
    answer (page().prompt->cancelButton);
    EXPECT_EQ (page().list->entries.size(), 1);

    // APPLY sets the simulator's channels to the entry's programs.
    engine.APPLY_PRG_CHANGE (0 * 16 + 11, 3, true);
    engine.APPLY_PRG_CHANGE (2 * 16 + 11, 4, true);
    engine.Program_Param_Set (1 * 16 + 11, 4);
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (2) == 4; }));
    click (LibClass::applyCode);
    EXPECT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (0) == 7 && simulator->selectedProgram (2) == 305; }));
    EXPECT_EQ (engine.Params.value (1 * 16 + 11), 1025);

    // DONE closes the window; the library file holds the entry, shown again at the next opening.
    done();
    EXPECT_EQ (view->library.page, nullptr);
    const auto defaultFile = FileMan::ObjectLib();
    EXPECT_EQ (defaultFile.getFileName(), "Lib.zq8arrlib");
    EXPECT_EQ (bytesOf (defaultFile).getSize(), 10u + 10 + 630);
    openManager();
    ASSERT_EQ (page().list->entries.size(), 1);
    EXPECT_EQ (page().list->entries[0]->NAME(), "Gig A");

    // LOAD of another library, a change there, DONE: the default file is left byte-identical.
    const auto stored = bytesOf (defaultFile);
    dialogAnswer = home.getChildFile ("Other.zq8arrlib");
    ASSERT_TRUE (defaultFile.copyFileTo (dialogAnswer));
    click (LibClass::loadCode);
    click (LibClass::addCurrentCode);
    typeName ("Gig B");
    ASSERT_EQ (page().list->entries.size(), 2);
    done();
    EXPECT_EQ (bytesOf (defaultFile), stored);
    EXPECT_EQ (bytesOf (dialogAnswer).getSize(), 10u + 2 * (10 + 630));

    // CLEAR ALL (changes not saved), DONE: the cleared list is not written over the library.
    openManager();
    ASSERT_EQ (page().list->entries.size(), 1);
    click (LibClass::clearAllCode);
    EXPECT_EQ (page().prompt->title.getText(), "Save changes?");
    answer (page().prompt->noButton);
    EXPECT_TRUE (page().list->entries.isEmpty());
    done();
    EXPECT_EQ (bytesOf (defaultFile), stored);
    openManager();
    EXPECT_EQ (page().list->entries.size(), 1);
    done();
}

TEST_F (LibraryFromTheView, ClearAllWithSaveKeepsBothFilesAndAFailedWriteIsSaidInTheFooter)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    const auto defaultFile = FileMan::ObjectLib();

    openManager();
    click (LibClass::addCurrentCode);
    typeName ("Gig A");
    click (LibClass::addCurrentCode);
    typeName ("Gig B");
    done();
    const auto stored = bytesOf (defaultFile);
    ASSERT_EQ (stored.getSize(), 10u + 2 * (10 + 630));

    // CLEAR ALL, "Save changes?" YES into a copy, DONE: both files hold the two entries.
    auto& manager = openManager();
    EXPECT_EQ (manager.bandText(), "ZQ8 CHANNELS ARRANGEMENTS: LIBRARY - Lib.zq8arrlib");
    dialogAnswer = home.getChildFile ("Gigs.zq8arrlib");
    click (LibClass::clearAllCode);
    answer (page().prompt->okButton);
    EXPECT_TRUE (page().list->entries.isEmpty());
    done();
    EXPECT_EQ (bytesOf (defaultFile), stored);
    EXPECT_EQ (bytesOf (dialogAnswer), stored);
    openManager();
    EXPECT_EQ (page().list->entries.size(), 2);

    // SAVE into a folder that takes no writes: said in the footer, the entries stay.
    const auto locked = home.getChildFile ("Locked");
    ASSERT_TRUE (locked.createDirectory());
    dialogAnswer = locked.getChildFile ("Copy.zq8arrlib");
    testsupport::withWritesFailingIn (locked, [&] { click (LibClass::saveCode); });
    testsupport::dispatchPending (50);
    EXPECT_EQ (page().list->entries.size(), 2);
    EXPECT_FALSE (dialogAnswer.exists());
    EXPECT_TRUE (view->footer->statusText.endsWith ("   Copy.zq8arrlib could not be saved")) << view->footer->statusText;

    // Saved there once the folder takes writes: the report goes.
    click (LibClass::saveCode);
    testsupport::dispatchPending (50);
    EXPECT_EQ (bytesOf (dialogAnswer), stored);
    EXPECT_FALSE (view->footer->statusText.contains ("could not be saved")) << view->footer->statusText;
    done();
}
