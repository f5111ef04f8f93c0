/*
 * Builds the page's controls from one static table, fills them from a setup snapshot and ties the
 * tempo controls' visibility to the loaded clock source. DisplayCommon and SourceChanged both end
 * in HideTempo, which reads the control's current value, so Clock Source has to be loaded before
 * it runs.
 */
#include "Setp_Common.h"
#include "ControlRow.h"
#include "MidiCntrState.h"

namespace
{
    // The channels are read from the setup's base part (data section 3) and go to the master
    // domain (4); the tempo fields are read through data section 4 and go to zone 0's tempo.
    const std::vector<QvtContSpec>& commonRows()
    {
        static const std::vector<QvtContSpec> rows = []
        {
            const ControlRowGroup master ({4, 3, 0, 0, 0, 0, 0}), tempo ({5, 4, 0, 0, 5, 0, 0});
            // Row order has to match the Index enum, because the page reaches its controls by
            // position: the three master rows become 0 to 2, and the three appended tempo rows
            // become 3 to 5.
            auto r = master.rows ({
                {16, "Mutes", 0, 1, 320, 3, -460, 64, 110, 40, 50, true},
                {22, "AUX FX Channel", 0, 15, 324, 9, 240, 64, 110, 40, 0, true},
                {24, "HW7 Channel", 0, 15, 324, 10, 370, 64, 110, 40, 0, true},
            });
            tempo.append (r, std::initializer_list<ControlRow>{
                {100, "Tempo", 20, 400, 359, 24, 70, 114, 60, 80, 3, true},
                // Packed-member code 1 lets the engine turn the source into the tempo it sends.
                ControlRow{101, "Clock Source", 0, 1, 368, 24, 80, 64, 100, 40, 0, true}.packed (1),
                {102, "Fraction", 0, 99, 99, 25, 150, 131, 40, 40, 0, false},
            });
            return r;
        }();
        return rows;
    }

    constexpr int pageWidth = 840, panelHeight = 275;
} // namespace

Setp_Common::Setp_Common (MidiCntrState& engineToUse) : SetupTablePage (engineToUse)
{
    setOpaque (true);
    buildControls (commonRows());

    for (auto* c : controls)
        c->setVisible (true);
    // Mutes stays hidden but must still exist, since paint takes the caption colour and font size
    // from it.
    controls[Mutes]->setVisible (false);
}

Setp_Common::~Setp_Common() = default;

void Setp_Common::DisplayCommon()
{
    // One snapshot serves all the reads, so the values shown together come from the same setup.
    const auto setup = engine.setupSnapshot();
    for (const auto i : {ClockSource, Fraction, Tempo, Mutes, AuxFxChannel, Hw7Channel})
        controls[i]->GET_VALUE_MULTI (*setup, 0);

    HideTempo();
}

void Setp_Common::HideTempo()
{
    // Value 0 shows Tempo and Fraction; 1, the only other value in the row's range, hides both.
    tempoShown = controls[ClockSource]->value == 0;
    controls[Tempo]->setVisible (tempoShown);
    controls[Fraction]->setVisible (tempoShown);
    // The page itself paints captions above the controls, so hiding a control is not enough to
    // clear them. With Tempo at y 114 the strip runs from y 84 to 184.
    repaint (50, (int)controls[Tempo]->design.getY() - 30, 160, 100);
}

void Setp_Common::SourceChanged (juce::ChangeBroadcaster* source)
{
    if (source == controls[ClockSource])
        HideTempo();
}

void Setp_Common::mouseDown (const juce::MouseEvent&)
{
    DisplayCommon();
}

void Setp_Common::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth() > 0 ? getWidth() : pageWidth, panelHeight, 0x44000000);

    // The frame hangs on Clock Source: from its table position 80, 64 it starts at 40, 34 and ends
    // at y 240.
    const auto& source = controls[ClockSource]->design;
    drawFrame (g, source.getX() - 40.0f, source.getY() - 30.0f, 600.0f, 206.0f);
    drawTitle (g, "Common", 44, 16, 90, 14, juce::Justification::centredLeft);

    const auto& mutes = *controls[Mutes];
    // Hidden controls are skipped, so the tempo captions disappear together with their controls.
    for (auto* c : controls)
        if (c->isVisible() && c->captionHidden)
            drawCaptionAbove (g, *c, juce::Colour (mutes.captionColour), mutes.captionFontSize);
}
