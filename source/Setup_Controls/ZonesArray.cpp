#include "ZonesArray.h"

#include "KitText.h"

namespace
{
    constexpr int zonesArraySetupDomain = 5, zoneDataSection = 43;
    constexpr int zoneStripWidth = 341, stripMode = 2;

    /** One column of the strip: the control of every row, differing only in zone and height. */
    std::vector<QvtContSpec> columnOf (QvtContSpec spec, int parameter, bool selectMode)
    {
        std::vector<QvtContSpec> rows;
        const auto yOffset = spec.y;
        for (int row = 0; row < ZonesArray::numRows; ++row)
        {
            spec.address = { zonesArraySetupDomain, zoneDataSection, 0, (juce::uint8) row, 0, 0, (juce::uint8) parameter };
            spec.y = ZonesArray::rowTop (row) + yOffset;
            spec.locked = selectMode;
            rows.push_back (spec);
        }
        return rows;
    }
}

ZonesArray::ZonesArray (MidiCntrState& engineToUse, bool selectModeToUse)
    : engine (engineToUse), selectMode (selectModeToUse)
{
    for (int row = 0; row < numRows; ++row)
    {
        for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
            addChildComponent (column->add (new QvtCont (engine)));
        addChildComponent (keyStrips.add (new ZoneKeyClass (zoneStripWidth, stripMode)));
    }

    QvtContSpec low;
    low.id = keyZoneLowId;
    low.caption = "Key Zone Low";
    low.maximum = 127;
    low.displayId = 777;
    low.x = 168;
    low.w = 36;
    low.h = 18;
    low.type = 50;
    low.dragStep = 3.0f;

    auto high = low;
    high.id = keyZoneHighId;
    high.caption = "Key Zone High";
    high.x = 552;

    QvtContSpec program;
    program.id = programAssignId;
    program.caption = "Program Assign";
    program.minimum = 1;
    program.maximum = 2048;
    program.displayId = 2100;
    program.x = 25;
    program.y = -1;
    program.w = 140;
    program.h = 22;
    program.type = 54;
    program.theme = 1;

    QvtContSpec::applyTable (columnOf (low, 15, selectMode), keyZoneLow);
    QvtContSpec::applyTable (columnOf (high, 16, selectMode), keyZoneHigh);
    QvtContSpec::applyTable (columnOf (program, 14, selectMode), programAssign);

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
    return (row < 9 ? " " : "") + juce::String (row + 1) + ".";
}

void ZonesArray::showRow (int row, bool show)
{
    for (auto* column : { &keyZoneLow, &keyZoneHigh, &programAssign })
        (*column)[row]->setVisible (show);
    keyStrips[row]->setVisible (show);
}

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
    if (setup == nullptr)
        return;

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
            keyStrips[row]->PutZoneValue (low, high);
        }
        showRow (row, shown);
    }
    repaint();
}

//==================================================================================================
int ZonesArray::rowOf (juce::ChangeBroadcaster* source) const
{
    for (int row = 0; row < numRows; ++row)
        if (source == keyZoneLow[row] || source == keyZoneHigh[row] || source == keyStrips[row])
            return row;
    return -1;
}

void ZonesArray::keepRangeWhole (int row, bool lowMoved)
{
    auto& low = *keyZoneLow[row];
    auto& high = *keyZoneHigh[row];

    if (low.value >= high.value)
    {
        auto& follower = lowMoved ? high : low;
        const auto& mover = lowMoved ? low : high;
        if (follower.value != mover.value)
            follower.setValue (mover.value, false, true);
    }
    keyStrips[row]->PutZoneValue (low.value, high.value);
    keyStrips[row]->repaint();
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

    if (selectMode)
    {
        selectedRow = row;
        sendChangeMessage();
        repaint();
        return;
    }

    if (source == keyStrips[row])
    {
        keyZoneLow[row]->setValue (keyStrips[row]->lowKey, true, true);
        keyZoneHigh[row]->setValue (keyStrips[row]->highKey, true, true);
        keyZoneLow[row]->messages.clear();
        keyZoneHigh[row]->messages.clear();
        return;
    }

    keepRangeWhole (row, source == keyZoneLow[row]);
}

//==================================================================================================
void ZonesArray::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff161616));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xffdddddd));
    for (int row = 0; row < juce::jmin (zoneCount, (int) numRows); ++row)
        KitText::draw (g, zoneLabel (row), 7, 28 * row + 12, 20, 12, juce::Justification::centredLeft);
}

void ZonesArray::paintOverChildren (juce::Graphics& g)
{
    if (! selectMode || selectedRow < 0)
        return;

    const juce::Rectangle<int> mark (-2, 28 * selectedRow + 8, 600, 24);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (mark);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (mark, 1);
}
