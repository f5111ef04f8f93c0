/*
 * Builds the panel of program-wide settings from one table and keeps it in step with the channel's
 * program. UpdateMe selects the channel, copies the values from the snapshot into the controls and
 * then lets setMonolitic decide which of the monophonic settings can be seen. wordsTaken repeats
 * that last step when one of the two deciding switches is used.
 */
#include "ProgComm_CommonCont.h"

#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    /** Channel and zone are written by UpdateMe. */
    const std::vector<QvtContSpec>& commonRows()
    {
        // Controls are looked up by Index elsewhere in this class, so an entry's place in the
        // table must agree with that enumeration. The leading number cannot identify an entry: 103
        // opens both "Legato Play" and "Mono Sample Xfade". Of these entries only "Globals", at x
        // = -230, lies off the panel; those after it have positions on it.
        static const std::vector<QvtContSpec> rows {
            { 37, "Pitch Bend Range Up", -123, 123, 104, { 1, 122, 0, 0, 1, 0, 3 }, 0, 810, 27, 60, 20, 0 },
            { 53, "Pitch Bend Range Dn", -123, 123, 104, { 1, 122, 0, 0, 1, 0, 19 }, 6, 810, 72, 60, 20, 0 },
            { 38, "Rate", 0, 127, 103, { 1, 110, 0, 0, 1, 0, 4 }, 0, 664, 55, 90, 20, 0 },
            { 55, "Out Gain", -96, 24, 784, { 1, 122, 0, 0, 1, 0, 20 }, 0, 310, 10, 60, 80, 3, 99, true },
            { 57, "Out Pan Mode", 0, 1, 106, { 1, 122, 0, 0, 1, 0, 21 }, 0, 470, 27, 60, 20, 0 },
            { 58, "Out Pan", -64, 64, 107, { 1, 122, 0, 0, 1, 0, 22 }, 0, 390, 10, 60, 80, 3, 99, true },
            // Off the panel: never seen or touched, still refreshed.
            { 100, "Globals", 0, 1, 778, { 1, 100, 0, 0, 1, 0, 2 }, 3, -230, 41, 70, 34, 101, 99, true },
            { 102, "Monophonic", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 24 }, 1, 564, 7, 100, 20, 1, 99, true },
            { 103, "Legato Play", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 27 }, 5, 664, 7, 100, 20, 1, 99, true },
            { 104, "Portamento", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 25 }, 2, 564, 55, 100, 20, 1, 99, true },
            { 105, "Attack", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 26 }, 4, 564, 76, 63, 20, 1, 99, true },
            { 40, "Drum Remap", 0, 2, 109, { 1, 110, 0, 0, 1, 0, 6 }, 0, 470, 72, 60, 20, 0 },
            // Left of the gain knob, in the panel's free space: over the monophonic switches it hid
            // "Monophonic" and "Legato Play" from sight and click.
            { 8, "Song", 1, 2560, 2300, { 1, 122, 0, 0, 0, 0, 2 }, 0, 110, 10, 170, 38, 54, 1, true },
            { 103, "Mono Sample Xfade", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 28 }, 5, 564, 31, 140, 20, 1, 99, true },
        };
        return rows;
    }

    /** Controls whose captions the panel draws on its backdrop. */
    constexpr int captionsOnBackdrop[] = { ProgComm_CommonCont::PitchBendUp, ProgComm_CommonCont::PitchBendDown,
                                           ProgComm_CommonCont::OutPanMode, ProgComm_CommonCont::DrumRemap };
}

ProgComm_CommonCont::ProgComm_CommonCont (MidiCntrState& engineToUse) : ControlTablePanel (engineToUse, "Common", 32)
{
    buildFromTable (commonRows());
}

ProgComm_CommonCont::~ProgComm_CommonCont() = default;

void ProgComm_CommonCont::paintOnBackdrop (juce::Graphics& g)
{
    // None of these four controls is among those setMonolitic hides, so their captions need no
    // redraw when the monophonic switches change.
    for (const auto i : captionsOnBackdrop)
    {
        const auto& c = *controls[i];
        g.setColour (juce::Colour (c.captionColour));
        g.setFont (juce::Font ("Arial", c.captionFontSize * scale, juce::Font::plain));
        // The 200-pixel box is centred on the control and starts 16 pixels above it. A control at
        // x = 810, 60 wide, has its middle at 840, so the box runs from 740 to 940 and a caption
        // wider than the control still sits centred.
        KitText::draw (g, c.caption, c.getX() + c.getWidth() / 2 - 100, c.getY() - 16, 200, 12, juce::Justification::centred);
    }
}

void ProgComm_CommonCont::UpdateMe (int channelToShow, const ObjProgramEditClass& program)
{
    showChannel (channelToShow);

    // Each value is paired with its index, so the order of this list is free and need not follow
    // the table. A control added to the table needs a pair here too, or it keeps its old value
    // when another program is shown.
    const std::pair<Index, int> values[] = {
        { PitchBendDown, program.Common_PitchBendDown() },
        { PitchBendUp, program.Common_PitchBendUp() },
        { Song, program.Common_Song() },
        { Rate, program.Common_PortRate() },
        { DrumRemap, program.Common_DrumRemap() },
        { OutGain, program.Common_OutGain() },
        { OutPanMode, program.Common_OutPanMode() },
        { OutPan, program.Common_OutPan() },
        { Globals, program.Common_GlobalON() },
        { Monophonic, program.Common_MonoPhonic() },
        { LegatoPlay, program.Common_LegatoPlay() },
        { Portamento, program.Common_Portamento() },
        { Attack, program.Common_PortamentoAttack() },
        { MonoSampleXfade, program.Common_MonoSampleXfade() },
    };
    for (const auto& [index, value] : values)
        controls[index]->ValueChanged (value);

    // Visibility is worked out from the controls' own values, so this has to follow the loop;
    // before it, the switches would still hold the previous program's state.
    setMonolitic();
}

// Rate and Attack need both switches, because Portamento can stay on while Monophonic is off.
// Monophonic 0 with Portamento 1 hides all five controls; 1 with 0 shows the first three and hides
// Rate and Attack. Only visibility changes here; the hidden controls keep their values.
void ProgComm_CommonCont::setMonolitic()
{
    const bool mono = controls[Monophonic]->value != 0;
    const bool portamento = controls[Portamento]->value != 0;

    for (const auto i : { Portamento, LegatoPlay, MonoSampleXfade })
        controls[i]->setVisible (mono);
    for (const auto i : { Rate, Attack })
        controls[i]->setVisible (mono && portamento);
}

void ProgComm_CommonCont::wordsTaken (int index)
{
    // No other control affects visibility. The test relies on the control already holding its new
    // value, since setMonolitic reads it from there.
    if (index == Monophonic || index == Portamento)
        setMonolitic();
}
