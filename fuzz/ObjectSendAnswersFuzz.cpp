// Hands arbitrary instrument answers to an object transfer that sends objects of a bank. Input: a
// type selector byte, then records, each an operation byte, a 2-byte length (low first) and that many
// bytes. The operation (its value modulo 4) says what the bytes become:
// 0: a whole message as the receive slot holds it (no F0), taken as it is;
// 1: an acknowledgement of the object being sent, its offset and size from the first six bytes;
// 2: a refusal of the object being sent, the first byte as its reason;
// 3: an acknowledgement or refusal naming another object (the first two bytes give its id).
// The transfer may only ever report the objects of its range, each once and in order, and ends once
// each has been answered.
#include "MidiCntrState.h"
#include "ObjectIoMessage.h"
#include "ObjectTransfer.h"

#include "FuzzHome.h"

#include <cstdlib>

namespace
{
    MidiCntrState& engine()
    {
        return fuzzInstance<MidiCntrState> ("zq8-object-send-fuzz");
    }

    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }

    /** Follows the transfer: the object being sent and every object it reported done. */
    struct Progress : public ObjectTransfer::Listener
    {
        void objectStarted (int type, int id, const juce::String&) override { current = { type, id }; }
        void objectDone (const ObjectTransfer::Result& result) override { done.push_back (result.id); }
        void transferEnded (bool) override { ++ends; }

        std::pair<int, int> current { -1, -1 };
        std::vector<int> done;
        int ends = 0;
    };

    juce::MemoryBlock objectMessage (int command, int type, int id)
    {
        const juce::uint8 head[] = { 0x07, 0x44, 0x03, 0x00, MSG_OBJECT_IO, (juce::uint8) command, 0x00 };
        juce::MemoryBlock block (head, sizeof (head));
        SevenBit::appendLowFirst (block, type, 2);
        SevenBit::appendLowFirst (block, id, 2);
        return block;
    }

    juce::MemoryBlock answer (const Progress& progress, int operation, const uint8_t* bytes, size_t count)
    {
        auto byte = [&] (size_t i) { return i < count ? (int) (bytes[i] & 0x7F) : 0; };
        const auto [type, id] = progress.current;
        juce::MemoryBlock block;
        switch (operation % 4)
        {
            case 1:
                block = objectMessage (IOI_DACK, type, id);
                for (size_t i = 0; i < 6; ++i)
                {
                    const auto b = (juce::uint8) byte (i);
                    block.append (&b, 1);
                }
                break;
            case 2:
            {
                block = objectMessage (IOI_NACK, type, id);
                const auto reason = (juce::uint8) byte (0);
                block.append (&reason, 1);
                break;
            }
            case 3:
                block = objectMessage (byte (2) % 2 == 0 ? IOI_DACK : IOI_NACK, type, byte (0) * 128 + byte (1));
                block.append ("\0\0\0\0\0\0", 6);
                break;
            default:
                return juce::MemoryBlock (bytes, count);
        }

        const juce::uint8 end = 0xF7;
        block.append (&end, 1);
        return block;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    static const int types[] = { OBJ_PROGRAM, OBJ_SETUP, OBJ_FXCHAIN, OBJ_KEYMAP, OBJ_ARP, OBJ_INTONATION, OBJ_ALG, 77 };
    const int type = types[data[0] % std::size (types)];
    constexpr int first = 1, last = 3;

    auto& e = engine();
    std::vector<int> inRange;
    if (const auto* bank = e.VQ5.getBank (type))
        for (int id = first; id <= last; ++id)
            if (bank->ItemExists (id))
                inRange.push_back (id);

    Progress progress;
    ObjectTransfer transfer (e.getTransferLink());
    transfer.addListener (&progress);
    transfer.startSend (type, first, last);

    for (size_t pos = 1; pos + 3 <= size;)
    {
        const auto operation = data[pos];
        const auto length = (size_t) data[pos + 1] | ((size_t) data[pos + 2] << 8);
        pos += 3;
        const auto count = std::min (length, size - pos);
        transfer.takeMessage (answer (progress, operation, data + pos, count));
        pos += count;

        // Only the objects of the range, each once, in order; done once every one was answered.
        check (progress.done.size() <= inRange.size());
        for (size_t i = 0; i < progress.done.size(); ++i)
            check (progress.done[i] == inRange[i]);
        check (transfer.isRunning() == (progress.done.size() < inRange.size()));
        check (progress.ends == (transfer.isRunning() ? 0 : 1));
    }

    transfer.cancel();
    transfer.removeListener (&progress);
    fuzzDeliverMessages();
    return 0;
}
