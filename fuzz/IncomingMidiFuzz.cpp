// Plays arbitrary bytes to the engine as the MIDI input would deliver them: complete messages, pieces
// of SysEx messages, real-time bytes and partial-SysEx notifications, during a transfer or not. The
// reassembly never hands on more than its bound, only whole messages reach the decoder, and the
// pending lists and the receive slot stay bounded.
#include "FuzzEngine.h"

#include <cstdlib>

namespace
{
    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }

    MidiCntrState& engine() { return fuzzengine::engine ("zq8-incoming-midi-fuzz"); }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& e = engine();

    // Records: a control byte, then (for a message) its bytes. Control bit 7: a partial-SysEx
    // notification; bit 6: the transfer flag for what follows; bits 0-5: the message length - 1.
    size_t p = 0;
    while (p < size)
    {
        const auto control = data[p++];
        e.TransferFlag = (control & 0x40) != 0;
        if ((control & 0x80) != 0)
        {
            e.handlePartialSysexMessage (nullptr, data + p, (int) std::min<size_t> (size - p, 3), 0.0);
            continue;
        }

        const auto length = std::min<size_t> ((size_t) (control & 0x3F) + 1, size - p);
        if (length == 0)
            break;
        e.handleIncomingMidiMessage (nullptr, juce::MidiMessage (data + p, (int) length, 0.0));
        p += length;
    }
    e.TransferFlag = false;

    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    e.takePendingEvents (words32, words64);
    check (words32.size() <= MidiCntrState::maxPendingEvents && words64.size() <= MidiCntrState::maxPendingEvents);

    juce::MemoryBlock waiting;
    int count = 0;
    while (e.VQ5.Fifo->takeReceived (waiting))
    {
        ++count;
        // Only whole instrument messages reach the slot: no status byte inside, F7 at the end.
        const auto n = (int) waiting.getSize();
        check (n >= 4 && (juce::uint8) waiting[(size_t) n - 1] == 0xF7);
        for (int i = 0; i < n - 1; ++i)
            check ((juce::uint8) waiting[(size_t) i] < 0x80);
    }
    check (count <= FIFO_Class::maxQueued);
    return 0;
}
