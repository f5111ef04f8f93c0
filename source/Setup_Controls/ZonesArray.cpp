/*
 * Builds sixteen identical rows once, hidden, and afterwards only fills, shows or hides them. A
 * setup comes in through UpdateMe, which copies program and key range into the row controls and
 * keeps no pointer to it. User input comes back through changeListenerCallback, which finds the
 * row by the sender's address and then either marks a selection or keeps Low, High and the
 * keyboard strip in step. The row number doubles as the zone index, so the order in which the
 * controls are created has to match the order of their specs.
 */
#include "ZonesArray.h"
#include "ControlRow.h"
#include "RangeOrder.h"

#include "KitText.h"

namespace
{
    constexpr int zonesArraySetupDomain = 5, zoneDataSection = 43;
    constexpr int zoneStripWidth = 341, stripMode = 2;
}

ZonesArray::ZonesArray (MidiCntrState& engineToUse, bool selectModeToUse)
    : engine (engineToUse), selectMode (selectModeToUse)
{
    // The controls have to exist before applyTable runs below, since the spec at position n is
    // meant for the control at position n. They start invisible, so nothing shows until UpdateMe
    // or SetMe.
    for (int row = 0; row < numRows; ++row)
    {
        for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
            addChildComponent (column->add (new QvtCont (engine)));
        addChildComponent (keyStrips.add (new ZoneKeyClass (zoneStripWidth, stripMode)));
    }

    // Every row is the zone of the same number: the zone-common key range and program of that zone.
    const ControlRow low { keyZoneLowId, "Key Zone Low", 0, 127, 777, 15, 168, 0, 36, 18, 50, false, 99, 3.0f };
    // High differs from Low only in id, caption, parameter and x; a change to Low's range or size
    // carries over. The keyboard strip lies between the two: it starts at 206 and is 341 wide, so
    // it ends at 547, just short of High at 552.
    auto high = low;
    high.id = keyZoneHighId;
    high.caption = "Key Zone High";
    high.param = 16;
    high.x = 552;
    const ControlRow program { programAssignId, "Program Assign", 1, 2048, 2100, 14, 25, -1, 140, 22, 54, false, 1 };

    std::vector<QvtContSpec> lows, highs, programs;
    for (int row = 0; row < numRows; ++row)
    {
        // The row goes into the address as the zone index and into the layout as the top edge. Row
        // 3, for example, addresses zone index 3, is labelled 4 and starts at 28 * 3 + 10 = 94.
        const ControlRowGroup zone ({ zonesArraySetupDomain, zoneDataSection, 0, (juce::uint8) row, 0, 0, 0 }, 0, rowTop (row),
                                    selectMode);
        lows.push_back (zone (low));
        highs.push_back (zone (high));
        programs.push_back (zone (program));
    }
    QvtContSpec::applyTable (lows, keyZoneLow);
    QvtContSpec::applyTable (highs, keyZoneHigh);
    QvtContSpec::applyTable (programs, programAssign);

    for (int row = 0; row < numRows; ++row)
    {
        for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
        {
            (*column)[row]->addChangeListener (this);
            (*column)[row]->ScaleMe (1.0f);
        }

        auto* strip = keyStrips[row];
        strip->ScaleMe (1.0f, 206, rowTop (row) + 1, zoneStripWidth, 14);
        strip->addChangeListener (this);
        strip->clickFlag = selectMode;
    }
}

ZonesArray::~ZonesArray()
{
    for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
        for (auto* control : *column)
            control->removeChangeListener (this);
    for (auto* strip : keyStrips)
        strip->removeChangeListener (this);
}

//==================================================================================================
juce::String ZonesArray::zoneLabel (int row)
{
    // The argument counts from 0. Row 8 gives " 9." with a leading space and row 9 gives "10.".
    return (row < 9 ? " " : "") + juce::String (row + 1) + ".";
}

void ZonesArray::showRow (int row, bool show)
{
    for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
        (*column)[row]->setVisible (show);
    keyStrips[row]->setVisible (show);
}

// Ignores zoneCount, so rows beyond the setup's zones appear too, though paint still numbers only
// those below zoneCount.
void ZonesArray::SetMe()
{
    for (int row = 0; row < numRows; ++row)
        showRow (row, false);
    for (int row = 0; row < numRows; ++row)
        showRow (row, true);
    repaint();
}

void ZonesArray::setPosition (int x, int y, int width, int height)
{
    position = { x, y, width, height };
    setBounds (position);
}

void ZonesArray::UpdateMe (const ObjMultiClass* setup)
{
    // A null setup leaves the previous zones on display.
    if (setup == nullptr)
        return;

    // Stored as read, even above 16; the loop below and paint both stop at numRows. The selected
    // row is left alone here, so an owner that loads another setup has to clear it itself.
    zoneCount = setup->read_ZONE_COUNT();

    for (int row = 0; row < numRows; ++row)
    {
        const auto shown = row < zoneCount;
        if (shown)
        {
            const auto low = setup->r_MULTI_PAR_VALUE (zoneDataSection, row, keyZoneLowId);
            const auto high = setup->r_MULTI_PAR_VALUE (zoneDataSection, row, keyZoneHighId);
            programAssign[row]->ValueChanged (setup->r_MULTI_PAR_VALUE (zoneDataSection, row, programAssignId));
            keyZoneLow[row]->ValueChanged (low);
            keyZoneHigh[row]->ValueChanged (high);
            // The strip gets the same two numbers as the controls, so both views of the range
            // agree from the start.
            keyStrips[row]->PutZoneValue (low, high);
        }
        showRow (row, shown);
    }
    repaint();
}

//==================================================================================================
int ZonesArray::rowOf (juce::ChangeBroadcaster* source) const
{
    // Program Assign is left out on purpose of the search: its changes yield -1, so they neither
    // select a row nor touch a key range.
    for (int row = 0; row < numRows; ++row)
        if (source == keyZoneLow[row] || source == keyZoneHigh[row] || source == keyStrips[row])
            return row;
    return -1;
}

void ZonesArray::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Nobody above the strip reads the controls' words: they are dropped here.
    for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
        for (auto* control : *column)
            if (source == control)
                control->messages.clear();

    const auto row = rowOf (source);
    if (row < 0)
        return;

    // Select mode returns before the range code, so a click can't alter a key range. The row is
    // stored before the announcement because the change message is delivered later and carries no
    // row number; several quick clicks may arrive as one message, with the last row in
    // selectedRow.
    if (selectMode)
    {
        selectedRow = row;
        sendChangeMessage();
        repaint();
        return;
    }

    if (source == keyStrips[row])
    {
        // The strip holds both ends of the dragged range, so both controls take over its values.
        // Their queues are emptied again afterwards, because the clearing at the top ran before
        // these calls.
        keyZoneLow[row]->setValue (keyStrips[row]->lowKey, true, true);
        keyZoneHigh[row]->setValue (keyStrips[row]->highKey, true, true);
        keyZoneLow[row]->messages.clear();
        keyZoneHigh[row]->messages.clear();
        return;
    }

    // The other end follows a moved end past it, and goes to the instrument too.
    RangeOrder::keep (*keyZoneLow[row], *keyZoneHigh[row], source == keyZoneLow[row]);
    // Both ends are read back from the controls, since the step above may have moved the one the
    // user didn't touch. With High at 60, a Low dragged to 70 takes High along, and the strip has
    // to show the new pair.
    keyStrips[row]->PutZoneValue (keyZoneLow[row]->value, keyZoneHigh[row]->value);
    keyStrips[row]->repaint();
}

//==================================================================================================
void ZonesArray::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff161616));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xffdddddd));
    // Labels sit two pixels below the row top: row 0 starts at 10 and its text at 12.
    for (int row = 0; row < juce::jmin (zoneCount, (int) numRows); ++row)
        KitText::draw (g, zoneLabel (row), 7, 28 * row + 12, 20, 12, juce::Justification::centredLeft);
}

void ZonesArray::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children, so the translucent fill tints the controls instead of being hidden
    // behind them. The mark starts two pixels above the row top, at 92 for row 3, and its left
    // border falls outside the component at x -2.
    if (! selectMode || selectedRow < 0)
        return;

    const juce::Rectangle<int> mark (-2, 28 * selectedRow + 8, 600, 24);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (mark);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (mark, 1);
}
