#pragma once

#include "ObjectTransfer.h"

class MidiCntrState;

/** The engine's side of an object transfer: its model's receive slot and banks (edited under the
    engine lock), its SysEx send and its TransferFlag. The engine holds one and hands it to every
    ObjectTransfer, so that the transfer needs nothing else of the engine.
*/
class EngineTransferLink : public ObjectTransfer::Link
{
public:
    /** The link of an engine; it must outlive every transfer that uses the link. */
    explicit EngineTransferLink (MidiCntrState& engine);

    FIFO_Class& transferSlot() override;
    void sendToInstrument (const juce::MemoryBlock& payload) override;
    void routeToTransfer (bool on) override;
    bool routesToTransfer() const override;
    void withBanks (const std::function<void (VQ5Class&)>& access) override;

private:
    MidiCntrState& engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EngineTransferLink)
};
