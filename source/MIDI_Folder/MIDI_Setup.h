#pragma once

#include "MainPage.h"
#include "NrvBut.h"
#include "NrvLabel.h"

class MidiCntrState;

/** Receives the choices made on the MIDI set-up panel. */
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;

    /** 201 POLL, 203 OK, 300 input chosen, 301 third port chosen, 302 output chosen (argument: the
        chosen menu index minus 1, 0 being "NONE"), 2012 RECEIVE DATA, 2013 TRANSMIT DATA. */
    virtual void MidiSetupChanged (int code, int argument) = 0;
};

/** The MIDI set-up page: shows the chosen input and output port with their lamps and the
    connection state, opens port menus, and offers the entry to the object transfer.

    The panel opens no port itself: it reports each choice upward and its owner carries it out,
    then writes the indexes and lamps back before repainting it.
*/
class MIDI_Setup : public juce::Component, public MainPage, public nrvbutListener, public juce::ChangeListener
{
public:
    //==============================================================================================
    // As a page of the main view

    void showPage (const PageCall& call) override { ShowMe (call.area.getWidth(), call.area.getHeight()); }

    /** Codes reported upward. */
    enum Code
    {
        codePoll = 201,
        codeOk = 203,
        codeInput = 300,
        codeThirdPort = 301,
        codeOutput = 302,
        codeReceive = 2012,
        codeTransmit = 2013
    };

    /** The first entry of both port lists, and what a port box shows when no port is chosen. */
    static constexpr const char* noPortText = "NONE";

    /** Builds the status label and the four buttons; the panel starts hidden. */
    MIDI_Setup();
    ~MIDI_Setup() override;

    /** Registers a listener once. */
    void addListener (MIDI_SetupListener* listener);
    /** Reports a code to every listener, the last registered first. */
    void MidiSetupChanged (int code, int argument);
    /** Replaces both name lists by "NONE" followed by the given device names. */
    void SetPortNames (const juce::StringArray& inputs, const juce::StringArray& outputs);
    /** Takes what the panel shows from the engine: the port names, the ports its settings name
        (read as the engine reads them, so any settings text gives a plain index) and its port lamps. */
    void showPorts (const MidiCntrState& engine);
    /** Lays the children out and shows the panel below the 64-pixel top bar. */
    void ShowMe (int width, int height);

    void paint (juce::Graphics& g) override;
    /** The input port box. */
    void PAINT_MIDI_IN (juce::Graphics& g);
    /** The output port box. */
    void PAINT_MIDI_OUT (juce::Graphics& g);
    /** The box of the third port (nothing calls it). */
    void PAINT_MIDI_CNT (juce::Graphics& g);
    /** What a port box shows for an index into its list: the port's name, or "NONE" for an index
        outside the list (the settings hold -1 while no port was ever chosen). */
    static juce::String portText (const juce::StringArray& names, int index);

    /** A press on a port box opens its menu. */
    void mouseDown (const juce::MouseEvent& e) override;
    /** Which port menu a press at (x, y) opens: 300, 301, 302, or 0 for none. */
    static int menuCodeAt (int x, int y);
    /** Shows the port menu of the code and reports the choice. */
    void PopPorts (int code);
    /** The items of a port menu: one per name, id = position + 1; empty when only "NONE" is listed. */
    juce::PopupMenu makePortMenu (int code) const;
    /** Applies a chosen menu item (0: no choice): stores the index and reports it. */
    void applyPortChoice (int code, int chosenItem);

    void Action_Button (NrvBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    juce::Array<MIDI_SetupListener*> listeners;
    juce::CriticalSection listenerLock;
    NrvLabel statusLabel;
    bool inputLamp = false;
    bool outputLamp = false;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    int inputIndex = 0;
    int thirdIndex = 0;
    int outputIndex = 0;
    NrvBut okButton { "OK", 1111, 140, false, 18.0f };
    NrvBut pollButton { "POLL", 999, 140, false, 18.0f };
    NrvBut receiveButton { "RECEIVE DATA", 999, 140, false, 18.0f };
    NrvBut transmitButton { "TRANSMIT DATA", 999, 140, false, 18.0f };

private:
    /** One port box: frame, the port text of the index and the lamp. */
    void paintPortBox (juce::Graphics& g, int y, const juce::StringArray& names, int index, bool lamp);

    /** The pop-up menu look; it outlives every menu the panel shows. */
    std::unique_ptr<juce::LookAndFeel_V2> menuLook;

    JUCE_LEAK_DETECTOR (MIDI_Setup)
};
