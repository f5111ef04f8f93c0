/*
 * Checks how ObjProgramEditClass reads and edits the two blocks near the end of a program payload:
 * the info items, then the VP entries. Each test builds payload bytes, mostly with the Program
 * fixture, hands them to SetProgram and reads them back through the accessors, while Vinfo holds a
 * decoded copy that the DECODE calls fill. The VP block starts where the info block ends, so a
 * wrong item count or text length also moves the place where the VP entries are looked for.
 */
#include "ObjProgramEditClass.h"
#include "ProgramFixture.h"
#include "TestSupport.h"

#include <functional>

using programfixture::Program;
using testsupport::toVector;

namespace
{
    std::unique_ptr<ObjProgramEditClass> bufferWith (const Program& program)
    {
        auto buffer = std::make_unique<ObjProgramEditClass>();
        buffer->SetProgram (program.build());
        return buffer;
    }

    /** A payload built by hand up to the info block, then the given bytes. */
    juce::MemoryBlock programEndingWith (const std::vector<int>& blockBytes, int layers = 1)
    {
        // With no items, no entries and a tail of 0, the last 8 bytes are the two 4-byte heads.
        // Cutting them off leaves a payload that ends where the info block should begin, so a test
        // can supply counts and lengths that disagree with the data.
        Program p;
        p.layers = layers;
        p.tail = 0;
        auto block = p.build();
        block.setSize (block.getSize() - 8); // drop the empty info and VP heads
        for (auto b : blockBytes)
        {
            const auto c = (char) b;
            block.append (&c, 1);
        }
        return block;
    }
}

TEST (ProgramInfoBlocks, PlacesAndWalksItems)
{
    Program p;
    p.layers = 3;
    // An item takes 8 bytes plus its text, and item offsets count from the end of the 4-byte head.
    // Texts of 13, 4 and 11 characters give offsets 0, 21 and 33 (21 + 8 + 4), and a block of 4 +
    // 33 + 8 + 11 = 56 bytes.
    p.info = { { 28, 64, std::string (13, 'a') }, { 12, 0xFFFF, "bbbb" }, { 71, 5, std::string (11, 'c') } };
    p.vp = { { 1, 28, 10, 28 }, { 1, 12, 11, 12 }, { 4, 71, 12, 71 }, { 1, 5, 0xFF, 0xFF } };
    const auto buffer = bufferWith (p);

    EXPECT_EQ (buffer->OF_Info(), 249 + 318 * 3 + 1);
    EXPECT_EQ (buffer->get_Item_Count_IP(), 3);
    EXPECT_EQ (buffer->get_ItemOffset_IP (1), 21);
    EXPECT_EQ (buffer->get_ItemOffset_IP (2), 33);
    EXPECT_EQ (buffer->Len_Info(), 56);
    EXPECT_EQ (buffer->OF_VPS(), buffer->OF_Info() + 56);
    EXPECT_EQ (buffer->Len_VPS(), 20);
    EXPECT_EQ (buffer->get_ip_StrLen (1), 4);
    EXPECT_EQ (buffer->IP_Description (1), "bbbb");
    EXPECT_EQ (buffer->get_ip_Cnt_No (2), 71);
    EXPECT_EQ (buffer->get_VP_ip_Cnt_Val (0), 64);
    // The stored value is 0xFFFF, but this reader returns its low byte, 255. VinfoP_Class decodes
    // the same field as a signed 16-bit number and gets -1.
    EXPECT_EQ (buffer->get_VP_ip_Cnt_Val (1), 255);
    EXPECT_EQ (buffer->get_Version_IP(), 0x0102);
    EXPECT_EQ (buffer->get_Version_VP(), 3);
    EXPECT_EQ (buffer->get_Item_Count_VP(), 4);
    EXPECT_EQ (buffer->get_vp_value (2), 12);
    EXPECT_EQ (buffer->get_vp_midi_cc (3), 255);
    EXPECT_EQ (buffer->Description_Info (2), juce::String::repeatedString ("c", 11));

    juce::MemoryBlock info, vp;
    buffer->GetINFO (info, true);
    buffer->GetVPT (vp, false);
    EXPECT_EQ (toVector (info), toVector (p.infoBlock()));
    EXPECT_EQ (toVector (vp), toVector (p.vpBlock()));
}

TEST (ProgramInfoBlocks, FieldRules)
{
    // Length field 0x010C: only the low byte counts.
    ObjProgramEditClass lengths;
    // The first four bytes are version 0x0102 and count 1. In the item, 0, 28 is the control
    // number and 1, 12 the length; taking all 16 bits would ask for 268 characters where 12 are
    // present. The last four zeros are an empty VP head.
    lengths.SetProgram (programEndingWith (
        { 1, 2, 0, 1, 0, 0, 0, 28, 0, 0, 1, 12, 'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', 0, 0, 0, 0 }));
    EXPECT_EQ (lengths.get_ip_StrLen (0), 12);
    EXPECT_EQ (lengths.IP_Description (0), "hello world!");

    // "Pad " and a NUL: the NUL adds nothing; bytes above 127 are characters of their own code.
    auto p = Program();
    // The explicit size of 5 keeps the NUL in the stored text; built from the literal alone, the
    // string would end before it.
    p.info = { { 5, 0, std::string ("Pad \0", 5) }, { 6, 0, "\xE9t\xE9" } };
    p.vp = {};
    const auto buffer = bufferWith (p);
    EXPECT_EQ (buffer->IP_Description (0), "Pad ");
    EXPECT_EQ (buffer->IP_Description (1), juce::String (juce::CharPointer_UTF8 ("\xc3\xa9t\xc3\xa9")));

    // Entry bytes 04 4F 4D FF.
    p.vp = { { 4, 0x4F, 0x4D, 0xFF }, { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { 1, 1, 1, 1 } };
    // The three filler entries bring the VP block to 20 bytes; with fewer than four entries it
    // would count as absent.
    const auto vpBuffer = bufferWith (p);
    EXPECT_EQ (vpBuffer->get_vp_subsystem (0), 4);
    EXPECT_EQ (vpBuffer->get_vp_control_id (0), 79);
    EXPECT_EQ (vpBuffer->get_vp_value (0), 77);
    EXPECT_EQ (vpBuffer->get_vp_midi_cc (0), 255);
    EXPECT_EQ (vpBuffer->VP_Description_Value (0), "77");
    EXPECT_EQ (vpBuffer->VP_Description_SubSystem (0), "Prg Insert");
}

TEST (ProgramInfoBlocks, ShortBlocksCountAsAbsent)
{
    // Count 0: 4 bytes, absent; nothing is decoded.
    Program empty;
    const auto none = bufferWith (empty);
    EXPECT_EQ (none->Len_Info(), 4);
    EXPECT_EQ (none->get_Item_Count_IP(), 0);
    // 7 is a marker: the payload has no items, so a decode that went ahead would put another count
    // here.
    none->Vinfo->Count_IP = 7;
    none->DECODE_IPVP();
    EXPECT_EQ (none->Vinfo->Count_IP, 7);

    // Three VP entries (16 bytes) are absent; four (20 bytes) are there.
    auto p = programfixture::typical();
    p.vp.resize (3);
    auto three = bufferWith (p);
    EXPECT_EQ (three->Len_VPS(), 16);
    EXPECT_EQ (three->get_Item_Count_VP(), 0);
    // The write is dropped because the block counts as absent. The byte checked next is the value
    // of entry 0: 4 bytes of head, then the third byte of the entry, hence + 6.
    three->set_vp_value (0, 99);
    EXPECT_EQ (three->Payload.Get_IntU8 (three->OF_VPS() + 6), 0x7F);

    p.vp.push_back ({ 1, 2, 3, 4 });
    auto four = bufferWith (p);
    EXPECT_EQ (four->get_Item_Count_VP(), 4);
    four->set_vp_value (0, 99);
    // The field is one byte wide, so 0x1FF is stored as 0xFF.
    four->set_vp_midi_cc (3, 0x1FF);
    EXPECT_EQ (four->Payload.Get_IntU8 (four->OF_VPS() + 6), 99);
    EXPECT_EQ (four->get_vp_midi_cc (3), 0xFF);
}

TEST (ProgramInfoBlocks, CountsAreBoundedByThePayload)
{
    struct Case
    {
        const char* name;
        std::vector<int> tail;
        int items, infoLength, entries;
    };
    // In the first case the item ends at byte 16 and the 4 bytes left cannot hold another 8-byte
    // item head, so the count 0xFFFF shrinks to 1. In the second the 200 characters do not fit, so
    // the walk stops before that item and the VP block is read from there: 0, 0, 0, 1 becomes its
    // head, with one entry.
    const std::vector<Case> cases {
        { "item count far past the payload", { 1, 2, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0, 4, 'a', 'b', 'c', 'd', 0, 0, 0, 0 }, 1, 16, 0 },
        { "text running past the end", { 1, 2, 0, 2, 0, 0, 0, 1, 0, 0, 0, 4, 'a', 'b', 'c', 'd', 0, 0, 0, 1, 0, 0, 0, 200, 'x' }, 1, 16, 1 },
        { "no room for the head", { 1, 2 }, 0, 4, 0 },
    };

    for (const auto& c : cases)
    {
        ObjProgramEditClass buffer;
        buffer.SetProgram (programEndingWith (c.tail));
        const ProgramLayout layout (buffer.Payload);
        EXPECT_EQ (layout.infoItemCount(), c.items) << c.name;
        EXPECT_EQ (buffer.Len_Info(), c.infoLength) << c.name;
        // A missing head still counts as 4 bytes, so with a tail of only 2 bytes the block's end
        // lies 2 past the payload. The jmax allows for that case.
        EXPECT_LE (buffer.OF_Info() + buffer.Len_Info(), juce::jmax (buffer.Payload.GetSize(), buffer.OF_Info() + 4)) << c.name;
        EXPECT_EQ (layout.vpEntryCount(), c.entries) << c.name;
        EXPECT_EQ (buffer.IP_Description (5), "") << c.name;
    }

    // A VP entry count beyond the payload gives only the entries present, and writes past them
    // change nothing.
    auto p = programfixture::typical();
    // Without a tail the payload ends with the last VP entry, so no later bytes could pass for
    // further entries.
    p.tail = 0;
    auto block = p.build();
    // Position of the high byte of the VP count, just after the 2-byte version. Setting it to 0x7F
    // turns the count 4 into 0x7F04, or 32516.
    const auto vpCountAt = p.infoOffset() + (int) p.infoBlock().getSize() + 2;
    block[(size_t) vpCountAt] = (char) 0x7F;
    ObjProgramEditClass buffer;
    buffer.SetProgram (block);
    EXPECT_EQ (buffer.get_Item_Count_VP(), 4);
    EXPECT_EQ (buffer.Len_VPS(), 20);
    const auto before = toVector (buffer.Payload.GetData());
    buffer.set_vp_value (4, 1);
    buffer.set_vp_midi_cc (-1, 1);
    // The block has 20 bytes, so index 20 is the first one outside. The 16-bit write that follows
    // starts on the last info byte and would spill into the VP head, so it is refused whole.
    buffer.set_VirParamU8 (20, 1);
    buffer.set_InfoParamU16 (buffer.Len_Info() - 1, 1);
    EXPECT_EQ (toVector (buffer.Payload.GetData()), before);
}

TEST (ProgramInfoBlocks, ManyItemsPlaceTheVpBlockByTheWholeCount)
{
    // 256 items: a count whose low byte is 0 still walks every item.
    Program p;
    // Each item is 8 bytes and one character, so the block is 4 + 256 * 9 = 2308 bytes. Reading
    // the count 0x0100 by its low byte would give no items and put the VP block 2304 bytes too
    // early.
    for (int i = 0; i < 256; ++i)
        p.info.push_back ({ i, 0, "t" });
    p.vp = { { 1, 1, 2, 3 }, { 1, 4, 5, 6 }, { 1, 7, 8, 9 }, { 1, 10, 11, 12 } };
    const auto buffer = bufferWith (p);

    EXPECT_EQ (buffer->get_Item_Count_IP(), 256);
    EXPECT_EQ (buffer->Len_Info(), 4 + 256 * 9);
    EXPECT_EQ (buffer->get_Item_Count_VP(), 4);
    EXPECT_EQ (buffer->get_vp_midi_cc (3), 12);
}

TEST (ProgramInfoBlocks, DecodeFillsTheLists)
{
    auto p = programfixture::typical();
    const auto buffer = bufferWith (p);
    // Fills the lists in Vinfo from the payload. The description calls below read those lists, so
    // they need this call first.
    buffer->DECODE_IPVP();

    const auto& v = *buffer->Vinfo;
    EXPECT_EQ (v.Count_IP, 4);
    EXPECT_EQ (v.Version_IP, 0x0102);
    EXPECT_EQ (v.Text_IP[1], "Reverb Amount");
    EXPECT_EQ (v.Count_VP, 4);
    EXPECT_EQ (v.Description_Info (0), "Filter");
    EXPECT_EQ (v.Description_CntAssign (0), "KNOB FILTER 1");
    EXPECT_EQ (v.Description_Value (2), "---");

    // FX chain info blocks of 9 bytes or fewer are ignored.
    Program chain;
    chain.info = { { 71, 20, "Chain drive" } };
    auto chainInfo = chain.infoBlock();
    auto tiny = testsupport::bytes ({ 1, 2, 0, 0, 0, 0, 0, 0, 0 });
    buffer->DECODE_ins_FPVP (tiny);
    EXPECT_EQ (buffer->Vinfo->Count_INS, 0);
    // This block has 4 + 8 + 11 = 23 bytes and passes the length check. Entry 2 takes its text
    // from the insert chain's list, not from the program's own items.
    buffer->DECODE_ins_FPVP (chainInfo);
    EXPECT_EQ (buffer->Vinfo->Count_INS, 1);
    EXPECT_EQ (buffer->Vinfo->Description_Info (2), "Chain drive");
}

TEST (ProgramInfoBlocks, EditingADescriptionMovesTheVpBlock)
{
    auto p = programfixture::typical();
    const auto buffer = bufferWith (p);
    const auto oldVp = buffer->OF_VPS();

    // The old text, "Reverb Amount", has 13 characters and the new one 5, so the VP block moves 8
    // bytes towards the start. The control character becomes a space and still counts in the
    // length.
    buffer->set_IP_Description (1, "Hall\x01");
    EXPECT_EQ (buffer->IP_Description (1), "Hall ");
    EXPECT_EQ (buffer->get_ip_StrLen (1), 5);
    EXPECT_EQ (buffer->OF_VPS(), oldVp - 8);
    EXPECT_EQ (buffer->get_vp_midi_cc (1), 28);

    // The program has four items, so index 9 matches none and the edit is ignored.
    buffer->set_IP_Description (9, "nothing");
    EXPECT_EQ (buffer->OF_VPS(), oldVp - 8);
}

TEST (ProgramInfoBlocks, TextsOfferedForOtherEditions)
{
    EXPECT_EQ (ObjProgramEditClass::VP_Description_Control (1), "Modwheel");
    EXPECT_EQ (ObjProgramEditClass::VP_Description_Control (24), "Slider E");
    EXPECT_EQ (ObjProgramEditClass::VP_Description_Control (50), "CC# 50");
    EXPECT_EQ (ObjProgramEditClass::Mods_Index (20), 282);
    EXPECT_EQ (ObjProgramEditClass::Mods_Index (39), 0);
    EXPECT_EQ (ObjProgramEditClass::GetModDescriprion (115), "Func 4 A");
    EXPECT_EQ (ObjProgramEditClass::GetModDescriprionLong (706), "DSP Depth Cntr Block 4");
    EXPECT_EQ (ObjProgramEditClass::fromASC ("A"), 65);
    EXPECT_EQ (ObjProgramEditClass::fromASC ("\x01"), 32);
}

TEST (ProgramInfoBlocks, ImportKeepsOnlyWhatTheBlockCounts)
{
    Program p;
    p.info = { { 28, 64, "abc" } };
    p.vp = { { 1, 28, 10, 28 }, { 1, 12, 11, 12 } };

    Program imported;
    imported.info = { { 12, 5, "defgh" } };
    imported.vp = { { 4, 71, 12, 71 } };
    const std::vector<char> junk (10, 0x33);

    struct Case
    {
        // Both importers go through the same checks: import runs one of them, and length reads
        // back the size of the block it replaced.
        const char* name;
        juce::MemoryBlock counted;
        std::function<void (ObjProgramEditClass&, const juce::MemoryBlock&)> import;
        std::function<int (const ObjProgramEditClass&)> length;
    };
    const Case cases[] = {
        { "info", imported.infoBlock(), [] (auto& b, const auto& block) { b.importINFO (block, false); },
          [] (const auto& b) { return b.Len_Info(); } },
        { "vp", imported.vpBlock(), [] (auto& b, const auto& block) { b.importVPT (block, false); },
          [] (const auto& b) { return b.Len_VPS(); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto withJunk = c.counted;
        withJunk.append (junk.data(), junk.size());

        const auto clean = bufferWith (p);
        c.import (*clean, c.counted);
        const auto buffer = bufferWith (p);
        c.import (*buffer, withJunk);

        // The bytes past the block's count are dropped: the program is the one the clean block makes,
        // and importing it again does not make it longer.
        EXPECT_EQ (c.length (*buffer), (int) c.counted.getSize());
        EXPECT_EQ (toVector (buffer->Payload.GetData()), toVector (clean->Payload.GetData()));
        // If an import kept the 10 extra bytes, they would lie outside the counted block, and a
        // second import would leave them behind and add 10 more.
        c.import (*buffer, withJunk);
        EXPECT_EQ (toVector (buffer->Payload.GetData()), toVector (clean->Payload.GetData()));
    }
}
