// Hands arbitrary bytes to the dump decoder as an instrument message (without its F0): whatever the
// head and the data say, nothing reads or writes outside the message or the edit buffers, a part is
// imported only from a whole message, and the receive slot stays bounded.
#include "SetupBuilder.h"
#include "VQ5Class.h"

#include <cstdlib>

namespace
{
    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }

    VQ5Class& model ()
    {
        static VQ5Class instance;
        static const bool loaded = []
        {
            SetupBuilder setup;
            setup.addZone();
            setup.addZone();
            const auto bytes = setup.build();
            instance.SetupEdit->Set_Data (juce::MemoryBlock (bytes.data(), bytes.size()));
            return true;
        }();
        juce::ignoreUnused (loaded);
        return instance;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& vq5 = model();

    // The first byte chooses the form: the bytes as they are, or an instrument header in front and
    // an F7 behind, so that most inputs reach the decoders.
    juce::MemoryBlock block;
    if (size > 0 && (data[0] & 1) != 0)
    {
        const juce::uint8 header[] = { 0x07, 0x44, 0x03, 0x00 };
        block.append (header, sizeof (header));
        block.append (data + 1, size - 1);
        const juce::uint8 end = 0xF7;
        block.append (&end, 1);
    }
    else if (size > 0)
    {
        block.append (data + 1, size - 1);
    }

    const auto imported = vq5.Receive (block);
    if (imported)
    {
        const auto n = (int) block.getSize();
        check (n > 12 && (juce::uint8) block[(size_t) n - 1] == 0xF7 && block[10] == 1 && (juce::uint8) block[7] != 32);
        for (int i = 4; i < n - 1; ++i)
            check ((juce::uint8) block[(size_t) i] < 0x80);
    }

    // The same bytes as an object message and through the older receive of dumps.
    const auto message = ObjectIoMessage::read (block);
    if (message.valid && message.command == IOI_DATA)
        check ((int) message.data.getSize() == message.size && message.size <= ObjectIoMessage::largestChunk);
    check (message.name.length() == 0 || message.name.length() == ObjectIoMessage::nameLength);
    vq5.Fifo->Receive_Dump (block);

    juce::MemoryBlock waiting;
    int count = 0;
    while (vq5.Fifo->takeReceived (waiting))
        ++count;
    check (count <= FIFO_Class::maxQueued);
    return 0;
}
