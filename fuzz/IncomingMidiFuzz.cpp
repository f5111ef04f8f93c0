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
                // One message of each length for the run, filled in place: a message built per input
                // would be up to 128 KiB allocated, copied and returned to the system each time.
                static std::vector<juce::MidiMessage> messages = []
                {
                    std::vector<juce::MidiMessage> made;
                    for (const auto length : longLengths)
                    {
                        std::vector<juce::uint8> bytes (length, 0);
                        bytes.front() = 0xF0;
                        bytes.back() = 0xF7;
                        made.emplace_back (bytes.data(), (int) length, 0.0);
                    }
                    return made;
                }();
                const auto& message = messages[choice];
                // The message owns its bytes (they lie on the heap, not in a constant): its body is
                // rewritten for this input between the F0 and the F7.
                auto* body = const_cast<juce::uint8*> (message.getRawData()) + 1;
                const auto bodyLength = longLengths[choice] - 2;
                // The pattern once, then the filled part copied behind itself: a copy per pattern
                // would be up to 130,000 copies of one byte. No pattern: zeros.
                auto filled = std::min (patternLength, bodyLength);
                std::memcpy (body, data + p, filled);
                if (filled == 0)
                    std::memset (body, 0, bodyLength);
                while (filled > 0 && filled < bodyLength)
                {
                    const auto n = std::min (filled, bodyLength - filled);
                    std::memcpy (body + filled, body, n);
                    filled += n;
                }
                e.handleIncomingMidiMessage (nullptr, message);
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
