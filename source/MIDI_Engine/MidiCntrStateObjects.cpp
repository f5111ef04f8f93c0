// Writing objects to the instrument: store messages, the read-back and program info dumps.
#include "MidiCntrState.h"

namespace
{
    constexpr int programPart = 0, infoPart = 4, vpPart = 5;

    /** The object type read back for a store message type. */
    int objectTypeOf (int messageType) { return messageType == MSG_PROGRAM ? OBJ_PROGRAM : messageType == MSG_SETUP ? OBJ_SETUP : 0; }
}

void MidiCntrState::Write_Obj (int type, int id, int slot, int part, int index, const juce::String& name)
{
    if (id < 1)
        return;

    // The dump head with the store flag, then the 16 name bytes and two zero bytes.
    juce::MemoryBlock payload;
    VQ5.Dump_Print (id, type, slot, part, index, {}, DUMP_STORE, payload);
    if (payload.isEmpty())
        return;

    juce::MemoryBlock name18;
    VQ5.fixASCname (name, name18);
    payload.setSize (payload.getSize() - 1);
    payload.append (name18.getData(), name18.getSize());
    const juce::uint8 end = 0xF7;
    payload.append (&end, 1);
    SEND_quin_SYSEX (payload);
}

void MidiCntrState::Get_Written_Obj (int type, int id, int, int, int)
{
    const auto objectType = objectTypeOf (type);
    if (objectType == 0 || id < 1)
        return;

    auto& fifo = *VQ5.Fifo;
    fifo.TransferOn = true;
    fifo.CurrentId = id;
    fifo.CurrentType = objectType;
    fifo.ChunkOffset = 0;
    fifo.FirstId = fifo.LastId = id;
    fifo.TransferMode = MODE_GET_ONE;
    fifo.RepeatHold = false;
    SEND_quin_SYSEX (fifo.OPEN_OBJECT (objectType, id));
}

void MidiCntrState::Write_PROGRAM_INFOVPT (int id, int channel, const juce::String&)
{
    using Exporter = void (VQ5Class::*) (int, int, juce::MemoryBlock&, bool) const;
    struct PartDump
    {
        int part, flag;
        Exporter exporter;
    };
    const PartDump dumps[] = {
        { infoPart, DUMP_DATA_SENT, &VQ5Class::PROGRAM_exportINFO },
        { vpPart, DUMP_DATA_SENT, &VQ5Class::PROGRAM_exportVPT },
        { programPart, DUMP_DATA, &VQ5Class::PROGRAM_exportCOMMON },
    };

    for (const auto& d : dumps)
    {
        juce::MemoryBlock data, dump;
        {
            const juce::ScopedLock lock (EngineLock);
            (VQ5.*d.exporter) (id, channel, data, true);
        }
        VQ5.Dump_Print (0, MSG_PROGRAM, channel, d.part, 0, data, d.flag, dump);
        SEND_quin_SYSEX (dump);
    }
}

void MidiCntrState::Send_PROGRAM_INFO (int id, int channel, int flag)
{
    if (id >= 1 || ! juce::isPositiveAndBelow (channel, VQ5.ProgramEdit.size()))
        return;

    // The info block the channel's edit buffer holds: the one the window has just written.
    juce::MemoryBlock data, dump;
    {
        const juce::ScopedLock lock (EngineLock);
        VQ5.ProgramEdit[channel]->GetINFO (data, true);
    }
    VQ5.Dump_Print (0, MSG_PROGRAM, channel, infoPart, 0, data, flag, dump);
    SEND_quin_SYSEX (dump);
}
