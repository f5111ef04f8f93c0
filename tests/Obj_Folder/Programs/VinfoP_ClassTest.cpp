/*
 * Checks VinfoP_Class, which decodes info and VP blocks into parallel lists, turns entries into
 * display texts and collects the lists back into bytes. The info decoders fill separate lists for
 * the program and its effect chains, and Description_Info looks up the text for a VP entry in the
 * list its subsystem selects, so the info blocks must be decoded before such texts are asked for.
 * The Count fields tell how many slots are valid, since the lists can be longer and hold older
 * values.
 */
#include "ProgramFixture.h"
#include "TestSupport.h"
#include "VinfoP_Class.h"

using programfixture::Program;
using testsupport::bytes;

namespace
{
    juce::MemoryBlock infoOf (std::vector<programfixture::InfoItem> items)
    {
        Program p;
        p.info = std::move (items);
        return p.infoBlock();
    }

    juce::MemoryBlock vpOf (std::vector<programfixture::VpEntry> entries)
    {
        Program p;
        p.vp = std::move (entries);
        return p.vpBlock();
    }
}

TEST (VinfoP_Class, StartsWith39EmptySlots)
{
    // The lists have their 39 slots before anything is decoded, so a size says nothing about how
    // many items were read.
    VinfoP_Class v;
    EXPECT_EQ (v.Control_IP.size(), 39);
    EXPECT_EQ (v.Text_AUX2.size(), 39);
    EXPECT_EQ (v.Value_VP.size(), 39);
    EXPECT_EQ (v.Count_VP, 0);
    EXPECT_EQ (v.HW7_Map.getSize(), 100u);
}

TEST (VinfoP_Class, InfoDecodeKeepsOldControlsAndClearsOldTexts)
{
    VinfoP_Class v;
    auto three = infoOf ({ { 28, 0xFFFF, "Reverb Amount" }, { 12, 5, "Filter" }, { 71, 127, "Drive" } });
    v.Decode_IP (three);
    EXPECT_EQ (v.Count_IP, 3);
    EXPECT_EQ (v.Version_IP, 0x0102);
    // The field is a signed 16-bit number here, so 0xFFFF becomes -1.
    EXPECT_EQ (v.MidiCC_IP[0], -1);
    EXPECT_EQ (v.MidiCC_IP[2], 127);
    EXPECT_EQ (v.Text_IP[1], "Filter");

    // The 13-character text makes this block 4 + 8 + 13 = 25 bytes long. With a text under 8
    // characters, a single item would fall below the 20-byte minimum and not be decoded.
    auto one = infoOf ({ { 7, 1, "Level control" } });
    v.Decode_IP (one);
    EXPECT_EQ (v.Count_IP, 1);
    EXPECT_EQ (v.Control_IP[0], 7);
    // Slots 1 and 2 still hold the controls of the earlier block. Code that walks Control_IP has
    // to stop at Count_IP, or it picks up items the current block does not have.
    EXPECT_EQ (v.Control_IP[1], 12);
    EXPECT_EQ (v.Control_IP[2], 71);
    EXPECT_EQ (v.Text_IP[1], "");
    EXPECT_EQ (v.Text_IP[38], "");
    EXPECT_EQ (v.Text_IP.size(), 39);

    // Under 20 bytes: old items stay, with count 0.
    auto shortBlock = bytes ({ 1, 2, 0, 1, 0, 0, 0, 7, 0, 1, 0, 1, 'x' });
    v.Decode_IP (shortBlock);
    EXPECT_EQ (v.Count_IP, 0);
    EXPECT_EQ (v.Control_IP[0], 7);
}

TEST (VinfoP_Class, InfoDecodeStopsAtTheBlockEnd)
{
    VinfoP_Class v;
    // Count 200; the second item's text runs past the block.
    auto damaged = bytes ({ 1, 2, 0, 200, 0, 0, 0, 9, 0, 1, 0, 4, 'a', 'b', 'c', 'd', 0, 0, 0, 8, 0, 1, 0xFF, 0xFF, 'z' });
    v.Decode_FX_AUX1 (damaged);
    EXPECT_EQ (v.Count_AUX1, 1);
    EXPECT_EQ (v.Text_AUX1[0], "abcd");

    // More than 39 items are all kept.
    std::vector<programfixture::InfoItem> many;
    // The lists grow when a block has more items than the 39 initial slots: the last one, index
    // 44, holds control 100 + 44 = 144.
    for (int i = 0; i < 45; ++i)
        many.push_back ({ 100 + i, 0, "i" });
    auto block = infoOf (many);
    v.Decode_FX_INS (block);
    EXPECT_EQ (v.Count_INS, 45);
    EXPECT_EQ (v.Control_INS[44], 144);
}

TEST (VinfoP_Class, ItemTexts)
{
    struct Case { const char* name; juce::MemoryBlock block; int pos, length; juce::String expected; };
    // The literals are split after \x01 and \xC0 because a following a or B would be read as part
    // of the hex escape. In the last case the skipped first byte still uses up one of the 3
    // positions, which leaves "ab". High bytes are dropped here, whereas IP_Description in
    // ObjProgramEditClass keeps them as characters.
    const std::vector<Case> cases {
        { "leading space kept", juce::MemoryBlock (" Wet/Dry", 8), 0, 8, " Wet/Dry" },
        { "trailing NUL dropped", juce::MemoryBlock ("Reverb Time\0", 12), 0, 12, "Reverb Time" },
        { "low first byte skipped", juce::MemoryBlock ("\x03Gain", 5), 0, 5, "Gain" },
        { "high bytes dropped", juce::MemoryBlock ("A\xC0" "B", 3), 0, 3, "AB" },
        { "negative length", juce::MemoryBlock ("abc", 3), 0, -1, "" },
        { "length past the block", juce::MemoryBlock ("abc", 3), 1, 50, "bc" },
        { "start past the block", juce::MemoryBlock ("abc", 3), 3, 1, "" },
        { "stops at the item end", juce::MemoryBlock ("\x01" "abcdef", 7), 0, 3, "ab" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (VinfoP_Class::getString (c.block, c.pos, c.length), c.expected) << c.name;

    EXPECT_EQ (VinfoP_Class::getInt16 (0x01, 0x02), 258);
}

TEST (VinfoP_Class, VpEntriesAndTheirTexts)
{
    VinfoP_Class v;
    auto info = infoOf ({ { 12, 0, "Cutoff" }, { 28, 0, "Reverb" } });
    auto insert = infoOf ({ { 71, 0, "Insert Drive" } });
    v.Decode_IP (info);
    v.Decode_FX_INS (insert);

    auto vp = vpOf ({ { 1, 12, 0x7F, 0xFF }, { 4, 71, 0x80, 0x7F }, { 4, 70, 3, 22 }, { 2, 28, 9, 66 }, { 13, 12, 0, 200 } });
    // An entry is subsystem, control, value and MIDI CC, one byte each. Value and MIDI CC are
    // signed, so 0x80 becomes -128 and 0xFF becomes -1.
    v.Decode_VP (vp);
    EXPECT_EQ (v.Count_VP, 5);
    EXPECT_EQ (v.Version_VP, 3);
    EXPECT_EQ (v.MidiCC_VP[0], -1);
    EXPECT_EQ (v.Value_VP[1], -128);

    struct Case { int entry; juce::String info, value, subsystem, assigned; };
    // Entry 1 has MIDI CC 127, yet its assignment text is that of its control 71, KNOB P1. Entry 2
    // finds no text because the insert list has no control 70. Entry 3 finds none although 28 is
    // in the program's list, since subsystem 2 does not search there. In entry 4 the MIDI CC 200
    // is -56 as a signed byte, which gives NONE.
    const std::vector<Case> cases {
        { 0, "Cutoff", "127", "Synth", "NONE" },
        { 1, "Insert Drive", "---", "Prg Insert", "KNOB P1" },
        { 2, "", "3", "Prg Insert", "KNOB ATTACK" },
        { 3, "", "9", "Aux 1", "PED SW1b" },
        { 4, "", "0", "", "NONE" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (v.Description_Info (c.entry), c.info) << c.entry;
        EXPECT_EQ (v.Description_Value (c.entry), c.value) << c.entry;
        EXPECT_EQ (v.Get_SubSystem (c.entry), c.subsystem) << c.entry;
        EXPECT_EQ (v.Description_CntAssign (c.entry), c.assigned) << c.entry;
    }

    // A count beyond the block decodes the whole entries only.
    auto damaged = bytes ({ 0, 3, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7 });
    v.Decode_VP (damaged);
    EXPECT_EQ (v.Count_VP, 1);
    auto tiny = bytes ({ 0, 3, 0, 1, 1 });
    v.Decode_VP (tiny);
    EXPECT_EQ (v.Count_VP, 0);
}

TEST (VinfoP_Class, ControllerNames)
{
    struct Case { int controller; const char* name; };
    // Numbers from 0 to 127 without a name of their own read "Controller #n", while 129 takes the
    // "CC# n" form. 128 has a fixed text, and -1, the decoded form of 0xFF, means no controller.
    const std::vector<Case> cases {
        { 1, "ModWheel" },        { 11, "PEDCC (VOL)" },   { 12, "KNOB FILTER 1" }, { 13, "KNOB FILTER 2" },
        { 22, "KNOB ATTACK" },    { 23, "KNOB RELEASE" },  { 25, "KNOB FX 1" },     { 26, "KNOB FX 2" },
        { 27, "KNOB DELAY" },     { 28, "KNOB REVERB" },   { 29, "VARIATION Button" }, { 64, "PED SW1a (SUS)" },
        { 65, "PED SW2a" },       { 66, "PED SW1b" },      { 67, "PED SW2b" },      { 71, "KNOB P1" },
        { 72, "KNOB P2" },        { 73, "KNOB P3" },       { 79, "KNOB P4" },       { 128, "Description" },
        { -1, "NONE" },           { 0, "Controller #0" },  { 127, "Controller #127" }, { 129, "CC# 129" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (VinfoP_Class::Description_Control_ZQ8 (c.controller), c.name) << c.controller;

    EXPECT_EQ (VinfoP_Class::Description_SubSystem (0), "Global");
    // Subsystems 5 to 12 are the layer inserts, numbered from 1, so the insert number is the index
    // minus 4.
    EXPECT_EQ (VinfoP_Class::Description_SubSystem (5), "Layer Insert 1");
    EXPECT_EQ (VinfoP_Class::Description_SubSystem (12), "Layer Insert 8");
    EXPECT_EQ (VinfoP_Class::Description_SubSystem (13), "");
}

TEST (VinfoP_Class, CollectRebuildsTheBlocks)
{
    VinfoP_Class v;
    auto info = infoOf ({ { 28, 0xFFFF, "Reverb Amount" }, { 12, 5, "Filter" } });
    auto vp = vpOf ({ { 1, 12, 0x7F, 12 }, { 2, 28, 0xFF, 28 } });
    v.Decode_IP (info);
    v.Decode_VP (vp);
    // The round trip must give the same bytes, including the -1 values, which go back to 0xFFFF in
    // the info block and 0xFF in the VP block.
    EXPECT_EQ (testsupport::toVector (v.Collect_IP()), testsupport::toVector (info));
    EXPECT_EQ (testsupport::toVector (v.Collect_VP()), testsupport::toVector (vp));
    // These return false when the number is already in the list: 28 is the MIDI CC of the second
    // entry, and 12 is the control of the second item.
    EXPECT_FALSE (v.NotAlreadyExist_MidiC_VP (28));
    EXPECT_TRUE (v.NotAlreadyExist_CntrID_VP (5));
    EXPECT_FALSE (v.NotAlreadyExist_Cntr_IP (12));
}
