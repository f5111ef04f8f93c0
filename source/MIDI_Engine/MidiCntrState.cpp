/*
 * Starts and shuts down the engine and holds its input block, identity poll and clock latency. The
 * constructor runs InitializeMe, whose order matters: the settings and the parameter table come
 * first, and the banks are loaded before the setup and the channel programs are taken from them.
 * The destructor writes its files while the model is still whole, then stops the input and
 * releases the ports. Settings and model name are shared with the MIDI input thread, so they are
 * accessed under EngineLock.
 */
#include "MidiCntrState.h"

MidiCntrState::MidiCntrState()
{
    InitializeMe();
}

MidiCntrState::~MidiCntrState()
{
    stopTimer();
    ReadWriteIni (1);
    SaveAllData();

    // The input stops before anything it could reach goes away.
    if (MidiIn != nullptr && MidiInOpenFlag)
        MidiIn->stop();
    MidiInOpenFlag = false;
    MidiIn.reset();
    MidiOut.reset();
    for (auto& list : SpoolLists)
        list.reset();
}

void MidiCntrState::InitializeMe()
{
    CurrentProgram.fill (-1);
    MidiBank.fill (0);
    MidiProgram.fill (0);
    BankProgram.fill (0);

    LoadSettings();
    QvtChannel = 1;

    SetAutoParam();

    for (auto& list : SpoolLists)
        list = std::make_unique<Spool_Mem>();

    for (auto type : banksLoadedAtStart)
    {
        VQ5.Preload_Factory_Objects (type);
        if (VQ5.userFileRefused (type))
            addFileReport (VQ5Class::userBankFile (type).getFileName() + " " + VQ5.userFileRefusal (type) + ": factory bank used");
    }

    VQ5.SetupBank->LoadFromRomToEdit (1, VQ5.SetupEdit.get());

    for (int channel = 0; channel < 16; ++channel)
        SetVSTPROG (1, channel);
}

void MidiCntrState::LoadSettings()
{
    ReadWriteIni (0);

    const juce::ScopedLock lock (EngineLock);
    // Padding comes before the channel check, so that the slot read there exists even after a
    // short file.
    while (SettingsStrings.size() < SettingsSlot::NumHeld)
        SettingsStrings.add ("0");

    // The slot is checked and kept, but live notes always start on MIDI channel 1.
    if (!juce::isPositiveAndNotGreaterThan (settingsValueToInt (SettingsStrings[SettingsSlot::InstrumentChannel]) - 1, 15))
        SettingsStrings.set (SettingsSlot::InstrumentChannel, "1");
}

void MidiCntrState::setBlockPrgChange (int milliseconds)
{
    if (InputBlockFlag)
        stopTimer();

    InputBlockFlag = true;
    startTimer (milliseconds);
}

void MidiCntrState::timerCallback()
{
    InputBlockFlag = false;
    // A JUCE timer repeats until stopped; stopping it here makes the block end once.
    stopTimer();
}

void MidiCntrState::getPOLL()
{
    // Cleared before the request goes out, since the reply sets the flag on the MIDI input thread
    // and a later clear could wipe out a quick answer.
    AnsweredFlag = false;
    Update_GUI_32 (StateCode::OffLine, true);

    if (MidiOut != nullptr)
    {
        static const juce::uint8 identityRequest[] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
        MidiOut->Send_SYSEX (juce::MemoryBlock (identityRequest, sizeof (identityRequest)));
    }
}

juce::String MidiCntrState::getConnectedModelName() const
{
    // The text is copied under the lock, because an identity reply may replace it on the input
    // thread meanwhile.
    const juce::ScopedLock lock (EngineLock);
    return ConnectedModelName;
}

void MidiCntrState::setConnectedModelName (const juce::String& name)
{
    const juce::ScopedLock lock (EngineLock);
    ConnectedModelName = name;
}

void MidiCntrState::Prepare_To_Play()
{
    const juce::ScopedLock lock (EngineLock);
    HeldNotes.fill (false);
    HostMidiBuffer.clear();
}

void MidiCntrState::Release_Resources()
{
    Prepare_To_Play();
}

int MidiCntrState::GetOffSet (int index) const
{
    static constexpr int fixedOffsets[3][6] = {
        { 66, 62, 34, 32, 22, 20 },      // 401 SMALL
        { 67, 64, 34, 31, 23, 20 },      // 402 MEDIUM
        { 138, 128, 70, 64, 45, 40 },    // 403 LARGE
    };

    // The user table has seven entries, so index 6 is accepted here as well; other indexes outside
    // it give 0.
    if (SyncMode < 100)
        return juce::isPositiveAndBelow (index, (int) SyncOffsets.size()) ? SyncOffsets[(size_t) index] : 0;

    if (SyncMode == 400)
        return SyncOffsets[6];

    // The mode picks the row and the rate index the column: mode 402 with index 1 reads row 1,
    // column 1, which is 64.
    if (SyncMode >= 401 && SyncMode <= 403 && juce::isPositiveAndBelow (index, 6))
        return fixedOffsets[SyncMode - 401][index];

    return 0;
}

void MidiCntrState::SEND_CLOCK (const juce::MidiBuffer& buffer, int, int sampleRate)
{
    if (ClockSendFlag && MidiOut != nullptr)
        MidiOut->Send_BUFFER_AFTER (buffer, GetOffSet (LatencyIndex), sampleRate);
}
