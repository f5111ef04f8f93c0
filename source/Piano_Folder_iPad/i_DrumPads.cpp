#include "i_DrumPads.h"

#include "MidiCntrState.h"

namespace
{
    // Places within a pad record: offset and width in bytes.
    struct Place
    {
        int offset, width;
    };
    constexpr Place noteNo{40, 1}, velocity{41, 1}, velHi{42, 1}, velLo{43, 1}, velStatic{44, 1}, left{50, 2}, top{52, 2},
        height{54, 2}, width{56, 2}, channelByte{60, 1}, program{60, 2};
    constexpr int textLength = 32, wholeBlock = i_DrumPads::kitSize * i_DrumPads::kitCount;

    // Editor fields.
    enum Field
    {
        leftField,
        topField,
        widthField,
        heightField,
        nameField,
        noteField,
        velocityField,
        iDrumPadsModeField,
        iDrumPadsLowField,
        iDrumPadsHighField,
        kitNameField
    };

    int padStart (int kit, int pad)
    {
        return i_DrumPads::kitSize * kit + textLength + i_DrumPads::padRecordSize * pad;
    }
} // namespace

i_DrumPads::i_DrumPads (MidiCntrState& e) : engine (e)
{
    engine.loadDrumKitArrangement();
    if (engine.DrumKitBlock.getSize() < 100)
        DefaultDrumKitArrangement();
    else
        completeArrangement();

    setOpaque (true);
    for (int p = 0; p < padCount; ++p)
    {
        auto* pad = Pads.add (new i_DmPad (engine));
        addAndMakeVisible (pad);
        SetThePad (CurrentKit, p);
        pad->addChangeListener (this);
    }

    addAndMakeVisible (Status);
    Status.setVisible (false);
    Status.setFont (juce::Font (14.0f));
    Status.setJustificationType (juce::Justification::centredLeft);
    Status.setEditable (false, false, false);
    Status.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
    Status.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    Status.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    Status.setBounds (140, 10, 500, 20);
}

i_DrumPads::~i_DrumPads()
{
    for (auto* pad : Pads)
        pad->removeChangeListener (this);
}

void i_DrumPads::completeArrangement()
{
    auto& block = engine.DrumKitBlock;
    const auto heldSize = (int)block.getSize();
    if (heldSize >= wholeBlock)
        return;

    block.setSize ((size_t)wholeBlock, true);
    for (int p = 0; p < padCount; ++p)
        if (padStart (0, p) + padRecordSize > heldSize)
            setDefaultPad (p);
}

void i_DrumPads::setDefaultPad (int p)
{
    set_PAD_left (0, p, 260 + 120 * (p % 6));
    set_PAD_top (0, p, p < 6 ? 50 : 200);
    set_PAD_width (0, p, 100);
    set_PAD_height (0, p, 100);
    set_PAD_Name (0, p, "Pad " + juce::String (p + 1));
    set_PAD_NoteNo (0, p, 24);
    set_PAD_Velocity (0, p, 100);
    set_PAD_VelLo (0, p, 10);
    set_PAD_VelHi (0, p, 127);
}

void i_DrumPads::DefaultDrumKitArrangement()
{
    auto& block = engine.DrumKitBlock;
    if ((int)block.getSize() < wholeBlock)
        block.setSize ((size_t)wholeBlock, true);
    for (int p = 0; p < padCount; ++p)
        setDefaultPad (p);
}

//==============================================================================
int i_DrumPads::fieldAt (int kit, int pad, int offset, int width) const
{
    const auto& block = engine.DrumKitBlock;
    const auto at = padStart (kit, pad) + offset;
    if (kit < 0 || pad < 0 || at < 0 || at + width > (int)block.getSize())
        return 0;
    int value = 0;
    for (int i = 0; i < width; ++i)
        value = value * 256 + (juce::uint8)block[(size_t)(at + i)];
    return value;
}

void i_DrumPads::setFieldAt (int kit, int pad, int offset, int width, int value)
{
    auto& block = engine.DrumKitBlock;
    const auto at = padStart (kit, pad) + offset;
    if (kit < 0 || pad < 0 || at < 0 || at + width > (int)block.getSize())
        return;
    if (width == 2)
    {
        block[(size_t)at] = (char)(value / 256);
        block[(size_t)at + 1] = (char)(value % 256);
    }
    else
    {
        block[(size_t)at] = (char)value;
    }
}

juce::String i_DrumPads::textAt (int position) const
{
    const auto& block = engine.DrumKitBlock;
    juce::String text;
    if (position < 0 || position + textLength > (int)block.getSize())
        return text;
    for (int i = 0; i < textLength; ++i)
    {
        const auto c = (juce::uint8)block[(size_t)(position + i)];
        if (c >= 1 && c <= 127)
            text += (juce::juce_wchar)c;
    }
    return text;
}

void i_DrumPads::setTextAt (int position, const juce::String& text)
{
    auto& block = engine.DrumKitBlock;
    if (position < 0 || position + textLength > (int)block.getSize())
        return;
    for (int i = 0; i < textLength; ++i)
        block[(size_t)(position + i)] = (char)(i < text.length() ? (text[i] & 0xff) : 0);
}

void i_DrumPads::set_PAD_left (int kit, int pad, int value)
{
    setFieldAt (kit, pad, left.offset, left.width, value);
}
int i_DrumPads::get_PAD_left (int kit, int pad) const
{
    return fieldAt (kit, pad, left.offset, left.width);
}
void i_DrumPads::set_PAD_top (int kit, int pad, int value)
{
    setFieldAt (kit, pad, top.offset, top.width, value);
}
int i_DrumPads::get_PAD_top (int kit, int pad) const
{
    return fieldAt (kit, pad, top.offset, top.width);
}
void i_DrumPads::set_PAD_width (int kit, int pad, int value)
{
    setFieldAt (kit, pad, width.offset, width.width, value);
}
int i_DrumPads::get_PAD_width (int kit, int pad) const
{
    return fieldAt (kit, pad, width.offset, width.width);
}
void i_DrumPads::set_PAD_height (int kit, int pad, int value)
{
    setFieldAt (kit, pad, height.offset, height.width, value);
}
int i_DrumPads::get_PAD_height (int kit, int pad) const
{
    return fieldAt (kit, pad, height.offset, height.width);
}
void i_DrumPads::set_PAD_NoteNo (int kit, int pad, int value)
{
    setFieldAt (kit, pad, noteNo.offset, noteNo.width, value);
}
int i_DrumPads::get_PAD_NoteNo (int kit, int pad) const
{
    return fieldAt (kit, pad, noteNo.offset, noteNo.width);
}
void i_DrumPads::set_PAD_Velocity (int kit, int pad, int value)
{
    setFieldAt (kit, pad, velocity.offset, velocity.width, value);
}
int i_DrumPads::get_PAD_Velocity (int kit, int pad) const
{
    return fieldAt (kit, pad, velocity.offset, velocity.width);
}
void i_DrumPads::set_PAD_VelLo (int kit, int pad, int value)
{
    setFieldAt (kit, pad, velLo.offset, velLo.width, value);
}
int i_DrumPads::get_PAD_VelLo (int kit, int pad) const
{
    return fieldAt (kit, pad, velLo.offset, velLo.width);
}
void i_DrumPads::set_PAD_VelHi (int kit, int pad, int value)
{
    setFieldAt (kit, pad, velHi.offset, velHi.width, value);
}
int i_DrumPads::get_PAD_VelHi (int kit, int pad) const
{
    return fieldAt (kit, pad, velHi.offset, velHi.width);
}
void i_DrumPads::set_PAD_velStatic (int kit, int pad, int value)
{
    setFieldAt (kit, pad, velStatic.offset, velStatic.width, value);
}
int i_DrumPads::get_PAD_velStatic (int kit, int pad) const
{
    return fieldAt (kit, pad, velStatic.offset, velStatic.width);
}
void i_DrumPads::set_PAD_Channel (int kit, int pad, int value)
{
    setFieldAt (kit, pad, channelByte.offset, channelByte.width, value);
}
int i_DrumPads::get_PAD_Channel (int kit, int pad) const
{
    return fieldAt (kit, pad, channelByte.offset, channelByte.width);
}
void i_DrumPads::set_PAD_Program (int kit, int pad, int value)
{
    setFieldAt (kit, pad, program.offset, program.width, value);
}
int i_DrumPads::get_PAD_Program (int kit, int pad) const
{
    return fieldAt (kit, pad, program.offset, program.width);
}

void i_DrumPads::set_PAD_Name (int kit, int pad, const juce::String& name)
{
    if (kit >= 0 && pad >= 0)
        setTextAt (padStart (kit, pad), name);
}

juce::String i_DrumPads::get_PAD_Name (int kit, int pad) const
{
    return kit >= 0 && pad >= 0 ? textAt (padStart (kit, pad)) : juce::String();
}

void i_DrumPads::set_DK_Name (int kit, const juce::String& name)
{
    if (kit >= 0)
        setTextAt (kitSize * kit, name);
}

juce::String i_DrumPads::get_DK_Name (int kit) const
{
    return kit >= 0 ? textAt (kitSize * kit) : juce::String();
}

//==============================================================================
void i_DrumPads::SetThePad (int kit, int pad)
{
    if (auto* p = Pads[pad])
        p->InitializeMe (get_PAD_left (kit, pad), get_PAD_top (kit, pad), get_PAD_width (kit, pad), get_PAD_height (kit, pad),
                         get_PAD_Name (kit, pad), get_PAD_NoteNo (kit, pad), get_PAD_Velocity (kit, pad),
                         get_PAD_VelLo (kit, pad), get_PAD_VelHi (kit, pad), get_PAD_velStatic (kit, pad) != 0);
}

void i_DrumPads::setConfig (bool on, i_DK_Config* editor)
{
    ConfigMode = on;
    for (auto* pad : Pads)
        pad->SetConfigState (on);
    if (!on)
        return;
    Editor = editor;
    DisplayConfig (CurrentKit, 0);
}

void i_DrumPads::DisplayConfig (int kit, int pad)
{
    if (Editor == nullptr)
        return;
    Editor->CurrentPad = pad;
    const juce::String texts[] = {juce::String (get_PAD_left (kit, pad)),
                                  juce::String (get_PAD_top (kit, pad)),
                                  juce::String (get_PAD_width (kit, pad)),
                                  juce::String (get_PAD_height (kit, pad)),
                                  get_PAD_Name (kit, pad),
                                  KeyListCol (get_PAD_NoteNo (kit, pad)),
                                  juce::String (get_PAD_Velocity (kit, pad)),
                                  get_PAD_velStatic (kit, pad) != 0 ? "DYNAMIC" : "STATIC",
                                  juce::String (get_PAD_VelLo (kit, pad)),
                                  juce::String (get_PAD_VelHi (kit, pad)),
                                  get_DK_Name (kit)};
    for (int field = 0; field < i_DK_Config::fieldCount; ++field)
        Editor->SetConfig (texts[field], field);
}

void i_DrumPads::ConfigChanged (int field, const juce::String& text)
{
    if (Editor == nullptr)
        return;
    const auto kit = CurrentKit;
    const auto padNumber = Editor->CurrentPad;
    auto* pad = Pads[padNumber];
    if (pad == nullptr)
        return;

    const auto value = text.getIntValue();
    switch (field)
    {
    case leftField:
    case topField:
    case widthField:
    case heightField:
        if (field == leftField)
            set_PAD_left (kit, padNumber, value);
        else if (field == topField)
            set_PAD_top (kit, padNumber, value);
        else if (field == widthField)
            set_PAD_width (kit, padNumber, value);
        else
            set_PAD_height (kit, padNumber, value);
        pad->setBounds (get_PAD_left (kit, padNumber), get_PAD_top (kit, padNumber), get_PAD_width (kit, padNumber),
                        get_PAD_height (kit, padNumber));
        break;
    case nameField:
        set_PAD_Name (kit, padNumber, text.trim());
        pad->Name = get_PAD_Name (kit, padNumber);
        pad->repaint();
        break;
    case noteField:
        set_PAD_NoteNo (kit, padNumber, juce::jlimit (0, 127, value));
        pad->Note = get_PAD_NoteNo (kit, padNumber);
        break;
    case velocityField:
        set_PAD_Velocity (kit, padNumber, juce::jlimit (1, 127, value));
        pad->Velocity = get_PAD_Velocity (kit, padNumber);
        break;
    case iDrumPadsModeField:
        set_PAD_velStatic (kit, padNumber, text == "STATIC" ? 0 : 1);
        pad->Dynamic = get_PAD_velStatic (kit, padNumber) != 0;
        break;
    case iDrumPadsLowField:
        set_PAD_VelLo (kit, padNumber, value < 1 ? 1 : juce::jmin (value, get_PAD_VelHi (kit, padNumber)));
        pad->VelocityLow = get_PAD_VelLo (kit, padNumber);
        break;
    case iDrumPadsHighField:
        set_PAD_VelHi (kit, padNumber, value > 127 ? 127 : juce::jmax (value, get_PAD_VelLo (kit, padNumber)));
        pad->VelocityHigh = get_PAD_VelHi (kit, padNumber);
        break;
    case kitNameField:
        set_DK_Name (kit, text.trim());
        break;
    default:
        break;
    }
}

juce::String i_DrumPads::KeyListCol (int note)
{
    static const char* const letters[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Floor division keeps the letter inside the table for negative numbers too.
    const auto octave = note >= 0 ? note / 12 : -((11 - (juce::int64)note) / 12);
    return juce::String (letters[note - octave * 12]) + juce::String (octave);
}

void i_DrumPads::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (!ConfigMode)
        return;
    for (int p = 0; p < Pads.size(); ++p)
        if (Pads[p] == source)
            DisplayConfig (CurrentKit, p);
}

void i_DrumPads::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff17191c));
}
