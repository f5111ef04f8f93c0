#include "EngineOnSimulatorTest.h"
#include "ProgramLayout.h"
#include "VirtualMidi.h"

#include <optional>

using testsupport::SimulatorObjects;
using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    /** Counts the change messages of one object class and keeps the last change code it announced. */
    template <typename Object> struct Announcements : juce::ChangeListener
    {
        explicit Announcements (Object& o)
            : object (o)
        {
            object.addChangeListener (this);
        }
        ~Announcements() override { object.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            ++count;
            lastCode = object.ObjChangeCode;
        }
        Object& object;
        int count = 0, lastCode = -1;
    };

    /** The engine on the simulator: every dump kind asked for, answered and decoded. */
    class DumpRoundTrip : public testsupport::EngineOnSimulatorTest
    {
    protected:
        /** Runs a read of the model under the engine lock (the MIDI input thread imports into it). */
        template <typename Call> auto locked (Call call)
        {
            if constexpr (std::is_void_v<decltype (call())>)
            {
                engine->getTransferLink().withBanks ([&] (VQ5Class&) { call(); });
            }
            else
            {
                std::optional<decltype (call())> result;
                engine->getTransferLink().withBanks ([&] (VQ5Class&) { result.emplace (call()); });
                return *result;
            }
        }

        /** Sends a request, waits for the simulator's answer, for the engine to have taken it in and
            for the change messages after it. */
        Bytes ask (const juce::MemoryBlock& request)
        {
            const auto answered = simulator->sent().size();
            engine->SEND_quin_SYSEX (request);
            EXPECT_TRUE (simulator->waitForSent (answered + 1));
            waitForTheInput();
            const auto sent = simulator->sent();
            return sent.size() > answered ? sent[answered] : Bytes{};
        }

        /** A controller value after everything the engine's input has received so far: once the
            engine holds it, what came before has been handled. */
        void waitForTheInput ()
        {
            marker = marker % 127 + 1;
            VirtualMidi::inject (simulator->inputHandle, juce::MidiMessage::controllerEvent (16, 119, marker));
            const auto row = ParamTable::controllerRow (15, 119);
            EXPECT_TRUE (testsupport::waitFor ([&] { return locked ([&] { return engine->Params.value (row); }) == marker; }));
            testsupport::dispatchPending (30);
        }

        juce::MemoryBlock simulatorProgram (int channel) { return simulator->programEdit (channel); }

        FIFO_Class& fifo () { return *engine->VQ5.Fifo; }
        int marker = 0;
        ObjProgramEditClass& program (int channel) { return *engine->VQ5.ProgramEdit[channel]; }
    };
}

TEST_F (DumpRoundTrip, ProgramParts)
{
    engine->EDIT_Program_Load (3, 2); // the instrument's channel 3 holds program 1
    Announcements<ObjProgramEditClass> changes (program (3));
    EditDataClass theirs;
    theirs.SetData (simulatorProgram (3));
    const ProgramLayout layout (theirs);

    // A layer: the request on the wire, the answer of 376 bytes plus F0, the layer taken in.
    locked (
        [&]
        {
            program (3).importLAYER (juce::MemoryBlock (318, true), 2, false);
            return 0;
        });
    const auto answer = ask (fifo().ASK_PROGRAM_LAYER (0, 3, 2));
    EXPECT_EQ (simulator->heard().back(), (Bytes{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, 0x03, 0x01, 0x02, 0x00, 0xF7 }));
    EXPECT_EQ (answer.size(), 377u);
    juce::MemoryBlock layer;
    locked (
        [&]
        {
            program (3).LayerList[2]->GetLayer (layer);
            return 0;
        });
    EXPECT_EQ (toVector (layer), toVector (theirs.GetChunk (ProgramLayout::layerOffset (2), ProgramLayout::layerSize)));
    EXPECT_EQ (changes.lastCode, 2);

    // The organ block, the info block and the arpeggiator block.
    ask (fifo().ASK_PROGRAM_HW7 (0, 3));
    EXPECT_EQ (changes.lastCode, CHG_PRG_HW7LAYER);
    juce::MemoryBlock organ;
    locked (
        [&]
        {
            program (3).GetHW7Layer (organ);
            return 0;
        });
    EXPECT_EQ (toVector (organ), toVector (theirs.GetChunk (ProgramLayout::organStart, ProgramLayout::organLength)));

    ask (fifo().ASK_PROGRAM_INFO (0, 3));
    EXPECT_EQ (changes.lastCode, CHG_PRG_INFO);
    juce::MemoryBlock info;
    locked (
        [&]
        {
            program (3).GetINFO (info, true);
            return 0;
        });
    EXPECT_EQ (toVector (info), toVector (theirs.GetChunk (layout.infoOffset(), layout.infoLength())));

    ask (fifo().ASK_PROGRAM_ARP (0, 3));
    EXPECT_EQ (changes.lastCode, CHG_PRG_ARP);
    juce::MemoryBlock arp;
    simulator->withObjects ([&] (SimulatorObjects& o) { arp = o.programArp (3); });
    EXPECT_EQ (toVector (locked ([&] { return program (3).ArpData; })), toVector (arp));

    // The common section replaces the common block; the parts of stored programs come back but are
    // not taken in.
    locked (
        [&]
        {
            program (3).setCommon_Parameter (ProgramLayout::outGain, theirs.Get_Int8 (ProgramLayout::outGain) + 1);
            return 0;
        });
    EXPECT_EQ (ask (fifo().ASK_PROGRAM_COMM (0, 3)).size(), 185u);
    EXPECT_EQ (changes.lastCode, CHG_PRG_COMMON);
    EXPECT_EQ (toVector (locked ([&] { return program (3).Payload.GetChunk (ProgramLayout::commonStart, ProgramLayout::commonLength); })),
               toVector (theirs.GetChunk (ProgramLayout::commonStart, ProgramLayout::commonLength)));
    const auto before = changes.count;
    EXPECT_EQ (ask (fifo().ASK_PROGRAM_LAYER (5, 3, 0))[8], 32);
    EXPECT_EQ (changes.count, before);
}

TEST_F (DumpRoundTrip, MasterParts)
{
    Announcements<ObjMasterClass> changes (*engine->VQ5.Master);
    const std::pair<juce::MemoryBlock, int> parts[] = {
        { fifo().ASK_MASTER_MIDI(), ObjMasterClass::CHG_MST_MIDI },
        { fifo().ASK_MASTER_FX(), ObjMasterClass::CHG_MST_FX },
        { fifo().ASK_MASTER_EDIT(), ObjMasterClass::CHG_MST_EDIT },
        { fifo().ASK_MASTER_VOLP(), ObjMasterClass::CHG_MST_VOLP },
    };
    for (int part = 0; part < 4; ++part)
    {
        ask (parts[part].first);
        EXPECT_EQ (changes.lastCode, parts[part].second) << part;
        juce::MemoryBlock theirs;
        simulator->withObjects ([&] (SimulatorObjects& o) { theirs = o.masterSection (part); });
        const auto ours = locked (
            [&]
            {
                auto& m = *engine->VQ5.Master;
                return (part == 0 ? m.MIDI : part == 1 ? m.FX : part == 2 ? m.EDIT : m.VOLP).GetData();
            });
        EXPECT_EQ (toVector (ours), toVector (theirs)) << part;
    }
    EXPECT_EQ (changes.count, 4);
    EXPECT_EQ (locked ([&] { return engine->VQ5.Master->Setup_Base_Tempo(); }), 120);
}

TEST_F (DumpRoundTrip, SetupParts)
{
    auto& setup = *engine->VQ5.SetupEdit;
    Announcements<ObjMultiClass> changes (setup);
    juce::MemoryBlock theirs;
    simulator->withObjects ([&] (SimulatorObjects& o) { theirs = o.setupEdit(); });
    EditDataClass setupBytes;
    setupBytes.SetData (theirs);

    // Another setup in the edit buffer first, so that every part has something to change.
    locked (
        [&]
        {
            engine->VQ5.SetupBank->LoadFromRomToEdit (2, &setup);
            return 0;
        });

    const auto base = ask (fifo().ASK_SETUP_BASE (0));
    EXPECT_EQ (base.size(), 85u);
    EXPECT_EQ (changes.lastCode, CHG_MLT_BASE);
    EXPECT_EQ (locked ([&] { return setup.GETNAME(); }), engine->VQ5.SetupBank->GETNAME (1));

    ask (fifo().ASK_SETUP_FX (0));
    EXPECT_EQ (changes.lastCode, CHG_MLT_FX);
    juce::MemoryBlock fx;
    locked (
        [&]
        {
            setup.GetSFX (fx);
            return 0;
        });
    EXPECT_EQ (toVector (fx), toVector (setupBytes.GetChunk (SetupLayout::fxStart (true), SetupLayout::fxSize (true))));

    // A zone is longer than one piece of 256 bytes: it arrives in pieces and is gathered whole.
    const auto zoneDump = ask (fifo().ASK_SETUP_ZONE (0, 1));
    EXPECT_GT (zoneDump.size(), 256u);
    EXPECT_EQ (changes.lastCode, 1);
    juce::MemoryBlock ours, expected;
    locked (
        [&]
        {
            setup.ExportZONE (1, ours);
            return 0;
        });
    engine->VQ5.SetupBank->GetZone (1, 1, expected);
    EXPECT_EQ (toVector (ours), toVector (expected));
}

TEST_F (DumpRoundTrip, ChainsAlgorithmsAndStoredObjectsAnnounceNothing)
{
    Announcements<ObjProgramEditClass> programChanges (program (0));
    Announcements<ObjMultiClass> setupChanges (*engine->VQ5.SetupEdit);

    EXPECT_FALSE (ask (fifo().ASK_FX_CHAIN (0, 0, 0)).empty());
    EXPECT_FALSE (ask (fifo().ASK_FX_CHAINBOX (0, 0, 0, 0)).empty());
    EXPECT_EQ (ask (fifo().ASK_ALG (0, 0, 0)).size(), 41u);
    EXPECT_EQ (ask (fifo().ASK_ALG (101, 0, 0)).size(), 41u);
    EXPECT_FALSE (ask (fifo().ASK_PATTERN_SHIFT (1)).empty());
    EXPECT_FALSE (ask (fifo().ASK_SETUP_ZONE (3, 0)).empty());
    EXPECT_EQ (programChanges.count, 0);
    EXPECT_EQ (setupChanges.count, 0);
}

TEST_F (DumpRoundTrip, ATornAnswerIsNeverTakenIn)
{
    Announcements<ObjProgramEditClass> changes (program (4));
    juce::MemoryBlock arp;
    simulator->withObjects ([&] (SimulatorObjects& o) { arp = o.programArp (4); });
    const auto packed = arp.getSize() + (arp.getSize() + 6) / 7;  // seven bytes travel as eight septets

    simulator->tearNextAnswer();
    ask (fifo().ASK_PROGRAM_ARP (0, 4));
    EXPECT_EQ (simulator->sent().back().size(), 12u + packed + 1);
    EXPECT_EQ (changes.count, 0);
    EXPECT_EQ (locked ([&] { return program (4).ArpData.getSize(); }), 0u);

    ask (fifo().ASK_PROGRAM_ARP (0, 4));
    EXPECT_EQ (changes.count, 1);
    EXPECT_EQ (toVector (locked ([&] { return program (4).ArpData; })), toVector (arp));
}

TEST_F (DumpRoundTrip, DumpsTheProgramSendsReachTheInstrumentsEditBuffers)
{
    // The layer-copy dialog's dump: layer 0 of program 7 into channel 6's edit buffer.
    juce::MemoryBlock layer, dump;
    engine->VQ5.PROGRAM_exportLAYER (7, 6, 0, layer);
    engine->VQ5.Dump_Print (0, MSG_PROGRAM, 6, 1, 0, layer, DUMP_DATA, dump);
    engine->SEND_quin_SYSEX (dump);

    // A stored program's info, VP and common into channel 6.
    engine->Write_PROGRAM_INFOVPT (7, 6, {});
    const auto before = simulator->heard().size();
    engine->MidiOut->Send_CC (16, 127, 127); // a marker after the dumps
    ASSERT_TRUE (simulator->waitForHeard (before + 1));
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->heard().back() == Bytes{ 0xBF, 127, 127 }; }));

    EditDataClass theirs, stored;
    theirs.SetData (simulatorProgram (6));
    stored.SetData (engine->VQ5.ProgramBank->Holder.GetItem (7));
    ASSERT_EQ (layer.getSize(), 318u);
    EXPECT_EQ (toVector (theirs.GetChunk (ProgramLayout::layerOffset (0), ProgramLayout::layerSize)), toVector (layer));
    EXPECT_EQ (toVector (theirs.GetChunk (ProgramLayout::commonStart, ProgramLayout::commonLength)),
               toVector (stored.GetChunk (ProgramLayout::commonStart, ProgramLayout::commonLength)));
    EXPECT_EQ (toVector (theirs.GetChunk (0, 20)), toVector (stored.GetChunk (0, 20)));
}

TEST_F (DumpRoundTrip, TheChannelsFollowTheInstrumentsMasterPrograms)
{
    simulator->withObjects (
        [] (SimulatorObjects& o)
        {
            o.setMasterProgram (2, 7);
            o.setMasterProgram (5, 0);
        });
    const auto channel5 = engine->Get_CUR_PROGRAM (5);
    const auto heardBefore = simulator->heard().size();

    ask (fifo().ASK_MASTER_VOLP());
    EXPECT_EQ (engine->Get_CUR_PROGRAM (2), 7);
    EXPECT_EQ (engine->Get_CUR_PROGRAM (5), channel5);
    EXPECT_EQ (toVector (locked ([&] { return program (2).Payload.GetData(); })), toVector (engine->VQ5.ProgramBank->Holder.GetItem (7)));

    // Only the request went out: the channels follow the instrument without telling it.
    EXPECT_EQ (simulator->heard().size(), heardBefore + 1);
}
