/*
 * Feeds MIDI messages to the engine's input callback and checks what they turn into: pending
 * events, parameter values, program loads, imported dumps or entries in the transfer slot. Short
 * messages produce 32-bit words that carry the message itself and, for controllers that change a
 * value, 64-bit words that name the parameter row. SysEx may arrive in pieces, which the engine
 * gathers until the dump is complete. InputBlockFlag and TransferFlag change the route, so tests
 * that raise them lower them again before going on.
 */
#include "EngineTestSupport.h"
#include "nrvclass.h"

using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    // Takes fragments as well as whole messages, since the bytes need not start with F0.
    // MidiMessage copies them, so b may go out of scope.
    juce::MidiMessage raw (const Bytes& bytes)
    {
        std::vector<juce::uint8> b (bytes.begin(), bytes.end());
        return juce::MidiMessage (b.data(), (int) b.size());
    }

    /** A program arpeggiator dump for MIDI channel 0 (F0 included) with data bytes 1..n. */
    Bytes arpDump (int n)
    {
        juce::MemoryBlock data ((size_t) n);
        for (int i = 0; i < n; ++i)
            data[(size_t) i] = (char) (i + 1);
        juce::MemoryBlock packed;
        nrvclass::packInto (static_cast<const juce::uint8*> (data.getData()), data.getSize(), packed);

        // The byte before the packed data is 0x01 for a dump; the master message further down that
        // has 0x00 there is not treated as data.
        Bytes message{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x06, 0x00, 0x01 };
        for (auto b : toVector (packed))
            message.push_back (b);
        message.push_back (0xF7);
        return message;
    }

    class IncomingMidi : public EngineHomeTest
    {
    protected:
        void hear (const Bytes& bytes) { engine->handleIncomingMidiMessage (nullptr, raw (bytes)); }
        void hearMessage (const juce::MidiMessage& m) { engine->handleIncomingMidiMessage (nullptr, m); }

        // Taking the events empties the engine's queue, so a call whose result is dropped clears
        // away what earlier steps left.
        std::pair<juce::Array<StateMessage32>, juce::Array<StateMessage64>> events ()
        {
            juce::Array<StateMessage32> words32;
            juce::Array<StateMessage64> words64;
            engine->takePendingEvents (words32, words64);
            return { words32, words64 };
        }

        int arpSize () { return (int) engine->VQ5.ProgramEdit[0]->ArpData.getSize(); }
    };
}

TEST_F (IncomingMidi, NotesWheelsAndControllersBecomeEvents)
{
    events();
    hearMessage (juce::MidiMessage::noteOn (2, 60, (juce::uint8) 100));
    hearMessage (juce::MidiMessage::noteOn (2, 61, (juce::uint8) 0));
    hearMessage (juce::MidiMessage::noteOff (2, 62));
    hearMessage (juce::MidiMessage::allNotesOff (2));
    hearMessage (juce::MidiMessage::pitchWheel (16, 9000));
    hearMessage (juce::MidiMessage::controllerEvent (1, 1, 33));
    auto [words32, words64] = events();
    // Each word packs status, zero-based channel and two data bytes: note 60 at velocity 100 on
    // channel 2 is 90 01 3C 64. A note-on with velocity 0 becomes a note-off, the pitch wheel
    // keeps its 14-bit value in the low half, and all-notes-off adds no word.
    EXPECT_EQ (words32, (juce::Array<StateMessage32>{ 0x90013C64u, 0x80013D00u, 0x80013E00u, 0xE00F0000u + 9000, 0xB0000121u }));
    ASSERT_EQ (words64.size(), 1);
    // Controller rows start at 256 with 128 per channel: controller 1 on the first channel is 257,
    // and controller 7 on the third is 256 + 2 * 128 + 7 = 519.
    EXPECT_EQ (MidiCntrState::get_iK_INDEX (words64[0]), 256 + 1);

    hearMessage (juce::MidiMessage::controllerEvent (3, 7, 100));
    EXPECT_EQ (engine->Params.value (519), 100);
    words64 = events().second;
    ASSERT_EQ (words64.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (words64[0]), 1);
    EXPECT_EQ (MidiCntrState::get_iK_INDEX (words64[0]), 519);
    EXPECT_EQ (MidiCntrState::get_iVALUE (words64[0]), 100);
    // The row already holds 100, so the repeat makes no parameter event.
    hearMessage (juce::MidiMessage::controllerEvent (3, 7, 100));
    EXPECT_TRUE (events().second.isEmpty());

    // Bank select is kept for the channel, controller 0 is ignored.
    hearMessage (juce::MidiMessage::controllerEvent (1, 32, 1));
    hearMessage (juce::MidiMessage::controllerEvent (1, 0, 5));
    EXPECT_EQ (engine->get_MidiBankProgram (0), 128);
    EXPECT_TRUE (events().second.isEmpty());

    // While the input is blocked nothing is taken.
    engine->InputBlockFlag = true;
    hearMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    hearMessage (juce::MidiMessage::controllerEvent (3, 7, 5));
    engine->InputBlockFlag = false;
    EXPECT_TRUE (events().first.isEmpty());
    EXPECT_EQ (engine->Params.value (519), 100);
}

TEST_F (IncomingMidi, WholeDumpsAreImportedWhetherWholeOrInPieces)
{
    const auto dump = arpDump (60);
    hear (dump);
    EXPECT_EQ (arpSize(), 60);

    // Empties the arpeggio data first, so the check after the pieces can't pass on what the whole
    // dump left.
    engine->VQ5.ProgramEdit[0]->importARP ({}, false);
    hear (Bytes (dump.begin(), dump.begin() + 20));
    // Real-time bytes such as F8 and FE may fall inside a SysEx message, so they must not end the
    // gathering.
    hear ({ 0xF8 }); // a clock tick between the pieces
    hear (Bytes (dump.begin() + 20, dump.begin() + 50));
    hear ({ 0xFE });
    hear (Bytes (dump.begin() + 50, dump.end()));
    EXPECT_EQ (arpSize(), 60);
}

TEST_F (IncomingMidi, TornOrTruncatedDumpsAreNeverImported)
{
    const auto dump = arpDump (60);
    const Bytes start (dump.begin(), dump.begin() + 20), rest (dump.begin() + 20, dump.end());

    struct Case
    {
        const char* what;
        std::function<void()> between;
    };
    const std::vector<Case> cases{
        { "a note between the pieces", [this] { hearMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1)); } },
        { "channel pressure between the pieces", [this] { hearMessage (juce::MidiMessage::channelPressureChange (1, 3)); } },
        { "a partial-SysEx notification", [this] { engine->handlePartialSysexMessage (nullptr, nullptr, 0, 0.0); } },
        { "the input block",
          [this, &dump]
          {
              // The start and rest pieces together make a full dump, so skipping the blocked bytes
              // would not be enough: the gathering itself has to be dropped, or the import would
              // succeed.
              engine->InputBlockFlag = true;
              hear (Bytes (dump.begin() + 20, dump.begin() + 30));
              engine->InputBlockFlag = false;
          } },
        { "a new message begun",
          [this] {
              // After this opening, the rest piece completes a different message, which must not
              // pass for the dump.
              hear ({ 0xF0, 0x07, 0x44 });
          } },
    };

    for (const auto& c : cases)
    {
        engine->VQ5.ProgramEdit[0]->importARP ({}, false);
        hear (start);
        c.between();
        hear (rest);
        EXPECT_EQ (arpSize(), 0) << c.what;
    }

    // A partial-SysEx notification while nothing is gathered changes nothing.
    engine->handlePartialSysexMessage (nullptr, nullptr, 0, 0.0);
    hear (dump);
    EXPECT_EQ (arpSize(), 60);
}

TEST_F (IncomingMidi, DuringATransferEveryInstrumentMessageGoesToTheSlot)
{
    const auto dump = arpDump (10);
    engine->TransferFlag = true;
    hear (dump);
    hear ({ 0xF0, 0x7E, 0x00, 0x06, 0x02, 0xF7 }); // not an instrument message
    engine->TransferFlag = false;
    EXPECT_EQ (arpSize(), 0);

    juce::MemoryBlock slot;
    ASSERT_TRUE (engine->VQ5.Fifo->takeReceived (slot));
    // The slot holds the message without its F0 but with the closing F7.
    EXPECT_EQ (toVector (slot), Bytes (dump.begin() + 1, dump.end()));
    EXPECT_FALSE (engine->VQ5.Fifo->takeReceived (slot));

    // Object messages reach the slot without a transfer too; other makers' messages go nowhere.
    hear ({ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x5A, 0x02, 0xF7 });
    hear ({ 0xF0, 0x08, 0x44, 0x03, 0x00, 0x5A, 0x02, 0xF7 });
    ASSERT_TRUE (engine->VQ5.Fifo->takeReceived (slot));
    EXPECT_FALSE (engine->VQ5.Fifo->takeReceived (slot));
}

TEST_F (IncomingMidi, ProgramChangesLoadTheBankProgramWithoutSendingIt)
{
    hearMessage (juce::MidiMessage::controllerEvent (1, 32, 1));
    hearMessage (juce::MidiMessage::programChange (1, 5));
    // Bank 1 and program 5 give 1 * 128 + 5 = 133.
    EXPECT_EQ (engine->BankProgram[0], 133);
    EXPECT_EQ (engine->Get_CUR_PROGRAM (0), 133);
    EXPECT_EQ (toVector (engine->VQ5.ProgramEdit[0]->Payload.GetData()), toVector (engine->VQ5.ProgramBank->Holder.GetItem (133)));
    EXPECT_EQ (engine->Params.value (ParamTable::channelRow (0, 11)), 133);

    // The same bank and program again does nothing.
    events();
    hearMessage (juce::MidiMessage::programChange (1, 5));
    EXPECT_TRUE (events().second.isEmpty());
}

TEST_F (IncomingMidi, OnlyImportedMasterProgramsMoveTheChannels)
{
    // The master object names program 9 for channel 1; a master message that is no data dump does
    // not make the channels follow it.
    juce::MemoryBlock volp (128, true);
    // Channel 1's part of the block begins at byte 8, and byte 3 of that part carries its program
    // number.
    volp[8 + 3] = 9;
    engine->VQ5.Master->import_VOLP (volp, false);
    const auto before = engine->Get_CUR_PROGRAM (1);
    // If the channel were on program 9 already, the checks below would prove nothing.
    ASSERT_NE (before, 9);
    hear ({ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 });
    EXPECT_EQ (engine->Get_CUR_PROGRAM (1), before);

    // A VOLP dump: channel 1 takes program 9, a channel whose master program is 0 keeps its own.
    Bytes dump{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01 };
    juce::MemoryBlock packed;
    nrvclass::packInto (static_cast<const juce::uint8*> (volp.getData()), volp.getSize(), packed);
    for (auto b : toVector (packed))
        dump.push_back (b);
    dump.push_back (0xF7);
    const auto channel0 = engine->Get_CUR_PROGRAM (0);
    hear (dump);
    EXPECT_EQ (engine->Get_CUR_PROGRAM (1), 9);
    EXPECT_EQ (engine->Get_CUR_PROGRAM (0), channel0);
}
