/*
 * Checks the texts ParDes shows for parameter values, notes, captions and stored objects, and the
 * colours of its menu look. Most tests pass rows of display id, value and expected text to
 * expectTexts, which calls valueText; the id selects the rule and the value is formatted by it.
 * Object texts take another path, objectValueText, which also needs a bank to look names up in, so
 * that test first fills two banks from the fixture. The remaining tests call their functions
 * directly. No state passes from one test to the next.
 */
#include "DataMBHolderClass.h"
#include "ObjTypeId.h"
#include "ParDes.h"

#include "../Obj_Folder/BankImageFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
    // One valueText call and its expected text. Rows are filled by position, so { 744, 0, "Bank 1"
    // } means display id 744 with value 0.
    struct TextCase
    {
        // Both are ints: swapping them compiles and silently tests another id.
        int displayId, value;
        const char* text;
    };

    // Goes through the whole table even when a row fails. The id and value in the message identify
    // that row, because the line number reported is the same for all of them.
    void expectTexts (std::initializer_list<TextCase> cases)
    {
        for (const auto& c : cases)
            EXPECT_EQ (ParDes::valueText (c.displayId, c.value), juce::String (c.text)) << "display id " << c.displayId << ", value " << c.value;
    }
}

// Samples the id ranges and the gaps between them. Ids up to 99, negative ones included, print the
// plain number, while 600, 650 and 2000 give an empty text.
TEST (ParDes, DispatchByDisplayIdRange)
{
    // 743 and 776 are empty although 744 and 777 have rules, which pins those edges. Counting from
    // 1 is part of the text: value 15 is "Bank 16". 778 is off at 0, but 779 is off at -1 and
    // prints other numbers as they are, so the two must not share a rule.
    expectTexts ({
        { 50, -7, "-7" },       { -3, 12, "12" },          { 99, 0, "0" },          { 650, 4, "" },       { 2000, 4, "" },
        { 744, 0, "Bank 1" },   { 744, 15, "Bank 16" },    { 777, 60, "C4" },       { 778, 0, "OFF" },    { 778, 5, "ON" },
        { 779, -1, "OFF" },     { 779, 7, "7" },           { 780, -12, "-12 ST" },  { 781, 50, "50 ct" }, { 782, 75, "75%" },
        { 783, -1, "NONE" },    { 783, 3, "3" },           { 784, -6, "-6 dB" },    { 785, 1, "" },       { 743, 1, "" },
        { 776, 1, "" },         { 600, 1, "" },
    });
}

// Ids from 100 to 199, many with a rule of their own. Ids without a text, such as 117 and 124,
// must stay empty, while 112, 128 and 199 print the number.
TEST (ParDes, ProgramCommonTexts)
{
    // 103 has uneven steps, so it is sampled densely; above 127 it is empty, yet -1 still gives
    // 0.8. 105 names controllers: -1 is NONE, -2 falls back to "MIDI -2" and 182 is empty. 107
    // turns the sign into a side, -64 becoming "L: 64". 118 and 119 subtract 96, so 1 reads -95 dB
    // and 120 reads 24 dB, with 0 in 118 kept for OFF.
    expectTexts ({
        { 100, 5, "5" },          { 102, -1, "-1" },        { 103, 0, "1.0 Key/s" },   { 103, 21, "5.3 Key/s" },
        { 103, 22, "5.6 Key/s" }, { 103, 20, "5.0 Key/s" }, { 103, 23, "6.0 Key/s" },  { 103, 32, "11.0 Key/s" },
        { 103, 48, "28.0 Key/s" }, { 103, 60, "53.0 Key/s" }, { 103, 70, "100.0 Key/s" }, { 103, 71, "110.0 Key/s" },
        { 103, 87, "280.0 Key/s" }, { 103, 100, "560.0 Key/s" }, { 103, 101, "600.0 Key/s" }, { 103, 125, "2600.0 Key/s" },
        { 103, 127, "3000.0 Key/s" }, { 103, 128, "" },     { 103, -1, "0.8 Key/s" },
        { 105, 3, "MIDI 3" },     { 105, 169, "HW7 Mutes" }, { 105, 182, "" },         { 105, -1, "NONE" },
        { 105, -2, "MIDI -2" },   { 105, 66, "Sostenut" },  { 105, 140, "Multi Decr" }, { 105, 181, "ChIntKey" },
        { 106, 0, "Fixed" },      { 106, 1, "+MIDI" },      { 106, 2, "" },
        { 107, -64, "L: 64" },    { 107, 0, "< 0 >" },      { 107, 64, "R: 64" },
        { 108, -3, "-3 dB" },     { 109, 0, "OFF" },        { 109, 2, "Quin 2" },      { 109, 3, "" },
        { 112, 5, "5" },          { 117, 5, "" },           { 118, 0, "OFF" },         { 118, 1, "-95 dB" },
        { 119, 120, "24 dB" },    { 120, 0, "Pre" },        { 120, 3, "Post" },        { 121, 0, "MAIN" },
        { 121, 1, "SEC." },       { 122, 0, "OFF" },        { 122, -1, "ON" },         { 124, 1, "" },
        { 126, 0, "dB" },         { 126, 1, "%" },          { 126, 2, "" },            { 127, 1, "" },
        { 128, 9, "9" },          { 199, -9, "-9" },
    });
}

// The negative half is not the positive one with a minus, so mirroring the table would break these
// rows.
TEST (ParDes, CentsScaleWithItsUnevenNegativeHalf)
{
    // 20 gives 22 but -20 gives -20, and -22 comes one step later at -21; likewise 50 is reached
    // at 34 but -50 at -35, and 45 gives 105 against -100. The halves agree again at 119 and 123.
    // Beyond 123 on either side the text is empty. The last three rows show that ids 204, 254 and
    // 259 use the same scale.
    expectTexts ({
        { 104, 0, "0 ct" },        { 104, 19, "19 ct" },      { 104, 20, "22 ct" },     { 104, -20, "-20 ct" },
        { 104, -21, "-22 ct" },    { 104, -34, "-48 ct" },    { 104, 34, "50 ct" },     { 104, -35, "-50 ct" },
        { 104, -44, "-95 ct" },    { 104, 45, "105 ct" },     { 104, -45, "-100 ct" },  { 104, -46, "-110 ct" },
        { 104, 55, "200 ct" },     { 104, 65, "400 ct" },     { 104, 77, "1000 ct" },   { 104, 78, "1100 ct" },
        { 104, 117, "5000 ct" },   { 104, 118, "5300 ct" },   { 104, 119, "5500 ct" },  { 104, -119, "-5500 ct" },
        { 104, 121, "6500 ct" },   { 104, 122, "6700 ct" },   { 104, 123, "7200 ct" },  { 104, -123, "-7200 ct" },
        { 104, -1, "-1 ct" },      { 104, 124, "" },          { 104, -124, "" },
        { 204, 45, "105 ct" },     { 254, -45, "-100 ct" },   { 259, 20, "22 ct" },
    });
}

// Ids from 200 to 299. Printing, worded and empty ids lie side by side (201 prints, 202 is empty,
// 262 and 264 print, 263 is empty), so a rule widened to a neighbouring id is caught here.
TEST (ParDes, LayerTexts)
{
    // Several ids give controller names: 209 has Volume at 7, 214 has Sustain at 64, and 243 falls
    // back to "MIDI 3" for a number without a name. At 200 that kind of id, here 252, gives
    // nothing.
    expectTexts ({
        { 200, 3, "3" },        { 201, 3, "3" },         { 202, 3, "" },          { 203, 0, "" },       { 205, 1, "" },
        { 206, 0, "OFF" },      { 260, 1, "ON" },        { 207, -12, "-12 ST" },  { 255, 7, "7 ST" },   { 208, 1, "" },
        { 209, 7, "Volume" },   { 214, 64, "Sustain" },  { 243, 3, "MIDI 3" },   { 249, 1, "Mod Wheel" },
        { 252, 200, "" },       { 215, 4, "4" },         { 216, 1, "" },          { 219, 1, "" },       { 220, 8, "8" },
        { 221, 1, "" },         { 240, 1, "" },          { 241, 2, "2" },         { 242, 1, "" },       { 245, -6, "-6 dB" },
        { 256, 12, "12 ct" },   { 261, 0, "Pre" },       { 261, 1, "Post" },      { 262, 5, "5" },      { 263, 5, "" },
        { 264, 5, "5" },        { 299, 5, "5" },
    });
}

// Ids from 400 to 520. Some lists turn into plain numbers past their last word, others into an
// empty text, and the rows fix which does which.
TEST (ParDes, SystemAndArpeggiatorTexts)
{
    // 400 has words for 0 to 2 and prints 3 as a number, while 501 is empty from 10 on. 513 treats
    // -1 and 0 as NONE but prints -2 and 8. 515 changes from "System" to a tempo between 19 and
    // 20. 516 writes two digits after the point, so 5 becomes .05 and 25 becomes .25.
    expectTexts ({
        { 400, 0, "NONE" },          { 400, 1, "PROGRAM" },         { 400, 2, "MULTI" },      { 400, 3, "3" },
        { 401, 2, "2" },             { 499, -1, "-1" },
        { 500, 0, "OFF" },           { 500, 1, "ON" },              { 501, 0, "Keys" },       { 501, 9, "1NoteAutoHi" },
        { 501, 10, "" },             { 502, 4, "UpDown Repeat" },   { 502, 8, "Simultaneous" }, { 502, -1, "" },
        { 503, 7, "7" },             { 504, 16, "1/16" },           { 505, -1, "Off" },       { 505, 1, "Step Sequencer" },
        { 505, 2, "" },              { 506, 6, "Float Bipolar" },   { 507, 0, "Fixed" },      { 507, 2, "Pattern" },
        { 508, 1, "Pattern" },       { 508, 2, "" },                { 509, 50, "50%" },       { 511, 4, "MIDI 109" },
        { 511, 23, "MissNotes9" },   { 511, 24, "" },               { 512, -3, "-3 ST" },     { 513, -1, "NONE" },
        { 513, 0, "NONE" },          { 513, 1, "Long-Short" },      { 513, 7, "16 Short" },   { 513, 8, "8" },
        { 513, -2, "-2" },           { 515, 19, "System" },         { 515, 20, "20 bpm" },    { 516, 5, ".05" },
        { 516, 25, ".25" },          { 516, -5, ".0-5" },           { 518, -1, "NONE" },      { 518, 60, "C4" },
        { 519, 0, "NONE" },          { 519, 2, "Any Beat" },        { 519, 3, "3" },          { 520, 9, "9" },
    });
}

// Ids from 300 to 399. Many give -1 a word of its own, and the word differs by id: NONE, PROG, PRG
// or ALL.
TEST (ParDes, SetupTexts)
{
    // 327 and 377 have gaps: 327 knows 1 and 5 but not 3. 355 lays its groups end to end: Riff up
    // to 16, Main Seq. at 17, then Arp from 18, so 33 is Arp 16 (33 - 17). 376 restarts its count
    // for the MIDI group, 20 being "4 MIDI" (20 - 16), with the Any entries at 33 and 34. 380 has
    // words for -2 and 0, while both 90 and -3 read BPM.
    expectTexts ({
        { 300, 4, "4" },                 { 303, 0, "MASTER" },            { 303, 2, "" },                   { 304, 1, "Compressor=>EQ" },
        { 305, 0, "Master FX Enabled" }, { 312, 1, "IN" },                { 312, 2, "" },                   { 313, 2, "RIGHT" },
        { 314, 0, "(L + R) / 2" },       { 315, 1, "(Y)" },               { 316, 6, "6" },                  { 317, 1, "" },
        { 318, 1, "YES" },               { 319, 64, "Sustain" },          { 320, 0, "Zone Mutes " },        { 320, 1, "HW7 Control" },
        { 321, 2, "Once" },              { 322, 3, "3" },                 { 324, 0, "Channel 1" },          { 324, 15, "Channel 16" },
        { 327, 1, "Muted" },             { 327, 5, "Solo + Muted" },      { 327, 3, "" },                   { 328, 7, "USB_MIDI+MIDI+LOCAL" },
        { 328, 0, "" },                  { 329, 4, "V7300" },             { 330, -1, "NONE" },              { 330, 5, "5" },
        { 331, 2, "2 ST" },              { 332, 12, "Constant" },         { 333, 20, "20%" },               { 336, 9, "Rvrs Crossfade" },
        { 336, 0, "" },                  { 337, 7, "Volume" },            { 338, 1, "" },                   { 339, 1, "Relative" },
        { 340, 1, "Three Sections" },    { 342, 0, "" },                  { 344, 0, "OFF" },                { 344, 3, "Arp 3" },
        { 345, 1, "1" },                 { 352, -1, "PROG" },             { 352, 5, "5 ST" },               { 353, -1, "PROG" },
        { 353, 5, "5 ct" },              { 354, -1, "NONE" },             { 355, 0, "First Available" },    { 355, 16, "Riff 16" },
        { 355, 17, "Main Seq." },        { 355, 18, "Arp 1" },            { 355, 33, "Arp 16" },            { 355, 35, "First Arp Avl" },
        { 355, 36, "" },                 { 356, 8, "1/8" },               { 357, 10, "Stop Wait" },         { 358, -1, "ALL" },
        { 358, 0, "1" },                 { 359, 120, "120 bpm" },         { 363, -1, "NONE" },              { 363, 64, "E4" },
        { 364, -1, "PRG" },              { 364, 3, "3" },                 { 365, 1, "ON" },                 { 366, 5, "5%" },
        { 368, 1, "External" },          { 370, 0, "AUTO" },              { 384, 4, "4" },                  { 371, 1, "All Zones" },
        { 372, 1, "One Shot" },          { 373, 0, "Parameter" },         { 374, 2, "2" },                  { 375, 2, "PRE" },
        { 376, 0, "None" },              { 376, -3, "None" },             { 376, 5, "5 Local + MIDI" },     { 376, 20, "4 MIDI" },
        { 376, 33, "Any Local + MIDI" }, { 376, 34, "Any MIDI" },         { 376, 35, "" },                  { 377, 3, "Expand" },
        { 377, 0, "" },                  { 378, 1, "Toggled" },           { 379, -1, "NONE" },              { 379, 1, "ON" },
        { 380, -2, "SEQUENCE" },         { 380, 0, "EXTERNAL" },          { 380, 90, "BPM" },               { 380, -3, "BPM" },
        { 381, 3, "MIDI 3" },            { 381, 140, "" },                { 381, 254, "Value 254" },        { 381, 0, "OFF" },
        { 381, -1, "OFF" },              { 381, 69, "Frez Pd" },          { 382, 1, "Chord" },              { 383, 1, "Only SW" },
        { 385, 0, "Traditional" },       { 385, 2, "Fixed" },             { 386, 2, "2" },                  { 399, 2, "2" },
    });
}

// Scales whose step grows with the value. The rows sit next to the breakpoints and just outside
// the range.
TEST (ParDes, SetupScales)
{
    // 306 has the steps of the effect scale D230mS but drops a trailing zero: "10 mS". 307 stays
    // at 140 from 100 to 103, then climbs by 5 to 500 at 175 and by 10 to 1000 at 225. 309 is 12
    // steps off the note number, with 440 Hz at 57. 311 halves the value, except that -127 to -96
    // go in whole dB: -127 is -48 - 31 = -79.0, while -129 is -64.5 again.
    expectTexts ({
        { 306, 0, "0 mS" },       { 306, 1, "0.1 mS" },     { 306, 10, "1 mS" },       { 306, 99, "9.9 mS" },     { 306, 100, "10 mS" },
        { 306, 189, "99 mS" },    { 306, 190, "100 mS" },   { 306, 255, "230 mS" },    { 306, 256, "" },          { 306, -1, "" },
        { 307, 60, "60 mS" },     { 307, 61, "62 mS" },     { 307, 100, "140 mS" },    { 307, 101, "140 mS" },    { 307, 102, "140 mS" },
        { 307, 103, "140 mS" },   { 307, 174, "495 mS" },   { 307, 175, "500 mS" },    { 307, 224, "990 mS" },    { 307, 225, "1000 mS" },
        { 307, 245, "2000 mS" },  { 307, 255, "3000 mS" },  { 307, 256, "" },          { 307, -1, "" },
        { 308, 0, "0.010" },      { 308, 12, "0.024" },     { 308, 24, "0.048" },      { 308, 25, "0.050" },      { 308, 28, "0.065" },
        { 308, 34, "0.095" },     { 308, 35, "0.10" },      { 308, 44, "0.19" },       { 308, 45, "0.20" },       { 308, 59, "0.48" },
        { 308, 60, "0.50" },      { 308, 151, "5.05" },     { 308, 152, "" },          { 308, -1, "" },
        { 309, 0, "16 Hz" },      { 309, 57, "440 Hz" },    { 309, 64, "659 Hz" },     { 309, 127, "25088 Hz" },  { 309, -1, "15 Hz" },
        { 309, -2, "14 Hz" },     { 309, -3, "8 Hz" },      { 309, -20, "8 Hz" },      { 309, -21, "0 Hz" },      { 309, 128, "0 Hz" },
        { 310, 0, "1:1" },        { 310, 10, "2:1" },       { 310, 39, "4.9:1" },      { 310, 40, "5:1" },        { 310, 41, "5.2:1" },
        { 310, 64, "9.8:1" },     { 310, 65, "10:1" },      { 310, 66, "10.5:1" },     { 310, 84, "19.5:1" },     { 310, 85, "20.0:1" },
        { 310, 88, "100.0:1" },   { 310, 89, "INF" },       { 310, 90, "" },           { 310, -1, "" },
        { 311, -128, "OFF" },     { 311, -127, "-79.0 dB" }, { 311, -96, "-48.0 dB" }, { 311, -95, "-47.5 dB" }, { 311, -1, "-0.5 dB" },
        { 311, 0, "0.0 dB" },     { 311, 20, "10.0 dB" },   { 311, 127, "63.5 dB" },   { 311, -129, "-64.5 dB" },
    });
}

// The loop looks for crashes over all ids, the table after it for correct texts at the limits.
TEST (ParDes, ExtremeValuesGiveSaneTexts)
{
    // Makes 2003 calls for each of the five values and drops the texts. Without a sanitizer build,
    // an overflow or a stray read may pass unnoticed here.
    for (const int value : { INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX })
        for (int displayId = -1; displayId <= 2001; ++displayId)
            ParDes::valueText (displayId, value); // no overflow, no read outside a table (sanitizers watch)

    // These results do not fit an int: the magnitude of INT_MIN, INT_MAX + 1 and INT_MIN - 96.
    // Half of INT_MAX must keep its .5, which a float could not hold at that size.
    expectTexts ({ { 107, INT_MIN, "L: 2147483648" }, { 744, INT_MAX, "Bank 2147483648" }, { 118, INT_MIN, "-2147483744 dB" },
                   { 311, INT_MAX, "1073741823.5 dB" }, { 324, INT_MAX, "Channel 2147483648" }, { 358, INT_MAX, "2147483648" } });
}

// The name is the note modulo 12 and the octave is the note divided by 12, rounded down, minus 1,
// so 60 gives 5 - 1 = 4 and C4.
TEST (ParDes, NoteNames)
{
    // Rounding down matters below zero: -1 is B-2, not B-1, and -13 is B-3. INT_MIN checks the
    // same at the limit: rounded down its quotient is -178956971, the remainder 4 gives E, and the
    // octave is one lower.
    const std::pair<int, const char*> cases[] = {
        { 0, "C-1" },  { 1, "C#-1" }, { 11, "B-1" }, { 12, "C0" },  { 59, "B3" },   { 60, "C4" },  { 64, "E4" },
        { 127, "G9" }, { 128, "G#9" }, { 131, "B9" }, { 132, "C10" }, { -1, "B-2" }, { -12, "C-2" }, { -13, "B-3" },
        { INT_MIN, "E-178956972" }, { INT_MAX, "G178956969" },
    };
    for (const auto& [note, name] : cases)
        EXPECT_EQ (ParDes::KeyListCol (note), juce::String (name)) << note;
}

// Each function covers its own id range and has its own fallback: Captions_MIX and Captions_KON
// answer "Index n", Captions_EQC and Captions_SYS an empty text.
TEST (ParDes, Captions)
{
    const std::tuple<juce::String (*) (int), int, const char*> cases[] = {
        { ParDes::Captions_MIX, 200, "Insert" },          { ParDes::Captions_MIX, 204, "Aux 1 Level" },
        { ParDes::Captions_MIX, 213, "Mute" },            { ParDes::Captions_MIX, 214, "Index 214" },
        { ParDes::Captions_MIX, 215, "Program Bank" },    { ParDes::Captions_MIX, 217, "Program No." },
        { ParDes::Captions_MIX, 199, "Index 199" },       { ParDes::Captions_MIX, 218, "Index 218" },
        { ParDes::Captions_MIX, -5, "Index -5" },         { ParDes::Captions_EQC, 500, "EQ In/Out" },
        { ParDes::Captions_EQC, 508, "EQ Mid1 Width" },   { ParDes::Captions_EQC, 517, "Cmp Fdbk Com Prs" },
        { ParDes::Captions_EQC, 526, "Cmp LB Threshold" }, { ParDes::Captions_EQC, 539, "Cmp HB MakeUp" },
        { ParDes::Captions_EQC, 542, "EQ-Cmp Mode" },     { ParDes::Captions_EQC, 499, "" },
        { ParDes::Captions_EQC, 543, "" },                { ParDes::Captions_EQC, INT_MIN, "" },
        { ParDes::Captions_SYS, 400, "Playing Mode" },    { ParDes::Captions_SYS, 406, "AUX 2 Ovr On/Off" },
        { ParDes::Captions_SYS, 410, "RFU Multi" },       { ParDes::Captions_SYS, 399, "" },
        { ParDes::Captions_SYS, 411, "" },                { ParDes::Captions_KON, 300, "Slider A" },
        { ParDes::Captions_KON, 308, "Slider I" },        { ParDes::Captions_KON, 309, "Index 309" },
        { ParDes::Captions_KON, 310, "Arp Sw" },          { ParDes::Captions_KON, 311, "Sw Sw" },
        { ParDes::Captions_KON, 312, "Index 312" },
    };
    for (const auto& [caption, id, text] : cases)
        EXPECT_EQ (caption (id), juce::String (text)) << id;
}

// Names come from the bank passed in, so the result depends on the id, the value and the bank's
// contents together.
TEST (ParDes, ObjectTexts)
{
    // Both banks are locals declared before the table, since its rows keep their addresses until
    // the loop ends.
    DataMBHolderClass programs;
    // Puts a single program into the bank, number 3, so other numbers exercise the lookup of a
    // missing object.
    programs.Set_Data (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 6, { { 3, bankfixture::payload (3, "Grand Piano", 300) } }), 1, 6,
                       true);
    // Number 1 is left out on purpose of the lookup: "Edited Arp" must appear without any stored
    // object behind it.
    DataMBHolderClass arps;
    arps.Set_Data (OBJ_ARP, bankfixture::image (OBJ_ARP, 4, { { 2, bankfixture::payload (2, "Up Down", 100) } }), 1, 4, true);

    // 2100 and 2102 give number and name, 2101 the name alone. Names keep their padding of 20
    // characters. Zero and negative values are NONE. When no object is found, as for 5 and 99, or
    // with a null bank, the number and its blank remain; 2103 and 2150 do the same because they
    // belong to no object type.
    const std::tuple<int, int, const DataMBHolderClass*, const char*> cases[] = {
        { 2100, 3, &programs, "3 Grand Piano         " }, { 2102, 3, &programs, "3 Grand Piano         " },
        { 2101, 3, &programs, "Grand Piano         " },   { 2100, 0, &programs, "NONE" },
        { 2100, -4, &programs, "NONE" },                  { 2100, 5, &programs, "5 " },
        { 2100, 99, &programs, "99 " },                   { 2900, 1, &arps, "Edited Arp" },
        { 2900, 2, &arps, "2 Up Down             " },     { 2901, 1, &arps, "" },
        { 2103, 3, &programs, "3 " },                     { 2150, 3, &programs, "3 " },
        { 2800, 3, nullptr, "3 " },
    };
    for (const auto& [id, value, bank, text] : cases)
        EXPECT_EQ (ParDes::objectValueText (id, value, bank), juce::String (text)) << id << " " << value;

    // The hundreds select the object type and the last digits the style of text. 0 means no type,
    // as for 2103 and 2902, although 2102 is still a program id.
    const std::pair<int, int> types[] = { { 2100, OBJ_PROGRAM }, { 2101, OBJ_PROGRAM },     { 2102, OBJ_PROGRAM },
                                          { 2103, 0 },           { 2200, OBJ_FXCHAIN },     { 2301, OBJ_SONG },
                                          { 2400, OBJ_SHIFTPATTERN }, { 2501, OBJ_VELPATTERN }, { 2600, OBJ_INTONATION },
                                          { 2700, OBJ_KEYMAP },  { 2801, OBJ_SETUP },       { 2900, OBJ_ARP },
                                          { 2902, 0 },           { 2001, 0 } };
    for (const auto& [id, type] : types)
        EXPECT_EQ (ParDes::objectTypeOfDisplayId (id), type) << id;
}

// Each call must hand out a separate look that its caller owns.
TEST (ParDes, MenuLookColoursAndOwnership)
{
    auto first = ParDes::setLAF();
    auto second = ParDes::setLAF();
    // Stops the test if both point to one object, since the checks below would then prove nothing
    // about separate ownership.
    ASSERT_NE (first.get(), second.get());
    // The loop borrows raw pointers; the owners keep both looks alive until the reset further
    // down.
    for (auto* look : { first.get(), second.get() })
    {
        // Colours are ARGB, so the leading ff means fully opaque.
        EXPECT_EQ (look->findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xff000000));
        EXPECT_EQ (look->findColour (juce::PopupMenu::textColourId), juce::Colour (0xffffffff));
        EXPECT_EQ (look->findColour (juce::PopupMenu::headerTextColourId), juce::Colour (0xffffffff));
        EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xff808080));
        EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedTextColourId), juce::Colour (0xffffffff));
    }
    // Destroying one look must leave the other usable with its colours intact.
    first.reset();
    EXPECT_EQ (second->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xff808080));
}
