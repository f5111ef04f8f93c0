#include "PageRulesFixture.h"
#include "ViewOnSimulatorFixture.h"

#include "FileMan.h"
#include "InstrumentSimulator.h"
#include "KeyBrd.h"
#include "MidiPorts.h"
#include "MouseGestures.h"
#include "ParDes.h"
#include "QvtCont.h"
#include "i_Control.h"
#include "RecTrn.h"
#include "RenderSupport.h"
#include "WheelCnt.h"

using testsupport::standIn;

namespace
{
    /** A settings slot as the settings file on disk holds it. */
    juce::String settingsSlotInFile (int slot)
    {
        // Values sit at every second field, starting with field 1: slot 2 is field 5 and slot 43
        // is field 87. JUCE returns an empty string for an index past the end, so a short or
        // absent file makes a comparison fail instead of crashing.
        const auto fields = juce::StringArray::fromTokens (FileMan::SettingsFile().loadFileAsString(), "|", "");
        return fields[1 + 2 * slot];
    }
}

TEST_F (PageRulesTest, TheDrawerWheelsPlayOnTheInstrumentChannelAndFollowTheInstrument)
{
    auto& engine = processor->engine;
    engine.set_QVT_CHANNEL (3);
    view->SHOW_PANEL (105, true);
    auto& pitch = *view->keyboard.face->drawerWheel (0);
    auto& modulation = *view->keyboard.face->drawerWheel (1);

    pitch.SetValue (100, true);
    modulation.SetValue (37, true);
    testsupport::dispatchPending();
    // Other messages may be on the wire too, so the test waits for at least two and then searches
    // for each one, whatever their order.
    ASSERT_TRUE (testsupport::waitFor ([&] { return wire->messageBytes().size() >= 2; }));
    const auto sent = wire->messageBytes();
    // The wheel's 0-127 value goes into the high data byte of the pitch bend and the low byte
    // stays 0. The 3 in 0xE3 is the channel.
    EXPECT_NE (std::find (sent.begin(), sent.end(), std::vector<int> { 0xE3, 0x00, 100 }), sent.end());
    EXPECT_NE (std::find (sent.begin(), sent.end(), std::vector<int> { 0xB3, 1, 37 }), sent.end());

    // The instrument's wheels move the drawer's wheels of the instrument channel only.
    const auto bend = [] (int channel, int value) { return (StateMessage32) (0xE0000000u | ((juce::uint32) channel << 16) | (juce::uint32) value); };
    // The state word holds the status in its top byte, the channel from bit 16 and the 14-bit bend
    // at the bottom. The wheel shows the bend divided by 128: 8192 / 128 = 64.
    view->Update_From_State_32 (bend (3, 8192));
    EXPECT_EQ ((int) pitch.value, 64);
    view->Update_From_State_32 (bend (4, 0));
    // Cut down to four bits, 19 would become channel 3 and pull the wheel to 0, so the check that
    // follows also catches a masked channel.
    view->Update_From_State_32 (bend (3 + 16, 0));  // a channel outside 0-15
    EXPECT_EQ ((int) pitch.value, 64);
    // For a controller the number sits in bits 8 to 15 and the value in the lowest byte: here
    // controller 1, value 90.
    view->Update_From_State_32 (0xB0030100u | 90u);
    EXPECT_EQ ((int) modulation.value, 90);
    view->Update_From_State_32 (0xB0030700u | 10u);  // controller 7: nothing
    EXPECT_EQ ((int) modulation.value, 90);

    // The CONTROLS page and the mixer's meters hear them too.
    showDirectly (view->kontrols);
    showDirectly (view->mixer);
    // Drops what showing the two pages has logged, so that the comparison below can be exact.
    log.clear();
    view->Update_From_State_32 (bend (5, 0x2000));
    view->Update_From_State_32 (0x90054000u | 99u);
    // Channel 5 is not the instrument channel, yet both pages hear it. 224 is 0xE0 with 8192 / 128
    // = 64, and 144 is 0x90 with velocity 99. The exact match also shows that the bend went to one
    // page and the note to the other.
    EXPECT_EQ (log, (std::vector<std::string> { "kontrols live 224 5 64", "mixer live 144 5 99" }));
}

TEST_F (PageRulesTest, TopBarCodesOpenTheirPagesUnlessAPanelHoldsTheBar)
{
    struct Case
    {
        int code;
        const char* expected;
    };
    for (const auto& c : { Case { 816, "mixer show 0 0 0" }, Case { 817, "kontrols show 0 0 0" }, Case { 128, "library show 0 0 0" },
                           Case { 967, "keyboard show 0 0 0" } })
    {
        // Cleared for each code, so an entry left by an earlier press can't satisfy the check.
        log.clear();
        view->Action_AppBar (c.code);
        EXPECT_TRUE (has (c.expected)) << c.code;
    }
    // A second library request brings the open window to front; 967 again closes the drawer.
    log.clear();
    // Relies on the loop above, which left both the library window and the drawer open.
    view->Action_AppBar (128);
    EXPECT_FALSE (has ("library built"));
    view->Action_AppBar (967);
    EXPECT_FALSE (processor->engine.KeysOpenFlag);

    // The library content's CLOSE deletes the window.
    standIn (view->library)->code = 1113;
    standIn (view->library)->sendSynchronousChangeMessage();
    EXPECT_EQ (view->library.page, nullptr);

    // With the MIDI set-up panel open, PROGRAM only closes it; the next press switches the mode.
    view->Action_AppBar (77);
    ASSERT_TRUE (view->midiSetup.shown);
    // The first press is used up by closing the panel and leaves mode 1; the same code sent again
    // changes to mode 2.
    view->Action_AppBar (302);
    EXPECT_FALSE (view->midiSetup.shown);
    EXPECT_EQ (view->ShownMode, 1);
    view->Action_AppBar (302);
    EXPECT_EQ (view->ShownMode, 2);

    // With the transfer window open, the bar does nothing.
    view->show_RECEIVE_TRANSMIT (true, 2012);
    view->Action_AppBar (301);
    // Without the transfer window this code opens the MIDI set-up panel, as it did above.
    view->Action_AppBar (77);
    EXPECT_EQ (view->ShownMode, 2);
    EXPECT_FALSE (view->midiSetup.shown);
}

TEST_F (PageRulesTest, TheHostUpdateAnswerStoresTheLiveArrangementOrNothing)
{
    auto& bank = processor->engine.Arrangements;
    // Kept to show that CANCEL leaves the slot as it was.
    const auto before = bank.Get_Program_Name (6);

    view->Action_AppBar (729);
    EXPECT_TRUE (processor->engine.HostUpdateFlag);
    ASSERT_NE (view->hostUpdate.page, nullptr);

    // CANCEL: nothing is stored.
    view->Action_Button (nullptr, 999);
    EXPECT_FALSE (processor->engine.HostUpdateFlag);
    EXPECT_EQ (view->hostUpdate.page, nullptr);
    EXPECT_EQ (bank.Get_Program_Name (6), before);

    // OK: the name typed goes with the live arrangement into the panel's slot.
    view->SHOW_PANEL (107, true, 0, 0, 6);
    standIn (view->hostUpdate)->code = 6;
    standIn (view->hostUpdate)->text = "Stage Set";
    NrvBut ok ("OK", 999, 140, false, 12.0f);
    view->Action_Button (&ok, 999);
    // Only the beginning is compared, which allows for anything stored after the typed name.
    EXPECT_TRUE (bank.Get_Program_Name (6).startsWith ("Stage Set"));
    EXPECT_FALSE (processor->engine.HostUpdateFlag);

    // Without the host-update mode the buttons do nothing.
    view->Action_Button (&ok, 999);
    EXPECT_EQ (view->hostUpdate.page, nullptr);
    testsupport::dispatchPending();
}

TEST_F (PageRulesTest, MenuItemsAreBuiltApartFromShowingThem)
{
    // Flattens a menu into pairs of id and text so that a whole menu compares in one step. A
    // separator becomes "-" with id 0.
    const auto texts = [] (const juce::PopupMenu& menu)
    {
        std::vector<std::pair<int, juce::String>> items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.emplace_back (it.getItem().itemID, it.getItem().isSeparator ? "-" : it.getItem().text);
        return items;
    };

    const auto name = processor->engine.Arrangements.Get_Program_Name (processor->getCurrentProgram());
    EXPECT_EQ (texts (view->fileMenuItems()),
               (std::vector<std::pair<int, juce::String>> { { 1, "Load Arrangement" }, { 2, "Save " + name }, { 0, "-" }, { 3, "About" } }));
    EXPECT_EQ (texts (MainComp::arrangementMenuItems()),
               (std::vector<std::pair<int, juce::String>> { { 11, "Save Current Arragement" }, { 21, "Load Arragement" } }));

    const auto velocities = texts (MainComp::pianoVelItems());
    ASSERT_EQ (velocities.size(), 12u);
    // Item ids are the value plus one, since JUCE keeps id 0 for a menu dismissed without a
    // choice: velocity 10 has id 11 and 127 has id 128. The key list follows the same rule, so
    // note 60 has id 61.
    EXPECT_EQ (velocities.front(), (std::pair<int, juce::String> { 11, "10" }));
    EXPECT_EQ (velocities.back(), (std::pair<int, juce::String> { 128, "127" }));

    const auto notes = texts (MainComp::keyListItems());
    ASSERT_EQ (notes.size(), 128u);
    EXPECT_EQ (notes[60], (std::pair<int, juce::String> { 61, ParDes::KeyListCol (60) }));

    const auto channels = texts (MainComp::midiChannelItems());
    ASSERT_EQ (channels.size(), 16u);
    EXPECT_EQ (channels.back().second, "Channel 16");
}

TEST_F (PageRulesTest, AFailedArrangementSaveIsReportedInTheFooter)
{
    // A plain file stands where the target's folder should be, so the save fails whatever rights
    // the user running the test has.
    const auto blocker = home.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("a file, not a folder"));
    FileMan::setDialogAnswerer ([&] (const FileMan::DialogRequest&) { return blocker.getChildFile ("set.zq8arr"); });
    view->arrangementMenuChoice (11);
    // The answerer refers to the local blocker, so it is taken out before that goes out of scope.
    FileMan::setDialogAnswerer ({});
    EXPECT_TRUE (view->footer->statusText.contains ("Arrangement not saved")) << view->footer->statusText;
}

//==================================================================================================
// Against the instrument simulator

TEST_F (ViewOnSimulatorTest, ChoosingTheSimulatorsOutputWritesTheSettingsAtOnceAndAsksForTheInstrument)
{
    start (simulator->programInputPort(), 0);
    view->Action_AppBar (77);
    auto* panel = view->midiSetup.as<MIDI_Setup>();
    ASSERT_NE (panel, nullptr);
    // Port numbers count from 1, with 0 for no port, while the list of names counts from 0.
    EXPECT_TRUE (panel->outputNames.contains (MidiPorts::getOutputNames()[simulator->programOutputPort() - 1]));
    EXPECT_EQ (panel->outputIndex, 0);
    EXPECT_FALSE (panel->outputLamp);

    // The choice is a menu item id, one above the port number, because item 1 is "NONE". Port 1 is
    // therefore choice 2, stored as "1", shown at index 1 and named by entry 0 of the port list.
    panel->applyPortChoice (MIDI_Setup::codeOutput, simulator->programOutputPort() + 1);

    EXPECT_EQ (settingsSlotInFile (2), juce::String (simulator->programOutputPort()));
    EXPECT_TRUE (panel->outputLamp);
    EXPECT_EQ (panel->outputIndex, simulator->programOutputPort());
    // The request travels through the MIDI port and is heard some time after the choice, so it is
    // awaited; the file and the lamp are already right when the call returns.
    ASSERT_TRUE (testsupport::waitFor ([&] { return identityRequestsHeard() >= 1; }));

    // "NONE" stores "0" and closes the port.
    panel->applyPortChoice (MIDI_Setup::codeInput, 1);
    EXPECT_EQ (settingsSlotInFile (1), "0");
    EXPECT_FALSE (panel->inputLamp);
    panel->applyPortChoice (MIDI_Setup::codeOutput, 1);
    EXPECT_EQ (settingsSlotInFile (2), "0");
    EXPECT_FALSE (panel->outputLamp);

    // The option code: slot 43 and the clock flag.
    view->Config_MIDI (206, 1);
    EXPECT_EQ (settingsSlotInFile (43), "1");
    EXPECT_TRUE (processor->engine.ClockSendFlag);

    // OK closes the panel; after that its codes are ignored.
    view->Config_MIDI (203, 0);
    EXPECT_FALSE (view->midiSetup.shown);
    // Passes a real port number, so that slot 2 keeping the "0" from above shows the message was
    // dropped.
    view->MidiSetupChanged (302, simulator->programOutputPort());
    EXPECT_EQ (settingsSlotInFile (2), "0");
    testsupport::dispatchPending();
}

TEST_F (ViewOnSimulatorTest, ReceiveDataOpensTheTransferWindowWhoseCloseRemovesIt)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    view->Action_AppBar (77);
    view->midiSetup.as<MIDI_Setup>()->MidiSetupChanged (MIDI_Setup::codeReceive, 0);

    EXPECT_FALSE (view->midiSetup.shown);
    ASSERT_TRUE (view->transfer.shown);
    auto* window = view->transfer.as<RecTrn>();
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isVisible());
    // 2012 is the receiving direction; the test for sending expects 2013.
    EXPECT_EQ (window->direction, 2012);

    // The open transfer window holds the top bar, so this code, which otherwise leads to mode 2,
    // leaves mode 1.
    view->Action_AppBar (302);
    EXPECT_EQ (view->ShownMode, 1);

    // The window is taken away once the message loop has run, not inside this call. After that the
    // local pointer must not be used.
    window->buttons[0]->Action();  // CLOSE
    testsupport::dispatchPending();
    EXPECT_FALSE (view->transfer.shown);
    EXPECT_EQ (view->transfer.page, nullptr);
    testsupport::dispatchPending();
}

TEST_F (ViewOnSimulatorTest, TransmittingTheProgramBankOpensTheTransferWindowForSending)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    // Unlike receiving, this opens the window straight from the view, without the MIDI set-up
    // panel.
    view->Transmit_Bank_PRG();

    ASSERT_TRUE (view->transfer.shown);
    auto* window = view->transfer.as<RecTrn>();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->direction, 2013);

    window->buttons[0]->Action();  // CLOSE
    testsupport::dispatchPending();
    EXPECT_FALSE (view->transfer.shown);
    testsupport::dispatchPending();
}

TEST_F (ViewOnSimulatorTest, TheStoredMidiChannelStaysWithin1To16)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    // 0 and 17 lie just outside the range and go to the nearest end, as does -3. Only the first
    // pair spells out its type; the others take theirs from it.
    for (const auto& [given, stored] : { std::pair { 5, 5 }, { 0, 1 }, { 17, 16 }, { 16, 16 }, { -3, 1 } })
    {
        view->setMidiChannel (given);
        EXPECT_EQ (view->MidiChannel, stored) << given;
    }
}

TEST_F (ViewOnSimulatorTest, AnArrangementSavedToAFileIsSentAgainWhenLoaded)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    auto& engine = processor->engine;
    engine.APPLY_PRG_CHANGE (11, 21, true);
    // The row number is channel x 16 + 11, so channel 4 uses row 75 and channel 0 uses row 11.
    engine.APPLY_PRG_CHANGE (4 * 16 + 11, 305, true);
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (4) == 305; }));

    const auto file = home.getChildFile ("Stage.zq8arr");
    FileMan::setDialogAnswerer ([&] (const FileMan::DialogRequest&) { return file; });
    view->arrangementMenuChoice (11);
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (file.getSize(), 330);

    // Both channels move to other programs after the save, so getting 21 and 305 back can only
    // come from loading the file.
    engine.APPLY_PRG_CHANGE (11, 3, true);
    engine.APPLY_PRG_CHANGE (4 * 16 + 11, 9, true);
    // This wait is needed: if the simulator still held 305, the wait after loading would pass at
    // once without anything having been sent.
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (4) == 9; }));

    view->arrangementMenuChoice (21);
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (4) == 305; }));
    // Read without a wait of its own, so it counts on channel 0's change having arrived by the
    // time channel 4's has.
    EXPECT_EQ (simulator->selectedProgram (0), 21);

    // A file that is not an arrangement changes nothing.
    ASSERT_TRUE (file.replaceWithText ("not an arrangement"));
    engine.APPLY_PRG_CHANGE (11, 3, true);
    view->arrangementMenuChoice (21);
    EXPECT_EQ (engine.Get_CUR_PROGRAM (0), 3);
}

TEST_F (ViewOnSimulatorTest, ANewUserClicksThroughTheTopBar)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    const auto click = [&] (AppBar::Role role) { clickBar (role); };
    // Counts the edits received so far that select the given mode, so tests can wait for one more.
    const auto modeEdits = [&] (int mode)
    {
        int count = 0;
        for (const auto& edit : simulator->edits())
            count += edit.domain == 12 && edit.param == 11 && edit.value == mode ? 1 : 0;
        return count;
    };

    click (AppBar::MULTI);
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeEdits (2) == 1; }));
    EXPECT_TRUE (view->topBar->button (AppBar::MULTI)->value);
    EXPECT_FALSE (view->topBar->button (AppBar::PROGRAM)->value);

    click (AppBar::MIDI);
    ASSERT_TRUE (view->midiSetup.shown);
    EXPECT_TRUE (view->midiSetup.page->isShowing());
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_midi_setup");

    // The lit button must stay MULTI, since this press is spent on closing the panel.
    click (AppBar::PROGRAM);  // only closes the panel
    EXPECT_FALSE (view->midiSetup.shown);
    EXPECT_TRUE (view->topBar->button (AppBar::MULTI)->value);

    // The start has already sent edits for mode 1, so the count is taken first and the click is
    // expected to add exactly one.
    const auto programRuns = modeEdits (1);
    click (AppBar::PROGRAM);
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeEdits (1) == programRuns + 1; }));
    EXPECT_TRUE (view->topBar->button (AppBar::PROGRAM)->value);
    EXPECT_FALSE (view->topBar->button (AppBar::MULTI)->value);

    click (AppBar::ABOUT);
    ASSERT_NE (view->aboutPanel, nullptr);
    // Opened from the bar, the panel has no running timer and stays until it is clicked.
    EXPECT_FALSE (view->aboutPanel->isTimerRunning());
    testsupport::mouseClick (*view->aboutPanel, { 500, 400 });
    testsupport::dispatchPending (50);
    EXPECT_EQ (view->aboutPanel, nullptr);
}

TEST_F (ViewOnSimulatorTest, TheTouchEntryIsBuiltOnTheFirstRequestAndBoundToEachControl)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    QvtCont first (processor->engine), second (processor->engine);
    first.InitParams (1, "First", 0, 127, 0);
    second.InitParams (2, "Second", 0, 127, 0);

    view->i_show_Control (true, &first);
    auto* entry = view->touchEntry.as<i_Control>();
    ASSERT_NE (entry, nullptr);
    EXPECT_TRUE (entry->shown);
    // The entry covers the whole view except the lowest 24 pixels, so clicks beside its panel land
    // on it too.
    EXPECT_EQ (entry->getBounds(), view->getLocalBounds().withTrimmedBottom (24)) << "down to the footer";
    EXPECT_EQ (entry->captionLabel.getText(), "First");

    view->i_show_Control (true, &second);
    // The same object is bound to the second control; a pointer held to the entry stays good
    // across requests.
    EXPECT_EQ (view->touchEntry.as<i_Control>(), entry);
    EXPECT_EQ (entry->captionLabel.getText(), "Second");

    view->i_show_Control (false, nullptr);
    EXPECT_FALSE (entry->shown);
    EXPECT_FALSE (entry->isVisible());
}

TEST_F (ViewOnSimulatorTest, TheFooterDragOpensTheDrawerOnlyWhenPulledUpByMoreThan170Pixels)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    auto& drawer = *view->keyboard.page;
    const juce::Rectangle<int> openPlace (16, 315, 992, 460);

    // Offsets are negative upwards. -170 is the last that leaves the drawer closed and -171 the
    // first that opens it.
    for (const auto& [offset, open] : { std::pair { -170, false }, { -171, true }, { -20, false }, { -500, true } })
    {
        // Each case starts from a closed drawer, because the case before may have opened it and
        // the footer does nothing while it is open.
        processor->engine.KeysOpenFlag = false;
        drawer.setVisible (false);
        view->footer->dragPosition = { 0, offset };

        view->Action_Footer (AppFoot::pressCode);
        EXPECT_EQ (drawer.getY(), view->footer->getY());
        EXPECT_TRUE (drawer.isVisible());
        view->Action_Footer (AppFoot::dragCode);
        // While dragged, the drawer's top runs 20 pixels above the pointer: an offset of -170 puts
        // it 190 pixels above the footer's top.
        EXPECT_EQ (drawer.getY(), view->footer->getY() + offset - 20) << offset;
        view->Action_Footer (AppFoot::releaseCode);

        EXPECT_EQ (processor->engine.KeysOpenFlag, open) << offset;
        EXPECT_EQ (drawer.isVisible(), open) << offset;
        // The drawer goes to its open place even when it ends up hidden, so it doesn't keep the
        // dragged position.
        EXPECT_EQ (drawer.getBounds(), openPlace) << offset;
    }

    // While the drawer is open the footer does nothing.
    view->footer->dragPosition = { 0, -300 };
    // Depends on the last case of the table, -500, having left the drawer open.
    view->Action_Footer (AppFoot::dragCode);
    EXPECT_EQ (drawer.getBounds(), openPlace);
}

TEST_F (ViewOnSimulatorTest, APressAndADragOfOneLoopTurnBothReachTheView)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    auto& drawer = *view->keyboard.page;
    auto& footer = *view->footer;

    // The window system may hand over a press and its first drag in one batch.
    footer.mouseDown (testsupport::mouseEventAt (footer, {500, 10}, {500, 10}));
    // No messages are handled between the press and the drag, so both are pending when the loop
    // next runs.
    footer.mouseDrag (testsupport::mouseEventAt (footer, {500, -290}, {500, 10}));
    testsupport::dispatchPending();
    EXPECT_TRUE (drawer.isVisible()) << "the press showed the drawer";
    // The offset is the pointer's height in the footer's own coordinates, -290, and not the 300
    // pixels moved since the press at 10.
    EXPECT_EQ (drawer.getY(), footer.getY() - 290 - 20) << "and the drag moved it";

    footer.mouseUp (testsupport::mouseEventAt (footer, {500, -290}, {500, 10}));
    testsupport::dispatchPending();
    EXPECT_TRUE (processor->engine.KeysOpenFlag);
    EXPECT_TRUE (drawer.isVisible());
    EXPECT_EQ (drawer.getBounds(), juce::Rectangle<int> (16, 315, 992, 460));

    // A mode button and a drag of the bar in one turn: the mode changes.
    view->topBar->button (AppBar::MULTI)->Action();
    // Again without running the loop in between: the drag comes second and must not displace the
    // button's code.
    view->topBar->mouseDrag (testsupport::mouseEventAt (*view->topBar, {910, 35}, {900, 30}));
    testsupport::dispatchPending();
    EXPECT_EQ (view->ShownMode, 2);
}

TEST_F (ViewOnSimulatorTest, TheOpenDrawerReleasedWithItsTopAt450OrLowerCloses)
{
    start (simulator->programInputPort(), simulator->programOutputPort());
    auto& drawer = *view->keyboard.as<KeyBrd>();
    for (const auto& [top, open] : { std::pair { 449, true }, { 450, false }, { 315, true }, { 700, false } })
    {
        // Opened anew for each case, since a release at 450 or lower has closed it.
        view->SHOW_PANEL (105, true);
        ASSERT_TRUE (processor->engine.KeysOpenFlag);
        drawer.setTopLeftPosition (16, top);

        // The drawer reports its release by its change message, heard only while it is open.
        drawer.code = KeyBrd::dragReleasedCode;
        // Sent synchronously, so the view has already opened or closed the drawer when the checks
        // run.
        drawer.sendSynchronousChangeMessage();

        EXPECT_EQ (processor->engine.KeysOpenFlag, open) << top;
        EXPECT_EQ (drawer.isVisible(), open) << top;
        // Whether it stays open or closes, the drawer returns to its usual top, so the next
        // opening starts from there.
        EXPECT_EQ (drawer.getY(), 315) << top;
    }
}

TEST_F (ViewOnSimulatorTest, ANumberTypedOnTheTouchEntryReachesTheSimulatorsProgram)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    QvtCont control (processor->engine);
    control.InitParams (1, "Porta Rate", 0, 127, 0);
    control.setDomainQPN (1, 0, 2, 0, 1, 0, 6);  // channel 3's common byte 65
    control.InitBounds (0, 0, 60, 80, 3);
    // Starts at 3, so that the list has a row to select and the typed 127 is a real change.
    control.ValueChanged (3);

    // A page's request (call type 19) opens the pop-up on its control.
    view->i_show_Control (true, &control);
    auto& entry = *view->touchEntry.as<i_Control>();
    ASSERT_TRUE (entry.isShowing());
    EXPECT_EQ (entry.captionLabel.getText(), "Porta Rate");
    EXPECT_EQ (entry.list.getRow(), entry.list.values.indexOf (3));

    // Presses the key with this caption; a caption that no key has clicks nothing, and the value
    // check below would then fail. Messages are handled after each key, so the digits are taken in
    // order.
    const auto click = [&] (const juce::String& caption)
    {
        for (auto* key : entry.keys)
            if (key->caption == caption)
                testsupport::mouseClick (*key, key->getLocalBounds().getCentre());
        testsupport::dispatchPending();
    };
    for (const auto* caption : { "1", "2", "7", "ENTER" })
        click (caption);
    EXPECT_EQ (control.value, 127);
    EXPECT_EQ (entry.typedField.getText(), "");
    // The edit reaches the simulator later than the control. The size is tested before byte 65 is
    // read, because the buffer may still be too short, and the cast is there because MemoryBlock
    // yields plain chars. Index 2 is channel 3.
    ASSERT_TRUE (testsupport::waitFor ([&] { const auto buffer = simulator->programEdit (2); return buffer.getSize() > 65 && (juce::uint8) buffer[65] == 127; }));
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_touch_entry");

    // A click left of the panel hides it, the control unchanged.
    testsupport::mouseClick (entry, { 300, 300 });
    EXPECT_FALSE (entry.shown);
    EXPECT_EQ (control.value, 127);
}
