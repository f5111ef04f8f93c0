/*
 * Checks the slider, switch and key strips against a prepared setup and against the runs they
 * send. A test usually loads the setup, builds a strip for one record index, and lets DisplayZone
 * copy a zone of the engine's snapshot into the strip's controls. The helpers then reduce the
 * strip to plain lists of values, texts or visible positions, so one comparison covers the whole
 * strip. Tests of modes, ranges and requests skip the setup and work on a newly built strip. Edits
 * go the other way, from a control through the engine to captured wire messages.
 */
#include "ControllerZones.h"
#include "LinkedEngineTest.h"
#include "Multi_Key.h"
#include "Multi_Slider.h"
#include "Multi_Switch.h"
#include "RenderSupport.h"

using testsupport::runOn;
using controllerzones::assignedZone;

namespace
{
    class Strips : public testsupport::LinkedEngineTest
    {
    protected:
        // DisplayZone is handed a snapshot of the engine's setup, so a test must call this before
        // it takes the snapshot it displays.
        void load (bool newLayout) { engine->VQ5.SetupEdit->Set_Data (controllerzones::assignedSetup (newLayout)); }

        // The list follows the order of strip.controls, the same order the position enums index,
        // so a literal list checks both the value and the place of each control.
        static std::vector<int> values (const ControllerStrip& strip)
        {
            std::vector<int> result;
            for (auto* c : strip.controls)
                result.push_back (c->value);
            return result;
        }

        static std::vector<juce::String> texts (const ControllerStrip& strip)
        {
            std::vector<juce::String> result;
            for (auto* c : strip.controls)
                result.push_back (c->ValCap());
            return result;
        }

        // isVisible reads the control's own flag and not that of its parents, so the strip needs
        // no window for this to work.
        static std::vector<int> visibleOnes (const ControllerStrip& strip)
        {
            std::vector<int> result;
            for (int i = 0; i < strip.controls.size(); ++i)
                if (strip.controls[i]->isVisible())
                    result.push_back (i);
            return result;
        }

        /** The wire's encoding of a run's value: high and low 7 bits of value + 8192. */
        static std::vector<std::vector<int>> run (std::array<int, 5> address, int value)
        {
            // For 200 the sum is 8392, which gives 65 and 72; for -1 it is 8191, which gives 63
            // and 127. The offset keeps negative values down to -8192 from reaching the shift as
            // negative numbers.
            return runOn (1, address, (value + 8192) >> 7, (value + 8192) & 127);
        }
    };

    // Both ends are included, so range (0, 6) has seven entries; a last below first gives an empty
    // list.
    std::vector<int> range (int first, int last)
    {
        std::vector<int> result;
        for (int i = first; i <= last; ++i)
            result.push_back (i);
        return result;
    }

    // Joins the lists end to end and does not add element by element: range (0, 1) + range (7, 15)
    // is 0, 1, 7 to 15. The left side is taken by value, so the caller's list stays as it was.
    std::vector<int> operator+ (std::vector<int> a, const std::vector<int>& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }

    // The mode test prints the kind as a number in its trace: 0 for slider, 1 for switches, 2 for
    // key.
    enum class Kind
    {
        slider,
        switches,
        key
    };

    std::unique_ptr<ControllerStrip> make (Kind kind, MidiCntrState& engine, int index)
    {
        if (kind == Kind::slider)
            return std::make_unique<Multi_Slider> (engine, "Strip", index);
        if (kind == Kind::switches)
            return std::make_unique<Multi_Switch> (engine, "Strip", index);
        // Whatever is not a slider or a switch ends up here, so a new Kind needs its own branch
        // above or it will be tested as a key strip.
        return std::make_unique<Multi_Key> (engine, "Strip", index);
    }
}

TEST_F (Strips, EachStripReadsItsRecordInBothLayouts)
{
    // The same expectations run for both layouts, so a field that is read from the wrong place in
    // one of them fails under that layout's trace.
    for (const bool newLayout : { true, false })
    {
        SCOPED_TRACE (newLayout ? "new layout" : "old layout");
        load (newLayout);

        Multi_Slider filter (*engine, "FILTER 1", 14);
        // Filling the controls from a record must not count as an edit; if it did, merely showing
        // a zone would send its values back out.
        EXPECT_TRUE (sentBy ([&] { filter.DisplayZone (*engine->setupSnapshot(), assignedZone); }).empty());
        EXPECT_EQ (values (filter), (std::vector<int> { 0, 74, -250, 12, 3, -1, 127 }));
        const auto filterTexts = texts (filter);
        EXPECT_EQ (filterTexts[Multi_Slider::Mode], "MIDI CC");
        EXPECT_EQ (filterTexts[Multi_Slider::Scale], "-250%");
        EXPECT_EQ (filterTexts[Multi_Slider::Curve], "Expand");
        EXPECT_EQ (filterTexts[Multi_Slider::EntryPosition], "NONE");
        EXPECT_EQ (filterTexts[Multi_Slider::ExitValue], "127");
        EXPECT_EQ (visibleOnes (filter), range (0, 6));

        Multi_Switch chord (*engine, "Variation Sw.", 4);
        chord.DisplayZone (*engine->setupSnapshot(), assignedZone);
        // The controller fields at positions 2 to 6 read 0 because the record leaves them unset.
        // Velocity 90 is at position 7 and the eight keys follow from position 8: 60, the stored
        // -1, 67, then five unset keys.
        EXPECT_EQ (values (chord), (std::vector<int> { 1, 1, 0, 0, 0, 0, 0, 90, 60, -1, 67, 0, 0, 0, 0, 0 }));
        EXPECT_EQ (chord.controls[Multi_Switch::Key1 + 1]->ValCap(), "NONE");  // a stored "none" is no note 0
        EXPECT_EQ (chord.controls[Multi_Switch::Type]->ValCap(), "Toggled");

        Multi_Switch controller (*engine, "Zone 2", 9);
        controller.DisplayZone (*engine->setupSnapshot(), assignedZone);
        EXPECT_EQ (values (controller), (std::vector<int> { 0, 0, 64, 127, -1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
        EXPECT_EQ (controller.controls[Multi_Switch::EntryState]->ValCap(), "ON");
        EXPECT_EQ (controller.controls[Multi_Switch::ExitState]->ValCap(), "NONE");

        Multi_Key trigger (*engine, "Key 3", 20);
        trigger.DisplayZone (*engine->setupSnapshot(), assignedZone);
        EXPECT_EQ (trigger.controls[Multi_Key::Do]->ValCap(), "Only SW");
        EXPECT_EQ (trigger.controls[Multi_Key::Key]->value, 60);
        EXPECT_EQ (trigger.controls[Multi_Key::Destination]->value, 7);
        // In controller mode the key strip shows positions 0 to 8; the chord controls from 9 to 17
        // stay hidden.
        EXPECT_EQ (visibleOnes (trigger), range (0, 8));
    }
}

TEST_F (Strips, AMissingRecordReadsZeroClampedIntoRange)
{
    load (true);
    using controllerzones::shortZone;

    Multi_Slider knob (*engine, "ATTACK", 20);
    knob.DisplayZone (*engine->setupSnapshot(), shortZone);
    // Index 20 lies past the four controller records of this zone, so the fields read as 0. The
    // curve at position 4 becomes 1, the lowest value it accepts, and that is why its text is
    // "Linear".
    EXPECT_EQ (values (knob), (std::vector<int> { 0, 0, 0, 0, 1, 0, 0 }));
    EXPECT_EQ (knob.controls[Multi_Slider::Mode]->ValCap(), "MIDI CC");
    EXPECT_EQ (knob.controls[Multi_Slider::Curve]->ValCap(), "Linear");
    EXPECT_EQ (visibleOnes (knob), range (0, 6));

    Multi_Switch sw (*engine, "Zone 1", 8);
    sw.DisplayZone (*engine->setupSnapshot(), shortZone);
    // Index 8 is also past the end of the zone's four switch records. Mode 0 is a working mode, so
    // a missing record looks like a controller switch and not like one that is switched off.
    EXPECT_EQ (texts (sw)[Multi_Switch::Mode], "MIDI CC");
    EXPECT_EQ (texts (sw)[Multi_Switch::Type], "Momentary");
    EXPECT_EQ (texts (sw)[Multi_Switch::EntryState], "OFF");
    EXPECT_EQ (texts (sw)[Multi_Switch::ExitState], "OFF");

    Multi_Key key (*engine, "Key 1", 18);
    key.DisplayZone (*engine->setupSnapshot(), shortZone);
    EXPECT_EQ (texts (key)[Multi_Key::Do], "Both");
    EXPECT_EQ (key.controls[Multi_Key::Key]->value, 0);

    // An empty record of the list is switched off: only its Mode shows.
    knob.DisplayZone (*engine->setupSnapshot(), assignedZone);
    EXPECT_EQ (knob.controls[Multi_Slider::Mode]->ValCap(), "OFF");
    EXPECT_EQ (visibleOnes (knob), (std::vector<int> { 0 }));

    // Stored modes out of range: 3 shows "MIDI CC", -7 shows "OFF" with the strip's mode -1.
    Multi_Slider wheel (*engine, "Mod Wheel", 2);
    wheel.DisplayZone (*engine->setupSnapshot(), assignedZone);
    EXPECT_EQ (wheel.mode, 0);
    Multi_Switch pedal (*engine, "Pedal SW 1a", 5);
    pedal.DisplayZone (*engine->setupSnapshot(), assignedZone);
    EXPECT_EQ (pedal.mode, -1);
    // A switch strip that is off still shows two controls, while a slider strip that is off shows
    // one.
    EXPECT_EQ (visibleOnes (pedal), (std::vector<int> { 0, 1 }));
}

TEST_F (Strips, ModesShowTheirControlsAndDrawTheirCaptions)
{
    const auto all7 = range (0, 6);
    struct Case
    {
        Kind kind;
        int mode;
        std::vector<int> shown;     // visible controls after the mode, from mode 0
        std::vector<int> captions;  // captions drawn
    };
    // Mode 4 separates the two lists: the controls stay as mode 0 left them, but the captions
    // follow the current mode. A slider then draws its first caption, a switch its first two and a
    // key strip none.
    const std::vector<Case> cases {
        { Kind::slider, -1, { 0 }, { 0 } },
        { Kind::slider, 0, all7, all7 },
        { Kind::slider, 4, all7, { 0 } },
        { Kind::switches, -1, { 0, 1 }, { 0, 1 } },
        { Kind::switches, 0, range (0, 6), range (0, 6) },
        { Kind::switches, 1, range (0, 1) + range (7, 15), range (0, 1) + range (7, 15) },
        { Kind::switches, 4, range (0, 6), { 0, 1 } },
        { Kind::key, -1, { 0, 1 }, { 0, 1 } },
        { Kind::key, 0, range (0, 8), range (0, 8) },
        { Kind::key, 1, range (0, 3) + range (9, 17), range (0, 3) + range (9, 17) },
        { Kind::key, 4, range (0, 8), {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ((int) c.kind) + " mode " + juce::String (c.mode));
        auto strip = make (c.kind, *engine, 9);
        strip->SetPosition (1.0f, 0, 0, 840, 76);
        EXPECT_EQ (strip->mode, -1);
        // The strip starts at -1, and setting the current mode again does nothing. Going through
        // mode 0 first makes the -1 cases a real change and gives the mode 4 cases a known set of
        // visible controls to keep.
        strip->setMode (0);
        strip->setMode (c.mode);
        EXPECT_EQ (visibleOnes (*strip), c.shown);

        // A caption is drawn when blanking it alone changes the picture.
        const auto picture = testsupport::renderComponent (*strip);
        std::vector<int> drawn;
        for (int i = 0; i < strip->controls.size(); ++i)
        {
            // The caption is copied and put back before the next round, so each picture differs
            // from the first by one caption at most.
            const auto caption = strip->controls[i]->caption;
            strip->controls[i]->caption = {};
            const auto without = testsupport::renderComponent (*strip);
            strip->controls[i]->caption = caption;

            bool differs = false;
            // Both loops stop at the first pixel that differs, since one is enough to prove the
            // caption was drawn.
            for (int y = 0; y < picture.getHeight() && ! differs; ++y)
                for (int x = 0; x < picture.getWidth() && ! differs; ++x)
                    differs = picture.getPixelAt (x, y) != without.getPixelAt (x, y);
            if (differs)
                drawn.push_back (i);
        }
        EXPECT_EQ (drawn, c.captions);
    }
}

TEST_F (Strips, SettingTheCurrentModeAgainChangesNothing)
{
    struct Counter : juce::ComponentListener
    {
        void componentVisibilityChanged (juce::Component&) override { ++changes; }
        int changes = 0;
    } counter;

    Multi_Switch strip (*engine, "Arp Switch", 3);
    // Velocity belongs to the chord controls, which mode 1 shows and the initial mode -1 hides, so
    // the first setMode (1) changes its visibility exactly once.
    strip.controls[Multi_Switch::Velocity]->addComponentListener (&counter);
    strip.setMode (1);
    EXPECT_EQ (counter.changes, 1);
    strip.controls[Multi_Switch::Velocity]->setVisible (false);  // as if something else hid it
    // Velocity staying hidden proves that the call returns without applying the mode's visibility
    // again.
    strip.setMode (1);
    EXPECT_FALSE (strip.controls[Multi_Switch::Velocity]->isVisible());
    strip.controls[Multi_Switch::Velocity]->removeComponentListener (&counter);
}

TEST_F (Strips, EditsGoToTheShownZoneWithTheirExactRuns)
{
    load (true);
    struct Case
    {
        const char* what;
        Kind kind;
        int index;
        int position;
        int value;
        std::vector<std::vector<int>> expected;
    };
    // Keeps the order of the two groups of runs, and the comparison below is on the whole list, so
    // sending them the other way round would fail.
    const auto twice = [] (std::vector<std::vector<int>> first, const std::vector<std::vector<int>>& second)
    {
        first.insert (first.end(), second.begin(), second.end());
        return first;
    };
    // In these addresses the third number is 2 for slider strips and 3 for switch and key strips,
    // the fourth is the strip's index and the last selects the field. That last number is not the
    // control's position: the slider's mode is position 0 but field 14.
    const std::vector<Case> cases {
        { "knob scale", Kind::slider, 14, Multi_Slider::Scale, 200, run ({ 5, 5, 2, 14, 1 }, 200) },
        { "knob mode off", Kind::slider, 14, Multi_Slider::Mode, -1, run ({ 5, 5, 2, 14, 14 }, -1) },
        { "wheel curve", Kind::slider, 0, Multi_Slider::Curve, 2, run ({ 5, 5, 2, 0, 7 }, 2) },
        { "switch 4 destination", Kind::switches, 4, Multi_Switch::Destination, 20,
          twice (run ({ 5, 5, 3, 4, 0 }, 20), run ({ 5, 5, 3, 4, 1 }, 20)) },
        { "switch 9 destination", Kind::switches, 9, Multi_Switch::Destination, 20,
          twice (run ({ 5, 5, 3, 9, 0 }, 20), run ({ 5, 5, 3, 9, 0 }, 20)) },
        { "switch 16 destination", Kind::switches, 16, Multi_Switch::Destination, -1,
          twice (run ({ 5, 5, 3, 16, 0 }, -1), run ({ 5, 5, 3, 16, 1 }, -1)) },
        { "switch chord key none", Kind::switches, 4, Multi_Switch::Key1 + 7, -1, run ({ 5, 5, 3, 4, 28 }, -1) },
        { "switch ON value", Kind::switches, 9, Multi_Switch::OnValue, 100, run ({ 5, 5, 3, 9, 2 }, 100) },
        { "key trigger destination once", Kind::key, 20, Multi_Key::Destination, 20, run ({ 5, 5, 3, 20, 0 }, 20) },
        { "key trigger do", Kind::key, 20, Multi_Key::Do, 0, run ({ 5, 5, 3, 20, 18 }, 0) },
        { "key trigger key", Kind::key, 20, Multi_Key::Key, 61, run ({ 5, 5, 3, 20, 19 }, 61) },
        { "key trigger mode", Kind::key, 20, Multi_Key::Mode, 1, run ({ 5, 5, 3, 20, 17 }, 1) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto strip = make (c.kind, *engine, c.index);
        // The strip has to show the zone first, because an edit is addressed to the zone on
        // display. A new strip for each case keeps one edit from affecting the next.
        strip->DisplayZone (*engine->setupSnapshot(), assignedZone);
        EXPECT_EQ (sentBy ([&] { strip->controls[c.position]->Send_Change (c.value); }), c.expected);
    }
}

TEST_F (Strips, RangesFollowTheirTables)
{
    struct Case
    {
        Kind kind;
        int position;
        int minimum, maximum;
    };
    const std::vector<Case> cases {
        { Kind::slider, Multi_Slider::Scale, -300, 300 },       { Kind::slider, Multi_Slider::Offset, -1, 127 },
        { Kind::slider, Multi_Slider::EntryPosition, -1, 127 }, { Kind::slider, Multi_Slider::ExitValue, -1, 127 },
        { Kind::switches, Multi_Switch::OnValue, -1, 127 },     { Kind::switches, Multi_Switch::OffValue, -1, 127 },
        { Kind::switches, Multi_Switch::Key1, -1, 127 },        { Kind::switches, Multi_Switch::Key1 + 7, -1, 127 },
        { Kind::key, Multi_Key::Key, -1, 127 },                 { Kind::key, Multi_Key::Key1 + 7, -1, 127 },
    };
    for (const auto& c : cases)
    {
        auto strip = make (c.kind, *engine, 3);
        auto& control = *strip->controls[c.position];
        // Going far past each end reads the limits back from the control itself: -1000 on the
        // slider's scale must stop at -300, and 1000 at 300.
        control.ValueChanged (-1000);
        EXPECT_EQ (control.value, c.minimum) << control.caption;
        control.ValueChanged (1000);
        EXPECT_EQ (control.value, c.maximum) << control.caption;
    }
}

TEST_F (Strips, AKeyTriggerStripAloneTakesItsControlsRequests)
{
    Multi_Key strip (*engine, "Key 4", 21);
    strip.controls[Multi_Key::Velocity]->setiPadCntr();
    // Requests wait in a queue until pending messages are dispatched; without this call the
    // strip's list would still be empty.
    testsupport::dispatchPending();
    // ASSERT ends the test here on a wrong count, so the index below cannot reach past the list.
    ASSERT_EQ (strip.messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (strip.messages[0]), 19);
    EXPECT_EQ (strip.touchedPosition, (int) Multi_Key::Velocity);
    EXPECT_TRUE (strip.controls[Multi_Key::Velocity]->messages.isEmpty());

    // An object request goes on too but leaves the position; an edit is dropped.
    strip.controls[Multi_Key::Key1]->setPopObject();
    strip.controls[Multi_Key::Destination]->Send_Change (9);
    testsupport::dispatchPending();
    // Two messages and not three: the edit was taken from its control's list but not passed on by
    // the strip.
    ASSERT_EQ (strip.messages.size(), 2);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (strip.messages[1]), 18);
    EXPECT_EQ (strip.touchedPosition, (int) Multi_Key::Velocity);
    EXPECT_TRUE (strip.controls[Multi_Key::Destination]->messages.isEmpty());
}

TEST_F (Strips, RendersOfEachStripInItsModes)
{
    load (true);
    Multi_Slider filter (*engine, "FILTER 1", 14);
    Multi_Switch chord (*engine, "Variation Sw.", 4);
    Multi_Switch controller (*engine, "Zone 2", 9);
    Multi_Key trigger (*engine, "Key 3", 20);
    // The list type is spelled out because the four pointers have different types and would not
    // deduce to a common one.
    for (auto* strip : std::initializer_list<ControllerStrip*> { &filter, &chord, &controller, &trigger })
    {
        // The strip needs a size before it is rendered; the label rows checked below assume this
        // height of 76 at scale 1.
        strip->SetPosition (1.0f, 0, 0, 840, 76);
        strip->DisplayZone (*engine->setupSnapshot(), assignedZone);
        const auto picture = testsupport::renderComponent (*strip);
        // The label is drawn in light grey at its place.
        const auto labelRows = testsupport::rowsWhere (picture, 20, 60, [] (juce::Colour c) { return c.getBrightness() > 0.8f; });
        EXPECT_FALSE (labelRows.isEmpty());
        EXPECT_GE (labelRows.getStart(), 30);
        EXPECT_LE (labelRows.getEnd(), 50);
        // Blanks become underscores and dots are dropped, so "Variation Sw." is saved as
        // ControllerStrip_Variation_Sw.
        testsupport::saveRender (picture, "ControllerStrip_" + strip->label.replace (" ", "_").replace (".", ""));
    }
}
