/*
 * Drives the program's main view on a processor whose MIDI output goes to a recording device, then
 * checks what the view shows, how it is laid out and what reached the wire. The fixture creates
 * the recorder and the processor, and each test starts with build() to add the view. State words
 * posted to the engine wait until the message loop runs or the test calls handleAsyncUpdate().
 * Timer callbacks are called by hand, so splash end and mode check happen at a chosen moment.
 * Tests clear the recorder before an action whose messages they count.
 */
#include "MainComp.h"
#include "PageRulesFixture.h"
#include "FileMan.h"
#include "LinkedEngineTest.h"
#include "MidiRecorder.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "SettingsSlot.h"
#include "TestSupport.h"
#include "VirtualMidi.h"

#include <thread>

namespace
{
    /** A view that also keeps every word it was handed, in order. */
    struct RecordingView : MainComp
    {
        using MainComp::MainComp;
        // The word is noted before the base class acts on it, so the lists show order of arrival
        // even if handling it leads to further words.
        void Update_From_State_32 (StateMessage32 word) override
        {
            order.push_back ("32");
            words32.push_back (word);
            MainComp::Update_From_State_32 (word);
        }
        void Update_From_State_64 (StateMessage64 word) override
        {
            order.push_back ("64");
            words64.push_back (word);
            MainComp::Update_From_State_64 (word);
        }
        // Keeps just the width of each word, which shows how the two kinds interleave; the two
        // lists below hold the values.
        std::vector<std::string> order;
        std::vector<StateMessage32> words32;
        std::vector<StateMessage64> words64;
    };

    /** A view on a processor whose output is a recording device. */
    class MainCompTest : public testsupport::TempHomeTest
    {
    protected:
        // The order matters: old virtual ports are cleared before the recorder opens its own, and
        // the recorder must exist before the processor, which is given its port number.
        void SetUp() override
        {
            TempHomeTest::SetUp();
            VirtualMidi::clear();
            wire = std::make_unique<testsupport::MidiRecorder> ("Wire");
            processor = testsupport::makeProcessorOnPorts (0, wire->portNumber());
        }

        // Takes things down in reverse order of use: the view holds a plain pointer to the
        // processor, and the processor sends to the recorder's port.
        void TearDown() override
        {
            view.reset();
            processor.reset();
            wire.reset();
            VirtualMidi::clear();
            TempHomeTest::TearDown();
        }

        // Separate from SetUp so that a test decides when the view appears. The dispatch lets
        // messages posted during construction arrive before the first check.
        void build()
        {
            view = std::make_unique<RecordingView> (processor.get());
            testsupport::dispatchPending();
        }

        // Counts from the last wire->clear(), so a test must clear first if earlier traffic should
        // not count.
        int modeRunsSent (int mode) const { return modeRunsOnWire (*wire, mode); }

        std::unique_ptr<testsupport::MidiRecorder> wire;
        std::unique_ptr<EditrixAudioProcessor> processor;
        std::unique_ptr<RecordingView> view;
    };
}

TEST_F (MainCompTest, BuildsItsFixedPartsShowsTheSplashAndAsksForTheInstrument)
{
    build();
    EXPECT_TRUE (view->constructed);
    EXPECT_EQ (view->getWidth(), 1024);
    EXPECT_EQ (view->getHeight(), 798);
    EXPECT_EQ (view->topBar->getBounds(), juce::Rectangle<int> (16, 0, 1024, 64));
    // The footer sits 24 pixels above the bottom edge (798 - 24 = 774) and leaves 16 pixels free
    // on each side (1024 - 32 = 992).
    EXPECT_EQ (view->footer->getBounds(), juce::Rectangle<int> (16, 774, 992, 20));

    ASSERT_NE (view->aboutPanel, nullptr);
    EXPECT_TRUE (view->aboutShown);
    EXPECT_TRUE (view->aboutPanel->SplashFlag);
    EXPECT_EQ (view->aboutPanel->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_TRUE (processor->engine.SplashDoneFlag);

    // Nobody answered the identity request: the scan panel is open.
    EXPECT_TRUE (processor->engine.ScanningFlag.load());
    ASSERT_NE (view->scanPanel, nullptr);
    EXPECT_TRUE (view->scanPanel->isVisible());

    const auto sent = wire->messageBytes();
    // This is the universal SysEx identity request with device number 7F, which addresses all
    // devices. The whole list is searched because its place among the other messages is not fixed.
    EXPECT_NE (std::find (sent.begin(), sent.end(), std::vector<int> { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }), sent.end());
    EXPECT_EQ (view->footer->statusText, "OFF-LINE");
    EXPECT_TRUE (view->topBar->button (AppBar::PROGRAM)->value);
    EXPECT_FALSE (view->topBar->button (AppBar::MULTI)->value);

    // A second view on the same processor starts without splash.
    RecordingView second (processor.get());
    // The done flag lives in the processor's engine, not in the view, so it still holds for a view
    // built later.
    EXPECT_EQ (second.aboutPanel, nullptr);
}

TEST_F (MainCompTest, TheEndOfTheSplashClosesTheScanAndEntersProgramModeTwice)
{
    build();
    // Drops the start-up traffic, so the two runs counted below belong to the end of the splash.
    wire->clear();
    view->aboutPanel->timerCallback();
    // The runs reach the recorder some time after the callback returns, so the count is polled
    // instead of read once.
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeRunsSent (1) == 2; }));

    EXPECT_FALSE (view->aboutShown);
    EXPECT_EQ (view->aboutPanel, nullptr);
    EXPECT_EQ (view->scanPanel, nullptr);
    EXPECT_FALSE (processor->engine.ScanningFlag.load());
    EXPECT_EQ (view->ShownMode, 1);
    EXPECT_TRUE (view->topBar->button (AppBar::PROGRAM)->value);

    // An About panel opened later has no splash flag: closing it changes no mode.
    view->show_ABOUT (true, 0);
    wire->clear();
    view->aboutPanel->mouseDown (testsupport::mouseEventAt (*view->aboutPanel, { 500, 400 }, { 500, 400 }));
    // Gives the loop time to deliver late messages; a count of zero taken straight after the click
    // would prove little.
    testsupport::dispatchPending (50);
    EXPECT_EQ (view->aboutPanel, nullptr);
    EXPECT_EQ (modeRunsSent (1), 0);
}

TEST_F (MainCompTest, StatusTextsFollowTheInstrument)
{
    build();
    auto& engine = processor->engine;

    engine.setConnectedModelName ("ZQ8");
    // The text is built from the model name held when the word is handled, so the name has to be
    // set before this call.
    view->Update_From_State_32 (StateCode::OnLine);
    EXPECT_EQ (view->footer->statusText, "ZQ8: ON-LINE");

    engine.setConnectedModelName ("ZQ6");
    engine.WrongInstrumentFlag = true;
    view->Update_From_State_32 (StateCode::OnLine);
    EXPECT_EQ (view->footer->statusText, "ZQ6: ON-LINE THIS VERSION WILL NOT WORK CORRECTLY WITH ZQ6");

    view->Update_From_State_32 (StateCode::OffLine);
    EXPECT_EQ (view->footer->statusText, "OFF-LINE");

    // File reports of the engine follow the status.
    engine.addFileReport ("Favorites file damaged: 5 bytes instead of 96");
    // This word goes through the engine's queue, unlike the direct calls above, so the loop must
    // run before the footer is read. Three spaces separate status and report.
    engine.Update_GUI_32 (StateCode::OffLine, true);
    testsupport::dispatchPending();
    EXPECT_EQ (view->footer->statusText, "OFF-LINE   Favorites file damaged: 5 bytes instead of 96");
}

TEST_F (MainCompTest, WordsFromAnotherThreadArriveOnceInOrderThirtyTwoBitFirst)
{
    build();
    auto& engine = processor->engine;
    // The splash ends first: the mode change at its end brings words of its own.
    view->aboutPanel->timerCallback();
    testsupport::dispatchPending();

    // One hand-over: every 32-bit word before any 64-bit word.
    view->order.clear();
    // Posted as 64, 32, 64, 32 and expected as 32, 32, 64, 64. No message loop runs in between, so
    // all four words are still waiting when handleAsyncUpdate() takes them.
    engine.Update_GUI_64 (5, 100, 1, true);
    engine.Update_GUI_32 (0x80000001u, true);
    engine.Update_GUI_64 (5, 100, 2, true);
    engine.Update_GUI_32 (0x80000002u, true);
    view->handleAsyncUpdate();
    EXPECT_EQ (view->order, (std::vector<std::string> { "32", "32", "64", "64" }));

    view->order.clear();
    view->words32.clear();
    view->words64.clear();
    constexpr int count = 2000;
    std::thread poster ([&]
                        {
                            for (int i = 0; i < count; ++i)
                            {
                                processor->engine.Update_GUI_64 (5, 100, i, true);
                                // The counter sits in the low bits below a set top bit, giving
                                // 0x80000000 up to 0x800007CF for 1999. Posting the 64-bit word
                                // first means that once the last 32-bit word has arrived, its
                                // partner has been posted too.
                                processor->engine.Update_GUI_32 (0x80000000u | (StateMessage32) i, true);
                            }
                        });
    // Dispatching while the other thread is still posting makes hand-overs and new words overlap,
    // which is the situation under test.
    while (view->words32.size() < (size_t) count)
        testsupport::dispatchPending (5);
    // Joining before the last dispatch ensures that nothing more is posted by that thread, so the
    // dispatch can pick up the remaining 64-bit words.
    poster.join();
    testsupport::dispatchPending();

    // An exact size catches duplicates as well as losses; the loop below then checks order and
    // value.
    ASSERT_EQ (view->words32.size(), (size_t) count);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ (view->words32[(size_t) i], 0x80000000u | (StateMessage32) i);

    // The engine may hand over words of its own meanwhile; the poster's are every one of its count,
    // in order.
    std::vector<StateMessage64> posted;
    // The upper half of a word carries the first two arguments, here 5 << 16 | 100 = 0x00050064.
    // The shift binds tighter than the comparison, so it is the shifted word that is compared.
    for (const auto word : view->words64)
        if (word >> 32 == ((StateMessage64) 5 << 16 | 100))
            posted.push_back (word);
    ASSERT_EQ (posted.size(), (size_t) count);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ (posted[(size_t) i], makeStateMessage64 (5, 100, 0, 0, i));
}

TEST_F (MainCompTest, ModeRowChangesLeadToOneCheckAfterTheLast)
{
    build();
    // Two changes in a row leave one pending row and one running timer of 25 ms, so a single
    // callback settles both.
    view->PARAMETER_changed (2305, 2);
    view->PARAMETER_changed (2305, 1);
    EXPECT_EQ (view->PendingModeRow, 2305);
    EXPECT_TRUE (view->isTimerRunning());
    EXPECT_EQ (view->getTimerInterval(), 25);

    view->timerCallback();
    EXPECT_EQ (view->PendingModeRow, 0);
    EXPECT_FALSE (view->isTimerRunning());

    // Other rows start no check.
    view->PARAMETER_changed (2304, 5);
    view->PARAMETER_changed (11, 5);
    EXPECT_FALSE (view->isTimerRunning());
}

TEST_F (MainCompTest, TheModeCheckOpensTheMixerOnlyForAModeChosenElsewhere)
{
    build();
    view->aboutPanel->timerCallback();
    testsupport::dispatchPending();
    auto& engine = processor->engine;

    struct Case
    {
        const char* what;
        std::function<void()> change;
        // Expected state of the mixer after the check has run.
        bool mixerOpens;
    };
    // Both cases end with row 2305 at 2 and differ in where the change came from.
    const Case cases[] = {
        {"the instrument changes mode by itself", [&] { engine.PARAM_A_CHANGE (2305, 2, false, false, false, true); }, true},
        {"the view's own MULTI key", [&] { view->Action_AppBar (302); }, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Puts view and engine back to mode 1 and hides the mixer, because the first case leaves
        // mode 2 set and the mixer open.
        view->Change_MODE (1, false);
        engine.PARAM_A_CHANGE (2305, 1, false, false, false, false);
        view->show_MIXER (false);
        ASSERT_FALSE (view->mixer.shown);

        c.change();
        view->handleAsyncUpdate(); // the engine's words, taken before the loop could run the check
        ASSERT_TRUE (view->isTimerRunning()) << "the mode row started the check";
        view->timerCallback();
        EXPECT_EQ (engine.Params.value (2305), 2);
        EXPECT_EQ (view->mixer.shown, c.mixerOpens);
    }
}

TEST_F (MainCompTest, TheFooterShowsEachFileFaultOnceAndDropsItWhenItIsGone)
{
    build();
    auto& engine = processor->engine;
    view->Update_From_State_32 (StateCode::OffLine);
    const auto favorites = FileMan::FavoiritiesFile();
    ASSERT_TRUE (favorites.getParentDirectory().createDirectory());
    ASSERT_TRUE (favorites.replaceWithData ("12345", 5));

    // Four loads of the same damaged file raise the same fault, yet the text below contains it
    // once.
    for (int opening = 0; opening < 4; ++opening)
    {
        engine.Load_Favorites();
        view->handleAsyncUpdate();
    }
    EXPECT_EQ (view->footer->statusText, "OFF-LINE   Favorites file damaged: 5 bytes instead of 96");

    // A block of 96 zero bytes has the length named in the report, so the next load finds no fault
    // and the footer returns to the plain status.
    const juce::MemoryBlock sound (96, true);
    ASSERT_TRUE (favorites.replaceWithData (sound.getData(), sound.getSize()));
    engine.Load_Favorites();
    view->handleAsyncUpdate();
    EXPECT_EQ (view->footer->statusText, "OFF-LINE");
}

TEST_F (MainCompTest, EveryResizeStoresTheSizeAndLaysOutBarFooterAndCheeks)
{
    build();
    view->aboutPanel->timerCallback();
    testsupport::dispatchPending();

    // Expected values follow from 1016 x 760: footer at 760 - 24 = 736, right cheek at 1016 - 16 =
    // 1000, and a page area of 1016 - 32 = 984 by 760 - 64 - 20 = 676.
    view->setSize (1016, 760);
    EXPECT_EQ (processor->engine.getSettingsSlot (SettingsSlot::ViewWidth), "1016");
    EXPECT_EQ (processor->engine.getSettingsSlot (SettingsSlot::ViewHeight), "760");
    EXPECT_EQ (view->footer->getY(), 736);
    EXPECT_EQ (view->rightSide->getBounds(), juce::Rectangle<int> (1000, 0, 16, 760));
    EXPECT_EQ (view->leftSide->getBounds(), juce::Rectangle<int> (0, 0, 16, 760));
    EXPECT_EQ (view->Get_CompDefaultPosition(), juce::Rectangle<int> (16, 64, 984, 676));

    // Saves a picture for viewing; the test compares nothing with it.
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_started");
}

TEST_F (MainCompTest, TopBarCodesSwitchTheModeAndOpenOrCloseTheAboutPanel)
{
    build();
    view->aboutPanel->timerCallback();
    // Both runs from the end of the splash must have arrived before the wire is cleared, or a late
    // one would land in the new recording.
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeRunsSent (1) == 2; }));

    wire->clear();
    view->topBar->button (AppBar::MULTI)->Action();
    // A mode chosen on the bar sends one run, unlike the two at the end of the splash.
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeRunsSent (2) == 1; }));
    EXPECT_EQ (view->ShownMode, 2);
    EXPECT_TRUE (view->topBar->button (AppBar::MULTI)->value);
    EXPECT_FALSE (view->topBar->button (AppBar::PROGRAM)->value);

    view->Action_AppBar (888);
    ASSERT_NE (view->aboutPanel, nullptr);
    EXPECT_FALSE (view->aboutPanel->SplashFlag);
    // With no timer running the panel stays open until it is closed, here by the same code sent
    // again.
    EXPECT_FALSE (view->aboutPanel->isTimerRunning());
    view->Action_AppBar (888);
    EXPECT_EQ (view->aboutPanel, nullptr);
    EXPECT_FALSE (view->aboutShown);

    // Codes of pages this program does not have yet change no mode (77 opens the MIDI set-up panel
    // and the next code only closes it).
    wire->clear();
    for (const int code : { 77, 128, 816, 817, 967, 5 })
        view->Action_AppBar (code);
    testsupport::dispatchPending();
    EXPECT_EQ (view->ShownMode, 2);
    // Neither count can be negative, so a sum of zero means that no run of either mode was sent.
    EXPECT_EQ (modeRunsSent (1) + modeRunsSent (2), 0);
}
