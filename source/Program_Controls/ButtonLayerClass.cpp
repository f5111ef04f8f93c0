/*
 * Draws and edits one layer of a program as a single row: two key maps, a level and a key zone
 * with a picture of the keyboard. UpdateMe addresses the controls to a channel and layer and loads
 * them from a program snapshot. When the user changes a control, changeListenerCallback relays its
 * messages and lets SourceChanged keep the two zone ends in order. The painted name and key range
 * are not controls, so whatever changes them must also repaint their areas.
 */
#include "ButtonLayerClass.h"
#include "ImagePieces.h"

#include "ControlWords.h"
#include "FeelAndLook.h"
#include "KitText.h"
#include "MidiCntrState.h"
#include "NrvResor.h"

namespace
{
    constexpr int rowWidth = 898, rowHeight = 46;
    constexpr juce::uint32 keyMapCaption = 0xff000000;

    /** Channel and layer are written by UpdateMe; the row draws the one caption shown (Level). */
    const std::vector<QvtContSpec>& layerRows()
    {
        static const std::vector<QvtContSpec> rows {
            { 0, "Key Map 1", 0, 5120, 2700, { 2, 355, 0, 0, 10, 0, 10 }, 0, 246, 0, 150, 20, 53, 99, false, 0.0f, false, keyMapCaption },
            { 1, "Key Map 2", 0, 5120, 2700, { 2, 355, 0, 0, 10, 0, 7 }, 0, 246, 16, 150, 20, 53, 99, false, 0.0f, false, keyMapCaption },
            { 76, "Level", -96, 24, 784, { 2, 367, 0, 0, 11, 0, 1 }, 0, 422, 16, 50, 20, 0 },
            { 106, "Key Zone Low", 0, 127, 777, { 2, 367, 0, 0, 1, 0, 3 }, 0, 499, 16, 40, 20, 50 },
            // A zone never ends below key 1.
            { 107, "Key Zone High", 1, 127, 777, { 2, 367, 0, 0, 1, 0, 4 }, 0, 850, 16, 40, 20, 50 },
        };
        return rows;
    }

    // Used for painting and for repainting alike, so a moved area is still refreshed in the right
    // place.
    const juce::Rectangle<int> namePlateArea { 66, 10, 170, 26 }, keyRangeArea { 544, 20, 301, 14 };

    /** Left edge of each semitone within an octave of the strip (an octave is 28 pixels wide). */
    constexpr int semitoneOffsets[12] = { 0, 3, 4, 7, 8, 12, 15, 16, 19, 20, 23, 24 };
    constexpr int octaveWidth = 28;

}

ButtonLayerClass::ButtonLayerClass (MidiCntrState& engineToUse, int layerOfRow)
    : engine (engineToUse), layer (layerOfRow),
      keyStrip (ImagePieces::decode (NrvResor::ZoneOct127_png, NrvResor::ZoneOct127_pngSize)),
      namePlate (ImagePieces::decode (NrvResor::lcd_pic_png, NrvResor::lcd_pic_pngSize)),
      gloss (ImagePieces::decode (FeelAndLook::mvpanel_gloss_png, FeelAndLook::mvpanel_gloss_pngSize))
{
    setOpaque (true);
    InitializeMe();
}

ButtonLayerClass::~ButtonLayerClass() = default;

void ButtonLayerClass::InitializeMe()
{
    // The controls must exist before applyTable, which is handed the filled array. They start
    // hidden and are shown once set up.
    for (int i = 0; i < numControls; ++i)
        addChildComponent (controls.add (new QvtCont (engine)));

    QvtContSpec::applyTable (layerRows(), controls);

    for (auto* c : controls)
    {
        c->addChangeListener (this);
        c->setVisible (true);
    }
}

// Every control gets the new address first, so a later edit goes to the layer on show.
void ButtonLayerClass::UpdateMe (int channel, int layerToShow, const ObjProgramEditClass& program)
{
    for (auto* c : controls)
    {
        c->address.channel = (juce::uint8) channel;
        c->address.zone = (juce::uint8) layerToShow;
    }

    // If the program has no such layer, data stays as constructed and the row shows those values
    // instead of reading outside LayerList.
    SubObjLayerClass data;
    if (juce::isPositiveAndBelow (layerToShow, program.LayerList.size()))
        data.SetLayer (program.LayerList[layerToShow]->LayerBytes.GetData());

    controls[KeyZoneLow]->ValueChanged (data.Layer_Key_Zone_Low());
    controls[KeyZoneHigh]->ValueChanged (data.Layer_Key_Zone_High());
    controls[KeyMap1]->ValueChanged (data.Layer_KeyMap_1());

    // The second key map plays only in a stereo layer; a mono layer keeps the old value hidden.
    const bool stereo = data.Layer_StereoOn() != 0;
    if (stereo)
        controls[KeyMap2]->ValueChanged (data.Layer_KeyMap_2());
    controls[KeyMap2]->setVisible (stereo);

    controls[Level]->ValueChanged (data.Layer_Level());

    // Comes after KeyMap1 has taken its value, because the caption of that control may stand in
    // for the name.
    name = nameToShow (data.Layer_Name(), *controls[KeyMap1]);

    // Only these two painted parts depend on the layer's data, so the rest of the row is not
    // redrawn.
    repaint (namePlateArea);
    repaint (keyRangeArea);
}

// Gives the left edge of a key in strip pixels: key 60 is 28 * 5 + 0 = 140 and key 61 is 143. Keys
// just below 0, such as -1, give 1, which avoids a negative index into the offsets.
int ButtonLayerClass::GetX (int key)
{
    const auto remainder = key % 12;
    return octaveWidth * (key / 12) + (remainder < 0 ? 1 : semitoneOffsets[remainder]);
}

// Keeps the low end from passing the high end by moving the other end along. With a zone of 40 to
// 60, raising the low end to 70 sets the high end to 70 too.
void ButtonLayerClass::SourceChanged (juce::ChangeBroadcaster* source)
{
    auto& low = *controls[KeyZoneLow];
    auto& high = *controls[KeyZoneHigh];

    // The end the user moved has gone out already; the end it pushed goes out too.
    const auto follow = [] (QvtCont& other, int value)
    {
        const auto before = other.value;
        other.ValueChanged (value);
        // When the ends merely meet, the other end already has the value and nothing more is sent
        // for it.
        if (other.value != before)
            other.UpdateSTATE();
    };

    if (source == &low && low.value >= high.value)
        follow (high, low.value);
    else if (source == &high && high.value <= low.value)
        follow (low, high.value);
    else if (source != &low && source != &high)
        return;  // the key maps and the level leave the range alone

    repaint (keyRangeArea);
}

void ButtonLayerClass::Scale_Me (float, int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
    repaint();
}

void ButtonLayerClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A source that is not a QvtCont casts to null, is not found in the list and is ignored.
    const auto index = controls.indexOf (dynamic_cast<QvtCont*> (source));
    if (index < 0)
        return;

    const auto request = ControlWords::relay (controls[index]->messages, messages, *this, [&] { SourceChanged (source); });
    // Remembers which control asked for a value entry, since the relayed messages now come from
    // the row and not from that control.
    if (ControlWords::isValueEntry (request))
        forwardedControlIndex = index;
}

//==================================================================================================

void ButtonLayerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setOpacity (0.8f);
    g.drawImage (gloss, 0, 0, rowWidth, rowHeight, 0, 0, rowWidth, rowHeight);
    // Without this reset the name plate picture would also be drawn at 80 percent.
    g.setOpacity (1.0f);

    g.setColour (juce::Colour (0xff4a4a5c));
    g.drawRect (0, 0, rowWidth, rowHeight, 1);
    g.drawLine (0.0f, 1.0f, 0.0f, (float) rowHeight);
    g.drawLine (1.0f, 0.0f, 1.0f, (float) rowHeight);

    g.drawImage (namePlate, namePlateArea.getX(), namePlateArea.getY(), namePlateArea.getWidth(), namePlateArea.getHeight(), 0, 0,
                 160, 38);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // The text starts 6 pixels inside the plate, whose left edge is at 66.
    KitText::draw (g, name, namePlateArea.withX (72), juce::Justification::centredLeft);

    paintZone (g);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::bold));
    // Layers count from 0 inside and from 1 on screen. The number is the one given to the
    // constructor, not the one passed to UpdateMe.
    KitText::draw (g, "Layer " + juce::String (layer + 1), 10, 6, 100, 12, juce::Justification::centredLeft);

    const auto& level = *controls[Level];
    g.setColour (juce::Colour (level.captionColour));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    // The caption is centred on the control and its 12-pixel box ends one pixel above it.
    KitText::draw (g, level.caption, level.getBounds().getCentreX() - 100, level.getY() - 13, 200, 12, juce::Justification::centred);
}

void ButtonLayerClass::paintZone (juce::Graphics& g)
{
    paintKeyRange (g, keyStrip, keyRangeArea, controls[KeyZoneLow]->value, controls[KeyZoneHigh]->value);
}

// GetX does not scale to the area, so the shading matches the keys only where the area is 301
// pixels wide like the strip.
void ButtonLayerClass::paintKeyRange (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> area, int low, int high)
{
    g.drawImage (strip, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, 301, 17);

    // Keys outside the range are darkened, within the strip.
    const auto x1 = GetX (low);
    // Takes the left edge of the next key so that the high key itself stays bright. For keys 36 to
    // 59, x1 is 84 and x2 is 140, which darkens the first 84 and the last 161 pixels.
    const auto x2 = GetX (high + 1);
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (area.getX(), area.getY(), juce::jlimit (0, area.getWidth(), x1), area.getHeight());
    g.fillRect (area.getX() + x2, area.getY(), juce::jmax (0, area.getWidth() - x2), area.getHeight());
}

// A layer that still has the placeholder name or exactly 20 blanks shows the caption of its first
// key map instead. The comparison is exact, so a name of 19 blanks is shown as it is.
juce::String ButtonLayerClass::nameToShow (const juce::String& layerName, const QvtCont& keyMap1)
{
    const bool placeholder = layerName == "LayerNameHere0123456" || layerName == juce::String::repeatedString (" ", 20);
    return placeholder ? keyMap1.ValCap() : layerName;
}
