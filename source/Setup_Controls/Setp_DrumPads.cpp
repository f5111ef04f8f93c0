#include "Setp_DrumPads.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"

namespace
{
    std::vector<QvtContSpec> padRows()
    {
        std::vector<QvtContSpec> rows;
        for (int p = 0; p < Setp_DrumPads::numPads; ++p)
        {
            QvtContSpec r;
            r.id = 4000 + 20 * p;
            r.caption = "Type";
            r.maximum = 4;
            r.displayId = 121;
            r.x = 5;
            r.y = 34 + 49 * p;
            r.w = 100;
            r.h = 38;
            rows.push_back (r);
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
