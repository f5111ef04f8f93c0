/*
 * Lays out the drum pads from a stored kit arrangement and links them to a configuration editor.
 * SetThePad carries values from the arrangement to a pad, DisplayConfig carries them to the
 * editor, and ConfigChanged writes an edited field to the arrangement and then refreshes the pad.
 * A pad entered in configuration mode sends a change message, which selects it in the editor. The
 * arrangement is the master copy; pads and editor hold values taken from it.
 */
#include "i_DrumPads.h"

#include "MidiCntrState.h"

namespace
{
    // Editor fields.
    enum Field
    {
        // The order must match the editor's field numbers, 0 to 10, and the order of the texts in
        // DisplayConfig.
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
} // namespace

// The kits member is declared before engine and so is initialised first; it therefore takes the
// parameter, as the engine member is not bound yet.
i_DrumPads::i_DrumPads (MidiCntrState& e) : kits (e.DrumKitBlock), engine (e)
{
    // Loading and completing must come before the loop, because SetThePad reads the kits.
    engine.loadDrumKitArrangement();
    kits.complete();

    setOpaque (true);
    for (int p = 0; p < DrumKitArrangement::padCount; ++p)
    {
        auto* pad = Pads.add (new i_DmPad (engine));
        addAndMakeVisible (pad);
        // Finds the pad through Pads, so the pad has to be added to the array first.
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

//==============================================================================
void i_DrumPads::SetThePad (int kit, int pad)
{
    // An unknown pad number gives null and is ignored. In velStatic, despite the name, a value
    // other than 0 means dynamic.
    if (auto* p = Pads[pad])
        p->InitializeMe (kits.get_PAD_left (kit, pad), kits.get_PAD_top (kit, pad), kits.get_PAD_width (kit, pad), kits.get_PAD_height (kit, pad),
                         kits.get_PAD_Name (kit, pad), kits.get_PAD_NoteNo (kit, pad), kits.get_PAD_Velocity (kit, pad),
                         kits.get_PAD_VelLo (kit, pad), kits.get_PAD_VelHi (kit, pad), kits.get_PAD_velStatic (kit, pad) != 0);
}

void i_DrumPads::setConfig (bool on, i_DK_Config* editor)
{
    ConfigMode = on;
    for (auto* pad : Pads)
        pad->SetConfigState (on);
    if (!on)
        return;
    // Turning the mode off leaves this pointer set, and ConfigChanged still uses it, so the editor
    // must stay alive or be replaced while such calls can come.
    Editor = editor;
    DisplayConfig (CurrentKit, 0);
}

void i_DrumPads::DisplayConfig (int kit, int pad)
{
    if (Editor == nullptr)
        return;
    // Set before the fields are filled, because ConfigChanged takes its target pad from here.
    Editor->CurrentPad = pad;
    const juce::String texts[] = {juce::String (kits.get_PAD_left (kit, pad)),
                                  juce::String (kits.get_PAD_top (kit, pad)),
                                  juce::String (kits.get_PAD_width (kit, pad)),
                                  juce::String (kits.get_PAD_height (kit, pad)),
                                  kits.get_PAD_Name (kit, pad),
                                  KeyListCol (kits.get_PAD_NoteNo (kit, pad)),
                                  juce::String (kits.get_PAD_Velocity (kit, pad)),
                                  kits.get_PAD_velStatic (kit, pad) != 0 ? "DYNAMIC" : "STATIC",
                                  juce::String (kits.get_PAD_VelLo (kit, pad)),
                                  juce::String (kits.get_PAD_VelHi (kit, pad)),
                                  kits.get_DK_Name (kit)};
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

    // Text that does not start with a number reads as 0, which the note field stores as 0 and the
    // velocity field raises to 1.
    const auto value = text.getIntValue();
    switch (field)
    {
    case leftField:
    case topField:
    case widthField:
    case heightField:
        if (field == leftField)
            kits.set_PAD_left (kit, padNumber, value);
        else if (field == topField)
            kits.set_PAD_top (kit, padNumber, value);
        else if (field == widthField)
            kits.set_PAD_width (kit, padNumber, value);
        else
            kits.set_PAD_height (kit, padNumber, value);
        // All four edges are read back from the arrangement, so one edited edge keeps the other
        // three.
        pad->setBounds (kits.get_PAD_left (kit, padNumber), kits.get_PAD_top (kit, padNumber), kits.get_PAD_width (kit, padNumber),
                        kits.get_PAD_height (kit, padNumber));
        break;
    case nameField:
        kits.set_PAD_Name (kit, padNumber, text.trim());
        pad->Name = kits.get_PAD_Name (kit, padNumber);
        pad->repaint();
        break;
    case noteField:
        // Expects a number, such as "60", not the name that KeyListCol shows for it.
        kits.set_PAD_NoteNo (kit, padNumber, juce::jlimit (0, 127, value));
        pad->Note = kits.get_PAD_NoteNo (kit, padNumber);
        break;
    case velocityField:
        kits.set_PAD_Velocity (kit, padNumber, juce::jlimit (1, 127, value));
        pad->Velocity = kits.get_PAD_Velocity (kit, padNumber);
        break;
    case iDrumPadsModeField:
        // Any text but "STATIC" counts as dynamic.
        kits.set_PAD_velStatic (kit, padNumber, text == "STATIC" ? 0 : 1);
        pad->Dynamic = kits.get_PAD_velStatic (kit, padNumber) != 0;
        break;
    case iDrumPadsLowField:
        // The low end can't be set above the high end: with a high of 100, an entry of 120 is
        // stored as 100, and an entry of 0 as 1.
        kits.set_PAD_VelLo (kit, padNumber, value < 1 ? 1 : juce::jmin (value, kits.get_PAD_VelHi (kit, padNumber)));
        pad->VelocityLow = kits.get_PAD_VelLo (kit, padNumber);
        break;
    case iDrumPadsHighField:
        // The mirror of the low limit: with a low of 40, an entry of 20 is stored as 40, and 200
        // as 127.
        kits.set_PAD_VelHi (kit, padNumber, value > 127 ? 127 : juce::jmax (value, kits.get_PAD_VelLo (kit, padNumber)));
        pad->VelocityHigh = kits.get_PAD_VelHi (kit, padNumber);
        break;
    case kitNameField:
        kits.set_DK_Name (kit, text.trim());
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
    // Change messages are delivered later than they are sent, so one may still arrive after the
    // mode was turned off.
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
