#pragma once

#include "MidiCntrState.h"
#include "XN_MidiClock.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The program object at the centre: owns the engine and offers the arrangement slots, parameter
    table and state chunks to a plug-in host. The stand-alone program never starts audio; pages use
    it to change table parameters and the playing mode and to read and write arrangement chunks.

    Building it builds the engine, loads the arrangement bank file (or the factory arrangements) and
    opens the MIDI ports; destroying it writes the arrangement bank file, then the engine's files.
    Message thread only, except processBlock, prepareToPlay and releaseResources in a host.
*/
class EditrixAudioProcessor : public juce::AudioProcessor, public juce::ChangeBroadcaster
{
public:
    /** The host event code queued for the editor by a host program change while the host-update
        panel is open. */
    static constexpr juce::uint8 hostSlotEvent = 180;

    EditrixAudioProcessor();
    ~EditrixAudioProcessor() override;

    //==============================================================================================
    // Operations the pages drive

    /** Changes one parameter-table row on behalf of a page: program rows load their program, FX-chain
        rows rebuild the channel's controller lists; then the value is stored, sent (send) and posted
        to the view (updateGui). A row outside the table does nothing. */
    void PARAM_CHANGE (int row, int value, bool send, bool programFlag, bool notifyHost, bool updateGui);
    /** Switches to program (1) or multi (2) mode: incoming MIDI is ignored for 2000 ms and the mode
        row is stored, sent and posted. Any other mode does nothing. */
    void Qvt_Change_Mode (int mode);
    /** Sends the arrangement held in the table: the mode, the setup in multi mode, the 16 programs. */
    void APPLY_PATCH();
    /** Why a 300-byte arrangement record may not be applied: the first of its 16 channel programs,
        setup and mode that lies outside its table row's range (or a record that is not whole); an
        empty text when it may. Mode 0 (applied as program mode) passes, and so does setup 0 outside
        multi mode, where no setup is selected. */
    juce::String arrangementFault (const juce::MemoryBlock& record) const;
    /** Tells a host a row's new value normalised to 0..1 (0 for a row without a range). */
    void AUTO_PAR_CHANGE (int row, int value, bool flag);
    /** A host's change of a row, by the row's kind (nothing calls it in this program). */
    void HOST_PARAMETER_CHANGE (int row, int value);
    /** Host gestures: nothing to do. */
    void Start_Gesture (int) {}
    void Stop_Gesture (int) {}
    /** The engine's sample rate and its rate code (0 for 44100 and any unknown rate, 1-5 for 48000,
        88200, 96000, 176400, 192000). */
    void SetSampleRate (double rate);

    //==============================================================================================
    // Arrangement chunks and their files

    /** Writes the bank chunk to the file (through a temporary file); a failure is reported in the
        engine's file reports. A bank file refused at start is first kept as "<name>.rejected". */
    void save_BankStateInformation (const juce::File& file);
    /** Takes a bank file into the bank; true when the file exists. A file that is not a bank chunk or
        holds fewer than 64 records is reported in the engine's file reports. */
    bool load_BankStateInformation (const juce::File& file);
    /** The program chunk of the live state to and from a file (nothing calls them). */
    void save_ProgramStateInformation (const juce::File& file);
    bool load_ProgramStateInformation (const juce::File& file);

    //==============================================================================================
    // The host interface

    const juce::String getName() const override { return "Quintrel VST"; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool silenceInProducesSilenceOut() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool hasEditor() const override { return true; }
    /** A new plug-in editor around the main view. */
    juce::AudioProcessorEditor* createEditor() override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    /** Exchanges MIDI with the host and passes the audio through. */
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    /** One event from the host's MIDI stream, to the engine's state. */
    void processNextMidiEvent_fromHost (const juce::MidiMessage& message);
    /** Under the lock, while the output is open: runs the clock generator over a block of samples
        from the last host position and hands what it made to the engine's SEND_CLOCK. Nothing
        calls it in this program. */
    void Send_Clock (int samples);

    /** 64 arrangement slots. */
    int getNumPrograms() override { return PlugBank::numSlots; }
    int getCurrentProgram() override;
    /** Makes a slot (0-63) current and applies it when its values are in range (or, in host-update
        mode, tells the editor). */
    void setCurrentProgram (int slot) override;
    const juce::String getProgramName (int slot) override;
    /** Renames a slot and makes it current, unless the host-update panel is open. */
    void changeProgramName (int slot, const juce::String& name) override;

    /** Appends the bank chunk of the 64 slots. */
    void getStateInformation (juce::MemoryBlock& block) override;
    /** Takes a bank chunk into the bank (at most 64 records; a foreign chunk is ignored). */
    void setStateInformation (const void* data, int size) override;
    /** Appends the program chunk of the live state, named after the current slot. */
    void getCurrentProgramStateInformation (juce::MemoryBlock& block) override;
    /** Applies a whole program chunk whose values are in range (anything else is ignored, an
        arrangement out of range is reported); the bank is not changed. */
    void setCurrentProgramStateInformation (const void* data, int size) override;

    // The parameter table as the host's parameters, through the framework's older parameter calls.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    int getNumParameters() override { return parameterCount; }
    /** The row's value normalised to 0..1 (0 outside the table or for a row without a range). */
    float getParameter (int index) override;
    /** Changes nothing: PARAM_CHANGE stores and sends a row itself before the framework calls this. */
    void setParameter (int, float) override {}
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;
    const juce::String getInputChannelName (int index) const override { return juce::String (index + 1); }
    const juce::String getOutputChannelName (int index) const override { return juce::String (index + 1); }
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    //==============================================================================================
    // Members

    /** Rows of the parameter table offered to a host. */
    int parameterCount = 0;
    /** The host's transport at the last block (defaults when a host gives none). */
    juce::AudioPlayHead::PositionInfo lastPosition;
    /** Size of the plug-in editor. */
    int editorWidth = 1028, editorHeight = 730;
    /** The engine: every page reaches the instrument through it. */
    MidiCntrState engine;
    /** The host clock generator (inactive here). */
    XN_MidiClock midiClock;
    /** Buffer of the host clock. */
    juce::MidiBuffer clockBuffer;
    /** Taken by the host MIDI exchange. */
    juce::CriticalSection processorLock;

private:
    /** Unpacks a record into the table and applies it when arrangementFault finds nothing; otherwise
        the table and the instrument stay as they were and the fault goes to the file reports. */
    void applyArrangement (const juce::MemoryBlock& record);
    /** Takes a bank chunk; the number of whole records taken, or -1 for a foreign chunk. */
    int takeBankChunk (const void* data, int size);
    /** A table row's value normalised to 0..1, 0 when the row has no range. */
    float normalised (int row, int value) const;
    /** Moves the host's MIDI to the engine and the engine's host output to the host. */
    void NewProcessNextMidiBuffer (juce::MidiBuffer& midi, int start, int samples, double sampleRate);
    /** A row's value as the table holds it. */
    int rowValue (int row) const { return engine.Params.value (row); }

    /** The bank file gave fewer than 64 records: kept aside before it is written over. */
    bool bankFileRefused = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditrixAudioProcessor)
};

/** The plug-in entry point: a new processor. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
