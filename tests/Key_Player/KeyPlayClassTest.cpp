/*
 * Drives a KeyPlayClass through key presses and key-state changes and compares the messages sent
 * during each call with the expected bytes. The fixture replaces the player's key query with a set
 * of held codes, so a test changes that set first and then calls the player, which consults it to
 * decide which note has ended. An empty message list therefore proves that a call stayed silent.
 * Caption, held counts, octave base and velocity are read straight from the player, and some tests
 * set base and velocity directly to start near a limit.
 */
#include "KeyPlayClass.h"
#include "LinkedEngineTest.h"
#include "RenderSupport.h"

#include <set>

namespace
{
    using Bytes = std::vector<int>;
    using Messages = std::vector<Bytes>;

    // Channels count from 1 here but from 0 in the status byte: channel 5 gives 0x90 + 5 - 1 =
    // 0x94.
    Bytes noteOn (int channel, int note, int velocity)
    {
        return {0x90 + channel - 1, note, velocity};
    }

    // A release is expected with its own 0x80 status, so a note-on with velocity 0 would not
    // match.
    Bytes noteOff (int channel, int note)
    {
        return {0x80 + channel - 1, note, 0};
    }

    /** A player whose letter keys are held or let go by the test, not by a real keyboard. */
    class KeyPlayer : public testsupport::LinkedEngineTest
    {
    protected:
        void SetUp() override
        {
            // The base set-up runs first because the player is built on *engine.
            LinkedEngineTest::SetUp();
            player = std::make_unique<KeyPlayClass> (*engine);
            player->isKeyDown = [this] (int keyCode) { return down.count (keyCode) > 0; };
        }

        void TearDown() override
        {
            // The player goes before the base tear-down, as it was built on the engine.
            player.reset();
            LinkedEngineTest::TearDown();
        }

        /** Holds a letter key down and presses it (as the framework reports a press). */
        Messages press (char letter)
        {
            // The set gets the lower-case code while the press below reports the upper-case one,
            // so Z counts as held only if the player's query covers the lower-case code.
            down.insert (letter);
            return sentBy (
                [&] {
                    EXPECT_TRUE (
                        player->keyPressed (juce::KeyPress (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar)letter))));
                });
        }

        /** Lets a letter key go; the player hears one key-state change. */
        Messages release (char letter)
        {
            // The code must leave the set before the notification, because the player queries the
            // keys during that call.
            down.erase (letter);
            return sentBy ([&] { player->keyStateChanged (false); });
        }

        // Leaves the set of held keys alone, which suits command keys; a note started this way
        // looks released at the next key-state change.
        Messages type (int keyCode)
        {
            return sentBy ([&] { EXPECT_TRUE (player->keyPressed (juce::KeyPress (keyCode))); });
        }

        std::set<int> down;
        std::unique_ptr<KeyPlayClass> player;
    };
} // namespace

TEST_F (KeyPlayer, ZPlaysNote36AtVelocity100AndItsReleaseEndsIt)
{
    EXPECT_EQ (press ('z'), (Messages{noteOn (1, 36, 100)}));
    EXPECT_EQ (player->caption, "Play Chn: 1 Key: C3 Vel: 100");
    // The repeat is still consumed, since press() expects true.
    EXPECT_EQ (press ('z'), Messages{}) << "key repeat while held sends nothing";
    EXPECT_EQ (sentBy ([&] { EXPECT_FALSE (player->keyStateChanged (true)); }), Messages{}) << "Z is still down";

    EXPECT_EQ (release ('z'), (Messages{noteOff (1, 36)}));
    EXPECT_EQ (player->held[36], 0);
    EXPECT_EQ (release ('z'), Messages{});

    // Lower-case codes are taken as well as the framework's upper-case ones.
    EXPECT_EQ (type ('m'), (Messages{noteOn (1, 47, 100)}));
    // M lies 11 semitones above the base: 36 + 11 = 47, and 47 = 3 * 12 + 11 gives B3.
    EXPECT_EQ (player->caption, "Play Chn: 1 Key: B3 Vel: 100");
}

TEST_F (KeyPlayer, EachKeyStateChangeReleasesOneNote)
{
    press ('z');
    EXPECT_EQ (press ('x'), (Messages{noteOn (1, 38, 100)}));
    // Both keys go at once, yet each notification ends one note, here 36 before 38; the third
    // returns false because nothing is left.
    down.clear();
    EXPECT_EQ (sentBy ([&] { EXPECT_TRUE (player->keyStateChanged (false)); }), (Messages{noteOff (1, 36)}));
    EXPECT_EQ (sentBy ([&] { EXPECT_TRUE (player->keyStateChanged (false)); }), (Messages{noteOff (1, 38)}));
    EXPECT_EQ (sentBy ([&] { EXPECT_FALSE (player->keyStateChanged (false)); }), Messages{});
}

TEST_F (KeyPlayer, NotesGoOnTheInstrumentChannel)
{
    // The engine's channel counts from 0, so 4 becomes channel 5 in both the messages and the
    // caption.
    engine->set_QVT_CHANNEL (4);
    EXPECT_EQ (press ('s'), (Messages{noteOn (5, 37, 100)}));
    EXPECT_EQ (player->caption, "Play Chn: 5 Key: C#3 Vel: 100");
    EXPECT_EQ (release ('s'), (Messages{noteOff (5, 37)}));
}

TEST_F (KeyPlayer, OctaveAndVelocityKeysStopAtTheirLimitsAndAlwaysShowTheCaption)
{
    struct Case
    {
        int base, velocity;
        char key;
        int newBase, newVelocity;
        const char* caption;
    };
    const Case cases[] = {
        {36, 100, 'o', 24, 100, "Octave 0"},           {0, 100, 'o', 0, 100, "Octave -2"},
        {108, 100, 'p', 120, 100, "Octave 8"},         {120, 100, 'p', 120, 100, "Octave 8"},
        {36, 5, 'u', 36, 0, "Note Velocity: 0"},       {36, 0, 'u', 36, 0, "Note Velocity: 0"},
        {36, 120, 'i', 36, 125, "Note Velocity: 125"}, {36, 125, 'i', 36, 125, "Note Velocity: 125"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.key) + " from base " + juce::String (c.base) + ", velocity " + juce::String (c.velocity));
        player->base = c.base;
        player->velocity = c.velocity;
        EXPECT_EQ (type (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar)c.key)), Messages{});
        EXPECT_EQ (player->base, c.newBase);
        EXPECT_EQ (player->velocity, c.newVelocity);
        EXPECT_EQ (player->caption, c.caption);
    }

    // Velocity 0 goes out as it is.
    player->base = 36;
    player->velocity = 0;
    EXPECT_EQ (press ('z'), (Messages{noteOn (1, 36, 0)}));
    EXPECT_EQ (player->held[36], 1);
}

TEST_F (KeyPlayer, AKeyHeldWhileTheOctaveMovesReleasesItsOwnNote)
{
    EXPECT_EQ (press ('z'), (Messages{noteOn (1, 36, 100)}));
    // P moves the base from 36 to 48 while Z is down. The player has to remember the note each key
    // started: working it out again at release would end 48 and leave 36 sounding.
    type ('P');
    EXPECT_EQ (player->base, 48);
    EXPECT_EQ (press ('z'), Messages{}) << "still the same held key";
    EXPECT_EQ (press ('x'), (Messages{noteOn (1, 50, 100)}));

    down.erase ('z');
    EXPECT_EQ (sentBy ([&] { EXPECT_TRUE (player->keyStateChanged (false)); }), (Messages{noteOff (1, 36)}));
    EXPECT_EQ (release ('x'), (Messages{noteOff (1, 50)}));
    EXPECT_EQ (press ('z'), (Messages{noteOn (1, 48, 100)})) << "a new press plays the new octave";
}

TEST_F (KeyPlayer, SpaceSendsANoteOffForEveryNoteAndForgetsWhatWasHeld)
{
    press ('z');
    const auto sent = type (' ');
    // Asserted rather than expected, because the loop below indexes 128 messages.
    ASSERT_EQ (sent.size(), 128u);
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (sent[(size_t)note], noteOff (1, note));
    EXPECT_EQ (player->caption, "All Notes OFF");
    EXPECT_EQ (release ('z'), Messages{}) << "nothing is left to release";

    EXPECT_TRUE (player->isTimerRunning());
    // The callback is called directly instead of waiting; it clears the caption and stops the
    // timer.
    player->timerCallback();
    EXPECT_EQ (player->caption, "");
    EXPECT_FALSE (player->isTimerRunning());
}

TEST_F (KeyPlayer, NotesAbove127AreNeitherSentNorHeld)
{
    // From base 120, G gives 126 and still fits, while M would give 120 + 11 = 131.
    player->base = 120;
    EXPECT_EQ (press ('g'), (Messages{noteOn (1, 126, 100)}));
    EXPECT_EQ (press ('h'), Messages{});
    EXPECT_EQ (press ('m'), Messages{});
    down.erase ('h');
    down.erase ('m');
    // G is still down, so false shows that the refused H and M left nothing to release.
    EXPECT_EQ (sentBy ([&] { EXPECT_FALSE (player->keyStateChanged (false)); }), Messages{});
}

TEST_F (KeyPlayer, NavigationKeysAreConsumedSilentlyAndOtherKeysAreNotUsed)
{
    for (const auto code : {juce::KeyPress::upKey, juce::KeyPress::leftKey, juce::KeyPress::downKey, juce::KeyPress::rightKey,
                            juce::KeyPress::F5Key, juce::KeyPress::F6Key})
        EXPECT_EQ (type (code), Messages{});
    EXPECT_EQ (player->caption, "");

    // Returning false lets the framework offer the key to other components.
    for (const auto code : {(int)'A', (int)'Q', (int)'1', juce::KeyPress::returnKey})
        EXPECT_EQ (sentBy ([&] { EXPECT_FALSE (player->keyPressed (juce::KeyPress (code))); }), Messages{}) << code;
}

TEST (KeyPlayClass, NoteNamesCountOctavesFromNote0)
{
    // The octave is note / 12 and the name comes from the remainder: 127 = 10 * 12 + 7 gives G10.
    const std::pair<int, const char*> names[] = {{0, "C0"}, {36, "C3"}, {37, "C#3"}, {59, "B4"}, {127, "G10"}};
    for (const auto& [note, name] : names)
        EXPECT_EQ (KeyPlayClass::KeyListCol (note), name);
}

TEST_F (KeyPlayer, CaptionIsDrawnOverTheOwnersBackground)
{
    // The alpha byte is 0, so any visible pixel in the first render would have to come from a
    // caption.
    player->backgroundColour = 0x000a0a0a;
    player->setSize (200, 20);
    auto quiet = testsupport::renderComponent (*player);
    EXPECT_TRUE (testsupport::rowsWhere (quiet, 0, 199, [] (juce::Colour p) { return p.getAlpha() > 0; }).isEmpty())
        << "no caption, transparent background";

    press ('z');
    const auto shown = testsupport::renderComponent (*player);
    testsupport::saveRender (shown, "KeyPlayClass");
    // Looks for bright, nearly opaque pixels at the left, where the caption starts; the limits
    // below keep the text off the edges of the 20-pixel height.
    const auto rows =
        testsupport::rowsWhere (shown, 0, 60, [] (juce::Colour p) { return p.getAlpha() > 100 && p.getBrightness() > 0.6f; });
    EXPECT_FALSE (rows.isEmpty());
    EXPECT_GT (rows.getStart(), 2);
    EXPECT_LE (rows.getEnd(), 19);
}
