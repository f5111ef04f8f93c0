// The instrument simulator's storm: dumps of its edit buffers sent unasked, round after round.
#include "InstrumentSimulator.h"
#include "VirtualMidi.h"

#include <chrono>

namespace testsupport
{
    namespace
    {
        constexpr int stormProgramType = 2, stormMasterType = 4, stormSetupType = 11, stormChainType = 13;
        constexpr int stormChannels = 16, stormLayers = 3, stormZones = 16, stormMasterParts = 4;

        /** A dump request for an edit buffer, as the program asks for one. */
        std::vector<juce::uint8> editRequest (int type, int slot, int part, int index)
        {
            // The slot, part and index go in as single data bytes, so each must stay below 128;
            // the largest used here is 15.
            return {
                0xF0, 0x07, 0x44, 0x03, 0x00, (juce::uint8)type, 0, 0, (juce::uint8)slot, (juce::uint8)part, (juce::uint8)index,
                0,    0xF7};
        }

        /** The requests whose answers make one round of the storm. */
        std::vector<std::vector<juce::uint8>> stormRound()
        {
            // One round is 135 requests: 16 channels with 7 each make 112, then 2 for the setup,
            // 16 zones, 1 chain and 4 master parts.
            std::vector<std::vector<juce::uint8>> round;
            for (int channel = 0; channel < stormChannels; ++channel)
            {
                round.push_back (editRequest (stormProgramType, channel, 0, 0));
                for (int layer = 0; layer < stormLayers; ++layer)
                    round.push_back (editRequest (stormProgramType, channel, 1, layer));
                for (const auto part : {2, 4, 6})
                    round.push_back (editRequest (stormProgramType, channel, part, 0));
            }
            round.push_back (editRequest (stormSetupType, 0, 0, 0));
            round.push_back (editRequest (stormSetupType, 0, 1, 0));
            for (int zone = 0; zone < stormZones; ++zone)
                round.push_back (editRequest (stormSetupType, 0, 2, zone));
            round.push_back (editRequest (stormChainType, 0, 0, 0));
            for (int part = 0; part < stormMasterParts; ++part)
                round.push_back (editRequest (stormMasterType, 0, part, 0));
            return round;
        }
    } // namespace

    void InstrumentSimulator::injectInPieces (const Bytes& message)
    {
        constexpr size_t pieceSize = 256;
        // Held for the whole message, so 600 bytes go out as 256, 256 and 88 with no other
        // sender's pieces between them. An empty message injects nothing.
        const std::lock_guard<std::mutex> guard (injecting);
        for (size_t offset = 0; offset < message.size(); offset += pieceSize)
            VirtualMidi::inject (inputHandle,
                                 juce::MidiMessage (message.data() + offset, (int)std::min (pieceSize, message.size() - offset)));
    }

    void InstrumentSimulator::startStorm()
    {
        // A storm still running must be joined first, because assigning to a joinable std::thread
        // ends the process. The flag is then raised before the thread starts, or storm() could
        // find it false and return at once.
        stopStorm();
        stormDumps = 0;
        storming = true;
        stormThread = std::thread ([this] { storm(); });
    }

    int InstrumentSimulator::stopStorm()
    {
        // The flag must fall before the join, or the join would wait for ever. After it the count
        // is final, and it stays until the next start, so a second call returns the same number.
        storming = false;
        if (stormThread.joinable())
            stormThread.join();
        return stormDumps.load();
    }

    void InstrumentSimulator::storm()
    {
        const auto round = stormRound();
        while (storming)
        {
            for (const auto& request : round)
            {
                std::vector<Bytes> dumps;
                {
                    // The lock covers just the making of the dumps, so the simulator can go on
                    // handling messages while the pieces go out.
                    const std::lock_guard<std::mutex> guard (lock);
                    dumps = objects.answer (request);
                }
                for (const auto& dump : dumps)
                {
                    // Bypasses sendInPieces, so a storm dump neither uses up a pending tear nor
                    // enters the sent log.
                    injectInPieces (dump);
                    ++stormDumps;
                }
                // A short breath between dumps, so that the program's input keeps pace with the
                // storm instead of queueing it.
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
                // Checked after each request too, so stopStorm need not wait for the rest of the
                // round.
                if (!storming)
                    return;
            }
        }
    }
} // namespace testsupport
