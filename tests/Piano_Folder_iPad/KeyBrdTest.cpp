/*
 * Checks the keyboard drawer against a linked engine: where its parts lie and which MIDI messages
 * its keys, octave strip and channel menu send. The first tests call handlers and methods directly
 * on a panel that the fixture builds anew for each test; the later ones put that panel in a real
 * window and move the mouse over it. An action runs inside a lambda given to sentBy, so whatever
 * should be captured has to happen before the lambda returns. Octave, touch mode, glide state and
 * instrument channel live in the engine, which the panel and its keys share.
 */
#include "KeyBrd.h"
#include "KeyboardDrawerExpectations.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

namespace
{
    using Bytes = std::vector<int>;
    using Messages = std::vector<Bytes>;

    using testsupport::allNotesOff;
    using testsupport::labelsFrom;
    using testsupport::labelTexts;

    // Records the panel's code when the change message arrives, not when it was sent. JUCE
    // delivers change messages asynchronously and merges those still pending, so a test must
    // dispatch before it reads the codes. The destructor unregisters the log, so the panel has to
    // outlive it.
    struct CodeLog : juce::ChangeListener
    {
        explicit CodeLog (KeyBrd& p) : panel (p) { panel.addChangeListener (this); }
        ~CodeLog() override { panel.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (panel.code); }
        KeyBrd& panel;
        std::vector<int> codes;
    };

    class Keyboard : public testsupport::LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            // The base set-up goes first because the panel is built on its engine.
            LinkedEngineTest::SetUp();
            panel = std::make_unique<KeyBrd> (*engine);
            panel->setBounds (KeyBrd::restX, KeyBrd::restY, KeyBrd::restWidth, KeyBrd::restHeight);
        }

        void TearDown() override
        {
            // Reverse order of the set-up: the panel works on the engine, so it goes before the
            // base is torn down.
            panel.reset();
            LinkedEngineTest::TearDown();
        }

        // Calls a handler without a display. The pointer is to the juce::Component member, and
        // virtual dispatch leads it to the target's own override.
        void on (juce::Component& target, void (juce::Component::*handler) (const juce::MouseEvent&), juce::Point<int> at)
        {
            (target.*handler) (testsupport::mouseEventAt (target, at, at));
        }

        std::unique_ptr<KeyBrd> panel;
    };
} // namespace

TEST_F (Keyboard, StartsAtOctave3WithTheLayoutOfTheDrawer)
{
    EXPECT_EQ (engine->KeyboardOctave, 3);
    EXPECT_EQ (labelTexts (*panel), labelsFrom (3));
    // An octave starts at note 12 * octave, so octave 3 gives 36.
    EXPECT_EQ (panel->octaveStrip->note, 36);
    EXPECT_EQ (panel->octaveStrip->getBounds(), juce::Rectangle<int> (360, 22, 322, 21));
    EXPECT_EQ (panel->channelLabel->text, "Channel  1");
    EXPECT_EQ (panel->touchButton->caption, "Touch Mode OFF");
    EXPECT_FALSE (panel->touchButton->ledFlag);

    // Indexes count semitones from the left C over two octaves. The seven white keys of the second
    // octave repeat the first seven plus 12.
    const int whiteIndexes[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23};
    const std::pair<int, int> blackKeys[] = {{1, 162},  {3, 239},  {6, 343},  {8, 411},  {10, 477},
                                             {13, 582}, {15, 659}, {18, 763}, {20, 831}, {22, 897}};
    ASSERT_EQ (panel->keys.size(), 24);
    for (int i = 0; i < 14; ++i)
    {
        auto* key = panel->keys[whiteIndexes[i]];
        // White keys stand edge to edge, 60 pixels apart: the last, i = 13, starts at 130 + 780 =
        // 910. The labels at y 51 are 10 high and end where the keys begin, at 61.
        EXPECT_EQ (key->getBounds(), juce::Rectangle<int> (130 + 60 * i, 61, 60, 390)) << whiteIndexes[i];
        EXPECT_EQ (key->index, whiteIndexes[i]);
        EXPECT_EQ (panel->noteLabels[i]->getBounds(), juce::Rectangle<int> (130 + 60 * i, 51, 60, 10));
    }
    for (const auto& [index, x] : blackKeys)
    {
        EXPECT_EQ (panel->keys[index]->getBounds(), juce::Rectangle<int> (x, 61, 39, 237)) << index;
        // Black keys overlap their white neighbours, so they must stay in front to be seen and to
        // get the mouse.
        EXPECT_TRUE (panel->keys[index]->isAlwaysOnTop());
    }

    // The flag is set before a second panel is built, which shows that the caption is taken from
    // the engine at construction.
    engine->TouchModeFlag = true;
    EXPECT_EQ (KeyBrd (*engine).touchButton->caption, "Touch Mode ON");
}

TEST_F (Keyboard, TheOctaveStripReleaseMovesTheKeysAndSilencesAllNotes)
{
    // SetOctave moves labels and strip together. Going back to 3 afterwards makes the strip's own
    // change to 5 visible below.
    panel->SetOctave (5, false);
    EXPECT_EQ (labelTexts (*panel), labelsFrom (5));
    EXPECT_EQ (panel->octaveStrip->note, 60);
    panel->SetOctave (3, false);

    auto& strip = *panel->octaveStrip;
    const auto sent = sentBy (
        [&]
        {
            on (strip, &juce::Component::mouseDown, {200, 10});
            on (strip, &juce::Component::mouseUp, {200, 10});
            // The strip tells the drawer through an asynchronous change message, so it has to be
            // delivered inside the lambda or the all-notes-off would be missed.
            testsupport::dispatchPending();
        });
    EXPECT_EQ (sent, allNotesOff (1)) << "even with no key down";
    EXPECT_EQ (engine->KeyboardOctave, 5);
    EXPECT_EQ (labelTexts (*panel), labelsFrom (5));
    EXPECT_EQ (strip.note, 60) << "snapped to the octave's C";
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       // The outer keys show the new range: 5 * 12 + 0 = 60 and 5 * 12 + 23 = 83.
                       panel->keys[0]->NoteON (241);
                       panel->keys[23]->NoteON (241);
                   }),
               (Messages{{0x90, 60, 127}, {0x90, 83, 127}}));
}

TEST_F (Keyboard, TheChannelMenuSendsTheChannelChange)
{
    const auto menu = KeyBrd::makeChannelMenu();
    std::vector<juce::String> items;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        EXPECT_TRUE (item.isEnabled);
        EXPECT_FALSE (item.isTicked);
        // Item IDs start at 1 because JUCE returns 0 for a menu closed without a choice.
        EXPECT_EQ (item.itemID, (int)items.size() + 1);
        items.push_back (item.text);
    }
    ASSERT_EQ (items.size(), 16u);
    EXPECT_EQ (items[4], "Channel 5");

    // 0 is the result of a dismissed menu and must change nothing.
    EXPECT_EQ (sentBy ([&] { panel->ChooseChannel (0); }), Messages{});
    EXPECT_EQ (panel->channelLabel->text, "Channel  1");

    // The menu counts channels from 1, the engine from 0: choice 5 is stored as 4 and is the 0x04
    // before the closing 0xF7.
    EXPECT_EQ (sentBy ([&] { panel->ChooseChannel (5); }), (Messages{{0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x04, 0xF7}}));
    EXPECT_EQ (panel->channelLabel->text, "Channel  5");
    EXPECT_EQ (engine->QVT_CHANNEL(), 4);
    // Only the first message matters here; those of NotesAllOff follow it. Its status byte is 0x90
    // + 4.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       panel->keys[0]->NoteON (241);
                       panel->NotesAllOff();
                   })
                   .front(),
               (Bytes{0x94, 36, 127}));

    // The label follows the instrument channel whenever the drawer moves or opens.
    engine->set_QVT_CHANNEL (15);
    panel->setTopLeftPosition (16, 300);
    EXPECT_EQ (panel->channelLabel->text, "Channel  16");
    engine->set_QVT_CHANNEL (1);
    panel->ShowMe();
    EXPECT_EQ (panel->channelLabel->text, "Channel  2");
    EXPECT_TRUE (panel->isVisible());
}

TEST_F (Keyboard, TouchModeButtonTogglesTheEngineFlag)
{
    panel->touchButton->Action();
    EXPECT_TRUE (engine->TouchModeFlag);
    EXPECT_EQ (panel->touchButton->caption, "Touch Mode ON");
    panel->touchButton->Action();
    EXPECT_FALSE (engine->TouchModeFlag);
    EXPECT_EQ (panel->touchButton->caption, "Touch Mode OFF");
}

TEST_F (Keyboard, OnlyTheTopStripOutsideTheOctaveStripDragsTheDrawer)
{
    CodeLog log (*panel);
    auto& top = *panel->topPanel;
    // The drawer hears the top strip's mouse events as their listener.
    const auto fromTop = [&] (void (juce::Component::*handler) (const juce::MouseEvent&), juce::Point<int> at)
    { ((*panel).*handler) (testsupport::mouseEventAt (top, at, at)); };

    // No drag: too far down, or over the octave strip's span (360-682).
    for (const auto at : {juce::Point<int> (100, 46), juce::Point<int> (361, 10), juce::Point<int> (681, 40)})
    {
        // The events do start on the top strip, so only their position can refuse the drag. The
        // move of 100 pixels would show if one had begun.
        fromTop (&juce::Component::mouseDown, at);
        fromTop (&juce::Component::mouseDrag, at + juce::Point<int> (0, 100));
        fromTop (&juce::Component::mouseUp, at);
        EXPECT_EQ (panel->getY(), KeyBrd::restY) << at.toString();
    }
    testsupport::dispatchPending();
    EXPECT_TRUE (log.codes.empty());

    fromTop (&juce::Component::mouseDown, {360, 45});
    EXPECT_TRUE (panel->dragging) << "the strip's left edge itself is outside its span";
    // The drag moves 135 pixels down from the press at y 45; the x of 16 must not change.
    on (*panel, &juce::Component::mouseDrag, {360, 45 + 135});
    EXPECT_EQ (panel->getPosition(), juce::Point<int> (16, 450)) << "only vertical";
    on (*panel, &juce::Component::mouseUp, {360, 45});
    // The release announces the end of the drag asynchronously; code 126 is logged only once the
    // message is delivered.
    testsupport::dispatchPending();
    EXPECT_EQ (log.codes, (std::vector<int>{126}));
    EXPECT_FALSE (panel->dragging);

    // Over the octave strip the cursor stays the arrow. (The drag area's hand cursor is not made
    // here: the framework decodes it with a GIF reader that the sanitizers stop on.)
    fromTop (&juce::Component::mouseMove, {400, 10});
    EXPECT_EQ (top.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
}

TEST_F (Keyboard, MoveComponentsShiftsThePlayingParts)
{
    // Each expected position is the rest position plus (5, 7): key 0 goes from (130, 61) to (135,
    // 68), label 13 from (910, 51) to (915, 58).
    panel->MoveComponents (5, 7);
    EXPECT_EQ (panel->keys[0]->getPosition(), juce::Point<int> (135, 68));
    EXPECT_EQ (panel->noteLabels[13]->getPosition(), juce::Point<int> (915, 58));
    EXPECT_EQ (panel->octaveStrip->getPosition(), juce::Point<int> (365, 29));
    EXPECT_EQ (panel->modWheel->getPosition(), juce::Point<int> (81, 167));
    EXPECT_EQ (panel->channelLabel->getPosition(), juce::Point<int> (878, 20)) << "the label stays";
    EXPECT_EQ (KeyBrd::KeyListCol (36), "C3");
}

TEST_F (Keyboard, RendersWithAKeyDown)
{
    const auto before = testsupport::renderComponent (*panel);
    panel->keys[4]->NoteON (241);
    // The timer's callback is called by hand so that the test need not wait for the key's delayed
    // repaint.
    panel->keys[4]->timerCallback();
    const auto image = testsupport::renderComponent (*panel);
    testsupport::saveRender (image, "KeyBrd");

    // Key 4 is the third white key and spans x 250 to 310, so 280 is its middle. At y 400 the
    // black keys, which end at 298, cannot cover it.
    EXPECT_NE (image.getPixelAt (280, 400), before.getPixelAt (280, 400)) << "the pressed E key";
    EXPECT_EQ (image.getPixelAt (160, 400), before.getPixelAt (160, 400)) << "the C key beside it";
    EXPECT_TRUE (testsupport::pixelNear (image, 60, 440, juce::Colour (0xff17191c), 2)) << "the side panel";
}

//==================================================================================================
// Real gestures (need a display)

namespace
{
    class KeyboardGestures : public Keyboard
    {
    protected:
        void SetUp() override
        {
            Keyboard::SetUp();
            // The skip returns before the window exists, yet GoogleTest still runs TearDown, which
            // therefore checks the window for null.
            if (!testsupport::haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";
            window = std::make_unique<testsupport::TestWindow> (1024, 480);
            // With the panel at the origin, its coordinates match those of the window's content.
            panel->setTopLeftPosition (0, 0);
            window->addAndMakeVisible (*panel);
        }

        void TearDown() override
        {
            // The fixture owns the panel and the window merely shows it, so the panel is taken out
            // before the window is destroyed.
            if (window != nullptr)
                window->removeChildComponent (panel.get());
            window.reset();
            Keyboard::TearDown();
        }

        std::unique_ptr<testsupport::TestWindow> window;
    };
} // namespace

TEST_F (KeyboardGestures, AClickOnAKeyPlaysItAndTheReleaseEndsIt)
{
    // 61 is the top of the keys and 241 the height at which a white key gives velocity 127. The
    // sum, 302, is also below the black keys.
    EXPECT_EQ (sentBy ([&] { testsupport::mousePress (*panel, {140, 61 + 241}); }), (Messages{{0x90, 36, 127}}));
    EXPECT_EQ (sentBy ([&] { testsupport::mouseRelease (*panel, {140, 61 + 241}); }), (Messages{{0x80, 36, 0}}));
    EXPECT_FALSE (engine->KeyGlideFlag);
}

TEST_F (KeyboardGestures, AClickOnTheOctaveStripChangesTheOctave)
{
    const auto sent = sentBy (
        [&]
        {
            // 200 pixels into the strip, which starts at x 360, lies in octave 5.
            testsupport::mouseClick (*panel, {360 + 200, 30});
            testsupport::dispatchPending();
        });
    EXPECT_EQ (sent, allNotesOff (1));
    EXPECT_EQ (engine->KeyboardOctave, 5);
    EXPECT_EQ (labelTexts (*panel), labelsFrom (5));
    // x 920 is within black key 22 as well as white key 23, but y 302 is below the black one, so
    // note 83 sounds.
    EXPECT_EQ (sentBy ([&] { testsupport::mouseClick (*panel, {920, 61 + 241}); }), (Messages{{0x90, 83, 127}, {0x80, 83, 0}}));
}

TEST_F (KeyboardGestures, TheChannelMenuChoosesTheInstrumentChannel)
{
    const auto sent = sentBy (
        [&]
        {
            // The answer is set up before the click, so it is ready when the menu opens.
            testsupport::MenuAnswer answer (5);
            testsupport::mouseClick (*panel, {920, 32});
            // The choice arrives after the click has returned; waiting for the label too keeps the
            // lambda open until the channel change has been sent.
            EXPECT_TRUE (testsupport::waitFor ([&] { return answer.answered() && panel->channelLabel->text == "Channel  5"; }));
        });
    EXPECT_EQ (sent, (Messages{{0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x04, 0xF7}}));
    EXPECT_EQ (sentBy ([&] { testsupport::mouseClick (*panel, {140, 61 + 241}); }), (Messages{{0x94, 36, 127}, {0x84, 36, 0}}));

    const auto dismissed = sentBy (
        [&]
        {
            testsupport::MenuAnswer answer (0);
            testsupport::mouseClick (*panel, {920, 32});
            EXPECT_TRUE (testsupport::waitFor ([&] { return answer.answered(); }));
            // Allows a late reaction to the dismissed menu to show up before the capture ends.
            testsupport::dispatchPending (50);
        });
    EXPECT_EQ (dismissed, Messages{});
    EXPECT_EQ (panel->channelLabel->text, "Channel  5");
}

TEST_F (KeyboardGestures, InTouchModeHoveringAcrossFourKeysPlaysEachInTurn)
{
    testsupport::mouseClick (*panel, {60, 81});
    ASSERT_TRUE (engine->TouchModeFlag);

    const auto sent = sentBy (
        [&]
        {
            // 150 and 160 are on the same key, so the second sends nothing; 210, 270 and 330 reach
            // D, E and F. Height 300 on a white key gives velocity 368 - 300 = 68.
            for (const auto x : {150, 160, 210, 270, 330})
                testsupport::mouseMove (*panel, {x, 61 + 300});
            // Leaving the keys ends the last note, as no other key takes over.
            testsupport::mouseMove (*panel, {60, 300});
        });
    EXPECT_EQ (sent, (Messages{{0x90, 36, 68},
                               {0x80, 36, 0},
                               {0x90, 38, 68},
                               {0x80, 38, 0},
                               {0x90, 40, 68},
                               {0x80, 40, 0},
                               {0x90, 41, 68},
                               {0x80, 41, 0}}));
}
