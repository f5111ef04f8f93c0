#include "KeyBrd.h"
#include "KeyboardDrawerExpectations.h"
#include "RenderSupport.h"
#include "ViewOnSimulatorFixture.h"

#include <set>

namespace
{
    using Messages = std::vector<std::vector<int>>;

    using testsupport::allNotesOff;
    using testsupport::labelsFrom;
    using testsupport::labelTexts;

    /** The view with its keyboard drawer and footer player, on screen against the simulator. */
    class KeyboardInTheView : public ViewOnSimulatorTest
    {
    protected:
        KeyBrd& drawer() { return *view->keyboard.as<KeyBrd>(); }

        /** The drawer's handlers called directly at drawer points: a real pointer over the top strip
            would make the framework decode its hand cursor. */
        void dragTopStrip (juce::Point<int> from, juce::Point<int> to)
        {
            auto& d = drawer();
            d.mouseDown (testsupport::mouseEventAt (d, from, from));
            d.mouseDrag (testsupport::mouseEventAt (d, to, from));
            d.mouseUp (testsupport::mouseEventAt (d, to, from));
            testsupport::dispatchPending();
        }

        /** A key going down in the window, delivered to the focused component as the window system
            would. */
        void keyDown (juce::juce_wchar key)
        {
            keepFocus();
            keysDown.insert ((int) juce::CharacterFunctions::toLowerCase (key));
            view->getPeer()->handleKeyPress (juce::KeyPress ((int) key));
        }

        void keyUp (juce::juce_wchar key)
        {
            keepFocus();
            keysDown.erase ((int) juce::CharacterFunctions::toLowerCase (key));
            view->getPeer()->handleKeyUpOrDown (false);
        }

        /** Tests run side by side on one display: another test's window may take the focus between
            two keys, as a user's other program could. The user clicks back; so does the test. */
        void keepFocus()
        {
            if (keyTarget != nullptr && ! keyTarget->hasKeyboardFocus (false))
                keyTarget->grabKeyboardFocus();
        }

        std::set<int> keysDown;
        juce::Component* keyTarget = nullptr;
    };
}

TEST_F (KeyboardInTheView, ANewUserPlaysTheDrawerAndTheComputerKeyboard)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    auto& engine = processor->engine;
    ASSERT_NE (view->keyboard.as<KeyBrd>(), nullptr);
    EXPECT_FALSE (drawer().isVisible());

    // KEYS opens the drawer on channel 1 at octave 3.
    clickBar (AppBar::KEYS);
    ASSERT_TRUE (engine.KeysOpenFlag);
    ASSERT_TRUE (drawer().isShowing());
    EXPECT_EQ (drawer().getBounds(), juce::Rectangle<int> (16, 315, 992, 460));
    EXPECT_EQ (drawer().channelLabel->text, "Channel  1");
    EXPECT_EQ (labelTexts (drawer()), labelsFrom (3));

    // A click at height 241 of the first white key: note-on 36 at 127, then its note-off.
    const juce::Point<int> firstWhiteKey { 140, 61 + 241 };
    EXPECT_EQ (heardFrom ([&] { testsupport::mousePress (drawer(), firstWhiteKey); }, 1), (Messages { { 0x90, 36, 127 } }));
    EXPECT_EQ (heardFrom ([&] { testsupport::mouseRelease (drawer(), firstWhiteKey); }, 1), (Messages { { 0x80, 36, 0 } }));

    // x 200 on the octave strip: octave 5, all notes off, the keys play 60-83.
    EXPECT_EQ (heardFrom ([&] { testsupport::mouseClick (drawer(), { 360 + 200, 30 }); }, 128), allNotesOff (1));
    EXPECT_EQ (engine.KeyboardOctave, 5);
    EXPECT_EQ (labelTexts (drawer()), labelsFrom (5));
    EXPECT_EQ (heardFrom ([&] { testsupport::mouseClick (drawer(), firstWhiteKey); }, 2), (Messages { { 0x90, 60, 127 }, { 0x80, 60, 0 } }));
    EXPECT_EQ (heardFrom ([&] { testsupport::mouseClick (drawer(), { 920, 61 + 241 }); }, 2), (Messages { { 0x90, 83, 127 }, { 0x80, 83, 0 } }));

    // The channel menu's fifth item: the channel change with index 4; the keys play on channel 5.
    const auto menuChoice = heardFrom (
        [&]
        {
            // The screen's own pointer goes out of the way (beyond every test window), or the menu
            // would highlight the item that opens under it.
            juce::Desktop::setMousePosition ({ 1910, 1190 });
            testsupport::MenuAnswer answer (5);
            testsupport::mouseClick (drawer(), { 920, 32 });
            EXPECT_TRUE (testsupport::waitFor ([&] { return answer.answered() && drawer().channelLabel->text == "Channel  5"; }));
        },
        1);
    EXPECT_EQ (menuChoice, (Messages { { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x40, 0x04, 0xF7 } }));
    EXPECT_EQ (simulator->instrumentChannel(), 4);
    EXPECT_EQ (heardFrom ([&] { testsupport::mouseClick (drawer(), firstWhiteKey); }, 2), (Messages { { 0x94, 60, 127 }, { 0x84, 60, 0 } }));

    // Touch Mode ON: moving across four white keys plays and releases each in turn.
    testsupport::mouseClick (drawer(), { 60, 81 });
    ASSERT_TRUE (engine.TouchModeFlag);
    const auto touched = heardFrom (
        [&]
        {
            for (const auto x : { 150, 160, 210, 270, 330 })
                testsupport::mouseMove (drawer(), { x, 61 + 300 });
            testsupport::mouseMove (drawer(), { 60, 300 });
        },
        8);
    // The window system may add a hover of its own after the gesture: the gesture's notes come first.
    ASSERT_GE (touched.size(), 8u);
    EXPECT_EQ (Messages (touched.begin(), touched.begin() + 8), (Messages { { 0x94, 60, 68 }, { 0x84, 60, 0 }, { 0x94, 62, 68 }, { 0x84, 62, 0 },
                                    { 0x94, 64, 68 }, { 0x84, 64, 0 }, { 0x94, 65, 68 }, { 0x84, 65, 0 } }));
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_keyboard");
    testsupport::mouseClick (drawer(), { 60, 81 });
    ASSERT_FALSE (engine.TouchModeFlag);

    // The pitch wheel at its top sends 16256 and goes back to 8192 when let go.
    auto& pitch = *drawer().pitchWheel;
    testsupport::GestureSteps wheel (pitch);
    wheel.press (pitch.getLocalBounds().getCentre());
    wheel.dragTo ({ pitch.getWidth() / 2, -300 });
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->pitchBend (4) == 16256; }));
    EXPECT_EQ (simulator->heard().back(), (std::vector<int> { 0xE4, 0x00, 0x7F }));
    wheel.release ({ pitch.getWidth() / 2, -300 });
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->pitchBend (4) == 8192; }));
    EXPECT_EQ ((int) pitch.value, 64);

    // The instrument's pitch bend on channel 5 moves the wheel and is not sent back.
    const auto echoMark = simulator->heard().size();
    simulator->play (juce::MidiMessage::pitchWheel (5, 100 * 128));
    ASSERT_TRUE (testsupport::waitFor ([&] { return (int) pitch.value == 100; }));
    testsupport::dispatchPending (100);
    EXPECT_EQ (heardSince (echoMark), Messages {});

    // Dragging the top strip down until the drawer's top reaches 450 closes it.
    dragTopStrip ({ 750, 10 }, { 750, 10 + 135 });
    EXPECT_FALSE (engine.KeysOpenFlag);
    EXPECT_FALSE (drawer().isVisible());
    EXPECT_EQ (drawer().getBounds(), juce::Rectangle<int> (16, 315, 992, 460));

    // The footer's player: Z plays note 36 at 100 on channel 5 with its caption for 750 ms.
    auto& player = *view->footer->player;
    player.isKeyDown = [this] (int code) { return keysDown.count (code) > 0; };
    window->toFront (true);
    player.grabKeyboardFocus();
    ASSERT_TRUE (player.hasKeyboardFocus (false));
    keyTarget = &player;
    EXPECT_EQ (heardFrom ([&] { keyDown ('Z'); }, 1), (Messages { { 0x94, 36, 100 } }));
    EXPECT_EQ (player.caption, "Play Chn: 5 Key: C3 Vel: 100");
    EXPECT_EQ (player.getTimerInterval(), 750);
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_footer_player");

    // Z held across P is released on its own key-up, as note 36.
    EXPECT_EQ (heardFrom ([&] { keyDown ('P'); }, 0), Messages {});
    EXPECT_EQ (player.base, 48);
    EXPECT_EQ (heardFrom ([&] { keyUp ('Z'); }, 1), (Messages { { 0x84, 36, 0 } }));

    // Space: a note-off for every note and "All Notes OFF", which goes after 750 ms.
    EXPECT_EQ (heardFrom ([&] { keyDown (' '); }, 128), allNotesOff (5));
    EXPECT_EQ (player.caption, "All Notes OFF");
    EXPECT_TRUE (testsupport::waitFor ([&] { return player.caption.isEmpty(); }, 3000));
}

TEST_F (KeyboardInTheView, TheFooterLetsPressesThroughToTheOpenDrawersLowestKeys)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    // The view of a window at its opening size: the footer lies over the drawer's lowest keys.
    view->setSize (1016, 760);
    testsupport::dispatchPending();

    clickBar (AppBar::KEYS);
    ASSERT_TRUE (processor->engine.KeysOpenFlag);
    const auto overlap = view->footer->getBounds().getIntersection (drawer().getBounds());
    ASSERT_FALSE (overlap.isEmpty());
    const auto underFooter = overlap.getCentre().withX (drawer().getX() + 140);
    const auto* atKey = view->getComponentAt (underFooter);
    EXPECT_TRUE (atKey == &drawer() || drawer().isParentOf (atKey))
        << (atKey != nullptr ? typeid (*atKey).name() : "nothing") << " at " << underFooter.toString();

    // Closed, the footer takes the press that opens the drawer again.
    view->show_PIANO (false, 0);
    ASSERT_FALSE (processor->engine.KeysOpenFlag);
    const auto* atFooter = view->getComponentAt (underFooter);
    EXPECT_TRUE (atFooter == view->footer.get() || view->footer->isParentOf (atFooter))
        << (atFooter != nullptr ? typeid (*atFooter).name() : "nothing");
}
