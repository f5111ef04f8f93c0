/*
 * Draws one layer of a stored program as a compact, display-only row. UpdateMe copies the program
 * out of the bank, decodes the wanted layer and pushes its values into four controls, three of
 * which sit off the row and act as value holders that paint and the name lookup read back. A press
 * on the row or on the level box ends in a change message, which tells the listener that this row
 * was hit and carries no data.
 */
#include "ButtonLayerSm.h"
#include "ImagePieces.h"

#include "ButtonLayerClass.h"
#include "KitText.h"
#include "MidiCntrState.h"
#include "NrvResor.h"

namespace
{
    constexpr int buttonLayerSmRowWidth = 554, buttonLayerSmRowHeight = 32;

    /** No addresses: the values are only shown. The level box is locked, so that only a press on it
        counts (as a click on the row). */
    const std::vector<QvtContSpec>& smallRows()
    {
        // The entries stand in the order of Index, because the code looks controls up by position,
        // as in controls[Level]. A new entry needs its enumerator at the same place.
        static const std::vector<QvtContSpec> rows {
            { 0, "Key Map 1", 0, 5120, 2700, {}, 0, -1000, 0, 150, 20, 53 },
            { 76, "", -96, 24, 784, {}, 0, 186, 6, 50, 20, 0, 99, false, 0.0f, true },
            { 106, "Key Zone Low", 0, 127, 777, {}, 0, -1100, 6, 40, 20, 50 },
            { 107, "Key Zone High", 1, 127, 777, {}, 0, -1200, 6, 40, 20, 50 },
        };
        return rows;
    }

    const juce::Rectangle<int> buttonLayerSmNamePlateArea { 26, 6, 150, 20 }, buttonLayerSmKeyRangeArea { 242, 10, 301, 14 };
}

ButtonLayerSm::ButtonLayerSm (MidiCntrState& engineToUse, int layerOfRow)
    : engine (engineToUse), layer (layerOfRow),
      keyStrip (ImagePieces::decode (NrvResor::ZoneOct127_png, NrvResor::ZoneOct127_pngSize)),
      namePlate (ImagePieces::decode (NrvResor::lcd_pic_png, NrvResor::lcd_pic_pngSize))
{
    // An opaque component must cover its whole area itself; the fillAll that opens paint keeps
    // that promise.
    setOpaque (true);
    InitializeMe();
}

ButtonLayerSm::~ButtonLayerSm() = default;

void ButtonLayerSm::InitializeMe()
{
    for (int i = 0; i < numControls; ++i)
        addChildComponent (controls.add (new QvtCont (engine)));
    QvtContSpec::applyTable (smallRows(), controls);

    controls[Level]->setVisible (true);
    controls[Level]->addChangeListener (this);
}

void ButtonLayerSm::UpdateMe (int programId, int, int layerToShow)
{
    ObjProgramEditClass program;
    program.SetProgram (storedProgram (engine, programId));
    SubObjLayerClass data;
    // The index has to lie below both the program's layer count and the layers held in LayerList.
    // With a count of 5 but 3 layers held, index 3 is refused. A refused index leaves data as
    // constructed, and the row then shows those values.
    if (juce::isPositiveAndBelow (layerToShow, juce::jmin (program.NumOfLayers(), program.LayerList.size())))
        data.SetLayer (program.LayerList[layerToShow]->LayerBytes.GetData());

    controls[Level]->ValueChanged (data.Layer_Level());
    controls[KeyZoneLow]->ValueChanged (data.Layer_Key_Zone_Low());
    controls[KeyZoneHigh]->ValueChanged (data.Layer_Key_Zone_High());
    controls[KeyMap1]->ValueChanged (data.Layer_KeyMap_1());
    // This comes after key map 1 has its new value, because nameToShow may take that control's
    // text; earlier, the row could show the previous layer's key map.
    name = ButtonLayerClass::nameToShow (data.Layer_Name(), *controls[KeyMap1]);

    repaint (buttonLayerSmNamePlateArea);
    repaint (buttonLayerSmKeyRangeArea);
}

juce::MemoryBlock ButtonLayerSm::storedProgram (MidiCntrState& engine, int programId)
{
    // The banks change only on the message thread (at a transfer's end), so they are read directly.
    if (const auto* bank = engine.VQ5.getBank (OBJ_PROGRAM); bank != nullptr && bank->ItemExists (programId))
        return bank->GetItem (programId);
    return {};
}

void ButtonLayerSm::mouseDown (const juce::MouseEvent&) { sendChangeMessage(); }

void ButtonLayerSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* control = dynamic_cast<QvtCont*> (source);
    if (control == nullptr)
        return;

    // The locked box announces only its presses, each with no word.
    control->messages.clear();
    // The row passes no word on, so clearing the control's list above only keeps it from growing
    // with each press.
    sendChangeMessage();
}

void ButtonLayerSm::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff070e12));
    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, buttonLayerSmRowWidth, buttonLayerSmRowHeight, 1);
    g.drawLine (0.0f, 1.0f, 0.0f, (float) buttonLayerSmRowHeight);
    g.drawLine (1.0f, 0.0f, 1.0f, (float) buttonLayerSmRowHeight);

    g.drawImage (namePlate, buttonLayerSmNamePlateArea.getX(), buttonLayerSmNamePlateArea.getY(), buttonLayerSmNamePlateArea.getWidth(), buttonLayerSmNamePlateArea.getHeight(), 0, 0,
                 160, 38);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    KitText::draw (g, name, buttonLayerSmNamePlateArea.withX (32), juce::Justification::centredLeft);

    ButtonLayerClass::paintKeyRange (g, keyStrip, buttonLayerSmKeyRangeArea, controls[KeyZoneLow]->value, controls[KeyZoneHigh]->value);

    g.setColour (juce::Colour (0xffdddddd));
    // The number comes from the layer given at construction, not from the one passed to UpdateMe,
    // so the two agree only if the caller passes the row its own index. Layer 0 reads "1.".
    KitText::draw (g, juce::String (layer + 1) + ".", 8, 6, 100, 20, juce::Justification::centredLeft);
}
