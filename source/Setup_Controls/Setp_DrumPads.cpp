/*
 * Stacks identical controls in one column, built from a single template row, and paints their
 * captions in the style of the first. Changing zone only passes through readdress.
 */
#include "Setp_DrumPads.h"
#include "ControlRow.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"

namespace
{
    /** One Type control per pad, one below the other; they have no address. */
    std::vector<QvtContSpec> padRows()
    {
        std::vector<QvtContSpec> rows;
        ControlRow type { 0, "Type", 0, 4, 121, 0, 5, 34, 100, 38 };
        for (int p = 0; p < Setp_DrumPads::numPads; ++p)
        {
            // Ids step by 20 per pad: pad 0 gets 4000 and pad 7 gets 4140.
            type.id = 4000 + 20 * p;
            // The 49 pixel step leaves 11 between boxes 38 high; pad 7 lies at y 34 + 343 = 377.
            rows.push_back (ControlRowGroup ({}, 0, 49 * p) (type));
        }
        return rows;
    }
} // namespace

Setp_DrumPads::Setp_DrumPads (MidiCntrState& engineToUse) : SetupTablePage (engineToUse)
{
    buildControls (padRows());
    for (auto* c : controls)
        c->setVisible (true);
}

Setp_DrumPads::~Setp_DrumPads() = default;

void Setp_DrumPads::setZone (int zone)
{
    DisplayZone (zone);
}

void Setp_DrumPads::DisplayZone (int zone)
{
    readdress (zone);
}

void Setp_DrumPads::paint (juce::Graphics& g)
{
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), getHeight(), 0x44000000);

    const auto& first = *controls[0];
    for (auto* c : controls)
        drawCaptionAbove (g, *c, juce::Colour (first.captionColour), first.captionFontSize);
}
