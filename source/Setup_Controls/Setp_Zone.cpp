/*
 * Shows the common settings of one zone and keeps the controls, the key strip and the velocity
 * band in step. DisplayZone points the controls at the zone and walks a fixed read order whose
 * negative entries refresh the strip, the band and the velocity mode. Edits return by two routes:
 * a changed range control passes through SourceChanged, which orders the range and refreshes strip
 * and band, while a drag arrives in changeListenerCallback and is written to both controls of its
 * range. The strip and the band are filled from the values the controls hold.
 */
#include "Setp_Zone.h"
#include "ControlRow.h"
#include "RangeOrder.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"

namespace
{
    constexpr int setpZonePageWidth = 840, setpZonePageHeight = 500, setpZonePanelHeight = 466;
    constexpr int zoneCommon = 43;

    constexpr bool setpZoneControl = true, setpZonePage = false;

    // The position of a row is its index in Setp_Zone::Index, and the read order below counts by
    // it too. Moving a row therefore means changing the enum and the read order with it.
    const std::vector<QvtContSpec>& zoneRows()
    {
        // Zone-common controls: domain 5, data section 43, section 0 (the zone) or 1 (velocity);
        // the zone byte is written when a zone is shown.
        const ControlRowGroup common ({5, zoneCommon, 0, 0, 0, 0, 0}), velocity ({5, zoneCommon, 0, 0, 1, 0, 0});
        // Built on the first call and shared afterwards. Each row takes the address of the group
        // it is passed through, so a velocity setting put through common would be addressed to
        // section 0 instead of 1.
        static const std::vector<QvtContSpec> rows{
            common ({2, "Status", 1, 2, 327, 0, 64, 392, 86, 40, 0, setpZoneControl}),
            common ({3, "Channel", 1, 16, 323, 1, 210, 146, 50, 24, 0, setpZonePage}),
            common ({4, "Destination", 1, 3, 328, 2, 270, 130, 170, 40, 0, setpZoneControl}),
            common ({11, "MIDI Bank", 0, 127, 325, 8, 210, 230, 70, 40, 0, setpZoneControl}),
            common ({12, "MIDI Program", 0, 127, 326, 9, 320, 246, 70, 24, 0, setpZonePage}),
            common ({13, "Entry Prog Change", 0, 1, 778, 10, 320, 296, 70, 34, 0, setpZonePage}),
            common ({14, "Bank Mode", 0, 4, 329, 11, 210, 296, 70, 34, 0, setpZonePage}),
            common ({17, "Key Zone Low", 0, 127, 777, 15, 210, 57, 46, 24, 50, setpZonePage, 99, 4.0f}),
            common ({18, "Key Zone High", 0, 127, 777, 16, 765, 57, 46, 24, 50, setpZonePage, 99, 4.0f}),
            common ({19, "Note Map", 0, 12, 332, 17, 530, 146, 120, 24, 0, setpZonePage}),
            common ({21, "Transpose", -128, 127, 331, 18, 450, 146, 60, 24, 0, setpZonePage}),
            common ({26, "Volume", -1, 127, 330, 23, 78, 112, 60, 189, 4, setpZoneControl}),
            common ({28, "Pan", -1, 127, 330, 25, 78, 307, 60, 80, 3, setpZoneControl}),
            common ({93, "Program Assign", 1, 2048, 2100, 14, 20, 40, 170, 38, 54, setpZoneControl, 1}),
            common ({5, "Pitch Bend Up", -1, 127, 352, 3, 274, 346, 50, 24, 0, setpZonePage}),
            common ({95, "Pitch Bend Down", -1, 127, 352, 34, 274, 396, 50, 24, 0, setpZonePage}),
            velocity ({37, "Velocity Mode", 0, 1, 385, 5, 530, 246, 120, 24, 0, setpZonePage}),
            velocity ({38, "", 0, 127, 99, 6, 650, 230, 50, 40, 0, setpZoneControl}),
            velocity ({31, "Scale", -300, 300, 333, 0, 530, 280, 50, 40, 0, setpZoneControl}),
            velocity ({33, "Offset", -128, 127, 99, 1, 600, 280, 50, 40, 0, setpZoneControl}),
            velocity ({36, "Velocity Curve", 1, 9, 336, 4, 530, 330, 120, 40, 0, setpZoneControl}),
            velocity ({34, "Low", 0, 126, 99, 2, 762, 338, 50, 24, 50, setpZonePage, 99, 3.0f}),
            velocity ({35, "Velocity High", 1, 127, 99, 3, 762, 146, 50, 24, 50, setpZonePage, 99, 3.0f}),
            // Lies outside the visible setpZonePage: read and addressed like the others, never seen.
            common ({22, "Arp Off / On", 0, 1, 778, 19, -620, 396, 70, 40, 0, setpZonePage}),
        };
        return rows;
    }

    /** The order in which a zone is read; -1 marks where the key strip, -2 where the velocity band
        and -3 where the velocity mode are brought in line. */
    constexpr int setpZoneReadOrder[] = {13, 0,  1,  2,  3,  4,  5,  6,  7,  8,  -1, 9,  10, 11,
                                 12, 21, 22, -2, 23, 14, 15, 16, -3, 17, 18, 19, 20};
} // namespace

Setp_Zone::Setp_Zone (MidiCntrState& engineToUse) : SetupTablePage (engineToUse), keyStrip (505, 2)
{
    // Comes first because the backdrop, the strip and the band all take positions or colours from
    // the controls.
    buildControls (zoneRows());
    setSize (setpZonePageWidth, setpZonePageHeight);
    auto picture = backdrop.get (getWidth(), getHeight(), shownZone, [this] { return SetBackDrop(); });
    giveBackgrounds (picture);

    // Shows every control, the velocity ones included; setVelMode at the end then hides those that
    // do not fit the mode.
    for (auto* c : controls)
        c->setVisible (true);

    const auto& low = controls[KeyLow]->design;
    // The strip fills the gap between the two key boxes: it starts at 210 + 47 = 257, just past
    // the 46 wide low box, and ends at 762, before the high box at 765.
    keyStrip.ScaleMe (1.0f, (int)low.getX() + 47, (int)low.getY(), 505, 35);
    addAndMakeVisible (keyStrip);
    keyStrip.addChangeListener (this);

    const auto& high = controls[VelocityHigh]->design;
    const auto& bottom = controls[VelocityLow]->design;
    // The band stands left of the velocity boxes, from the top of the high box to the bottom of
    // the low one. With the table's numbers it lies at x 722 and is 338 - 146 + 24 = 216 high, so
    // it ends at 362 like the low box.
    velocityBand.InitBounds ((int)high.getX() - 40, (int)high.getY(), 32, (int)(bottom.getY() - high.getY() + high.getHeight()),
                             1, 0);
    velocityBand.maximum = 127;
    addAndMakeVisible (velocityBand);
    velocityBand.addChangeListener (this);

    // Runs on the value the mode control holds before any zone is read; DisplayZone calls it again
    // with the zone's own mode.
    setVelMode();
}

Setp_Zone::~Setp_Zone()
{
    // Both members still exist in the destructor's body, so the page can sign off from them here.
    keyStrip.removeChangeListener (this);
    velocityBand.removeChangeListener (this);
}

void Setp_Zone::setZone (int zone)
{
    DisplayZone (zone);
    // The zone number is part of the painted title, so the page has to be drawn again even if no
    // value differs.
    repaint();
}

void Setp_Zone::DisplayZone (int zone)
{
    // The controls get their new address before their new values, so that no control shows this
    // zone while still sending to the previous one.
    readdress (zone);

    const auto setup = engine.setupSnapshot();
    for (const auto step : setpZoneReadOrder)
    {
        // Entries from 0 up are control indexes. A marker must stand behind the controls it
        // depends on: -1 follows KeyLow and KeyHigh (7 and 8), -2 follows 21 and 22, and -3
        // follows VelocityMode (16). Placed earlier, it would use the values of the zone shown
        // before.
        if (step >= 0)
            controls[step]->GET_VALUE_MULTI (*setup, zone);
        else if (step == -1)
            keyStrip.PutZoneValue (controls[KeyLow]->value, controls[KeyHigh]->value);
        else if (step == -2)
            velocityBand.setVelScroll (controls[VelocityLow]->value, controls[VelocityHigh]->value);
        else
            setVelMode();
    }
}

void Setp_Zone::setVelMode()
{
    // Any value but 0 counts as fixed, and the two groups are never shown together.
    const bool fixed = controls[VelocityMode]->value != 0;
    controls[FixedVelocity]->setVisible (fixed);
    for (const auto i : {VelocityScale, VelocityOffset, VelocityCurve})
        controls[i]->setVisible (!fixed);
}

void Setp_Zone::showRanges()
{
    keyStrip.PutZoneValue (controls[KeyLow]->value, controls[KeyHigh]->value);
    velocityBand.setVelScroll (controls[VelocityLow]->value, controls[VelocityHigh]->value);
}

void Setp_Zone::SourceChanged (juce::ChangeBroadcaster* source)
{
    // Controls that are not an end of a range, and sources that are no control at all (index -1),
    // leave by the return below without touching the strip or the band.
    const auto index = controls.indexOf (dynamic_cast<QvtCont*> (source));

    // The instrument must hold a pushed end too, or its range would stay inverted.
    if (index == KeyLow || index == KeyHigh)
        RangeOrder::keep (*controls[KeyLow], *controls[KeyHigh], index == KeyLow);
    else if (index == VelocityLow || index == VelocityHigh)
        RangeOrder::keep (*controls[VelocityLow], *controls[VelocityHigh], index == VelocityLow, 1);
    else
        return;
    // Runs after the ordering, so the strip and the band show the pushed partner as well as the
    // edited end. Raising KeyLow to 72 over a KeyHigh of 60, for example, moves KeyHigh too.
    showRanges();
}

void Setp_Zone::wordsTaken (int index)
{
    // A change of the mode is handled here, as SourceChanged passes over that control.
    if (index == VelocityMode)
        setVelMode();
}

void Setp_Zone::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &keyStrip)
    {
        // Both ends are written whichever one was dragged, so the two controls hold the strip's
        // range as a pair.
        controls[KeyLow]->setValue (keyStrip.lowKey, true, true);
        controls[KeyHigh]->setValue (keyStrip.highKey, true, true);
    }
    else if (source == &velocityBand)
    {
        // Here too the pair is written as a whole, taken from the band's low and high.
        controls[VelocityLow]->setValue (velocityBand.low, true, true);
        controls[VelocityHigh]->setValue (velocityBand.high, true, true);
    }
    else
    {
        // Whatever is neither the strip nor the band is left to the base class.
        SetupTablePage::changeListenerCallback (source);
    }
}

juce::Image Setp_Zone::SetBackDrop()
{
    juce::Image image (juce::Image::ARGB, setpZonePageWidth, setpZonePageHeight, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, setpZonePageWidth, setpZonePanelHeight, 0x44000000);

    const auto& volume = controls[Volume]->design;
    // The offsets put the frame at (30, 102) and its lower edge at 444, so it also takes in the
    // Status control, which ends at 432.
    drawFrame (g, volume.getX() - 48.0f, volume.getY() - 10.0f, 151.0f, 342.0f);
    // Zones count from 0 in the code and from 1 on the page: zone 0 is titled "Zone 1".
    drawTitle (g, "Zone " + juce::String (shownZone + 1), 44, 16, 90, 14, juce::Justification::centredLeft);

    const auto captionColour = juce::Colour (controls[Status]->captionColour);
    for (auto* c : controls)
        if (c->captionHidden)
            drawCaptionAbove (g, *c, captionColour, 12.0f);

    return image;
}

void Setp_Zone::paint (juce::Graphics& g)
{
    // shownZone is passed along with the size because the picture contains the zone's title.
    g.drawImageAt (backdrop.get (getWidth(), getHeight(), shownZone, [this] { return SetBackDrop(); }), 0, 0);
}
