/*
 * Builds and fills a four-strip mixer page in which a control's index alone tells its strip and
 * its role. The constructor makes the table with the zone number fixed in each address. From then
 * on setZones reads the strips from one snapshot, sets shownStrips and repaints; both the
 * visibility of the controls and the painted frames follow that count.
 */
#include "Setp_Mix.h"
#include "ControlRow.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"

namespace
{
    constexpr int setpMixPageWidth = 840, pageHeight = 500, setpMixPanelHeight = 466, stripStep = 200;

    /** The rows of strip k: zone-common controls of zone k, placed k strips to the right. */
    std::vector<QvtContSpec> stripRows (int k)
    {
        // Zone k goes into the address and 200 * k onto x, so the Pan at x 120 lands at 520 for k
        // = 2. The rows must keep the order of StripControl, because control() finds them by
        // position.
        return ControlRowGroup ({5, 43, 0, (juce::uint8)k, 0, 0, 0}, stripStep * k).rows ({
            {2, "Status", 1, 2, 327, 0, 80, 392, 80, 40, 0, true},
            {93, "Program Assign", 1, 2048, 2100, 14, 40, 40, 160, 38, 54, true, 1},
            {26, "Volume", -1, 127, 330, 23, 60, 192, 60, 189, 4, true},
            {28, "Pan", -1, 127, 330, 25, 120, 297, 60, 80, 3, true},
            {21, "Transpose", -128, 127, 331, 18, 80, 140, 80, 24, 0, false},
        });
    }

    std::vector<QvtContSpec> mixRows()
    {
        std::vector<QvtContSpec> rows;
        for (int k = 0; k < Setp_Mix::numStrips; ++k)
        {
            const auto strip = stripRows (k);
            rows.insert (rows.end(), strip.begin(), strip.end());
        }
        return rows;
    }
} // namespace

Setp_Mix::Setp_Mix (MidiCntrState& engineToUse) : SetupTablePage (engineToUse)
{
    buildControls (mixRows());
    setSize (setpMixPageWidth, pageHeight);
    // SetBackDrop reads the controls and the size is asked for here, so buildControls and setSize
    // must come first.
    auto picture = backdrop.get (getWidth(), getHeight(), shownStrips, [this] { return SetBackDrop(); });
    giveBackgrounds (picture);

    for (auto* c : controls)
        c->setVisible (true);
}

Setp_Mix::~Setp_Mix() = default;

void Setp_Mix::setZones()
{
    const auto setup = engine.setupSnapshot();
    for (int k = 0; k < numStrips; ++k)
        DisplayZone (*setup, k);

    // A strip of a zone the setup lacks would show and edit a zone that is not there.
    shownStrips = juce::jmin (zoneCountOf (*setup), (int)numStrips);
    // The integer division gives the strip: with two zones, controls 0 to 9 yield 0 or 1 and show,
    // while 10 to 19 are hidden.
    for (int i = 0; i < controls.size(); ++i)
        controls[i]->setVisible (i / controlsPerStrip < shownStrips);

    repaint();
}

void Setp_Mix::DisplayZone (const ObjMultiClass& setup, int zone)
{
    for (const auto which : {Status, Transpose, Volume, Pan, ProgramAssign})
        control (zone, which).GET_VALUE_MULTI (setup, zone);
}

juce::Image Setp_Mix::SetBackDrop()
{
    juce::Image image (juce::Image::ARGB, setpMixPageWidth, pageHeight, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, setpMixPageWidth, setpMixPanelHeight, 0x44000000);

    const auto captionColour = juce::Colour (controls[0]->captionColour);
    for (int k = 0; k < shownStrips; ++k)
    {
        // Frames are 180 wide at a step of 200, so the fourth one ends at 810 of 840.
        drawFrame (g, 30.0f + (float)(stripStep * k), 100.0f, 180.0f, 342.0f);
        drawTitle (g, "Zone " + juce::String (k + 1), 30 + stripStep * k, 16, 180, 14, juce::Justification::centred);

        for (int i = 0; i < controlsPerStrip; ++i)
            if (const auto& c = *controls[k * controlsPerStrip + i]; c.captionHidden)
                drawCaptionAbove (g, c, captionColour, 12.0f);
    }
    return image;
}

void Setp_Mix::paint (juce::Graphics& g)
{
    g.drawImageAt (backdrop.get (getWidth(), getHeight(), shownStrips, [this] { return SetBackDrop(); }), 0, 0);
}
