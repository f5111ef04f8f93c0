/*
 * Checks single QvtCont controls without mouse gestures: how values are clamped, stored, posted as
 * words and sent as MIDI runs, then how type, range and theme decide the pictures. make() takes a
 * control through parameters, address and placing, and sentBy() captures the runs that one action
 * sends. Send_Change() and Toggle() post and send when the value changes, ValueChanged() only
 * stores, and setValue() lets the caller choose. The painting tests render controls to images and
 * compare pixels, rows or brightness.
 */
#include "QvtCont.h"
#include "LinkedEngineTest.h"
#include "NrvResor.h"
#include "RenderSupport.h"
#include "SetupBuilder.h"

using testsupport::runOn;

namespace
{
    /** The run of a value as the instrument hears it: value + 8192 in two 7-bit bytes. */
    std::vector<std::vector<int>> runOf (int midiChannel, std::array<int, 5> address, int value)
    {
        // For example, -5 gives 8187, sent as 63 and 123, and 0 gives 64 and 0.
        return runOn (midiChannel, address, (value + 8192) >> 7, (value + 8192) & 127);
    }

    // Copies the waiting words and leaves them in the control, so a test can look again later.
    std::vector<StateMessage64> wordsOf (const QvtCont& control) { return { control.messages.begin(), control.messages.end() }; }

    /** Hears the change messages of a control, as its page does. */
    struct QvtContChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++changes; }
        int changes = 0;
    };

    class QvtContTest : public testsupport::LinkedEngineTest
    {
    protected:
        /** A control placed as a page places it; the address is optional. */
        std::unique_ptr<QvtCont> make (int type, int min, int max, QpnAddress a = {}, int id = 1, int displayId = 0, int w = 60,
                                       int h = 80)
        {
            // The control gets no parent and no listener here; a test that needs either adds it
            // itself.
            auto control = std::make_unique<QvtCont> (*engine);
            control->InitParams (id, "Caption", min, max, displayId);
            control->setDomainQPN (a.domain, a.dataSection, a.channel, a.zone, a.section, a.index, a.param);
            // Placing comes last. It loads the images of the type and applies theme 99, so a test
            // that wants another theme sets it afterwards.
            control->InitBounds (0, 0, w, h, type);
            return control;
        }

        /** Renders a control and saves the picture for a person to look at. */
        juce::Image render (QvtCont& control, const juce::String& name)
        {
            auto image = testsupport::renderComponent (control);
            testsupport::saveRender (image, "QvtCont_" + name);
            return image;
        }
    };

    // Channel 2 is MIDI channel 3. The run carries domain 1, zone 0, section 1, index 0 and
    // parameter 22; data section 122 appears in the word alone.
    const QpnAddress outPanOnChannel3 { 1, 122, 2, 0, 1, 0, 22 };
}

//==================================================================================================
// Value, words and sending

TEST_F (QvtContTest, AUserEditStoresPostsOneWordAndSendsOneRun)
{
    auto c = make (0, -123, 123, outPanOnChannel3, 58, 107);

    // 200 is beyond the range: 123 is stored and sent as 123 + 8192 = 8315, that is 64 and 123.
    EXPECT_EQ (sentBy ([&] { c->Send_Change (200); }), runOn (3, { 1, 0, 1, 0, 22 }, 64, 123));
    EXPECT_EQ (c->value, 123);
    // 0x0011 is call type 17, 0x003A the id 58, 0x07A the data section 122, the next digit channel
    // 2, and 0x007B the value 123.
    EXPECT_EQ (wordsOf (*c), (std::vector<StateMessage64> { 0x0011'003A'07A2'007Bull }));

    // The same value again: no word, nothing on the wire.
    EXPECT_TRUE (sentBy ([&] { c->Send_Change (123); }).empty());
    // 500 is clamped to 123 before it is compared with the held value, so it counts as no change.
    EXPECT_TRUE (sentBy ([&] { c->Send_Change (500); }).empty());
    EXPECT_EQ (c->messages.size(), 1);

    // A negative value travels as 16-bit two's complement in the word.
    EXPECT_EQ (sentBy ([&] { c->Send_Change (-5); }), runOf (3, { 1, 0, 1, 0, 22 }, -5));
    ASSERT_EQ (c->messages.size(), 2);
    EXPECT_EQ (c->messages[1], 0x0011'003A'07A2'FFFBull);
    EXPECT_EQ (MidiCntrState::get_iVALUE (c->messages[1]), -5);
}

// An edit that cannot reach the instrument must leave the control as it was: the value stays 10,
// no word is posted, and a report is left for the footer instead.
TEST_F (QvtContTest, WithoutAnOutputAnEditIsRefusedAndTheFooterSaysSo)
{
    const juce::String notSent ("Edits not sent: no MIDI output is open");
    auto c = make (0, -123, 123, outPanOnChannel3, 58, 107);
    c->ValueChanged (10);
    auto unaddressed = make (0, 0, 127);
    engine->MidiOut->Deactivate_Port();
    ASSERT_FALSE (engine->hasOpenOutput());
    // Empties the reports gathered so far, so that the check after the loop sees only what the
    // three edits add.
    engine->takeFileReports();

    struct Case
    {
        const char* what;
        std::function<void()> edit;
    };
    // Three ways for an edit to reach the control. Each would move the value off 10 if it were let
    // through.
    const Case cases[] = {
        {"drag or wheel", [&] { c->Send_Change (40); }},
        {"toggle", [&] { c->Toggle(); }},
        {"value entry", [&] { c->setValue (50, true, true); }},
    };
    for (const auto& e : cases)
    {
        SCOPED_TRACE (e.what);
        e.edit();
        EXPECT_EQ (c->value, 10) << "nothing shown that the next refresh would take back";
        EXPECT_TRUE (c->messages.isEmpty());
    }
    // Three refused edits add up to a single report.
    EXPECT_EQ (engine->takeFileReports(), juce::StringArray (notSent)) << "said once";

    // A control that sends nothing keeps its edits; a refresh is no edit.
    unaddressed->Send_Change (7);
    // Without an address there is nothing to send, so a closed port is no reason to refuse the
    // edit.
    EXPECT_EQ (unaddressed->value, 7);
    c->setValue (20, false, false);
    EXPECT_EQ (c->value, 20);

    // With an output again the edit goes out and the report is withdrawn.
    engine->MidiOut->Activate_Port (wire->portNumber());
    // 11 differs from the 20 stored by the refresh, so it counts as a change and goes out as bytes
    // 64 and 11.
    EXPECT_EQ (sentBy ([&] { c->Send_Change (11); }), runOf (3, {1, 0, 1, 0, 22}, 11));
    EXPECT_EQ (c->value, 11);
    EXPECT_TRUE (engine->takeClearedFileReports().contains (notSent));
}

// The arguments of setValue() are the value, then notify, then send. Each flag works by itself and
// does not ask whether the value changed, while ValueChanged() neither posts nor sends.
TEST_F (QvtContTest, ExternalUpdatesNeitherPostNorSendUnlessAsked)
{
    auto c = make (0, 0, 127, outPanOnChannel3, 58);

    EXPECT_TRUE (sentBy ([&] { c->ValueChanged (50); }).empty());
    EXPECT_EQ (c->value, 50);
    EXPECT_TRUE (c->messages.isEmpty());

    // notify posts even for the held value; send sends even for the held value
    EXPECT_TRUE (sentBy ([&] { c->setValue (50, true, false); }).empty());
    ASSERT_EQ (c->messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (c->messages[0]), 17);
    EXPECT_EQ (MidiCntrState::get_iVALUE (c->messages[0]), 50);

    // 50 is already held, yet bytes 64 and 50 go out. The word count stays at 1 because notify is
    // off.
    EXPECT_EQ (sentBy ([&] { c->setValue (50, false, true); }), runOf (3, { 1, 0, 1, 0, 22 }, 50));
    EXPECT_EQ (c->messages.size(), 1);

    // Clamping comes before sending: 300 becomes 127, and the run carries 127.
    EXPECT_EQ (sentBy ([&] { c->setValue (300, true, true); }), runOf (3, { 1, 0, 1, 0, 22 }, 127));
    EXPECT_EQ (c->messages.size(), 2);
}

// An empty address has domain 0. That stops all three calls from sending, even with the second
// send switched on, and only Send_Change() posts a word.
TEST_F (QvtContTest, AControlWithoutAddressPostsButSendsNothing)
{
    auto c = make (0, 0, 10);
    c->secondSend = true;

    EXPECT_TRUE (sentBy ([&] {
                     c->Send_Change (4);
                     c->UpdateSTATE();
                     c->MultiExceptions();
                 }).empty());
    EXPECT_EQ (c->value, 4);
    ASSERT_EQ (c->messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iVALUE (c->messages[0]), 4);
}

// -12 travels as 8180, bytes 63 and 116. The code is read at each edit, so setting it back to 0
// takes effect with the next one.
TEST_F (QvtContTest, ThePackedMemberCodeGoesWithTheEdit)
{
    // Code 6 at section 1, parameter 19 makes the engine send the value negated.
    auto c = make (0, -123, 123, { 1, 122, 0, 0, 1, 0, 19 });
    c->packedCode = 6;
    EXPECT_EQ (sentBy ([&] { c->Send_Change (12); }), runOf (1, { 1, 0, 1, 0, 19 }, -12));

    c->packedCode = 0;
    EXPECT_EQ (sentBy ([&] { c->Send_Change (13); }), runOf (1, { 1, 0, 1, 0, 19 }, 13));
}

// The second run swaps parameter 0 for 1 only at section 3 with index 3, 5, 8, 12 or 16; in the
// other rows it repeats the first run. Those rows step off the rule one field at a time: another
// index, another parameter, another section.
TEST_F (QvtContTest, TheSecondSendReplacesTheParameterNumberOnlyWhereItMust)
{
    struct Case
    {
        int section, index, param, secondParam;
    };
    const Case cases[] = {
        { 3, 3, 0, 1 }, { 3, 5, 0, 1 }, { 3, 8, 0, 1 }, { 3, 12, 0, 1 }, { 3, 16, 0, 1 },  // replaced
        { 3, 9, 0, 0 }, { 3, 11, 0, 0 }, { 3, 17, 0, 0 }, { 3, 2, 0, 0 },                    // other indexes
        { 3, 5, 2, 2 }, { 2, 5, 0, 0 },                                                      // other params, sections
    };

    for (const auto& k : cases)
    {
        // Channel 4 of the address is MIDI channel 5 in the expected runs.
        auto c = make (0, 0, 127, { 5, 39, 4, 6, (juce::uint8) k.section, (juce::uint8) k.index, (juce::uint8) k.param });
        c->secondSend = true;

        // Both runs are expected back to back, the first with the address as it stands.
        auto expected = runOf (5, { 5, 6, k.section, k.index, k.param }, 9);
        const auto second = runOf (5, { 5, 6, k.section, k.index, k.secondParam }, 9);
        expected.insert (expected.end(), second.begin(), second.end());

        EXPECT_EQ (sentBy ([&] { c->Send_Change (9); }), expected) << k.section << " " << k.index << " " << k.param;
        // The second run is a matter of the wire only; the page still gets one word.
        EXPECT_EQ (c->messages.size(), 1);
    }

    // Without the flag one run goes out.
    auto plain = make (0, 0, 127, { 5, 39, 4, 6, 3, 5, 0 });
    EXPECT_EQ (sentBy ([&] { plain->Send_Change (9); }), runOf (5, { 5, 6, 3, 5, 0 }, 9));
}

TEST_F (QvtContTest, ValuesAreClampedMaximumFirst)
{
    struct Case
    {
        int min, max, start, asked, held;
    };
    const Case cases[] = {
        { -123, 123, 0, 200, 123 }, { -123, 123, 0, -200, -123 }, { -123, 123, 0, 7, 7 },
        { 0, 0, 0, 5, 0 },  // no span
        { 10, 5, 10, 7, 10 },  // a reversed range ends at its minimum
    };

    for (const auto& k : cases)
    {
        auto c = make (0, k.min, k.max);
        // The starting value is the minimum, even where that lies above the maximum.
        EXPECT_EQ (c->value, k.min);
        c->ValueChanged (k.asked);
        EXPECT_EQ (c->value, k.held) << k.min << ".." << k.max << " " << k.asked;
    }
}

// setMinMax() leaves the value alone, so it can lie outside the range for a while. The knob frame
// is kept within its own limits meanwhile, and the next change brings the value back into range.
TEST_F (QvtContTest, ANewRangeKeepsTheHeldValueUntilTheNextChange)
{
    auto c = make (3, 0, 127, outPanOnChannel3);
    c->ValueChanged (100);

    c->setMinMax (0, 50);
    EXPECT_EQ (c->value, 100);
    EXPECT_EQ (c->knobFrame, 54);  // the knob shows the end the held value lies beyond

    c->ValueChanged (100);
    // The same 100 is asked for as before, but now it is cut to the new maximum.
    EXPECT_EQ (c->value, 50);
    EXPECT_EQ (c->knobFrame, 54);

    // a user edit to a value clamped into the range is a change and is sent
    c->setMinMax (-20, 20);
    // 50 is still held, outside -20..20. The 30 is cut to 20, which differs from 50, so it goes
    // out as 8212, bytes 64 and 20.
    EXPECT_EQ (sentBy ([&] { c->Send_Change (30); }), runOf (3, { 1, 0, 1, 0, 22 }, 20));
}

// From the top, a word holds 16 bits of call type, 16 of id, 12 of data section, 4 of channel and
// 16 of value. Surplus bits must be cut off or they would spill into the neighbouring field:
// 0x1234 keeps 0x234 and channel 17 keeps 1, which together read 0x2341.
TEST_F (QvtContTest, WordsHoldEveryFieldMaskedToItsWidth)
{
    auto c = make (0, -100, 100, {}, 257);

    c->Format_Mes (0x1FFFF, 0x1234, 0x10101, 17, -64);
    ASSERT_EQ (c->messages.size(), 1);
    EXPECT_EQ (c->messages[0], 0xFFFF'0101'2341'FFC0ull);
    EXPECT_EQ (MidiCntrState::get_iVALUE (c->messages[0]), -64);

    // The value-entry request: data id, no data section, the channel, value 0.
    c->address.channel = 9;
    c->address.dataSection = 43;
    // Stores the value without a word, so the three calls that follow fill places 1 to 3.
    c->ValueChanged (-64);
    c->setiPadCntr();
    c->setPopObject();
    c->Format_Message (17);
    EXPECT_EQ (c->messages[1], 0x0013'0101'0009'0000ull);
    // Call type 0x12 has the same form as the value-entry request: no data section, and value 0
    // although -64 is held.
    EXPECT_EQ (c->messages[2], 0x0012'0101'0009'0000ull);
    // Here data section and value are filled in: 43 is 0x02B, followed by channel 9, and -64 is
    // 0xFFC0.
    EXPECT_EQ (c->messages[3], 0x0011'0101'02B9'FFC0ull);
}

// Change messages are delivered by the message loop, so dispatchPending() has to run before each
// count is read. ValueChanged() posts no word and must leave the count at 1.
TEST_F (QvtContTest, EveryWordIsAnnouncedToThePage)
{
    auto c = make (0, 0, 127);
    QvtContChangeCounter page;
    c->addChangeListener (&page);

    c->Send_Change (5);
    testsupport::dispatchPending();
    EXPECT_EQ (page.changes, 1);

    c->ValueChanged (6);
    testsupport::dispatchPending();
    EXPECT_EQ (page.changes, 1);

    c->setiPadCntr();
    testsupport::dispatchPending();
    EXPECT_EQ (page.changes, 2);

    // page is destroyed before c, so it has to leave the listener list while both still exist.
    c->removeChangeListener (&page);
}

// Three zones get the channels 4, 5 and 6. GET_VALUE_MULTI() loads the value from the zone its
// argument names, counted from 0, without posting or sending. SET_VALUE_MULTI() writes the held
// value back to the zone it is given.
TEST_F (QvtContTest, SetupValuesComeFromTheSetupEditBuffer)
{
    SetupBuilder builder (true, "Zones");
    for (int i = 0; i < 3; ++i)
        builder.addZone().set (SetupFields::ZoneCommon_Channel, 4 + i);
    const auto bytes = builder.build();
    // The control reads from a snapshot of the engine's setup, so the built bytes must be in the
    // edit buffer first.
    engine->VQ5.SetupEdit->Set_Data (juce::MemoryBlock (bytes.data(), bytes.size()));

    // Data section 43 is the zone's common part; data id 3 its channel.
    auto c = make (0, 0, 15, { 5, 43, 0, 0, 1, 0, 3 }, 3);
    EXPECT_TRUE (sentBy ([&] { c->GET_VALUE_MULTI (*engine->setupSnapshot(), 2); }).empty());
    EXPECT_EQ (c->value, 6);
    c->GET_VALUE_MULTI (*engine->setupSnapshot(), 1);
    EXPECT_EQ (c->value, 5);
    c->GET_VALUE_MULTI (*engine->setupSnapshot(), 16); // no such zone: 0
    EXPECT_EQ (c->value, 0);
    EXPECT_TRUE (c->messages.isEmpty());

    c->ValueChanged (12);
    c->SET_VALUE_MULTI (0);
    // Zone 0 held 4 and now has 12, while zone 1 keeps its 5, so the write touched the named zone
    // and not its neighbour.
    EXPECT_EQ (engine->setupSnapshot()->r_MULTI_PAR_VALUE (43, 0, 3), 12);
    EXPECT_EQ (engine->setupSnapshot()->r_MULTI_PAR_VALUE (43, 1, 3), 5);
}

// The display id decides how a number is worded: 784 adds the unit, 777 turns 60 into a note name,
// and 2100 puts the program's name behind its number. The program box needs no ValueChanged()
// because it starts at its minimum, 1.
TEST_F (QvtContTest, TheValueTextComesFromTheDisplayId)
{
    auto gain = make (0, -96, 24, {}, 1, 784);
    gain->ValueChanged (-6);
    EXPECT_EQ (gain->ValCap(), "-6 dB");

    auto note = make (0, 0, 127, {}, 1, 777);
    note->ValueChanged (60);
    EXPECT_EQ (note->ValCap(), "C4");

    auto program = make (54, 1, 2304, {}, 1, 2100);
    EXPECT_EQ (program->ValCap(), "1 " + engine->VQ5.getBank (OBJ_PROGRAM)->GetObjName (1));
}

// getDecriptions() fills two parallel lists, where values[i] belongs to names[i]. A value without
// text is missing from both, so position and value can differ: with program 3 gone, position 3
// holds value 4.
TEST_F (QvtContTest, TheTouchListLeavesOutValuesWithoutText)
{
    auto* bank = engine->VQ5.getBank (OBJ_PROGRAM);
    bank->RemoveItem (3);
    bank->RemoveItem (5);
    ASSERT_FALSE (bank->ItemExists (3));

    // Leftovers that must be gone after the call, since the lists are replaced and not added to.
    juce::StringArray names { "stale" };
    juce::Array<int> values { 99 };

    // Program numbers list the names alone (the texts of display id 2101); gaps are left out.
    auto programs = make (54, 0, 6, {}, 1, 2100);
    programs->getDecriptions (names, values);
    EXPECT_EQ (values, (juce::Array<int> { 0, 1, 2, 4, 6 }));
    EXPECT_EQ (names, (juce::StringArray { "NONE", bank->GetObjName (1), bank->GetObjName (2), bank->GetObjName (4),
                                           bank->GetObjName (6) }));

    auto onOff = make (0, 0, 1, {}, 1, 778);
    onOff->getDecriptions (names, values);
    EXPECT_EQ (names, (juce::StringArray { "OFF", "ON" }));
    EXPECT_EQ (values, (juce::Array<int> { 0, 1 }));

    // Display id 1000 gives no texts at all, so both lists end up empty although they held OFF and
    // ON before.
    auto nameless = make (0, 0, 4, {}, 1, 1000);
    nameless->getDecriptions (names, values);
    EXPECT_TRUE (names.isEmpty());
    EXPECT_TRUE (values.isEmpty());
}

//==================================================================================================
// Types, indicators and themes

TEST_F (QvtContTest, KnobFramesRunFromMinimumToMaximum)
{
    struct Case
    {
        int min, max, v, frame;
    };
    // The frame is 54 * (value - minimum) / span, cut to a whole number: 126 of 127 gives 53.57
    // and so 53, and 1 gives 0.43 and so 0. Frame 54 is therefore reached at the maximum and not
    // just before it.
    const Case cases[] = {
        { 0, 127, 0, 0 }, { 0, 127, 126, 53 }, { 0, 127, 127, 54 }, { 0, 127, 1, 0 },
        { -96, 24, -96, 0 }, { -96, 24, 24, 54 },
        { 5, 5, 5, 0 },  // no span: frame 0 instead of a division by zero
    };

    for (const auto& k : cases)
    {
        auto c = make (3, k.min, k.max);
        c->ValueChanged (k.v);
        EXPECT_EQ (c->knobFrame, k.frame) << k.min << ".." << k.max << " " << k.v;
    }
}

// The thumb travels 109 pixels: type 4 from 110 at the minimum up to 1 at the maximum, type 40
// from 10 to 119. A range of 0..109 moves it one pixel per value, so 50 gives 110 - 50 = 60 for
// the one and 10 + 50 = 60 for the other.
TEST_F (QvtContTest, SliderThumbsRunOverTheirTravel)
{
    struct Case
    {
        int type, min, max, v, thumb;
    };
    const Case cases[] = {
        { 4, -96, 24, 24, 1 },  { 4, -96, 24, -96, 110 }, { 4, 0, 109, 50, 60 },
        { 40, 0, 109, 0, 10 },  { 40, 0, 109, 109, 119 }, { 40, 0, 109, 50, 60 },
        { 4, 7, 7, 7, 110 },    { 40, 7, 7, 7, 10 },  // no span: the thumb at the minimum
    };

    for (const auto& k : cases)
    {
        auto c = make (k.type, k.min, k.max, {}, 1, 0, 200, 190);
        c->ValueChanged (k.v);
        EXPECT_EQ (c->thumbPosition, k.thumb) << k.type << " " << k.min << ".." << k.max << " " << k.v;
    }

    auto h = make (40, 0, 100, {}, 1, 0, 200, 40);
    EXPECT_EQ (h->sliderOffset, 50);
    EXPECT_FALSE (h->images[0].isValid());  // no track image
    EXPECT_TRUE (h->images[1].isValid());
}

// The border lies between a span of 14, which drags at 15 pixels a step, and a span of 15, which
// drags at 2.
TEST_F (QvtContTest, SmallRangesDragSlowlyAndStaySlow)
{
    EXPECT_EQ (make (3, 0, 127)->dragStep, 2.0f);
    EXPECT_EQ (make (3, 0, 15)->dragStep, 2.0f);
    EXPECT_EQ (make (3, 0, 14)->dragStep, 15.0f);

    auto c = make (3, 0, 10);
    EXPECT_EQ (c->dragStep, 15.0f);
    c->setMinMax (0, 127);
    // A wider range set later does not bring the fast step back.
    EXPECT_EQ (c->dragStep, 15.0f);
}

// Toggle() keeps a direction and turns round at either end, so a range of 0..3 is walked up and
// then down again. On 0..1 the same rule gives plain on and off, and three calls end at 1.
TEST_F (QvtContTest, ToggleWalksToEitherEndAndTurns)
{
    auto c = make (0, 0, 3);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i)
    {
        c->Toggle();
        seen.push_back (c->value);
    }
    EXPECT_EQ (seen, (std::vector<int> { 1, 2, 3, 2, 1, 0, 1, 2 }));
    EXPECT_EQ (c->messages.size(), 8);

    auto flag = make (1, 0, 1);
    flag->Toggle();
    flag->Toggle();
    flag->Toggle();
    EXPECT_EQ (flag->value, 1);

    // Without a span the value cannot change, and without a change no word is posted.
    auto fixed = make (1, 4, 4);
    fixed->Toggle();
    EXPECT_EQ (fixed->value, 4);
    EXPECT_TRUE (fixed->messages.isEmpty());

    // A span of 3 is still stepped through by presses; at 4 that ends.
    EXPECT_TRUE (make (0, 0, 3)->beToggled());
    EXPECT_FALSE (make (0, 0, 4)->beToggled());
}

// Placing applies theme 99 and loads the images of the type, so a theme set before it would be
// lost. SetTheme() therefore has to follow InitBounds(), and has to be called again after each new
// placing.
TEST_F (QvtContTest, ThemeOneComesAfterPlacing)
{
    auto c = make (54, 1, 2304, {}, 1, 2100, 180, 38);
    EXPECT_EQ (c->valueColour, 0xfffcfcfcu);
    EXPECT_EQ (c->captionColour, 0xddffffffu);
    EXPECT_EQ (c->images[0].getWidth(), 200);  // the label box

    c->SetTheme (1);
    EXPECT_EQ (c->images[0].getWidth(), 181);  // the blue object box
    EXPECT_EQ (c->valueColour, 0xffffffffu);
    EXPECT_EQ (c->valueFontStyle, 1);

    // Placing again applies theme 99 and reloads the type's images.
    c->InitBounds (0, 0, 180, 38, 54);
    EXPECT_EQ (c->images[0].getWidth(), 200);
    EXPECT_EQ (c->valueColour, 0xfffcfcfcu);

    struct Case
    {
        int type, min, max;
        juce::uint32 valueColour;
    };
    // Value colours that placing gives each type. Type 50 also depends on its range: a span of 3
    // gets 0xffeeeeee and a span of 4 gets 0xffdadada, the same border at which beToggled()
    // changes.
    const Case cases[] = { { 0, 0, 10, 0xfffcfcfc }, { 55, 0, 10, 0xfffcfcfc }, { 8, 0, 10, 0xffdadada },
                           { 50, 0, 3, 0xffeeeeee }, { 50, 0, 4, 0xffdadada }, { 53, 0, 10, 0xffdddddd },
                           { 203, 0, 10, 0xff6e6e6e }, { 3, 0, 10, 0xffffffff } };
    for (const auto& k : cases)
        EXPECT_EQ (make (k.type, k.min, k.max)->valueColour, k.valueColour) << k.type;

    auto text = make (53, 0, 10);
    EXPECT_EQ (text->valueJustification, juce::Justification::centredLeft);
    EXPECT_EQ (text->valueFontSize, 12.0f);
    EXPECT_EQ (make (1, 0, 1)->captionJustification, juce::Justification::left);

    auto quiet = make (0, 0, 10);
    // Theme 80 changes the caption colour and leaves the value colour that placing set.
    quiet->SetTheme (80);
    EXPECT_EQ (quiet->captionColour, 0xaacacacau);
    EXPECT_EQ (quiet->valueColour, 0xfffcfcfcu);
}

// Position and size are both multiplied and end as whole pixels: x goes from 101 to 121.2, kept as
// 121, and the width from 61 to 73.2, kept as 73. The position field has to follow the new bounds.
TEST_F (QvtContTest, ScaleMeMultipliesTheDesignRectangle)
{
    auto c = std::make_unique<QvtCont> (*engine);
    c->InitParams (1, "x", 0, 10, 0);
    c->InitBounds (101, 51, 61, 21, 0);
    EXPECT_EQ (c->getBounds(), juce::Rectangle<int> (101, 51, 61, 21));

    c->ScaleMe (1.2f);
    EXPECT_EQ (c->getBounds(), juce::Rectangle<int> (121, 61, 73, 25));
    EXPECT_EQ (c->position, juce::Point<int> (121, 61));
}

//==================================================================================================
// Painting

namespace
{
    // Alpha goes up to 255; at 40 or less a pixel counts as empty, so faint edges are not taken
    // for something drawn.
    bool isVisible (juce::Colour c) { return c.getAlpha() > 40; }

    bool anyPixel (const juce::Image& image, std::function<bool (juce::Colour)> test)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (test (image.getPixelAt (x, y)))
                    return true;
        return false;
    }

    // Each pixel counts by its alpha, so see-through ones add nothing. The result is a sum and not
    // an average, so only areas of equal size can be compared.
    float brightnessAt (const juce::Image& image, juce::Rectangle<int> area)
    {
        float sum = 0.0f;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                sum += c.getBrightness() * c.getFloatAlpha();
            }
        return sum;
    }
}

// Asks no more than that each type leaves some visible pixel in each theme. Whether it looks right
// has to be judged from the saved pictures.
TEST_F (QvtContTest, EveryTypeTheTablesUseIsDrawnInBothThemes)
{
    struct Case
    {
        int type, min, max, v, displayId, w, h;
    };
    const Case cases[] = {
        { 0, -96, 24, -6, 784, 60, 40 },     { 1, 0, 1, 1, 778, 120, 20 },       { 3, -64, 64, 20, 107, 60, 80 },
        { 4, 0, 127, 90, 0, 60, 190 },       { 50, 0, 127, 60, 777, 60, 40 },    { 51, 0, 1, 1, 121, 34, 11 },
        { 52, 0, 1, 0, 120, 34, 11 },        { 53, 0, 5120, 3, 2700, 150, 20 },  { 54, 1, 2304, 5, 2100, 180, 40 },
        { 101, 0, 1, 1, 778, 70, 34 },       { 8, 0, 1, 1, 778, 120, 40 },       { 40, 0, 100, 40, 0, 200, 40 },
    };

    for (const auto theme : { 99, 1 })
    {
        // Besides one picture per type, all of them side by side on a dark panel.
        juce::Image sheet (juce::Image::RGB, 1300, 220, true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff191919));
        int x = 10;

        for (const auto& k : cases)
        {
            auto c = make (k.type, k.min, k.max, {}, 1, k.displayId, k.w, k.h);
            // Captions start out hidden, so this line also switches them on for the other nine
            // types.
            c->captionHidden = k.type == 51 || k.type == 52 || k.type == 53;
            c->ValueChanged (k.v);
            // Theme 99 is already in place from InitBounds().
            if (theme != 99)
                c->SetTheme (theme);

            const auto image = render (*c, "type" + juce::String (k.type) + "_theme" + juce::String (theme));
            EXPECT_TRUE (anyPixel (image, isVisible)) << k.type << " theme " << theme;

            g.drawImageAt (image, x, 10);
            // With gaps of 10 the row ends at 1278 of the sheet's 1300 pixels, so a further type
            // would need a wider sheet.
            x += k.w + 10;
        }

        testsupport::saveRender (sheet, "QvtCont_all_types_theme" + juce::String (theme));
    }
}

// The range is 0..2 and the lit value 2, so a lamp that answered to 1 alone would fail. Only the
// rectangle of the light is measured, which keeps caption and value text from deciding the result.
TEST_F (QvtContTest, LampsLightForEveryValueButZero)
{
    for (const auto type : { 1, 101 })
    {
        auto lamp = make (type, 0, 2, {}, 1, 778, 70, 34);
        lamp->captionHidden = false;
        // Type 1 has its light at the left edge, type 101 in the middle: (70 - 24) / 2 = 23.
        const auto ledArea = type == 1 ? juce::Rectangle<int> (0, 9, 24, 16) : juce::Rectangle<int> (23, 16, 24, 16);

        const auto off = brightnessAt (render (*lamp, "lamp" + juce::String (type) + "_off"), ledArea);
        lamp->ValueChanged (2);
        const auto on = brightnessAt (render (*lamp, "lamp" + juce::String (type) + "_2"), ledArea);
        EXPECT_GT (on, off * 1.5f) << type;
    }
}

// Compares pictures rather than frame numbers. The two ends of a range must look different, while
// a knob fixed at 64..64 must look like one standing at the minimum of 0..64.
TEST_F (QvtContTest, TheKnobShowsTheFrameOfItsValue)
{
    auto knob = make (3, 0, 127, {}, 1, 0, 60, 80);
    const auto atMinimum = testsupport::renderComponent (*knob);
    knob->ValueChanged (127);
    const auto atMaximum = render (*knob, "knob_max");
    EXPECT_FALSE (testsupport::samePixels (atMinimum, atMaximum));

    // A knob without span shows frame 0, as a knob at its minimum does.
    auto fixed = make (3, 64, 64, {}, 1, 0, 60, 80);
    fixed->ValueChanged (64);
    auto zero = make (3, 0, 64, {}, 1, 0, 60, 80);
    zero->ValueChanged (0);
    fixed->displayId = zero->displayId = 1000;  // no value text, so only the knob is compared
    EXPECT_TRUE (testsupport::samePixels (render (*fixed, "knob_no_span"), testsupport::renderComponent (*zero)));
}

// The first visible row in one column tells where the thumb stands. It must fall between the
// thumb's top and the start of its shadow: rows 122 to 125 at the minimum, thumb position 110, and
// rows 13 to 16 at the maximum, position 1.
TEST_F (QvtContTest, TheSliderThumbStandsAtItsValue)
{
    auto slider = make (4, -96, 24, {}, 1, 1000, 60, 190);  // no value text
    // 16 + 17 gives column 33 of 60.
    const int column = (60 - 28) / 2 + 17;                   // beside the groove, inside thumb and shadow

    const auto firstRow = [&] (const juce::Image& image)
    { return testsupport::rowsWhere (image, column, column, isVisible).getStart(); };

    // The thumb's top is at its position + 12, its shadow 3 pixels lower.
    const auto atMinimum = firstRow (render (*slider, "slider_min"));
    EXPECT_GE (atMinimum, 110 + 12);
    EXPECT_LE (atMinimum, 110 + 15);
    slider->ValueChanged (24);
    const auto atMaximum = firstRow (render (*slider, "slider_max"));
    EXPECT_GE (atMaximum, 1 + 12);
    EXPECT_LE (atMaximum, 1 + 15);
}

// A shown caption takes the top 16 or 17 rows and pushes the body down by as much. Columns 20 to
// 40 lie in the middle of the 60 pixel box, away from its corners.
TEST_F (QvtContTest, AHiddenCaptionStartsTheBodyAtTheTop)
{
    auto box = make (0, 0, 10, {}, 1, 1000, 60, 40);  // no value text
    box->caption = {};                                // and no caption text: only the body is drawn
    const auto bodyTop = [&] (const juce::Image& image) { return testsupport::rowsWhere (image, 20, 40, isVisible).getStart(); };

    EXPECT_LE (bodyTop (render (*box, "caption_hidden")), 1);
    box->captionHidden = false;
    const auto shown = bodyTop (render (*box, "caption_shown"));
    EXPECT_GE (shown, 16);
    EXPECT_LE (shown, 17);
}

// Type 53 draws nothing but its text, so with no text for the value the image stays empty. Display
// id 0 gives the same value 4 a text again.
TEST_F (QvtContTest, EmptyValueTextsAreNotDrawn)
{
    auto text = make (53, 0, 10, {}, 1, 1000, 100, 20);
    text->ValueChanged (4);
    EXPECT_FALSE (anyPixel (render (*text, "no_text"), isVisible));

    text->displayId = 0;
    EXPECT_TRUE (anyPixel (testsupport::renderComponent (*text), isVisible));
}

// Asks only that the picture changes with the value, for both switch types, without fixing what it
// shows.
TEST_F (QvtContTest, TheSwitchesNameTheirState)
{
    for (const auto type : { 51, 52 })
    {
        auto s = make (type, 0, 1, {}, 1, 0, 34, 11);
        const auto atZero = render (*s, "switch" + juce::String (type) + "_0");
        s->ValueChanged (1);
        EXPECT_FALSE (testsupport::samePixels (atZero, render (*s, "switch" + juce::String (type) + "_1"))) << type;
    }
}

// The control has to show its own piece of the page-sized panel. It covers y = 40 to 59 and the
// panel changes colour at y = 50, so its first row shows the upper colour and its last row the
// lower one. A piece taken from the panel's corner would show the upper colour in both places.
TEST_F (QvtContTest, TheBackgroundIsThePanelUnderTheControl)
{
    // Declared before the control, so the control is destroyed first and leaves its parent while
    // that still exists.
    juce::Component page;
    page.setBounds (0, 0, 200, 100);
    juce::Image panel (juce::Image::RGB, 200, 100, true);
    {
        juce::Graphics g (panel);
        g.setColour (juce::Colour (0xff204060));
        g.fillRect (0, 0, 200, 50);
        g.setColour (juce::Colour (0xff806040));
        g.fillRect (0, 50, 200, 50);
    }

    auto c = std::make_unique<QvtCont> (*engine);
    c->InitParams (1, "x", 0, 10, 1000);
    c->InitBounds (20, 40, 30, 20, 5);  // a type that draws nothing of its own
    page.addAndMakeVisible (*c);
    c->SetBackground (panel);

    // The panel covers the control's whole area, so it may call itself opaque, and JUCE then need
    // not paint what lies behind it.
    EXPECT_TRUE (c->isOpaque());
    const auto image = render (*c, "background");
    EXPECT_TRUE (testsupport::pixelNear (image, 0, 0, juce::Colour (0xff204060), 2));
    EXPECT_TRUE (testsupport::pixelNear (image, 29, 19, juce::Colour (0xff806040), 2));
}
