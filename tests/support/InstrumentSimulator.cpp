#include "InstrumentSimulator.h"
#include "Factory_Banks_ZQ8.h"
#include "MidiPorts.h"
#include "ProgramLayout.h"
#include "VirtualMidi.h"

#include <algorithm>

namespace testsupport
{
    namespace
    {
        // Instrument messages: F0 07 44 03, device id, message type, body, F7.
        constexpr juce::uint8 msgParamSet = 0x11, msgProgramSelect = 0x20, msgChannelSet = 0x40;

        bool isInstrumentMessage (const std::vector<juce::uint8>& m)
        {
            return m.size() >= 7 && m[0] == 0xF0 && m[1] == 0x07 && m[2] == 0x44 && m[3] == 0x03 && m.back() == 0xF7;
        }

        bool isIdentityRequest (const std::vector<juce::uint8>& m)
        {
            return m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01 && m[5] == 0xF7;
        }

        std::vector<int> toInts (const std::vector<juce::uint8>& bytes)
        {
            return std::vector<int> (bytes.begin(), bytes.end());
        }

        // The controllers of a parameter run before the last (119, which completes it): domain,
        // zone, section, index, parameter, value high.
        constexpr int runControllers[] = {110, 111, 112, 113, 114, 118};

        /** Program parameters the simulator applies to a channel's program edit buffer: the common
            block (domain 1, zone 0) and the layers (domain 2, the layer as zone). Section, index and
            parameter of the address; the payload position (within the layer for domain 2), the field
            width in bytes and, for a flag, its bit (-1: the whole field takes the value). */
        struct ProgramField
        {
            int domain, section, index, param, position, width, bit;
        };

        constexpr ProgramField programFields[] = {
            // Common: the song, pitch-bend ranges (the down range arrives positive), portamento rate,
            // drum remap, output gain, pan mode and pan.
            { 1, 0, 0, 2, 32, 2, -1 },
            { 1, 1, 0, 3, 62, 1, -1 },
            { 1, 1, 0, 19, 78, 1, -1 },
            { 1, 1, 0, 4, 63, 1, -1 },
            { 1, 1, 0, 6, 65, 1, -1 },
            { 1, 1, 0, 20, 80, 1, -1 },
            { 1, 1, 0, 21, 82, 1, -1 },
            { 1, 1, 0, 22, 83, 1, -1 },
            // The flags byte 61 whole, and its switches one at a time: monophonic (bit 0), portamento
            // (bit 1), attack (bit 3), legato (bit 4); the mono sample crossfade is kept in the legato
            // bit.
            { 1, 1, 0, 2, 61, 1, -1 },
            { 1, 1, 0, 24, 61, 1, 0 },
            { 1, 1, 0, 25, 61, 1, 1 },
            { 1, 1, 0, 26, 61, 1, 3 },
            { 1, 1, 0, 27, 61, 1, 4 },
            { 1, 1, 0, 28, 61, 1, 4 },
            // FX: the outputs byte, the chains, the aux bytes (send and pre/post), the Aux 1
            // modulation and the aux output switches.
            { 1, 5, 0, 0, 108, 1, -1 },
            { 1, 5, 0, 1, 109, 2, -1 },
            { 1, 5, 1, 1, 121, 2, -1 },
            { 1, 5, 2, 1, 133, 2, -1 },
            { 1, 5, 0, 2, 111, 1, -1 },
            { 1, 5, 0, 3, 112, 1, -1 },
            { 1, 5, 0, 6, 115, 1, -1 },
            { 1, 5, 1, 0, 120, 1, 0 },
            { 1, 5, 2, 0, 132, 1, 0 },
            // Layers: key zone low and high, key maps 1 and 2, level.
            { 2, 1, 0, 3, 2, 1, -1 },
            { 2, 1, 0, 4, 3, 1, -1 },
            { 2, 10, 0, 10, 142, 2, -1 },
            { 2, 10, 0, 7, 138, 2, -1 },
            { 2, 11, 0, 1, 208, 1, -1 },
        };

        /** The program payload: the layer count, and where layer 0 starts and how long a layer is. */
        constexpr int layerCountPosition = 60, firstLayer = 249, layerLength = 318;

        constexpr int lastProgram = 2304;

        int runSlot (int controller)
        {
            const auto* end = std::end (runControllers);
            const auto* found = std::find (std::begin (runControllers), end, controller);
            return found == end ? -1 : (int)(found - std::begin (runControllers));
        }
    } // namespace

    bool InstrumentSimulator::ParameterEdit::operator== (const ParameterEdit& o) const
    {
        return channel == o.channel && domain == o.domain && zone == o.zone && section == o.section && index == o.index &&
               param == o.param && value == o.value;
    }

    InstrumentSimulator::InstrumentSimulator (const juce::String& name)
        : outputHandle (VirtualMidi::addOutput (name, [this] (const juce::MidiMessage& m) { hear (m); })),
          inputHandle (VirtualMidi::addInput (name))
    {
        programs.fill (-1);
        for (auto& values : controllers)
            values.fill (-1);
        pitchBends.fill (-1);

        const juce::MemoryBlock image (Factory_Banks_ZQ8::zq8_program_data_dat,
                                       (size_t)Factory_Banks_ZQ8::zq8_program_data_datSize);
        programBank.Set_Data (OBJ_PROGRAM, image, 1, lastProgram, true);
        for (auto& edit : programEdits)
            edit.SetData (programBank.GetItem (1));

        thread = std::thread ([this] { run(); });
    }

    InstrumentSimulator::~InstrumentSimulator()
    {
        stopStorm();
        VirtualMidi::remove (outputHandle);
        VirtualMidi::remove (inputHandle);
        {
            const std::lock_guard<std::mutex> guard (lock);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    int InstrumentSimulator::programInputPort() const
    {
        return MidiPorts::getInputPortNumber (VirtualMidi::identifierFor (inputHandle));
    }

    int InstrumentSimulator::programOutputPort() const
    {
        return MidiPorts::getOutputPortNumber (VirtualMidi::identifierFor (outputHandle));
    }

    void InstrumentSimulator::setSilent (bool s)
    {
        const std::lock_guard<std::mutex> guard (lock);
        silent = s;
    }

    void InstrumentSimulator::setReplyDelay (int milliseconds)
    {
        const std::lock_guard<std::mutex> guard (lock);
        replyDelayMs = juce::jmax (0, milliseconds);
    }

    void InstrumentSimulator::setIdentity (Identity i)
    {
        const std::lock_guard<std::mutex> guard (lock);
        identity = i;
    }

    void InstrumentSimulator::setEcho (bool e)
    {
        const std::lock_guard<std::mutex> guard (lock);
        echo = e;
    }

    std::vector<std::vector<int>> InstrumentSimulator::heard() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return heardLog;
    }

    bool InstrumentSimulator::waitForHeard (size_t count, int timeoutMs) const
    {
        return waitFor ([this, count] { return heard().size() >= count; }, timeoutMs);
    }

    std::vector<std::vector<int>> InstrumentSimulator::sent() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return sentLog;
    }

    bool InstrumentSimulator::waitForSent (size_t count, int timeoutMs) const
    {
        return waitFor ([this, count] { return sent().size() >= count; }, timeoutMs);
    }

    std::vector<InstrumentSimulator::ParameterEdit> InstrumentSimulator::edits() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return editLog;
    }

    int InstrumentSimulator::selectedProgram (int ch) const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return ch >= 0 && ch < 16 ? programs[(size_t)ch] : -1;
    }

    int InstrumentSimulator::instrumentChannel() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return channel;
    }

    int InstrumentSimulator::selectedSetup() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return setup;
    }

    int InstrumentSimulator::controllerValue (int ch, int controller) const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return juce::isPositiveAndBelow (ch, 16) && juce::isPositiveAndBelow (controller, 128)
                   ? controllers[(size_t)ch][(size_t)controller]
                   : -1;
    }

    int InstrumentSimulator::pitchBend (int ch) const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return juce::isPositiveAndBelow (ch, 16) ? pitchBends[(size_t)ch] : -1;
    }

    void InstrumentSimulator::play (const juce::MidiMessage& message)
    {
        const auto* data = message.getRawData();
        send (Bytes (data, data + message.getRawDataSize()));
    }

    juce::MemoryBlock InstrumentSimulator::programEdit (int ch) const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return juce::isPositiveAndBelow (ch, 16) ? programEdits[(size_t)ch].GetData() : juce::MemoryBlock();
    }

    juce::MemoryBlock InstrumentSimulator::storedProgram (int id) const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return programBank.GetItem (id);
    }

    std::vector<int> InstrumentSimulator::identityReply (Identity i)
    {
        // Device 0, general information, identity reply, manufacturer, model, software 1.0.9.
        return {0xF0,        0x7E,         0x00, 0x06, 0x02, i.maker, i.familyLow, i.familyHigh,
                i.memberLow, i.memberHigh, 0x01, 0x00, 0x09, 0x00,    0xF7};
    }

    void InstrumentSimulator::hear (const juce::MidiMessage& piece)
    {
        const auto* data = piece.getRawData();
        {
            const std::lock_guard<std::mutex> guard (lock);
            incoming.emplace_back (data, data + piece.getRawDataSize());
        }
        changed.notify_all();
    }

    void InstrumentSimulator::run()
    {
        for (;;)
        {
            Bytes piece;
            {
                std::unique_lock<std::mutex> guard (lock);
                changed.wait (guard, [this] { return stopping || !incoming.empty(); });
                if (stopping)
                    return;
                piece = std::move (incoming.front());
                incoming.pop_front();
            }

            // A long SysEx message arrives in pieces: only the first begins with F0, only the last
            // ends with F7. Data bytes with no message begun are dropped, as on a MIDI line.
            if (!piece.empty() && piece.front() == 0xF0)
                gathering.clear();
            else if (gathering.empty() && !piece.empty() && piece.front() < 0x80)
                continue;

            if (!gathering.empty() || (!piece.empty() && piece.front() == 0xF0))
            {
                gathering.insert (gathering.end(), piece.begin(), piece.end());
                if (gathering.back() != 0xF7)
                    continue;
                piece.swap (gathering);
                gathering.clear();
            }

            handle (piece);
        }
    }

    void InstrumentSimulator::handle (const Bytes& message)
    {
        // What the message changes is taken in before it counts as heard, so that a test that waits
        // for it finds the change made; answers follow.
        std::vector<Bytes> objectAnswers;
        if (isInstrumentMessage (message) && SimulatorObjects::handles (message))
        {
            const std::lock_guard<std::mutex> guard (lock);
            objectAnswers = objects.answer (message);
        }
        else if (isInstrumentMessage (message))
        {
            handleInstrumentMessage (message);
        }
        else if (message.size() == 3 && (message[0] & 0xF0) == 0xB0)
        {
            handleController (message[0] & 0x0F, message[1], message[2]);
        }
        else if (message.size() == 3 && (message[0] & 0xF0) == 0xE0)
        {
            const std::lock_guard<std::mutex> guard (lock);
            pitchBends[(size_t)(message[0] & 0x0F)] = message[1] + 128 * message[2];
        }

        bool echoing;
        {
            const std::lock_guard<std::mutex> guard (lock);
            heardLog.push_back (toInts (message));
            echoing = echo;
        }

        if (echoing)
            send (message);

        if (isIdentityRequest (message))
        {
            Identity answering;
            {
                const std::lock_guard<std::mutex> guard (lock);
                answering = identity;
            }
            const auto reply = identityReply (answering);
            answer (Bytes (reply.begin(), reply.end()));
        }

        for (const auto& a : objectAnswers)
            answer (a);
    }

    void InstrumentSimulator::handleController (int ch, int controller, int value)
    {
        const std::lock_guard<std::mutex> guard (lock);
        auto& run = runs[(size_t)ch];
        controllers[(size_t)ch][(size_t)(controller & 0x7F)] = value;

        if (const auto slot = runSlot (controller); slot >= 0)
        {
            run[(size_t)slot] = value;
            return;
        }

        if (controller == 119)
        {
            editLog.push_back ({ch, run[0], run[1], run[2], run[3], run[4], run[5] * 128 + value - 8192});
            applyEdit (editLog.back());
        }
    }

    void InstrumentSimulator::applyEdit (const ParameterEdit& edit)
    {
        if (edit.domain == 5 && (edit.section == 2 || edit.section == 3))
        {
            objects.takeSetupItemRun (edit.zone, edit.section, edit.index, edit.param, edit.value);
            return;
        }

        // Section 5 of a zone is its arpeggiator, but for the setup tempo (parameters 24 and 25);
        // every other master, setup and zone run goes to the setup.
        const bool zoneArp = edit.domain == 5 && edit.section == 5 && edit.param != 24 && edit.param != 25;
        if (edit.domain == 4 || edit.domain == 6 || (edit.domain == 5 && ! zoneArp))
        {
            objects.takeSetupRun (edit.domain, edit.zone, edit.section, edit.index, edit.param, edit.value);
            return;
        }

        if (zoneArp)
        {
            objects.takeSetupArpRun (edit.zone, edit.param, edit.index, edit.value);
            return;
        }

        auto& buffer = programEdits[(size_t) edit.channel];
        const bool common = edit.domain == 1 && edit.zone == 0;

        if (common && edit.section == 6)
        {
            objects.takeProgramArpRun (edit.channel, edit.param, edit.index, edit.value);
            return;
        }

        // Section 9: a virtual-parameter entry's value (parameter 1) or MIDI controller (parameter 2).
        if (common && edit.section == 9 && (edit.param == 1 || edit.param == 2))
        {
            const ProgramLayout layout (buffer);
            if (edit.index < layout.vpEntryCount())
                buffer.Set_Int8 (layout.vpOffset() + 4 + 4 * edit.index + (edit.param == 2 ? 3 : 2), edit.value);
            return;
        }

        for (const auto& field : programFields)
        {
            if (field.domain != edit.domain || field.section != edit.section || field.index != edit.index
                || field.param != edit.param)
                continue;

            // The common block has zone 0; a layer edit reaches only a layer the program has.
            if (edit.domain == 1 && edit.zone != 0)
                return;
            if (edit.domain == 2 && edit.zone >= buffer.Get_Int8 (layerCountPosition))
                return;

            const auto position = field.position + (edit.domain == 2 ? firstLayer + layerLength * edit.zone : 0);
            if (field.bit >= 0)
            {
                const auto mask = 1 << field.bit;
                const auto byte = buffer.Get_IntU8 (position);
                buffer.Set_Int8 (position, edit.value != 0 ? (byte | mask) : (byte & ~mask));
            }
            else if (field.width == 2)
            {
                buffer.Set_Int16 (position, edit.value);
            }
            else
            {
                buffer.Set_Int8 (position, edit.value);
            }
            return;
        }
    }

    void InstrumentSimulator::handleInstrumentMessage (const Bytes& m)
    {
        // m[4] is the device id, m[5] the message type; the body runs to the F7. Message types
        // with no case here (dump requests, dumps, object input and output) are heard and logged
        // only.
        const std::lock_guard<std::mutex> guard (lock);

        switch (m[5])
        {
        case msgProgramSelect:
            if (m.size() == 10 && m[6] < 16)
            {
                const auto id = m[7] * 128 + m[8];
                programs[m[6]] = id;
                if (programBank.ItemExists (id))
                    programEdits[m[6]].SetData (programBank.GetItem (id));
            }
            break;
        case msgChannelSet:
            if (m.size() == 8)
                channel = m[6];
            break;
        case msgParamSet:
            if (m.size() == 9)
                setup = m[6] * 128 + m[7];
            break;
        default:
            break;
        }
    }

    void InstrumentSimulator::answer (const Bytes& message)
    {
        {
            std::unique_lock<std::mutex> guard (lock);
            if (silent)
                return;
            const auto delay = std::chrono::milliseconds (replyDelayMs);
            if (delay.count() > 0 && changed.wait_for (guard, delay, [this] { return stopping; }))
                return;
        }
        sendInPieces (message);
    }

    void InstrumentSimulator::send (const Bytes& message)
    {
        // Logged only once it is queued at the program's input, so that whatever a test injects
        // after seeing it in the log arrives after it.
        {
            const std::lock_guard<std::mutex> whole (injecting);
            VirtualMidi::inject (inputHandle, juce::MidiMessage (message.data(), (int)message.size()));
        }

        const std::lock_guard<std::mutex> guard (lock);
        sentLog.push_back (toInts (message));
    }
} // namespace testsupport
