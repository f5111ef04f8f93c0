/*
 * Connects the host to the engine: parameters, arrangement slots, saved state, audio blocks and
 * MIDI. Changes made on the plugin's side enter through PARAM_CHANGE, which can notify the host;
 * changes by the host enter through HOST_PARAMETER_CHANGE, which makes no such call. An
 * arrangement is checked by applyArrangement before any value is stored, then sent by APPLY_PATCH
 * from the stored values. The constructor reads the bank file and the destructor writes it back.
 * MIDI transfer and clock sending share one lock, and the clock uses the play position that
 * processBlock stored last.
 */
#include "EditrixAudioProcessor.h"

#include "ArrangementBankChunk.h"
#include "ArrangementChunk.h"
#include "ArrangementRecord.h"
#include "EditrixAudioProcessorEditor.h"
#include "FileMan.h"

namespace
{
    constexpr int modeRow = 2305;
    constexpr int setupRow = 2304;
    constexpr int setupBankRow = 2312;
    constexpr int setupInBankRow = 2313;
    constexpr int programInBankFormat = 2102;
    constexpr int clockBufferBytes = 2048;

    // Each channel has 16 rows, with its program at offset 11: channel 0 gives row 11, channel 15
    // gives row 251.
    constexpr int programRow (int channel) { return channel * 16 + 11; }

    /** Record fields checked before an arrangement is applied: the 16 channel programs, the setup
        and the mode (the first 18 of the record's fields). */
    constexpr int appliedFields = 18;
    constexpr int setupField = 16, modeField = 17;

    juce::String appliedFieldName (int field)
    {
        if (field < 16)
            return "program of channel " + juce::String (field + 1);
        return field == setupField ? "setup" : "mode";
    }

    /** Sample rates with a rate code of their own; every other rate has code 0. */
    constexpr double codedRates[] = { 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 };
}

EditrixAudioProcessor::EditrixAudioProcessor()
{
    // The host-facing parameter getters check their index against this count.
    parameterCount = engine.Params.size();
    clockBuffer.ensureSize (clockBufferBytes);
    setLatencySamples (0);

    load_BankStateInformation (FileMan::Arrangement_FXP_BANK());
    engine.Arrangements.initializeBank();

    engine.ActivatePorts();
}

EditrixAudioProcessor::~EditrixAudioProcessor()
{
    save_BankStateInformation (FileMan::Arrangement_FXP_BANK());
}

//==================================================================================================
// Parameters

void EditrixAudioProcessor::PARAM_CHANGE (int row, int value, bool send, bool programFlag, bool notifyHost, bool updateGui)
{
    if (! engine.Params.contains (row))
        return;

    const auto kind = engine.Params.kind (row);
    // A program change is handed over whole, flags included, and none of the steps below run for
    // it.
    if (kind == ParamKind::Program)
    {
        engine.PARAM_PRG_CHANGE (row, value, send, programFlag, notifyHost, updateGui);
        return;
    }

    // The chain is switched in the engine first; the row then goes on through storing, notifying
    // and sending like an ordinary one.
    if (kind == ParamKind::InsertChain || kind == ParamKind::Aux1Chain || kind == ParamKind::Aux2Chain)
        engine.SetVSTFXC (value, kind, engine.Params.channel (row));

    // The setup number is stored before the host is told, the other rows after. The notification
    // carries the value passed in, so it does not depend on what is stored at that moment.
    if (kind == ParamKind::SetupNumber)
    {
        engine.Program_Param_Set (row, value);
        if (notifyHost)
            AUTO_PAR_CHANGE (row, value, false);
    }
    else
    {
        if (notifyHost)
            AUTO_PAR_CHANGE (row, value, false);
        engine.Program_Param_Set (row, value);
    }

    if (send)
        engine.Send_PARAM (row, value, 0, 0.0);
    if (updateGui)
        engine.Update_GUI_64 (1, row, value, true);
}

void EditrixAudioProcessor::Qvt_Change_Mode (int mode)
{
    if (mode == 1)
    {
        engine.setBlockPrgChange (2000);
    }
    else if (mode == 2)
    {
        engine.setBlockPrgChange (1000);
        engine.setBlockPrgChange (2000);
    }
    else
    {
        // A mode other than 1 or 2 ends here, before PlayMode or the mode parameter is changed.
        return;
    }

    engine.PlayMode = mode;
    // The gesture is started by hand because the call below does not notify the host, and so does
    // not reach AUTO_PAR_CHANGE, which would start one.
    Start_Gesture (modeRow);
    PARAM_CHANGE (modeRow, mode, true, false, false, true);
}

void EditrixAudioProcessor::APPLY_PATCH()
{
    // Mode 0 is turned into 1 so that one of the branches below runs, as for a blank arrangement.
    if (rowValue (modeRow) == 0)
        engine.Program_Param_Set (modeRow, 1);

    const auto mode = rowValue (modeRow);
    if (mode == 1)
    {
        Qvt_Change_Mode (1);
    }
    else if (mode == 2)
    {
        Qvt_Change_Mode (2);
        // The setup is applied in mode 2 only, and after the mode change.
        engine.APPLY_CHANGE (setupRow, rowValue (setupRow), true);
    }

    // The channel programs come last, when the mode and any setup have already been applied.
    for (int channel = 0; channel < 16; ++channel)
        engine.APPLY_CHANGE (programRow (channel), rowValue (programRow (channel)), true);

    engine.Update_GUI_32 (StateCode::Refresh, true);
}

juce::String EditrixAudioProcessor::arrangementFault (const juce::MemoryBlock& record) const
{
    // The size is checked before the first field is read, because the reads below go to fixed
    // places in the record. A longer record is accepted.
    if (record.getSize() < (size_t)ArrangementRecord::size)
        return "the arrangement is not whole";

    const auto valueOf = [&record] (int field)
    { return ArrangementRecord::read (record, ArrangementRecord::fields[(size_t)field]); };
    const auto inRange = [this] (int row, int value)
    { return value >= engine.Params.min (row) && value <= engine.Params.max (row); };

    // Mode 0 is applied as program mode, and a program-mode arrangement selects no setup, so the
    // built-in blank arrangements (mode 0, setup 0) apply.
    const auto multi = valueOf (modeField) == 2;

    // The first bad value ends the check and is named: a value out of range in field 4 is reported
    // as the program of channel 5. Fields after these 18 are not checked.
    for (int i = 0; i < appliedFields; ++i)
    {
        const auto row = ArrangementRecord::fields[(size_t)i].row;
        const auto value = valueOf (i);
        const auto allowed = i == modeField    ? (value == 0 || inRange (row, value))
                             : i == setupField ? (inRange (row, value) || (value == 0 && !multi))
                                               : inRange (row, value);
        if (!allowed)
            return appliedFieldName (i) + " " + juce::String (value) + " is out of range";
    }
    return {};
}

void EditrixAudioProcessor::applyArrangement (const juce::MemoryBlock& record)
{
    // The check is complete before the first value is stored, so a refused arrangement leaves the
    // live parameters as they were and only adds a report.
    if (const auto fault = arrangementFault (record); fault.isNotEmpty())
    {
        engine.addFileReport ("Arrangement not applied: " + fault);
        return;
    }

    // The values are all stored first, because APPLY_PATCH reads the mode, the setup and the
    // programs back from the parameters.
    engine.Arrangements.UnPack_Patch (record, [this] (int row, int value) { engine.Program_Param_Set (row, value); });
    APPLY_PATCH();
}

float EditrixAudioProcessor::normalised (int row, int value) const
{
    const auto minimum = engine.Params.min (row);
    // A row whose minimum equals its maximum would divide by zero, so it reads 0. A row from 1 to
    // 5 with value 2 gives 1 / 4 = 0.25.
    const auto span = engine.Params.max (row) - minimum;
    return span == 0 ? 0.0f : (float) (value - minimum) / (float) span;
}

void EditrixAudioProcessor::AUTO_PAR_CHANGE (int row, int value, bool)
{
    if (! engine.Params.contains (row))
        return;

    Start_Gesture (row);
    // JUCE marks this index-based call as deprecated, so the warning is silenced around this one
    // statement.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    setParameterNotifyingHost (row, normalised (row, value));
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

void EditrixAudioProcessor::HOST_PARAMETER_CHANGE (int row, int value)
{
    if (! engine.Params.contains (row))
        return;

    // The engine and the display get the same row and value. For the split bank rows that is the
    // combined number under its own row, not the row the host moved.
    const auto sendAndReport = [this] (int sentRow, int sentValue)
    {
        engine.HOST_SEND_PARAM (sentRow, sentValue);
        engine.Update_GUI_64 (1, sentRow, sentValue, true);
    };

    switch (engine.Params.kind (row))
    {
        // These rows are stored without being sent or shown from here. A new program bank is
        // therefore used by the next change of the program within the bank.
        case ParamKind::Program:
        case ParamKind::SetupNumber:
        case ParamKind::ProgramBank:
            engine.Program_Param_Set (row, value);
            break;
        // A host change of a chain row is ignored; the value is not stored either.
        case ParamKind::InsertChain:
        case ParamKind::Aux1Chain:
        case ParamKind::Aux2Chain:
            break;
        case ParamKind::ProgramInBank:
            engine.Program_Param_Set (row, value);
            // The row before holds the bank, and the row four before takes the full number:
            // program 5 in bank 2 is sent as 5 + 128 * 2 = 261.
            sendAndReport (row - 4, value + 128 * rowValue (row - 1));
            break;
        case ParamKind::SetupBank:
            engine.Program_Param_Set (row, value);
            // Either half of the setup number sends the whole: bank 1 with 3 inside it gives 131,
            // whichever of the two was changed.
            sendAndReport (setupRow, 128 * value + rowValue (setupInBankRow));
            break;
        case ParamKind::SetupInBank:
            engine.Program_Param_Set (row, value);
            sendAndReport (setupRow, value + 128 * rowValue (setupBankRow));
            break;
        default:
            engine.Program_Param_Set (row, value);
            sendAndReport (row, value);
            break;
    }
}

void EditrixAudioProcessor::SetSampleRate (double rate)
{
    engine.SampleRate = rate;
    // The code is the rate's place in the list counted from 1, so 96000 gives 3. A rate not in the
    // list, such as 44100, keeps 0.
    engine.LatencyIndex = 0;
    for (int i = 0; i < (int) std::size (codedRates); ++i)
        if (juce::approximatelyEqual (rate, codedRates[i]))
            engine.LatencyIndex = i + 1;
}

float EditrixAudioProcessor::getParameter (int index)
{
    return juce::isPositiveAndBelow (index, parameterCount) ? normalised (index, rowValue (index)) : 0.0f;
}

const juce::String EditrixAudioProcessor::getParameterName (int index)
{
    return juce::isPositiveAndBelow (index, parameterCount) ? engine.GetCapDes (index) : juce::String();
}

const juce::String EditrixAudioProcessor::getParameterText (int index)
{
    if (! juce::isPositiveAndBelow (index, parameterCount))
        return {};

    const auto format = engine.Params.format (index);
    auto value = rowValue (index);
    // The text is looked up by the full program number, with the bank taken from the row before:
    // value 10 in bank 1 is looked up as 138.
    if (format == programInBankFormat)
        value += 128 * rowValue (index - 1);
    return engine.VQ5.GetParDes (format, value);
}

//==================================================================================================
// Arrangement slots

int EditrixAudioProcessor::getCurrentProgram()
{
    return engine.CurrentArrangementSlot;
}

void EditrixAudioProcessor::setCurrentProgram (int slot)
{
    if (! juce::isPositiveAndBelow (slot, PlugBank::numSlots))
        return;

    // The slot is stored before the branch, so a listener told of the change below can already
    // read it.
    engine.CurrentArrangementSlot = slot;

    // While this flag is set, nothing is applied in this call. The change is queued as an event,
    // and sendChangeMessage tells the listeners later, on the message thread.
    if (engine.HostUpdateFlag)
    {
        engine.HostEventBytes.add (hostSlotEvent);
        sendChangeMessage();
        return;
    }

    juce::MemoryBlock record;
    engine.Arrangements.get_Program_MB (slot, record);
    applyArrangement (record);
}

const juce::String EditrixAudioProcessor::getProgramName (int slot)
{
    return engine.Arrangements.Get_Program_Name (slot);
}

void EditrixAudioProcessor::changeProgramName (int slot, const juce::String& name)
{
    // Renaming is ignored while the flag is set. Otherwise it also makes the slot current, without
    // applying its arrangement.
    if (engine.HostUpdateFlag || ! juce::isPositiveAndBelow (slot, PlugBank::numSlots))
        return;

    engine.Arrangements.Set_Program_Name (slot, name);
    engine.CurrentArrangementSlot = slot;
}

//==================================================================================================
// Chunks

void EditrixAudioProcessor::getStateInformation (juce::MemoryBlock& block)
{
    const auto chunk = ArrangementBankChunk::make (engine.Arrangements.getRecords());
    // The chunk is appended, so the caller's block must be empty if it is to hold the chunk alone.
    block.append (chunk.getData(), chunk.getSize());
}

int EditrixAudioProcessor::takeBankChunk (const void* data, int size)
{
    // The answer is -1 for data that is no bank, 0 for a tag with no records behind it, and
    // otherwise the count from takeRecords. A negative size is refused before the cast, which
    // would turn it into a huge one.
    if (size < 0 || ! ArrangementBankChunk::hasTag (data, (size_t) size))
        return -1;
    if (size <= ArrangementBankChunk::headSize)
        return 0;

    return engine.Arrangements.takeRecords (static_cast<const char*> (data) + ArrangementBankChunk::headSize,
                                            (size_t) (size - ArrangementBankChunk::headSize));
}

void EditrixAudioProcessor::setStateInformation (const void* data, int size)
{
    // The count is dropped here: data without the bank tag changes nothing and leaves no report.
    takeBankChunk (data, size);
}

void EditrixAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& block)
{
    const auto slot = engine.CurrentArrangementSlot;
    juce::MemoryBlock record;
    // The record is packed from the live parameter values, not copied from the slot; only the name
    // is read from the slot.
    engine.Arrangements.Pack_Patch (record, [this] (int row) { return rowValue (row); },
                                    engine.Arrangements.Get_Program_Name (slot), slot);

    const auto chunk = ArrangementChunk::make (record);
    block.append (chunk.getData(), chunk.getSize());
}

void EditrixAudioProcessor::setCurrentProgramStateInformation (const void* data, int size)
{
    // A negative size counts as 0. Data that yields no record is passed over silently, while a
    // record with a bad value is reported by applyArrangement.
    const auto record = ArrangementChunk::recordOf (data, (size_t) juce::jmax (0, size));
    if (!record.isEmpty())
        applyArrangement (record);
}

void EditrixAudioProcessor::save_BankStateInformation (const juce::File& file)
{
    juce::MemoryBlock block;
    getStateInformation (block);

    // A bank file that was refused or incomplete when loaded is moved aside rather than
    // overwritten: "bank.fxb" would become "bank.fxb.rejected".
    if (bankFileRefused && file.existsAsFile())
        file.moveFileTo (file.withFileExtension (file.getFileExtension() + ".rejected"));

    if (! MidiCntrState::SaveFiles (block, file))
        engine.addFileReport (file.getFileName() + " could not be saved");
}

bool EditrixAudioProcessor::load_BankStateInformation (const juce::File& file)
{
    // A missing file is not reported and leaves the refused mark unset by this call, so the bank
    // simply stays without stored slots from a file.
    if (! file.existsAsFile())
        return false;

    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    // The size is capped at the largest int before the cast, so a huge file cannot arrive as a
    // negative size.
    const auto records = takeBankChunk (bytes.getData(), (int) juce::jmin (bytes.getSize(), (size_t) std::numeric_limits<int>::max()));

    // Fewer records than slots also counts as refused, because the next save writes a full bank
    // over the file. The -1 for a foreign file falls under the same test.
    bankFileRefused = records < PlugBank::numSlots;
    if (records < 0)
        engine.addFileReport (file.getFileName() + " is not an arrangement bank: factory arrangements used");
    else if (records < PlugBank::numSlots)
        engine.addFileReport (file.getFileName() + " holds " + juce::String (records)
                              + " arrangements: factory arrangements used for the others");
    // True means only that the file existed; a refused or short one is told apart by the report
    // and the mark.
    return true;
}

void EditrixAudioProcessor::save_ProgramStateInformation (const juce::File& file)
{
    juce::MemoryBlock block;
    getCurrentProgramStateInformation (block);
    if (! MidiCntrState::SaveFiles (block, file))
        engine.addFileReport (file.getFileName() + " could not be saved");
}

bool EditrixAudioProcessor::load_ProgramStateInformation (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.existsAsFile() || ! file.loadFileAsData (bytes))
        return false;

    setCurrentProgramStateInformation (bytes.getData(), (int) juce::jmin (bytes.getSize(), (size_t) std::numeric_limits<int>::max()));
    // True says that the file was read, not that its arrangement was applied.
    return true;
}

//==================================================================================================
// Host audio and MIDI

void EditrixAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // The rate, the block size and the clock flag are in place before the engine is told to
    // prepare.
    SetSampleRate (sampleRate);
    engine.BlockSize = samplesPerBlock;
    setLatencySamples (0);
    midiClock.clockEnabled = engine.ClockSendFlag;
    engine.Prepare_To_Play();
}

void EditrixAudioProcessor::Send_Clock (int samples)
{
    // The lock is the one NewProcessNextMidiBuffer takes, so clock sending and the MIDI transfer
    // of a block do not overlap.
    const juce::ScopedLock lock (processorLock);
    if (engine.MidiOut == nullptr || ! engine.MidiOut->isActive())
        return;

    // The generator reads the older position record: fields the host left unset read as none.
    juce::AudioPlayHead::CurrentPositionInfo info;
    info.bpm = lastPosition.getBpm().orFallback (0.0);
    info.ppqPosition = lastPosition.getPpqPosition().orFallback (0.0);
    info.isPlaying = lastPosition.getIsPlaying();
    info.isRecording = lastPosition.getIsRecording();
    info.isLooping = lastPosition.getIsLooping();
    const auto loop = lastPosition.getLoopPoints().orFallback (juce::AudioPlayHead::LoopPoints {});
    info.ppqLoopStart = loop.ppqStart;
    info.ppqLoopEnd = loop.ppqEnd;

    midiClock.generateMidiclock (info, &clockBuffer, samples, engine.SampleRate);
    if (clockBuffer.isEmpty())
        return;
    midiClock.clockEnabled = engine.ClockSendFlag;
    engine.SEND_CLOCK (clockBuffer, samples, (int) engine.SampleRate);
    // The buffer is emptied after sending, so the next call does not send the same clock events
    // again.
    clockBuffer.clear();
}

void EditrixAudioProcessor::releaseResources()
{
    midiClock.clockEnabled = engine.ClockSendFlag;
    engine.Release_Resources();
}

void EditrixAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    const auto samples = audio.getNumSamples();
    // The rate is compared on each block, so the rate code follows the host even without a new
    // prepareToPlay.
    if (! juce::approximatelyEqual (getSampleRate(), engine.SampleRate))
        SetSampleRate (getSampleRate());
    engine.BlockSize = samples;

    NewProcessNextMidiBuffer (midi, 0, samples, engine.SampleRate);

    // Output channels without a matching input may hold leftover data, so they are silenced.
    // Channels that have an input pass through unchanged.
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        audio.clear (channel, 0, samples);

    // The position is reset first, so a host that gives no play head or no position leaves an
    // empty one instead of that of an earlier block.
    lastPosition = {};
    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            lastPosition = *position;
}

void EditrixAudioProcessor::NewProcessNextMidiBuffer (juce::MidiBuffer& midi, int, int samples, double)
{
    const juce::ScopedLock lock (processorLock);

    for (const auto event : midi)
        processNextMidiEvent_fromHost (event.getMessage());
    // The host's events are consumed and removed before the engine's are added, so the input is
    // not echoed to the output. With nothing from the engine, the block leaves without MIDI.
    midi.clear();

    auto& output = engine.HostMidiBuffer;
    if (output.isEmpty())
        return;

    // The engine's events are spread over the block by their own time span.
    const auto first = output.getFirstEventTime();
    const auto last = output.getLastEventTime();
    // With first 100, last 299 and 512 samples the span is 200 and the scale 2.56, so an event at
    // 200 lands on sample 256. The added 1 keeps the divisor above zero when all events share one
    // time.
    const auto scale = (double) samples / (double) (last - first + 1);
    const auto lastSample = juce::jmax (0, samples - 1);

    // Rounding can reach the block's length, hence the limit: in a span of 2000 over 512 samples
    // the last event comes to 511.744, rounds to 512 and is held at 511.
    for (const auto event : output)
        midi.addEvent (event.getMessage(), juce::jlimit (0, lastSample, juce::roundToInt ((event.samplePosition - first) * scale)));
    output.clear();
}

void EditrixAudioProcessor::processNextMidiEvent_fromHost (const juce::MidiMessage& message)
{
    // JUCE numbers channels from 1 and gives 0 for messages without one, such as system exclusive;
    // those become -1 and are dropped below.
    const auto channel = message.getChannel() - 1;
    if (! juce::isPositiveAndBelow (channel, 16))
        return;

    const auto index = (size_t) channel;
    // Shared by single note-offs and the all-notes-off loop, so both clear the held mark and tell
    // the engine with value 0.
    const auto noteOff = [this, channel] (int note)
    {
        engine.HeldNotes[(size_t) note] = false;
        engine.Internal_Update_MIDI_controls (0x80, (juce::uint8) channel, (juce::uint8) note, 0);
    };

    if (message.isController())
    {
        const auto controller = message.getControllerNumber();
        const auto value = message.getControllerValue();

        // All notes off is itself a controller message, so it is tested before the controller
        // numbers and expanded into 128 single note-offs.
        if (message.isAllNotesOff())
        {
            for (int note = 0; note < 128; ++note)
                noteOff (note);
        }
        else if (controller == 32)
        {
            // The low byte of the bank select is remembered for the channel as well as passed on.
            engine.MidiBank[index] = (juce::uint8) value;
            engine.Internal_ControlChange (channel, controller, value);
        }
        else if (controller == 1)
        {
            // The modulation wheel takes the route of the notes and the pitch wheel instead of
            // Internal_ControlChange.
            engine.Internal_Update_MIDI_controls (0xB0, (juce::uint8) channel, 1, value);
        }
        else if (controller != 0)
        {
            // Controller 0, the high byte of the bank select, does not reach this line and is
            // dropped.
            engine.Internal_ControlChange (channel, controller, value);
        }
    }
    else if (message.isNoteOn())
    {
        // JUCE counts a note-on with velocity 0 as a note-off, so the velocity here is at least 1.
        engine.HeldNotes[(size_t) message.getNoteNumber()] = true;
        engine.Internal_Update_MIDI_controls (0x90, (juce::uint8) channel, (juce::uint8) message.getNoteNumber(), message.getVelocity());
    }
    else if (message.isNoteOff())
    {
        noteOff (message.getNoteNumber());
    }
    else if (message.isPitchWheel())
    {
        // The wheel value runs from 0 to 16383, with 8192 at rest.
        engine.Internal_Update_MIDI_controls (0xE0, (juce::uint8) channel, 0, message.getPitchWheelValue());
    }
    else if (message.isProgramChange())
    {
        engine.MidiProgram[index] = (juce::uint8) message.getProgramChangeNumber();
        engine.Internal_ProgramChange (channel, message.getProgramChangeNumber());
    }
}

juce::AudioProcessorEditor* EditrixAudioProcessor::createEditor()
{
    // The caller takes ownership of the new editor.
    return new EditrixAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new EditrixAudioProcessor();
}
