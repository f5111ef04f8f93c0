/*
 * Checks how the model turns program and setup data into dump messages and takes such messages
 * back. Dump_Print writes a head, the data packed into 7-bit units and a closing F7; Receive
 * checks the head, the length and the bytes, then hands the unpacked data to the edit object of
 * its type. The receive tests build their input with Dump_Print itself and put the header over its
 * first four bytes. The spool tests load the factory objects first, then compare the queued
 * messages with dumps of separately exported parts.
 */
#include "../Obj_Folder/Multi/SetupTestData.h"
#include "TestSupport.h"
#include "VQ5Class.h"
#include "nrvclass.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    // The step of 7 is odd, so 256 bytes in a row all differ, and a lost or swapped byte shows up.
    // Values pass 127 from index 18 on (18 * 7 + 3 = 129), so the packing has top bits to carry.
    juce::MemoryBlock seededBytes (int count, int seed = 3)
    {
        juce::MemoryBlock block ((size_t) count);
        for (int i = 0; i < count; ++i)
            block[(size_t) i] = (char) (i * 7 + seed);
        return block;
    }

    /** A dump as Receive takes it: the payload of Dump_Print with the header (no F0) over the
        placeholders. */
    juce::MemoryBlock received (const VQ5Class& model, int type, int slot, int part, int index, const juce::MemoryBlock& data,
                                int flag = DUMP_DATA, int id = 0)
    {
        juce::MemoryBlock out;
        model.Dump_Print (id, type, slot, part, index, data, flag, out);
        const juce::uint8 header[] = { 0x07, 0x44, 0x03, 0x00 };
        out.copyFrom (header, 0, 4);
        return out;
    }

    /** Counts the change messages of one broadcaster. */
    struct ChangeCounter : juce::ChangeListener
    {
        // The broadcaster must outlive the counter, since the destructor unregisters from it;
        // declare the counter after the model that owns the broadcaster. Change messages sent
        // through the message queue arrive only once it is dispatched.
        explicit ChangeCounter (juce::ChangeBroadcaster& b)
            : source (b)
        {
            source.addChangeListener (this);
        }
        ~ChangeCounter() override { source.removeChangeListener (this); }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        juce::ChangeBroadcaster& source;
        int count = 0;
    };
}

TEST (VQ5ClassDumps, PackedSizesAndTheDumpHead)
{
    VQ5Class model;
    struct Case
    {
        int bytes, septets;
    };
    // Each started group of 7 bytes costs one extra septet: 318 bytes make 46 groups and 318 + 46
    // = 364 septets, 8 bytes make 2 groups and 10 septets.
    for (const auto& c :
         std::vector<Case>{ { 7, 8 }, { 8, 10 }, { 14, 16 }, { 3, 4 }, { 0, 0 }, { 133, 152 }, { 318, 364 }, { 92, 106 }, { 45, 52 } })
    {
        juce::MemoryBlock out;
        model.DATA_PACK (seededBytes (c.bytes), out, false);
        EXPECT_EQ ((int) out.getSize(), c.septets) << c.bytes;
        // The same block is passed again and ends up with this result alone, so DATA_PACK replaces
        // the output and does not append to it. The last argument adds the closing F7.
        model.DATA_PACK (seededBytes (c.bytes), out, true);
        EXPECT_EQ ((int) out.getSize(), c.septets + 1) << c.bytes;
        EXPECT_EQ ((juce::uint8) out[out.getSize() - 1], 0xF7);
    }

    juce::MemoryBlock out;
    model.Dump_Print (300, MSG_PROGRAM, 3, 1, 5, seededBytes (318), DUMP_DATA, out);
    // 11 head bytes, 364 septets and F7 make 376.
    ASSERT_EQ (out.getSize(), 376u);
    const auto dump = toVector (out);
    // The head is four placeholder bytes, type, id in two 7-bit bytes with the high one first (300
    // = 2 * 128 + 44, so 0x02, 0x2C), slot, part, index and flag.
    EXPECT_EQ (Bytes (dump.begin(), dump.begin() + 11), (Bytes{ 0, 0, 0, 0, 2, 0x02, 0x2C, 3, 1, 5, 1 }));
    juce::MemoryBlock packed;
    model.DATA_PACK (seededBytes (318), packed, true);
    EXPECT_EQ (Bytes (dump.begin() + 11, dump.end()), toVector (packed));

    // Empty data is allowed and gives the head followed directly by F7.
    model.Dump_Print (0, MSG_SETUP, 0, 2, 3, {}, DUMP_DATA, out);
    EXPECT_EQ (toVector (out), (Bytes{ 0, 0, 0, 0, 11, 0, 0, 0, 2, 3, 1, 0xF7 }));

    // Numbers outside their 7-bit bytes build nothing.
    model.Dump_Print (16384, MSG_PROGRAM, 0, 0, 0, seededBytes (3), DUMP_DATA, out);
    // 16383 is the largest id that fits two 7-bit bytes. The block still held the setup dump from
    // above, so size 0 also shows that a refused dump clears its output.
    EXPECT_EQ (out.getSize(), 0u);
    model.Dump_Print (1, MSG_PROGRAM, 130, 0, 0, seededBytes (3), DUMP_DATA, out);
    EXPECT_EQ (out.getSize(), 0u);

    // A request is a dump head with flag 0, without the four placeholders and with F7 straight
    // after it.
    EXPECT_EQ (toVector (model.Dump_Request (1025, 2, 32, 0, 0)), (Bytes{ 2, 8, 1, 32, 0, 0, 0, 0xF7 }));

    // These two write packed data without a head: 364 septets plus F7 for a layer of 318 zero
    // bytes, 106 plus F7 for an organ block of 92.
    model.Print_ZeroLayer (out);
    EXPECT_EQ (out.getSize(), 365u);
    model.Print_ZeroHW7 (out);
    EXPECT_EQ (out.getSize(), 107u);
    EXPECT_EQ ((juce::uint8) out[106], 0xF7);
}

TEST (VQ5ClassDumps, StoreNamesArePrintableSevenBit)
{
    VQ5Class model;
    juce::MemoryBlock field;
    model.fixASCname ("Piano", field);
    // The field is 18 bytes long: 16 characters padded with spaces, then two zeros.
    EXPECT_EQ (toVector (field), (Bytes{ 'P', 'i', 'a', 'n', 'o', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 0 }));

    // U+0085 and the accented letter each become one space, and the text is cut after 16
    // characters, at J. The literal is split because C, a and f are hex digits and would otherwise
    // be read as part of the escape before them.
    model.fixASCname (juce::String::fromUTF8 ("\xc2\x85"
                                              "Caf\xc3\xa9 ABCDEFGHIJKLMNOP"),
                      field);
    EXPECT_EQ (toVector (field), (Bytes{ ' ', 'C', 'a', 'f', ' ', ' ', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 0, 0 }));

    // 0x7E is the last printable 7-bit character; 0x7F and the control characters above it turn
    // into spaces, as does an empty string.
    EXPECT_EQ (VQ5Class::fromASC ("~"), '~');
    EXPECT_EQ (VQ5Class::fromASC (juce::String::charToString (0x7F)), ' ');
    EXPECT_EQ (VQ5Class::fromASC (juce::String::charToString (0x9F)), ' ');
    EXPECT_EQ (VQ5Class::fromASC (""), ' ');
}

TEST (VQ5ClassReceive, ProgramPartsGoToTheSlotsChannel)
{
    VQ5Class model;
    ChangeCounter changes (*model.ProgramEdit[3]);
    const auto layer = seededBytes (318);

    EXPECT_TRUE (model.Receive (received (model, MSG_PROGRAM, 3, 1, 5, layer)));
    testsupport::dispatchPending();
    EXPECT_EQ (changes.count, 1);
    // For a layer the change code is the layer index itself; the other program parts have named
    // codes.
    EXPECT_EQ (model.ProgramEdit[3]->ObjChangeCode, 5);
    juce::MemoryBlock copy;
    model.ProgramEdit[3]->LayerList[5]->GetLayer (copy);
    EXPECT_EQ (toVector (copy), toVector (layer));

    // Not data, a stored object, a length off by one, a slot without a channel, a layer index
    // past the last, a common dump: all change nothing.
    auto shortBlock = received (model, MSG_PROGRAM, 3, 1, 5, layer);
    // Removing an inner byte keeps the head and the closing F7 intact, so the length is the only
    // thing wrong with this block.
    shortBlock.removeSection (300, 1);
    // Slots 0 to 15 are edit channels and 32 marks a stored object, so neither 16 nor 32 reaches
    // an edit buffer. The common dump here has 153 bytes, the size of a program's exported common
    // section, while the form accepted further down has 150.
    const std::vector<std::pair<const char*, juce::MemoryBlock>> refused{
        { "flag 0", received (model, MSG_PROGRAM, 3, 1, 5, layer, DUMP_REQUEST_FLAG) },
        { "flag 3", received (model, MSG_PROGRAM, 3, 1, 5, layer, DUMP_DATA_SENT) },
        { "slot 32", received (model, MSG_PROGRAM, 32, 1, 5, layer, DUMP_DATA, 7) },
        { "length 375", shortBlock },
        { "slot 16", received (model, MSG_PROGRAM, 16, 1, 5, layer) },
        { "layer 32", received (model, MSG_PROGRAM, 3, 1, 32, layer) },
        { "common", received (model, MSG_PROGRAM, 3, 0, 0, seededBytes (153)) },
        { "summary", received (model, MSG_PROGRAM, 3, 3, 0, seededBytes (20)) },
        { "head only", received (model, MSG_PROGRAM, 3, 4, 0, {}) },
    };
    for (const auto& [what, block] : refused)
        EXPECT_FALSE (model.Receive (block)) << what;
    // Change messages may still be waiting, so they are dispatched before the count is compared;
    // otherwise a late one would go unnoticed.
    testsupport::dispatchPending();
    EXPECT_EQ (changes.count, 1);

    EXPECT_TRUE (model.Receive (received (model, MSG_PROGRAM, 3, 6, 0, seededBytes (90))));
    EXPECT_EQ (toVector (model.ProgramEdit[3]->ArpData), toVector (seededBytes (90)));
    EXPECT_EQ (model.ProgramEdit[3]->ObjChangeCode, CHG_PRG_ARP);

    // The instrument's common section (150 bytes) ends with the common block, which it replaces.
    model.ProgramEdit[3]->SetProgram (juce::MemoryBlock (400, true));
    const auto common = seededBytes (150);
    EXPECT_TRUE (model.Receive (received (model, MSG_PROGRAM, 3, 0, 0, common)));
    EXPECT_EQ (model.ProgramEdit[3]->ObjChangeCode, CHG_PRG_COMMON);
    juce::MemoryBlock block;
    model.ProgramEdit[3]->GetCommon (block);
    const auto sent = toVector (common);
    // The first 17 of the 150 bytes are dropped, which leaves the 133 bytes of the common block.
    EXPECT_EQ (toVector (block), std::vector<int> (sent.begin() + 17, sent.end()));
}

TEST (VQ5ClassReceive, TornOrOversizedDumpsAreNeverImported)
{
    VQ5Class model;
    const auto whole = received (model, MSG_PROGRAM, 0, 6, 0, seededBytes (90));

    // One copy loses its closing F7, the other gets a byte with the top bit set among the septets,
    // where only values up to 0x7F can stand. Both must be refused before anything is stored.
    auto noEnd = whole;
    noEnd.setSize (noEnd.getSize() - 1);
    auto statusInside = whole;
    statusInside[20] = (char) 0xF8;
    EXPECT_FALSE (model.Receive (noEnd));
    EXPECT_FALSE (model.Receive (statusInside));
    EXPECT_EQ (model.ProgramEdit[0]->ArpData.getSize(), 0u);

    // Parts taken at any length are bounded by their section.
    EXPECT_FALSE (model.Receive (received (model, MSG_PROGRAM, 0, 6, 0, seededBytes (2049))));
    // The master limit is inclusive: 1024 bytes are taken, 1025 are not.
    EXPECT_FALSE (model.Receive (received (model, MSG_MASTER, 0, 3, 0, seededBytes (1025))));
    EXPECT_TRUE (model.Receive (received (model, MSG_MASTER, 0, 3, 0, seededBytes (1024))));
}

TEST (VQ5ClassReceive, MasterAndSetupParts)
{
    VQ5Class model;
    juce::MemoryBlock volp (128, true);
    // Entries are 8 bytes long, so this is entry 2, with its program number at offset 2 as a plain
    // 16-bit value, high byte first: 0x0401 = 1025. In a dump head the same number would be the
    // septets 8 and 1.
    volp[8 * 2 + 2] = 0x04;
    volp[8 * 2 + 3] = 0x01;
    EXPECT_TRUE (model.Receive (received (model, MSG_MASTER, 0, 3, 0, volp)));
    EXPECT_EQ (model.Master->getMasterProgram (2), 1025);
    EXPECT_EQ (model.Master->ObjChangeCode, ObjMasterClass::CHG_MST_VOLP);
    EXPECT_FALSE (model.Receive (received (model, MSG_MASTER, 0, 4, 0, volp)));
    EXPECT_FALSE (model.Receive (received (model, MSG_MASTER, 0, 3, 0, volp, DUMP_REQUEST_FLAG)));

    // The edit setup needs two zones before the dumps arrive, because zone 1 is replaced and
    // exported again below.
    SetupBuilder setup;
    setup.addZone();
    setup.addZone();
    model.SetupEdit->Set_Data (setuptest::toBlock (setup.build()));

    // Setup base: the 20 name bytes stand unpacked before the packed base.
    juce::MemoryBlock base;
    // 45 bytes pack to 52 septets, so the dump has 11 + 52 + 1 = 64 bytes, and 84 with the 20 name
    // bytes put in after the head.
    model.Dump_Print (0, MSG_SETUP, 0, 0, 0, seededBytes (45), DUMP_DATA, base);
    juce::MemoryBlock dump (base.getData(), 11);
    dump.append ("Stage Setup One     ", 20);
    dump.append (static_cast<const char*> (base.getData()) + 11, base.getSize() - 11);
    dump.removeSection (0, 4);
    // The length is passed explicitly because the header ends in a zero byte.
    dump.insert ("\x07\x44\x03\x00", 4, 0);
    ASSERT_EQ (dump.getSize(), 84u);
    EXPECT_TRUE (model.Receive (dump));
    EXPECT_EQ (model.SetupEdit->GETNAME().trimEnd(), "Stage Setup One");
    EXPECT_EQ (model.SetupEdit->ObjChangeCode, CHG_MLT_BASE);

    // Slot 5 is accepted although there is a single edit setup; the slot does not choose a target
    // here as it does for programs.
    EXPECT_TRUE (model.Receive (received (model, MSG_SETUP, 5, 1, 0, seededBytes (394))));
    EXPECT_EQ (model.SetupEdit->ObjChangeCode, CHG_MLT_FX);
    auto shortFx = received (model, MSG_SETUP, 0, 1, 0, seededBytes (394));
    shortFx.removeSection (100, 1);
    EXPECT_FALSE (model.Receive (shortFx));

    const auto zone = setuptest::toBlock (setup.zoneBytes (0));
    EXPECT_TRUE (model.Receive (received (model, MSG_SETUP, 0, 2, 1, zone)));
    // As with layers, the change code of a zone is its index.
    EXPECT_EQ (model.SetupEdit->ObjChangeCode, 1);
    juce::MemoryBlock exported;
    model.SetupEdit->ExportZONE (1, exported);
    EXPECT_EQ (toVector (exported), toVector (zone));
    EXPECT_FALSE (model.Receive (received (model, MSG_SETUP, 0, 2, 16, zone)));

    // FX chains and algorithms keep nothing; object messages go to the slot; 5B is ignored.
    EXPECT_FALSE (model.Receive (received (model, MSG_FXCHAIN, 0, 16, 0, seededBytes (40))));
    // False means that no edit object took the message, not that it was lost: it waits in the
    // receive slot until takeReceived fetches it. That call also empties the slot, so the last
    // check shows that the 5B message was not put there.
    EXPECT_FALSE (model.Receive (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x02, 0xF7 })));
    juce::MemoryBlock slot;
    ASSERT_TRUE (model.Fifo->takeReceived (slot));
    EXPECT_EQ (toVector (slot), (Bytes{ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x02, 0xF7 }));
    EXPECT_FALSE (model.Receive (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5B, 0, 0, 0, 0, 0, 1, 1, 0xF7 })));
    EXPECT_FALSE (model.Fifo->takeReceived (slot));
}

TEST (VQ5ClassReceive, DataDeCodeTakesWholeGroupsOnly)
{
    VQ5Class model;
    juce::MemoryBlock packed;
    model.DATA_PACK (seededBytes (16), packed, false); // 2 groups + a tail of 3 septets
    // Three filler bytes stand before the septets, and the offset 3 skips them. Of the 19 septets
    // the two full groups give 14 bytes and the tail of 3 is left out; an offset past the end
    // gives an empty block.
    juce::MemoryBlock withHead (3, true);
    withHead.append (packed.getData(), packed.getSize());
    EXPECT_EQ (toVector (model.Data_DeCode (withHead, 3)), toVector (seededBytes (14)));
    EXPECT_EQ (model.Data_DeCode (withHead, 500).getSize(), 0u);
}

namespace
{
    // Fixture of the tests that load the factory objects.
    class VQ5Spool : public testsupport::TempHomeTest
    {
    };

    /** The first factory program that is (or is not) an organ program. */
    int firstProgram (const VQ5Class& model, bool organ)
    {
        // The existence check comes first, so the organ question is put only for programs that are
        // there. The result is 0 when none fits, which callers must rule out because id 0 means
        // the edit buffer.
        for (int id = 1; id <= 2048; ++id)
            if (model.ProgramBank->exists (id) && model.ProgramBank->HW7on (id, 0) == organ)
                return id;
        return 0;
    }
}

TEST_F (VQ5Spool, AWholeProgramAsDumps)
{
    VQ5Class model;
    model.Preload_Factory_Objects (OBJ_PROGRAM);

    const auto id = firstProgram (model, false);
    ASSERT_GT (id, 0);
    const auto name = model.ProgramBank->GETNAME (id, 0);
    const auto layers = model.ProgramBank->NumOfLayers (id, 0);
    ASSERT_GT (layers, 0);
    ASSERT_LT (layers, 32);

    model.Spool_PROGRAM (id, 5);
    // The five extra messages are a zero organ block in front and, after the layers, a zero block,
    // the info page, the VP data and the common section. Kind -1 marks the zero blocks.
    ASSERT_EQ (model.Spool.Count, layers + 5);
    EXPECT_EQ (model.Spool.Kinds[0], -1);
    EXPECT_EQ (model.Spool.Captions[0], "");
    EXPECT_EQ (model.Spool.Captions[1], juce::String (id) + " " + name + " Layer 1");
    EXPECT_EQ (model.Spool.Captions[layers + 2], juce::String (id) + " Info Page ");
    EXPECT_EQ (model.Spool.Captions[layers + 4], juce::String (id) + " " + name + " Common ");
    EXPECT_EQ (model.Spool.Kinds, (
                                      [&]
                                      {
                                          juce::Array<int> k{ -1 };
                                          for (int i = 0; i < layers; ++i)
                                              k.add (1);
                                          k.addArray ({ -1, 4, 5, 0 });
                                          return k;
                                      }()));

    // The zero organ block: head (stored object, slot 32, part 2, flag 3), 106 zero septets, F7.
    const auto zero = toVector (model.Spool.getMessage (0));
    ASSERT_EQ (zero.size(), 11u + 107);
    // The slot is 32 although 5 was passed: for a stored program the channel argument does not
    // reach the head.
    EXPECT_EQ (Bytes (zero.begin() + 4, zero.begin() + 11), (Bytes{ 2, id / 128, id % 128, 32, 2, 0, 3 }));

    // A layer dump is the layer of the bank, packed.
    juce::MemoryBlock layer, expected;
    model.PROGRAM_exportLAYER (id, 0, 0, layer);
    // Layer indices in the head count from 0, while the captions count from 1.
    model.Dump_Print (id, MSG_PROGRAM, 32, 1, 0, layer, 3, expected);
    EXPECT_EQ (toVector (model.Spool.getMessage (1)), toVector (expected));

    juce::MemoryBlock common;
    model.PROGRAM_exportCOMMON (id, 0, common, true);
    // The last argument decides whether 20 more bytes come with the 133 of the common block. Id 0
    // has no stored program and leaves the block empty.
    EXPECT_EQ (common.getSize(), 153u);
    model.PROGRAM_exportCOMMON (id, 0, common, false);
    EXPECT_EQ (common.getSize(), 133u);
    model.PROGRAM_exportCOMMON (0, 0, common, true);
    EXPECT_EQ (common.getSize(), 0u);

    // An organ program: layer 1, a zero layer, the organ block, info, VP, common.
    const auto organ = firstProgram (model, true);
    ASSERT_GT (organ, 0);
    model.Spool_PROGRAM (organ, 0);
    // Exactly six kinds are left, so spooling a program replaces the earlier queue instead of
    // adding to it.
    EXPECT_EQ (model.Spool.Kinds, juce::Array<int> ({ 1, -1, 2, 4, 5, 0 }));
    EXPECT_EQ (model.Spool.Captions[2], juce::String (organ) + "  HW7 Seg");

    // Id 0 addresses the channel's edit buffer, with captions without the id.
    model.Spool_PROGRAM (0, 5);
    EXPECT_EQ (model.Spool.Captions[0], " *** ");
    // Byte 7 of the message is the slot in the head, which now carries the channel passed as
    // second argument.
    EXPECT_EQ ((int) (juce::uint8) model.Spool.getMessage (0)[7], 5);
    EXPECT_EQ (model.Spool.Captions.strings.getLast(), "Common");
}

TEST_F (VQ5Spool, AWholeSetupAsDumps)
{
    VQ5Class model;
    model.Preload_Factory_Objects (OBJ_SETUP);
    const auto zones = model.SetupBank->FUN_Zone_Count (1);
    ASSERT_GT (zones, 0);
    const auto name = model.SetupBank->GETNAME (1);

    model.Spool_SETUP (1);
    // The zones come first, then the FX data, and the base closes the queue with kind 0.
    ASSERT_EQ (model.Spool.Count, zones + 2);
    EXPECT_EQ (model.Spool.Captions[0], "1 " + name + " Zone 1");
    EXPECT_EQ (model.Spool.Captions[zones], "1 " + name + " FX Data");
    EXPECT_EQ (model.Spool.Captions[zones + 1], "1 " + name + " Base");
    EXPECT_EQ (model.Spool.Kinds.getLast(), 0);

    juce::MemoryBlock zone, expected;
    model.SETUP_exportZONE (1, 0, zone);
    ASSERT_GT (zone.getSize(), 600u);
    // A stored setup is addressed like a stored program, with slot 32 and flag 3; part 2 is a zone
    // and index 0 the first one.
    model.Dump_Print (1, MSG_SETUP, 32, 2, 0, zone, 3, expected);
    EXPECT_EQ (toVector (model.Spool.getMessage (0)), toVector (expected));

    juce::MemoryBlock part;
    model.SETUP_exportSFX (1, part);
    // 394 and 45 are the same sizes that Receive accepts for the FX and base parts of a setup.
    EXPECT_EQ (part.getSize(), 394u);
    model.SETUP_exportBASE (1, part);
    EXPECT_EQ (part.getSize(), 45u);
    model.SETUP_exportBASE (0, part);
    // The block held 45 bytes before the call, so id 0 clears the output and does not leave the
    // old part in it.
    EXPECT_EQ (part.getSize(), 0u);
}
