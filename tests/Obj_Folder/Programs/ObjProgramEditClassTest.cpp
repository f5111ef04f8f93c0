/*
 * Checks the edit buffer for one program: reading fields, changing packed bits, keeping layer
 * copies beside the payload, and replacing whole sections by import. SetProgram stores the payload
 * and fills the copies in LayerList; after that the common, info and VP readers work on the
 * payload, while layer fields are read from the copies. The tests put in fixture programs or
 * plainly filled blocks, some of them too short or with a wrong layer count, to pin down the
 * limits. Import announcements are collected by a listener and arrive only when the test
 * dispatches pending messages.
 */
#include "ObjProgramEditClass.h"
#include "ProgramFixture.h"
#include "TestSupport.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    /** Counts change callbacks and records the code each one reads. */
    struct CodeListener : juce::ChangeListener
    {
        // Registered for as long as this object lives. It must be declared after the buffer it
        // watches, because the destructor still uses that buffer.
        explicit CodeListener (ObjProgramEditClass& b) : buffer (b) { buffer.addChangeListener (this); }
        ~CodeListener() override { buffer.removeChangeListener (this); }
        // The code is read at delivery, not when the import ran, so the last of several pending
        // imports decides what is recorded.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (buffer.ObjChangeCode); }

        ObjProgramEditClass& buffer;
        std::vector<int> codes;
    };

    juce::MemoryBlock filled (int size, int value)
    {
        juce::MemoryBlock block ((size_t) size);
        block.fillWith ((juce::uint8) value);
        return block;
    }

    // Changes its own copy of the block and returns it, so the caller's block stays as it was. The
    // position must lie inside the block.
    juce::MemoryBlock withByte (juce::MemoryBlock block, int position, int value)
    {
        block[(size_t) position] = (char) value;
        return block;
    }
}

TEST (ObjProgramEditClass, NewBufferIsEmpty)
{
    ObjProgramEditClass buffer;
    EXPECT_EQ (buffer.GETNAME(), "");
    EXPECT_EQ (buffer.NumOfLayers(), 0);
    EXPECT_FALSE (buffer.HW7on());
    EXPECT_EQ (buffer.getZOLTHW7(), "ZOLT");
    EXPECT_EQ (toVector (juce::MemoryBlock (buffer.GetCommonU16().getRawDataPointer(), 133)), std::vector<int> (133, 0));
    // The 32 layer objects exist before a program is loaded, so a valid index does not show that
    // the program has that layer.
    EXPECT_EQ (buffer.LayerList.size(), 32);
    EXPECT_EQ (buffer.get_Item_Count_IP(), 0);
    EXPECT_EQ (buffer.get_Item_Count_VP(), 0);
    EXPECT_FALSE (buffer.exists());
}

TEST (ObjProgramEditClass, ReadsNameAndCommonFields)
{
    auto fixture = programfixture::typical();
    fixture.name = "Little Booth";
    ObjProgramEditClass buffer;
    buffer.SetProgram (fixture.build());

    EXPECT_EQ (buffer.GETNAME(), "Little Booth        ");
    EXPECT_TRUE (buffer.exists());

    struct Case { const char* name; int actual; int expected; };
    // Byte 61 of the fixture is 0x16, so bits 1, 2 and 4 are set: portamento, global and legato
    // are on, while mono (bit 0) and attack (bit 3) are off. Bend down is stored as 12 and read as
    // -12. The rate byte 200 is read unsigned, but the gain byte 250 is read signed and gives -6.
    const std::vector<Case> cases {
        { "category main", buffer.getCategory_M(), 1 },
        { "category sub", buffer.getCategory_S(), 2 },
        { "layers", buffer.NumOfLayers(), 2 },
        { "mono", buffer.Common_MonoPhonic(), 0 },
        { "portamento", buffer.Common_Portamento(), 1 },
        { "global", buffer.Common_GlobalON(), 1 },
        { "attack", buffer.Common_PortamentoAttack(), 0 },
        { "legato", buffer.Common_LegatoPlay(), 1 },
        { "mono sample xfade follows legato", buffer.Common_MonoSampleXfade(), 1 },
        { "bend up", buffer.Common_PitchBendUp(), 2 },
        { "bend down", buffer.Common_PitchBendDown(), -12 },
        { "port rate unsigned", buffer.Common_PortRate(), 200 },
        { "gain signed", buffer.Common_OutGain(), -6 },
        { "pan signed", buffer.Common_OutPan(), -20 },
        { "insert out", buffer.Common_Insert_Out(), 0 },
        { "aux 1 type", buffer.Common_Aux_1_Type(), 1 },
        { "aux 2 type", buffer.Common_Aux_2_Type(), 1 },
        { "insert chain", buffer.Common_Insert_FXC(), 300 },
        { "aux 1 chain", buffer.Common_Aux_1_FXC(), 5 },
        { "aux 2 chain", buffer.Common_Aux_2_FXC(), 6666 },
        { "aux 1 send", buffer.Common_Aux_1_Send(), 40 },
        { "aux 1 pre/post", buffer.Common_Aux_1_PrePost(), 1 },
        { "aux 2 send", buffer.Common_Aux_2_Send(), 17 },
        { "aux 2 pre/post", buffer.Common_Aux_2_PrePost(), 0 },
        { "global byte", buffer.GetCommon_GlobalByte(), 0x16 },
        { "fx outputs byte", buffer.GetCommon_FXoutputsByte(), 0x06 },
        { "aux 1 byte", buffer.GetCommon_Aux1Byte(), 0xA8 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected) << c.name;

    juce::MemoryBlock common;
    buffer.GetCommon (common);
    // A wrong size ends the test here, before the fixed indices below are used.
    ASSERT_EQ (common.getSize(), 133u);
    const auto u16 = buffer.GetCommonU16();
    ASSERT_EQ (u16.size(), 133);
    // Index 0 of the common data is payload byte 25, so index 83 is byte 108. Indices 84 and 85
    // hold the insert chain with the high byte first: 1 * 256 + 44 = 300.
    EXPECT_EQ (u16[83], 0x06);
    EXPECT_EQ ((int) (juce::uint8) common[35], 2);
    EXPECT_EQ (u16[84] * 256 + u16[85], 300);
}

TEST (ObjProgramEditClass, CategoryTexts)
{
    // Number 0 has a text of its own, a row of dashes, while numbers just outside 0 to 10 give an
    // empty text.
    EXPECT_EQ (ObjProgramEditClass::CategoryPrg_M (0), "-----------");
    EXPECT_EQ (ObjProgramEditClass::CategoryPrg_M (5), "STRINGS / PADS");
    EXPECT_EQ (ObjProgramEditClass::CategoryPrg_M (10), "DRUMS / PERC");
    EXPECT_EQ (ObjProgramEditClass::CategoryPrg_M (11), "");
    EXPECT_EQ (ObjProgramEditClass::CategoryPrg_M (-1), "");
}

TEST (ObjProgramEditClass, PackedSettersChangeOnlyTheirBits)
{
    ObjProgramEditClass buffer;
    // The layer count at byte 60 is zero as well, so 400 bytes are enough to hold the common
    // fields without any layer.
    buffer.SetProgram (filled (400, 0));

    buffer.setCommon_Parameter (61, 0x16);
    // Mono is bit 0, so 0x16 becomes 0x17; clearing global, bit 2, then gives 0x13.
    buffer.setCommon_MonoPhonic (1);
    EXPECT_EQ (buffer.GetCommon_GlobalByte(), 0x17);
    buffer.setCommon_GlobalON (0);
    EXPECT_EQ (buffer.GetCommon_GlobalByte(), 0x13);

    buffer.setCommon_Parameter (108, 0x06);
    // Insert out is bit 0 of byte 108. The two aux types in bits 1 and 2 must survive, so 0x06
    // becomes 0x07.
    buffer.setCommon_Insert_Out (1);
    EXPECT_EQ (buffer.GetCommon_FXoutputsByte(), 0x07);
    EXPECT_EQ (buffer.Common_Aux_2_Type(), 1);

    buffer.setCommon_Parameter (111, 0x80 + 40);
    // 100 is 0x64, and with bit 7 kept the byte becomes 0xE4. Clearing pre/post then leaves the
    // plain 100.
    buffer.setCommon_Aux_1_Send (100);
    EXPECT_EQ (buffer.GetCommon_Aux1Byte(), 0xE4);
    buffer.setCommon_Aux_1_PrePost (0);
    EXPECT_EQ (buffer.GetCommon_Aux1Byte(), 100);

    // Values outside a member's range never reach the neighbouring bits.
    struct Case { const char* name; int start; std::function<void()> set; int position; int expected; };
    // The flags take 2, 3 and 7 as on and -1 as off, and the sends are limited to 0 to 127. So a
    // send of 200 becomes 0x7F with bit 7 still clear, and -5 turns 0x85 into 0x80.
    const std::vector<Case> cases {
        { "flag 2 is on", 0x40, [&] { buffer.setCommon_Portamento (2); }, 61, 0x42 },
        { "flag -1 is off", 0xFF, [&] { buffer.setCommon_LegatoPlay (-1); }, 61, 0xEF },
        { "attack keeps bits 5-7", 0xE0, [&] { buffer.setCommon_Attack (1); }, 61, 0xE8 },
        { "aux 2 type 3", 0x01, [&] { buffer.setCommon_Aux_2_Type (3); }, 108, 0x05 },
        { "send 200 keeps pre/post", 0x00, [&] { buffer.setCommon_Aux_2_Send (200); }, 112, 0x7F },
        { "send -5 keeps pre/post", 0x85, [&] { buffer.setCommon_Aux_2_Send (-5); }, 112, 0x80 },
        { "pre/post 7 keeps send", 0x15, [&] { buffer.setCommon_Aux_2_PrePost (7); }, 112, 0x95 },
    };
    for (const auto& c : cases)
    {
        // Several cases use the same byte, so each writes its own start value first and does not
        // depend on the case before it.
        buffer.setCommon_Parameter (c.position, c.start);
        c.set();
        EXPECT_EQ (buffer.Payload.Get_IntU8 (c.position), c.expected) << c.name;
    }

    // 40000 does not fit a signed 16-bit number, so the chain has to be read back unsigned; it is
    // stored as 0x9C40.
    buffer.setCommon_Aux_2_FXC (40000);
    EXPECT_EQ (buffer.Payload.Get_IntU16 (133), 40000);
    buffer.setCommon_ParameterU16 (32, 0x1234);
    EXPECT_EQ (buffer.Common_Song(), 0x1234);
}

TEST (ObjProgramEditClass, SetProgramFillsLayerCopiesWithinBounds)
{
    auto fixture = programfixture::typical();
    fixture.layers = 3;
    ObjProgramEditClass buffer;
    buffer.SetProgram (fixture.build());

    EXPECT_EQ (buffer.LayerList[2]->Layer_Name(), "Layer 2             ");
    EXPECT_EQ (buffer.LayerList[1]->Layer_Key_Zone_Low(), 21);
    // Copy 3 has not been filled by any program yet, so it holds no bytes at all.
    EXPECT_EQ (buffer.LayerList[3]->LayerBytes.GetSize(), 0);

    // A program of fewer layers leaves the later copies as they were.
    fixture.layers = 1;
    // Code that walks LayerList must therefore stop at NumOfLayers: copy 2 still belongs to the
    // previous program.
    buffer.SetProgram (fixture.build());
    EXPECT_EQ (buffer.LayerList[0]->Layer_Level(), 100);
    EXPECT_EQ (buffer.LayerList[2]->Layer_Name(), "Layer 2             ");

    // A count of 40 fills 32 copies; a count beyond the payload fills only the layers it holds.
    auto big = withByte (filled (249 + 318 * 33, 7), 60, 40);
    // The payload has room for 33 whole layers, so the limit here is the number of copies, not the
    // data.
    buffer.SetProgram (big);
    EXPECT_EQ (buffer.LayerList[31]->LayerBytes.GetSize(), 318);
    EXPECT_EQ (buffer.LayerList[31]->getLayer_ParameterU8 (0), 7);

    ObjProgramEditClass shortOne;
    // Only 100 bytes of a third layer are present. A partial layer is not copied, so copy 2 stays
    // empty.
    shortOne.SetProgram (withByte (filled (249 + 318 * 2 + 100, 5), 60, 30));
    EXPECT_EQ (shortOne.LayerList[1]->LayerBytes.GetSize(), 318);
    EXPECT_EQ (shortOne.LayerList[2]->LayerBytes.GetSize(), 0);

    ObjProgramEditClass negative;
    // As a signed byte 0xF0 is -16, which gives no layers. Taken as 240 it would have filled
    // copies, since 2000 bytes have room for five layers.
    negative.SetProgram (withByte (filled (2000, 5), 60, 0xF0));
    EXPECT_EQ (negative.LayerList[0]->LayerBytes.GetSize(), 0);
}

TEST (ObjProgramEditClass, LayerPlacesAndOrganBlock)
{
    // Both follow 249 + 318 * index, and index 31 gives 249 + 9858 = 10107.
    EXPECT_EQ (ObjProgramEditClass::OF_Layer (0), 249);
    EXPECT_EQ (ObjProgramEditClass::OF_Layer (31), 10107);

    ObjProgramEditClass buffer;
    buffer.SetProgram (filled (7000, 3));
    juce::MemoryBlock layer;
    // Layer 40 would start at byte 12969, past the 7000 bytes of the payload, and comes back as a
    // full-sized block of zeros.
    buffer.GetLayer (40, layer);
    EXPECT_EQ (toVector (layer), std::vector<int> (318, 0));

    buffer.GetLayer (21, layer);
    auto expected = std::vector<int> (318, 0);
    // Layer 21 starts at byte 6927, so 73 bytes of it exist and the rest is zero. The layer count
    // byte is 3 here, which shows that GetLayer goes by the payload size and not by the count.
    std::fill (expected.begin(), expected.begin() + (7000 - 249 - 318 * 21), 3);
    EXPECT_EQ (toVector (layer), expected);

    auto fixture = programfixture::typical();
    fixture.organ = true;
    buffer.SetProgram (fixture.build());
    EXPECT_TRUE (buffer.HW7on());
    EXPECT_EQ (buffer.getZOLTHW7(), "HW7");
    juce::MemoryBlock organ;
    buffer.GetHW7Layer (organ);
    // The organ block takes bytes 157 to 248, right before the first layer. HW7on follows its
    // first byte, the only one that the fixture's organ flag changes.
    ASSERT_EQ (organ.getSize(), 92u);
    EXPECT_EQ ((int) (juce::uint8) organ[0], 0x78);
    EXPECT_EQ ((int) (juce::uint8) organ[1], 0x5A);
}

TEST (ObjProgramEditClass, ImportLayerKeepsPayloadInStep)
{
    ObjProgramEditClass buffer;
    CodeListener listener (buffer);
    const auto program = programfixture::typical().build();
    buffer.SetProgram (program);
    const auto newLayer = filled (318, 0x44);

    // A layer the program has: copy and payload both change.
    buffer.importLAYER (newLayer, 1, true);
    testsupport::dispatchPending();
    juce::MemoryBlock fromPayload;
    // GetLayer reads the payload while LayerList holds separate copies, so both have to be checked
    // after an import.
    buffer.GetLayer (1, fromPayload);
    EXPECT_EQ (toVector (fromPayload), toVector (newLayer));
    EXPECT_EQ (buffer.LayerList[1]->getLayer_ParameterU8 (5), 0x44);
    EXPECT_EQ (buffer.get_Item_Count_IP(), 4) << "the info block behind the layers stays where it was";
    EXPECT_EQ (listener.codes, std::vector<int> { 1 });

    // A layer the program does not have: the copy only.
    buffer.importLAYER (newLayer, 3, true);
    testsupport::dispatchPending();
    EXPECT_EQ (buffer.LayerList[3]->getLayer_ParameterU8 (0), 0x44);
    EXPECT_EQ (buffer.NumOfLayers(), 2);
    // Layer 3 would start at byte 1203 of a payload that ends at 1138; the unchanged size shows
    // that the import did not make it grow.
    EXPECT_EQ (buffer.Payload.GetSize(), (int) program.getSize());
    EXPECT_EQ (listener.codes.back(), 3);

    // Outside 0-31: nothing at all.
    buffer.importLAYER (newLayer, 32, true);
    buffer.importLAYER (newLayer, -1, true);
    testsupport::dispatchPending();
    // These are still the two callbacks from above, so an index out of range is not announced.
    EXPECT_EQ (listener.codes.size(), 2u);
}

TEST (ObjProgramEditClass, ImportsAnnounceTheirSection)
{
    ObjProgramEditClass buffer;
    CodeListener listener (buffer);
    buffer.SetProgram (programfixture::typical().build());
    const auto block = filled (133, 1);

    struct Case { const char* name; std::function<void (bool)> import; int code; };
    // A layer import announces the layer number as its code, the other sections a constant. Layer
    // 7 is announced although the program has only two layers.
    const std::vector<Case> cases {
        { "layer", [&] (bool n) { buffer.importLAYER (filled (318, 0), 7, n); }, 7 },
        { "common", [&] (bool n) { buffer.importCOMMON (block, n); }, CHG_PRG_COMMON },
        { "info", [&] (bool n) { buffer.importINFO (programfixture::typical().infoBlock(), n); }, CHG_PRG_INFO },
        { "vpt", [&] (bool n) { buffer.importVPT (programfixture::typical().vpBlock(), n); }, CHG_PRG_VPT },
        { "organ", [&] (bool n) { buffer.importHW7LAYER (filled (92, 0), n); }, CHG_PRG_HW7LAYER },
        { "arp", [&] (bool n) { buffer.importARP (block, n); }, CHG_PRG_ARP },
    };

    for (const auto& c : cases)
    {
        // In the first case nothing has been dispatched since SetProgram, so the empty list also
        // shows that loading a program announces nothing.
        listener.codes.clear();
        c.import (false);
        testsupport::dispatchPending();
        EXPECT_TRUE (listener.codes.empty()) << c.name;
        c.import (true);
        testsupport::dispatchPending();
        EXPECT_EQ (listener.codes, std::vector<int> { c.code }) << c.name;
    }
}

TEST (ObjProgramEditClass, AnnouncementsCoalesceToTheLatestCode)
{
    ObjProgramEditClass buffer;
    CodeListener listener (buffer);
    // Both imports run before messages are dispatched and arrive as one callback, so a listener
    // that goes by the code hears only of the later one.
    buffer.importLAYER (filled (318, 0), 4, true);
    buffer.importARP (bytes ({ 1, 2, 3 }), true);
    testsupport::dispatchPending();
    EXPECT_EQ (listener.codes, std::vector<int> { CHG_PRG_ARP });
    EXPECT_EQ (toVector (buffer.ArpData), (std::vector<int> { 1, 2, 3 }));
}

TEST (ObjProgramEditClass, ImportsStoreTheirSections)
{
    auto fixture = programfixture::typical();
    ObjProgramEditClass buffer;
    buffer.SetProgram (fixture.build());

    // A received organ block makes the program an organ program.
    auto organ = withByte (filled (92, 0x11), 0, 0x78);
    // The first byte, 0x78, decides this; the other 91 bytes are only compared to see that the
    // block was stored whole.
    buffer.importHW7LAYER (organ, false);
    EXPECT_TRUE (buffer.HW7on());
    juce::MemoryBlock stored;
    buffer.GetHW7Layer (stored);
    EXPECT_EQ (toVector (stored), toVector (organ));

    // A received info block replaces the old one and the VP block moves behind it.
    auto replacement = fixture;
    replacement.info = { { 128, 0xFFFF, "Replaced description text" }, { 7, 1, "Vol" } };
    // The info block shrinks from 80 to 48 bytes, so the VP block has to move 32 bytes towards the
    // start. Its four entries and controller 28 in entry 1 must still be readable there.
    buffer.importINFO (replacement.infoBlock(), false);
    EXPECT_EQ (buffer.get_Item_Count_IP(), 2);
    EXPECT_EQ (buffer.IP_Description (0), "Replaced description text");
    EXPECT_EQ (buffer.Len_Info(), (int) replacement.infoBlock().getSize());
    EXPECT_EQ (buffer.get_Item_Count_VP(), 4);
    EXPECT_EQ (buffer.get_vp_midi_cc (1), 28);

    // Common block: a short block writes only its own bytes.
    buffer.importCOMMON (bytes ({ 9, 9, 9, 9, 9, 3 }), false);
    // Common data starts at byte 25, so the sixth byte lands on 30, the main category. Byte 31,
    // the sub-category, is not reached and keeps its 2.
    EXPECT_EQ (buffer.getCategory_M(), 3);
    EXPECT_EQ (buffer.getCategory_S(), 2);

    // Into an empty buffer nothing is stored.
    ObjProgramEditClass empty;
    empty.importINFO (fixture.infoBlock(), false);
    empty.importHW7LAYER (organ, false);
    EXPECT_EQ (empty.Payload.GetSize(), 0);
}
