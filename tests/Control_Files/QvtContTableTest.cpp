/*
 * Checks how QvtContSpec::applyTable() turns table rows into controls: row i fills control i,
 * which must already exist. The rows use the optional columns for theme, shown caption, drag step,
 * lock, caption colour and second send, and the checks also show what happens where such a column
 * is left out or zero.
 */
#include "QvtCont.h"
#include "../MIDI_Engine/EngineTestSupport.h"

namespace
{
    class QvtContTableTest : public EngineHomeTest
    {
    protected:
        juce::OwnedArray<QvtCont> makeControls (int count)
        {
            juce::OwnedArray<QvtCont> controls;
            for (int i = 0; i < count; ++i)
                controls.add (new QvtCont (*engine));
            return controls;
        }
    };
}

TEST_F (QvtContTableTest, RowsBecomeControlsInTableOrder)
{
    const std::vector<QvtContSpec> rows {
        { 55, "Out Gain", -96, 24, 784, { 1, 122, 0, 0, 1, 0, 20 }, 0, 310, 10, 60, 80, 3 },
        { 8, "Song", 1, 2560, 2300, { 1, 122, 0, 0, 0, 0, 2 }, 0, 570, 10, 170, 38, 54, 1, true },
        { 102, "Monophonic", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 24 }, 1, 564, 7, 100, 20, 1 },
        { 91, "Mod:", 0, 1000, 381, {}, 0, 735, 50, 110, 38, 0, 99, false, 4.0f, true, 0xff000000 },
        { 2, "Destination", 0, 12, 0, { 5, 39, 0, 0, 3, 5, 0 }, 0, 10, 32, 80, 24, 0, 99, false, 0.0f, false, 0, true },
    };

    auto controls = makeControls ((int) rows.size());
    QvtContSpec::applyTable (rows, controls);

    const auto& knob = *controls[0];
    EXPECT_EQ (knob.controlId, 55);
    EXPECT_EQ (knob.caption, "Out Gain");
    EXPECT_EQ (knob.minimum, -96);
    EXPECT_EQ (knob.maximum, 24);
    // Until a value is set, a control holds its minimum.
    EXPECT_EQ (knob.value, -96);
    EXPECT_EQ (knob.displayId, 784);
    EXPECT_EQ (knob.address.domain, 1);
    EXPECT_EQ (knob.address.dataSection, 122);
    EXPECT_EQ (knob.address.param, 20);
    EXPECT_EQ (knob.type, 3);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (310, 10, 60, 80));
    EXPECT_TRUE (knob.images[0].isValid());
    EXPECT_TRUE (knob.captionHidden);
    // The row names no drag step, so the span of 120 decides it.
    EXPECT_EQ (knob.dragStep, 2.0f);
    EXPECT_FALSE (knob.locked);
    EXPECT_FALSE (knob.secondSend);

    // Theme 1 comes after placing, so its object box survives.
    const auto& song = *controls[1];
    // Placing loads a label box 200 wide; 181 is the width of the object box of theme 1.
    EXPECT_EQ (song.images[0].getWidth(), 181);
    EXPECT_EQ (song.valueFontStyle, 1);
    EXPECT_FALSE (song.captionHidden);
    EXPECT_EQ (song.address.section, 0);

    const auto& mono = *controls[2];
    EXPECT_EQ (mono.packedCode, 1);
    EXPECT_EQ (mono.captionJustification, juce::Justification::left);

    const auto& mod = *controls[3];
    // An empty address leaves domain 0, which marks a control that sends nothing.
    EXPECT_EQ (mod.address.domain, 0);
    // The row's own step wins over the 2 that a span of 1000 would give.
    EXPECT_EQ (mod.dragStep, 4.0f);
    EXPECT_TRUE (mod.locked);
    EXPECT_EQ (mod.captionColour, 0xff000000u);

    const auto& destination = *controls[4];
    EXPECT_TRUE (destination.secondSend);
    EXPECT_EQ (destination.dragStep, 15.0f);  // the range's own slow step is kept
    // A colour of 0 in the row leaves the caption colour of the theme.
    EXPECT_EQ (destination.captionColour, 0xddffffffu);
    EXPECT_EQ (destination.address.index, 5);
}
