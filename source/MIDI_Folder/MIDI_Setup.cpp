/*
 * Draws the port panel and turns presses on it into codes for its listeners. showPorts copies
 * names, indexes and lamps from the engine, ShowMe places and shows the panel, and painting then
 * works from those copies alone. A press runs from mouseDown through menuCodeAt, PopPorts and
 * applyPortChoice to MidiSetupChanged, while the buttons reach it through Action_Button. A
 * listener may destroy the panel during that call, so it comes last on both routes.
 */
#include "MIDI_Setup.h"

#include "KitText.h"
#include "MidiCntrState.h"
#include "MidiPorts.h"
#include "ParDes.h"

MIDI_Setup::MIDI_Setup() : menuLook (ParDes::setLAF())
{
    statusLabel.InitializeMe ("------", "Arial", 24.0f, 0xffffffff, 0, juce::Justification::centred);
    addAndMakeVisible (statusLabel);

    for (auto* button : { &okButton, &pollButton, &receiveButton, &transmitButton })
    {
        button->addListener (this);
        addAndMakeVisible (*button);
    }

    // Must follow the loop, which makes all four buttons visible. ShowMe places this button but
    // leaves its visibility alone, so it stays hidden when the page opens.
    transmitButton.setVisible (false);

    setVisible (false);
}

MIDI_Setup::~MIDI_Setup() = default;

void MIDI_Setup::addListener (MIDI_SetupListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void MIDI_Setup::MidiSetupChanged (int code, int argument)
{
    // The owner closes the page on some codes: stop once the panel is gone.
    juce::Component::SafePointer<MIDI_Setup> alive (this);
    // The copy lives on the stack, so the loop stays valid if a callback registers another
    // listener or destroys the panel together with its array.
    const auto snapshot = listeners;

    for (int i = snapshot.size(); --i >= 0;)
    {
        snapshot.getUnchecked (i)->MidiSetupChanged (code, argument);

        if (alive == nullptr)
            return;
    }
}

// With "NONE" at position 0, a list index equals the 1-based port number: inputs A and B give
// NONE, A, B, and index 2 shows B.
void MIDI_Setup::SetPortNames (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    inputNames = juce::StringArray (noPortText);
    inputNames.addArray (inputs);
    outputNames = juce::StringArray (noPortText);
    outputNames.addArray (outputs);
}

// Only fills the fields; the caller has to repaint a panel that is already showing. An index may
// be out of range here, since portText deals with that when drawing, and a missing output object
// just leaves its lamp dark.
void MIDI_Setup::showPorts (const MidiCntrState& engine)
{
    SetPortNames (MidiPorts::getInputNames(), MidiPorts::getOutputNames());
    inputIndex = engine.getSettingsInt (SettingsSlot::MidiInPort);
    outputIndex = engine.getSettingsInt (SettingsSlot::MidiOutPort);
    thirdIndex = engine.getSettingsInt (SettingsSlot::ThirdPort);
    inputLamp = engine.MidiInOpenFlag.load();
    outputLamp = engine.MidiOut != nullptr && engine.MidiOut->isActive();
}

// Child positions are fixed and relative to the panel, so width and height change only its own
// size. They line up with the port boxes: RECEIVE DATA starts at their left edge, 234, and OK ends
// at 684 + 100 = 784, their right edge.
void MIDI_Setup::ShowMe (int width, int height)
{
    statusLabel.setBounds (214, 130, 600, 40);
    okButton.setPosition (684, 480, 100, 36);
    pollButton.setPosition (534, 480, 100, 36);
    pollButton.setVisible (false);
    receiveButton.setPosition (234, 480, 140, 36);
    transmitButton.setPosition (394, 480, 140, 36);
    setBounds (0, 64, width, height);
    setVisible (true);
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x66000000));

    const juce::Rectangle<float> frame (214.0f, 120.0f, 600.0f, 425.0f);
    g.setColour (juce::Colour (0xdd15222a));
    g.fillRoundedRectangle (frame, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (frame, 10.0f, 3.0f);

    g.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
    g.setColour (juce::Colour (0xfff3f3f3));
    // The baselines sit 6 pixels above the boxes that PAINT_MIDI_IN and PAINT_MIDI_OUT draw at 220
    // and 310; move each pair together, along with the ranges in menuCodeAt.
    KitText::drawAtBaseline (g, "MIDI In Port", 234, 214, getWidth() - 234);
    KitText::drawAtBaseline (g, "MIDI Out Port", 234, 304, getWidth() - 234);

    PAINT_MIDI_IN (g);
    PAINT_MIDI_OUT (g);
}

void MIDI_Setup::paintPortBox (juce::Graphics& g, int y, const juce::StringArray& names, int index, bool lamp)
{
    const juce::Rectangle<int> box (234, y, 550, 40);
    g.setColour (juce::Colour (0xff282626));
    g.fillRect (box);
    g.setColour (juce::Colour (0xfffbffff));
    g.drawRect (box, 1);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
    KitText::draw (g, portText (names, index), juce::Rectangle<int> (244, y, 550, 40), juce::Justification::centredLeft);

    // Drawn after the text, so a long port name runs under the lamp and cannot hide it.
    const juce::Rectangle<float> lampArea (744.0f, (float) y + 10.0f, 32.0f, 16.0f);
    const juce::Colour dark (0xff432d24);

    if (lamp)
    {
        g.setColour (juce::Colours::red);
        g.fillRoundedRectangle (lampArea, 4.0f);
        g.setColour (dark);
        g.drawRoundedRectangle (lampArea, 4.0f, 1.0f);
    }
    else
    {
        g.setColour (dark);
        g.fillRoundedRectangle (lampArea, 4.0f);
        g.setColour (juce::Colour (0xffc8c8c8));
        g.drawRoundedRectangle (lampArea, 4.0f, 1.0f);
    }
}

juce::String MIDI_Setup::portText (const juce::StringArray& names, int index)
{
    // The index comes from the settings file, where -1 (or a port no longer listed) means no port.
    return juce::isPositiveAndBelow (index, names.size()) ? names[index] : juce::String (noPortText);
}

void MIDI_Setup::PAINT_MIDI_IN (juce::Graphics& g)
{
    paintPortBox (g, 220, inputNames, inputIndex, inputLamp);
}

void MIDI_Setup::PAINT_MIDI_OUT (juce::Graphics& g)
{
    paintPortBox (g, 310, outputNames, outputIndex, outputLamp);
}

void MIDI_Setup::PAINT_MIDI_CNT (juce::Graphics& g)
{
    paintPortBox (g, 400, inputNames, thirdIndex, false);
}

// The ranges repeat the box geometry of paintPortBox by hand, less the top row and left column:
// the input box at y 220, 40 high, gives 221-259. A press at (300, 320) returns 302, and one at
// (300, 265), between two boxes, returns 0.
int MIDI_Setup::menuCodeAt (int x, int y)
{
    if (x < 235 || x >= 784)
        return 0;

    if (y >= 221 && y <= 259)
        return codeInput;
    if (y >= 311 && y <= 349)
        return codeOutput;
    if (y >= 401 && y <= 439)
        return codeThirdPort;

    return 0;
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    if (const auto code = menuCodeAt (e.x, e.y); code != 0)
        PopPorts (code);
}

juce::PopupMenu MIDI_Setup::makePortMenu (int code) const
{
    // Both other codes, input and third port, choose from the input names.
    const auto& names = code == codeOutput ? outputNames : inputNames;
    juce::PopupMenu menu;

    if (names.size() <= 1)
        return menu;

    // Ids start at 1 because the menu returns 0 when it is dismissed without a choice.
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i], true, false);

    return menu;
}

void MIDI_Setup::PopPorts (int code)
{
    auto menu = makePortMenu (code);

    if (menu.getNumItems() == 0)
        return;

    menu.setLookAndFeel (menuLook.get());
    // show() blocks while other messages are still handled, so the panel may be deleted before it
    // returns; no member may be touched until alive is checked.
    juce::Component::SafePointer<MIDI_Setup> alive (this);
    const auto chosen = menu.show();

    if (alive != nullptr)
        applyPortChoice (code, chosen);
}

// Undoes the id offset of makePortMenu: item 1 gives index 0, "NONE", and item 3 gives index 2,
// the second device. The index is stored before the report, so listeners already find the new
// value in the panel. An unknown code changes and reports nothing.
void MIDI_Setup::applyPortChoice (int code, int chosenItem)
{
    if (chosenItem <= 0)
        return;

    const auto index = chosenItem - 1;

    if (code == codeInput)
        inputIndex = index;
    else if (code == codeThirdPort)
        thirdIndex = index;
    else if (code == codeOutput)
        outputIndex = index;
    else
        return;

    MidiSetupChanged (code, index);
}

// Buttons are told apart by address, as three of them are built with the same number, 999.
void MIDI_Setup::Action_Button (NrvBut* button, int)
{
    if (button == &okButton)
        MidiSetupChanged (codeOk, 0);
    else if (button == &pollButton)
        MidiSetupChanged (codePoll, 0);
    else if (button == &receiveButton)
        MidiSetupChanged (codeReceive, 0);
    else if (button == &transmitButton)
        MidiSetupChanged (codeTransmit, 0);
}
