/*
 * Forwards the requests of an object transfer to the engine, adding only a test for empty payloads
 * and the lock around bank access.
 */
#include "EngineTransferLink.h"

#include "MidiCntrState.h"

EngineTransferLink::EngineTransferLink (MidiCntrState& e)
    : engine (e)
{
}

FIFO_Class& EngineTransferLink::transferSlot() { return *engine.VQ5.Fifo; }

void EngineTransferLink::sendToInstrument (const juce::MemoryBlock& payload)
{
    if (! payload.isEmpty())
        engine.SEND_quin_SYSEX (payload);
}

void EngineTransferLink::routeToTransfer (bool on) { engine.TransferFlag = on; }

bool EngineTransferLink::routesToTransfer() const { return engine.TransferFlag; }

void EngineTransferLink::withBanks (const std::function<void (VQ5Class&)>& access)
{
    // The MIDI input thread imports dumps into the same model under this lock.
    const juce::ScopedLock lock (engine.EngineLock);
    // access runs at once, with the lock held until it returns, so it must not keep the reference
    // for later use.
    access (engine.VQ5);
}
