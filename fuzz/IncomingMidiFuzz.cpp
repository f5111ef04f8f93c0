// Plays arbitrary bytes to the engine as the MIDI input would deliver them: complete messages, pieces
// of SysEx messages, SysEx messages far longer than the input, real-time bytes and partial-SysEx
// notifications, during a transfer or not. The reassembly never hands on more than its bound, only
// whole messages reach the decoder, and the pending lists and the receive slot stay bounded.
#include "MidiCntrState.h"

#include "FuzzHome.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }

    constexpr size_t bound = SysexReassembler::maxMessageSize;
    /** Lengths of the long messages: some short ones, and either side of the bound. */
    constexpr size_t longLengths[] = {512, 1024, 2048, 4096, bound - 1, bound, bound + 1, 2 * bound};

    MidiCntrState& engine()
    {
        return fuzzInstance<MidiCntrState> ("zq8-incoming-midi-fuzz");
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& e = engine();

    // Records: a control byte, then (for a message) its bytes. Control bit 7 alone: a partial-SysEx
    // notification; bits 7 and 6: a long SysEx message (below; the first one of an input only, as each
    // costs up to twice the reassembly's bound in bytes); bit 6 alone: the transfer flag for what
    // follows; bits 0-5: the message length - 1.
    bool longSent = false;
    size_t p = 0;
    while (p < size)
    {
        const auto control = data[p++];
        if ((control & 0xC0) == 0xC0)
        {
            // A SysEx message of a length on either side of the reassembly's bound: F0, the pattern
            // of the next (bits 0-5) + 1 bytes repeated, F7.
            if (p >= size)
                break;
            const auto choice = data[p++] % std::size (longLengths);
            const auto patternLength = std::min<size_t> ((size_t) (control & 0x3F) + 1, size - p);
            if (!longSent)
            {
                // One buffer for the run, as long as the longest message: a fresh one per input
                // would be up to 128 KiB cleared and returned to the system each time.
                static std::vector<juce::uint8> message (2 * bound);
                const auto length = longLengths[choice];
                message[0] = 0xF0;
                message[length - 1] = 0xF7;
                // The pattern once, then the filled part copied behind itself: a copy per pattern
                // would be up to 130,000 copies of one byte. No pattern: zeros.
                const auto body = length - 2;
                auto filled = std::min (patternLength, body);
                std::memcpy (message.data() + 1, data + p, filled);
                if (filled == 0)
                    std::memset (message.data() + 1, 0, body);
                while (filled > 0 && filled < body)
                {
                    const auto n = std::min (filled, body - filled);
                    std::memcpy (message.data() + 1 + filled, message.data() + 1, n);
                    filled += n;
                }
                e.handleIncomingMidiMessage (nullptr, juce::MidiMessage (message.data(), (int)length, 0.0));
                longSent = true;
            }
            p += patternLength;
            continue;
        }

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
    fuzzDeliverMessages();
    return 0;
}
