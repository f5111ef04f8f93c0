/*
 * Checks single piano keys, the octave strip and the drawn background pictures, each apart from
 * the drawer that holds them. A key turns the height of a press into a velocity, adds its index to
 * the engine's octave and sends on the instrument channel; sentBy captures the result. The strip
 * turns x into an octave on press and drag, but tells its listeners only on release. Drawing is
 * tested by rendering components and comparing pixels.
 */
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "OctaveKeyClass.h"
#include "PianoKey.h"
#include "RenderSupport.h"
#include "i_Image.h"

namespace
{
    using Bytes = std::vector<int>;
    using Messages = std::vector<Bytes>;

    // Keys are built on the linked engine and belong to the test body, so they are gone before the
    // fixture tears the engine down.
    class Keys : public testsupport::LinkedEngineTest
    {
    protected:
        std::unique_ptr<PianoKey> makeKey (int index, int type)
        {
            auto key = std::make_unique<PianoKey> (*engine);
            // Only index, type and position are given; width and height come from the key's
            // picture.
            key->InitializeMe (index, type, 130, 61);
            return key;
        }

        // x stays at 20 because the tests vary only the height, which sets the velocity.
        void call (PianoKey& key, void (PianoKey::*handler) (const juce::MouseEvent&), int y)
        {
            (key.*handler) (testsupport::mouseEventAt (key, {20, y}, {20, y}));
        }
    };
} // namespace

TEST_F (Keys, TheHeightOfThePressGivesTheVelocity)
{
    struct Case
    {
        int type, y, velocity; // velocity -1: nothing is sent
    };
    // On a white key the velocity rises as y - 114 up to 127 at y 241, then falls as 368 - y: 120
    // gives 6, 300 gives 68. On a black key it is y up to 127, then 254 - y: 200 gives 54. Neither
    // goes below 5. A pad gives 100 at any height that plays, and from y 371 on nothing is sent.
    const Case cases[] = {
        {PianoKey::black, 0, 5},    {PianoKey::black, 4, 5},     {PianoKey::black, 5, 5},    {PianoKey::black, 127, 127},
        {PianoKey::black, 200, 54}, {PianoKey::black, 236, 18},  {PianoKey::white, 100, 5},  {PianoKey::white, 119, 5},
        {PianoKey::white, 120, 6},  {PianoKey::white, 241, 127}, {PianoKey::white, 300, 68}, {PianoKey::white, 370, 5},
        {PianoKey::white, 371, -1}, {PianoKey::white, 380, -1},  {PianoKey::pad, 50, 100},   {PianoKey::pad, 371, -1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("type " + juce::String (c.type) + " at y " + juce::String (c.y));
        // A new key for each case, since a key that is already down would send nothing.
        auto key = makeKey (0, c.type);
        const auto sent = sentBy ([&] { key->NoteON (c.y); });

        if (c.velocity < 0)
        {
            EXPECT_EQ (sent, Messages{});
            EXPECT_FALSE (key->down);
        }
        else
        {
            EXPECT_EQ (sent, (Messages{{0x90, 36, c.velocity}}));
            EXPECT_TRUE (key->down);
            EXPECT_EQ (key->velocity, c.velocity);
        }
    }
}

TEST_F (Keys, KeysPlayTheirIndexAtTheEngineOctaveOnTheInstrumentChannel)
{
    auto first = makeKey (0, PianoKey::white);
    auto last = makeKey (23, PianoKey::white);
    EXPECT_EQ (first->getBounds(), juce::Rectangle<int> (130, 61, 60, 390)) << "size from the picture";
    EXPECT_EQ (makeKey (1, PianoKey::black)->getBounds(), juce::Rectangle<int> (130, 61, 39, 237));

    // Octave 3 starts at 36, so index 23 gives 36 + 23 = 59.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       first->NoteON (241);
                       last->NoteON (241);
                   }),
               (Messages{{0x90, 36, 127}, {0x90, 59, 127}}));
    EXPECT_EQ (sentBy ([&] { first->NoteON (241); }), Messages{}) << "already down";
    // The second release finds the key up and sends nothing, so one press has just one note-off.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       first->NoteOFF();
                       first->NoteOFF();
                   }),
               (Messages{{0x80, 36, 0}}));
    EXPECT_EQ (first->velocity, 0);

    engine->set_QVT_CHANNEL (4);
    engine->KeyboardOctave = 5;
    EXPECT_EQ (sentBy ([&] { first->NoteON (241); }), (Messages{{0x94, 60, 127}}));
    EXPECT_EQ (sentBy ([&] { last->NoteOFF(); }), (Messages{{0x84, 83, 0}})) << "released at the octave of now";

    // At octave 9 the top keys are beyond note 127: down, but silent.
    engine->KeyboardOctave = 9;
    // 9 * 12 + 20 = 128, one past the highest MIDI note. The key still tracks its state, so press
    // and release stay paired.
    auto high = makeKey (20, PianoKey::black);
    EXPECT_EQ (sentBy ([&] { high->NoteON (127); }), Messages{});
    EXPECT_TRUE (high->down);
    EXPECT_EQ (sentBy ([&] { high->NoteOFF(); }), Messages{});
    EXPECT_FALSE (high->down);
}

TEST_F (Keys, MouseGesturesFollowTouchModeAndTheGlideFlag)
{
    auto key = makeKey (0, PianoKey::white);

    // Without touch mode a hover plays nothing; a press plays and holds the glide flag until the release.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       call (*key, &PianoKey::mouseMove, 241);
                       call (*key, &PianoKey::mouseExit, 241);
                   }),
               Messages{});
    EXPECT_EQ (sentBy ([&] { call (*key, &PianoKey::mouseDown, 241); }), (Messages{{0x90, 36, 127}}));
    EXPECT_TRUE (engine->KeyGlideFlag);
    EXPECT_EQ (sentBy ([&] { call (*key, &PianoKey::mouseUp, 241); }), (Messages{{0x80, 36, 0}}));
    EXPECT_FALSE (engine->KeyGlideFlag);

    // While gliding, hovering plays and leaving ends the note.
    engine->KeyGlideFlag = true;
    // The flag is set by hand here, as a press held on another key would leave it. Height 300
    // gives velocity 68; the later move to 241 does not sound the note again.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       call (*key, &PianoKey::mouseMove, 300);
                       call (*key, &PianoKey::mouseMove, 241);
                   }),
               (Messages{{0x90, 36, 68}}))
        << "a second move inside a sounding key sends nothing";
    EXPECT_EQ (sentBy ([&] { call (*key, &PianoKey::mouseExit, 241); }), (Messages{{0x80, 36, 0}}));

    // In touch mode a press leaves the glide flag alone.
    engine->KeyGlideFlag = false;
    engine->TouchModeFlag = true;
    EXPECT_EQ (sentBy ([&] { call (*key, &PianoKey::mouseMove, 241); }), (Messages{{0x90, 36, 127}}));
    // The hover has already sounded the note, so this press is captured by no sentBy and serves
    // only to test the flag.
    call (*key, &PianoKey::mouseDown, 241);
    EXPECT_FALSE (engine->KeyGlideFlag);
    EXPECT_EQ (sentBy ([&] { call (*key, &PianoKey::mouseUp, 241); }), (Messages{{0x80, 36, 0}}));
}

TEST_F (Keys, AKeyRepaintsOnceAfterItsTimerOnlyWhenItsStateChanged)
{
    auto key = makeKey (0, PianoKey::white);
    const auto up = testsupport::renderComponent (*key);
    // The flag holds the state that was last drawn: false after the released key is rendered, true
    // after the pressed one.
    EXPECT_FALSE (key->painted);

    key->NoteON (241);
    EXPECT_TRUE (key->isTimerRunning());
    // Calling the timer by hand avoids a wait. It stops itself, so one change of state gives one
    // repaint.
    key->timerCallback();
    EXPECT_FALSE (key->isTimerRunning());
    const auto down = testsupport::renderComponent (*key);
    EXPECT_TRUE (key->painted);

    int differing = 0;
    // Samples one column at 39 heights, so the test does not depend on where exactly the two
    // pictures differ.
    for (int y = 0; y < 390; y += 10)
        differing += up.getPixelAt (30, y) != down.getPixelAt (30, y) ? 1 : 0;
    EXPECT_GT (differing, 0) << "the down picture differs from the up picture";
}

TEST (OctaveKeyClass, WhiteKeyPositionsGiveNotes)
{
    // A white key is a little under 3.6 pixels wide, and the result is the semitone of the white
    // key hit: 14.3 is on the fifth, G, which gives 7; 25.1 on the eighth, the next C, gives 12.
    // GetNum does not limit its result, as -30 giving -13 shows.
    const std::pair<float, int> cases[] = {
        {0.0f, 0},   {3.6f, 2},   {7.2f, 4},    {10.8f, 5},    {14.3f, 7},     {17.9f, 9},
        {21.5f, 11}, {25.1f, 12}, {100.0f, 47}, {-30.0f, -13}, {238.33f, 113},
    };
    for (const auto& [x, note] : cases)
        EXPECT_EQ (OctaveKeyClass::GetNum (x), note) << x;

    EXPECT_EQ (OctaveKeyClass::GetX2 (36), 75);
    EXPECT_EQ (OctaveKeyClass::GetX2 (47), 101);
    EXPECT_EQ (OctaveKeyClass::GetX1 (47), 100);
}

TEST (OctaveKeyClass, ValuesAreLimitedAndTheScaledStripMapsXToOctaves)
{
    OctaveKeyClass strip;
    // Limiting happens in PutValue: 200 becomes 127 and the octave 127 / 12 = 10, while -5 becomes
    // 0.
    strip.PutValue (200);
    EXPECT_EQ (strip.note, 127);
    EXPECT_EQ (strip.octave, 10);
    strip.PutValue (-5);
    EXPECT_EQ (strip.note, 0);
    EXPECT_EQ (strip.octave, 0);

    strip.ScaleMe (1.2f, 300, 19, 269, 18);
    // Each value is multiplied by 1.2 and cut to a whole number: 19 gives 22.8 and so 22, 269
    // gives 322.8 and so 322.
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (360, 22, 322, 21));

    // From x 67 on, each octave takes 30 pixels, so octave n starts at 67 + 30 * (n - 1): 277
    // begins octave 8 and 307 octave 9. Everything left of 67 is octave 0.
    const std::pair<int, int> octaves[] = {{0, 0},   {66, 0},  {67, 1},  {96, 1},  {97, 2},
                                           {200, 5}, {277, 8}, {306, 8}, {307, 9}, {322, 9}};
    for (const auto& [x, octave] : octaves)
    {
        strip.mouseDown (testsupport::mouseEventAt (strip, {x, 10}, {x, 10}));
        EXPECT_EQ (strip.octave, octave) << "x " << x;
    }

    // 40 is not the C of an octave, so a press that was wrongly accepted would change it. The
    // strip is 322 wide, which puts 330 outside.
    strip.PutValue (40);
    strip.mouseDown (testsupport::mouseEventAt (strip, {330, 10}, {330, 10}));
    EXPECT_EQ (strip.note, 40) << "outside the strip nothing moves";
}

TEST (OctaveKeyClass, OnlyTheReleaseAnnouncesAChange)
{
    OctaveKeyClass strip;
    strip.ScaleMe (1.2f, 300, 19, 269, 18);
    int messages = 0;
    // Counts deliveries into a variable of the test. JUCE merges pending change messages, so the
    // number is meaningful only after a dispatch.
    struct Counter : juce::ChangeListener
    {
        int& count;
        explicit Counter (int& c) : count (c) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    } counter (messages);
    strip.addChangeListener (&counter);

    strip.mouseDown (testsupport::mouseEventAt (strip, {200, 10}, {200, 10}));
    strip.mouseDrag (testsupport::mouseEventAt (strip, {100, 10}, {200, 10}));
    strip.PutValue (60);
    // Dispatching before the check matters: without it a message could still be waiting and the
    // count of 0 would prove nothing.
    testsupport::dispatchPending();
    EXPECT_EQ (messages, 0);
    strip.mouseUp (testsupport::mouseEventAt (strip, {100, 10}, {200, 10}));
    testsupport::dispatchPending();
    EXPECT_EQ (messages, 1);
    strip.removeChangeListener (&counter);
}

TEST (OctaveKeyClass, TheTwoOctavesPlayedStayBright)
{
    // Each call builds a new strip, so the two images differ only in the note.
    const auto render = [] (int note)
    {
        OctaveKeyClass strip;
        strip.ScaleMe (1.2f, 300, 19, 269, 18);
        strip.PutValue (note);
        return testsupport::renderComponent (strip);
    };
    const auto at36 = render (36), at60 = render (60);
    testsupport::saveRender (at36, "OctaveKeyClass");

    // Note 36 lights pixels 75-125 of the picture (90-150 scaled), note 60 pixels 125-175 (150-210).
    for (const auto y : {2, 15})
    {
        // x 120 lies in the range lit for note 36 and x 180 in the one for note 60, so the
        // comparison turns round between them.
        EXPECT_GT (at36.getPixelAt (120, y).getBrightness(), at60.getPixelAt (120, y).getBrightness()) << y;
        EXPECT_LT (at36.getPixelAt (180, y).getBrightness(), at60.getPixelAt (180, y).getBrightness()) << y;
        EXPECT_EQ (at36.getPixelAt (60, y), at60.getPixelAt (60, y)) << "shaded in both";
    }
}

TEST (i_Image, TheTopStripDrawsItsBevelOnlyWhereItemOnePlacesIt)
{
    // The constructor's number selects the picture: 1 draws the top strip, 2 the side panel.
    i_Image top (1);
    top.setSize (1024, 51);
    const auto bare = testsupport::renderComponent (top);
    top.Initialize (0, false, 0, 0, 0, 0);
    EXPECT_EQ (testsupport::renderComponent (top).getPixelAt (500, 35), bare.getPixelAt (500, 35)) << "no item 1, no bevel";

    // Item 1 is placed 3 pixels left of and above the octave strip at (360, 22).
    top.Initialize (1, false, 357, 19, 0, 0);
    const auto framed = testsupport::renderComponent (top);
    testsupport::saveRender (framed, "i_Image_top");

    EXPECT_NE (framed.getPixelAt (500, 35), bare.getPixelAt (500, 35)) << "the bevel under the octave strip";
    // x 100 is left of the bevel, so placing it must leave that pixel unchanged.
    EXPECT_EQ (framed.getPixelAt (100, 35), bare.getPixelAt (100, 35));

    i_Image side (2);
    side.setSize (129, 400);
    const auto panel = testsupport::renderComponent (side);
    testsupport::saveRender (panel, "i_Image_side");
    EXPECT_TRUE (testsupport::pixelNear (panel, 60, 200, juce::Colour (0xff17191c), 1));
}
