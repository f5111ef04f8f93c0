/*
 * Turns integer parameter values into the texts shown for them. valueText picks a family by the
 * range of the display id; the family method scans its table of id ranges and runs the matching
 * rule, falling back to the plain number. Rules are small closures built by factories here or
 * wrappers around the static formatters further down, which can also be called directly. Ids of
 * stored objects take a separate path, objectValueText, because their names come from a bank. The
 * shared state is constant tables built at first use, so calls need no order. The Captions methods
 * name parameters instead of values, and setLAF builds colours for popup menus.
 */
#include "ParDes.h"

#include "DataMBHolderClass.h"
#include "ObjTypeId.h"

#include <cmath>
#include <functional>
#include <vector>

// Values arrive from controls, table rows and the instrument: any int. Arithmetic runs in 64 bits
// and decimals in whole tenths (or hundredths), and every table look-up checks its bounds.
namespace
{
    using juce::String;
    using Int = juce::int64;
    using Rule = std::function<String (int)>;

    // Takes 64 bits so that results such as (Int) v + 1 or -(Int) v stay correct at the ends of
    // the int range.
    String number (Int v) { return String (v); }

    /** A value in tenths with one decimal: -475 gives "-47.5". */
    String tenths (Int t)
    {
        // The sign is written separately because integer division drops it for small values: -5 /
        // 10 is 0, yet the text must be "-0.5".
        const Int magnitude = t < 0 ? -t : t;
        return (t < 0 ? "-" : "") + String (magnitude / 10) + "." + String (magnitude % 10);
    }

    /** A value in tenths in its shortest form: 10 gives "1", 11 gives "1.1". */
    String shortestTenths (Int t) { return t % 10 == 0 ? number (t / 10) : tenths (t); }

    /** A non-negative value in units of 10^-decimals with that many decimals: (65, 3) gives "0.065". */
    String fixedDecimals (Int units, int decimals)
    {
        // For (65, 3) scale becomes 1000, the whole part 0 and the rest 65, which is padded to
        // "065". Without the padding the text would read 0.65.
        Int scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        return number (units / scale) + "." + String (units % scale).paddedLeft ('0', decimals);
    }

    /** The text of value - first in a list of texts; empty outside the list. */
    String pick (const std::vector<const char*>& texts, Int index)
    {
        // The index is 64 bits wide, so callers can subtract their first value from any int before
        // this check. The size is cast to keep the comparison signed.
        return index >= 0 && index < (Int) texts.size() ? String (texts[(size_t) index]) : String();
    }

    /** One named value of a sparse list. */
    struct Named
    {
        int value;
        // Points at a string literal; the entry neither copies nor owns it.
        const char* text;
    };

    // Scans from the front, so the list needs no sorting and the first of two equal values would
    // win. A null result leaves the fallback to the caller: some return an empty text, others
    // "MIDI n" or "Index n".
    const char* findNamed (const std::vector<Named>& list, int value)
    {
        for (const auto& named : list)
            if (named.value == value)
                return named.text;
        return nullptr;
    }

    //==============================================================================
    // Rules of one display id

    Rule numberRule() { return [] (int v) { return number (v); }; }
    // An id listed with this rule shows nothing, whereas an id missing from its family's table
    // shows the plain number. Removing such an entry therefore makes a number appear.
    Rule emptyRule() { return [] (int) { return String(); }; }
    // The closure holds the pointer, not a copy of the suffix, so it must be given a literal or
    // other text that outlives the static tables.
    Rule unit (const char* suffix) { return [suffix] (int v) { return number (v) + suffix; }; }
    // Holds the bare pointer as unit does, with the same demand on its lifetime.
    Rule prefix (const char* text) { return [text] (int v) { return text + number (v); }; }

    /** Texts of the values first, first + 1, ...; every other value gives otherwise (empty by default). */
    Rule names (std::vector<const char*> texts, int first = 0, Rule otherwise = emptyRule())
    {
        // The list is moved into the closure, which then owns it. Subtracting first in 64 bits
        // cannot wrap. With first = -1 and the texts NONE, OFF, ON, the value 0 has index 1 and
        // gives "OFF".
        return [texts = std::move (texts), first, otherwise] (int v) {
            const Int index = (Int) v - first;
            return index >= 0 && index < (Int) texts.size() ? String (texts[(size_t) index]) : otherwise (v);
        };
    }

    /** zero for 0, other for every other value. */
    Rule zeroElse (const char* zero, const char* other)
    {
        // Unlike a two-entry names list, which gives an empty text for 2 or -1, this covers the
        // whole int range.
        return [zero, other] (int v) { return String (v == 0 ? zero : other); };
    }

    /** A display id range and the rule of its values. */
    struct IdRule
    {
        // Both ends belong to the range; a rule for a single id repeats it.
        int first, last;
        Rule text;
    };

    /** The rule of the id, or the plain number when no entry lists it. */
    String applyRules (const std::vector<IdRule>& rules, int displayId, int value)
    {
        // The first matching entry wins, so if ranges are ever made to overlap, the narrower one
        // must stand earlier.
        for (const auto& rule : rules)
            if (displayId >= rule.first && displayId <= rule.last)
                return rule.text (value);
        return number (value);
    }

    // Adapts a static formatter to Rule. It takes a plain function pointer, so a lambda that
    // captures something cannot be passed here and has to be a Rule itself.
    Rule scale (String (*format) (int)) { return [format] (int v) { return format (v); }; }

    //==============================================================================
    const std::vector<Named>& controllerNames()
    {
        // Built at the first call and shared afterwards. "Unused" stands for several values (148
        // and 163 to 167), so a text cannot be turned back into its value.
        static const std::vector<Named> list {
            { -1, "NONE" },         { 0, "Bank" },          { 1, "Mod Wheel" },     { 2, "Breath" },        { 4, "Foot" },
            { 5, "Port Time" },     { 6, "Data" },          { 7, "Volume" },        { 8, "Balance" },       { 10, "Pan" },
            { 11, "Expression" },   { 16, "Control A" },    { 17, "Control B" },    { 18, "Control C" },    { 19, "Control D" },
            { 32, "Bank MSB" },     { 64, "Sustain" },      { 65, "MIDI 65" },      { 66, "Sostenut" },     { 67, "Soft Ped" },
            { 68, "Legato Sw" },    { 69, "Freeze" },       { 80, "MIDI 80" },      { 81, "MIDI 81" },      { 82, "MIDI 82" },
            { 83, "MIDI 83" },      { 84, "Portamento" },   { 91, "GM Reverb" },    { 93, "GM Chorus" },    { 96, "Data Incr" },
            { 97, "Data Decr" },    { 98, "NRegParL" },     { 99, "NRegParM" },     { 100, "RegParL" },     { 101, "RegParM" },
            { 120, "Sound OFF" },   { 121, "Rst Cntrs" },   { 122, "Local" },       { 123, "Notes OFF" },   { 124, "Poly" },
            { 125, "Omni" },        { 126, "Mono ON" },     { 127, "Mono OFF" },    { 128, "Pitch" },       { 129, "Pitch Rev" },
            { 130, "Pitch Up" },    { 131, "Pitch Down" },  { 132, "Pressure" },    { 133, "Tempo" },       { 134, "Key Num" },
            { 135, "Key Vel" },     { 136, "Prog Incr" },   { 137, "Prog Decr" },   { 138, "Prog Goto" },   { 139, "Multi Incr" },
            { 140, "Multi Decr" },  { 141, "Multi GoTo" },  { 142, "Start" },       { 143, "Stop" },        { 144, "Continue" },
            { 145, "Transp Up" },   { 146, "Transp Down" }, { 147, "Arp ON" },      { 148, "Unused" },      { 149, "Mute Zn" },
            { 150, "Arp Order" },   { 151, "Arp Beats" },   { 152, "Arp Shift" },   { 153, "Arp Limit" },   { 154, "Arp Lmt Op" },
            { 155, "Arp Vel" },     { 156, "Arp Dur" },     { 157, "Latch" },       { 158, "Latch 2" },     { 159, "Arp Gliss" },
            { 160, "Sus Latch" },   { 161, "Panic" },       { 162, "Solo Zone" },   { 163, "Unused" },      { 164, "Unused" },
            { 165, "Unused" },      { 166, "Unused" },      { 167, "Unused" },      { 168, "Tap Tempo" },   { 169, "HW7 Mutes" },
            { 170, "-Arp Shift" },  { 171, "Shift Patt" },  { 172, "Shift Bank" },  { 173, "Vel Patt" },    { 174, "Vel Bank" },
            { 175, "Vel Fixed" },   { 176, "Shift Key Num" }, { 177, "Shift Key" }, { 178, "Shift Key Num+Vel" },
            { 179, "Favorites" },   { 180, "ChInt" },       { 181, "ChIntKey" },
        };
        return list;
    }

    // A second numbering that overlaps the controller list without matching it: 0 is "OFF" here
    // but "Bank" there, and 128 is "-ON" here but "Pitch" there. The two must not be merged or
    // swapped.
    const std::vector<Named>& controlSources()
    {
        // Both -1 and 0 give "OFF". The gap from 133 to 251 yields an empty text through
        // namedOrMidi, while a gap below 128, such as 3, yields "MIDI 3".
        static const std::vector<Named> list {
            { -1, "OFF" },        { 0, "OFF" },         { 1, "Mod Wheel" },  { 2, "Breath" },     { 4, "Foot" },
            { 5, "Port Time" },   { 6, "Data" },        { 7, "Volume" },     { 8, "Balance" },    { 10, "Pan" },
            { 11, "Expression" }, { 16, "Control A" },  { 17, "Control B" }, { 18, "Control C" }, { 19, "Control D" },
            { 32, "Chan St" },    { 33, "MPress" },     { 34, "BMPRESS" },   { 35, "PWheel" },    { 36, "Bi-Mw1" },
            { 37, "AbsPw1" },     { 43, "Vol Ctl" },    { 44, "Bal Ctl" },   { 45, "Pan Ctl" },   { 46, "Chan Cnt" },
            { 47, "A Clk4" },     { 48, "~AClk4" },     { 49, "BClk4" },     { 50, "~BCkl4" },    { 51, "A CLk2" },
            { 52, "~A Ckl2" },    { 53, "BCkl2" },      { 54, "~BCkl2" },    { 55, "Tempo" },     { 56, "AClock" },
            { 57, "~A Clk" },     { 58, "BClock" },     { 59, "~ Bckl" },    { 60, "GPhase1" },   { 61, "GPhase2" },
            { 62, "GRand1" },     { 63, "GRand2" },     { 64, "Sustain" },   { 65, "Port Sw" },   { 66, "Sos Ped" },
            { 67, "Soft Ped" },   { 68, "Legato Sw" },  { 69, "Frez Pd" },   { 80, "Control E" }, { 81, "Control F" },
            { 82, "Control G" },  { 83, "Control H" },  { 91, "FX Depth" },  { 96, "Note St" },   { 97, "Key St" },
            { 98, "Key Num" },    { 99, "BKeyNum" },    { 100, "Attvel" },   { 101, "InvAVel" },  { 102, "PPress" },
            { 103, "BPPress" },   { 104, "RelVel" },    { 105, "B-AVel" },   { 106, "VTrig1" },   { 107, "VTrig2" },
            { 108, "RandV1" },    { 109, "RandV2" },    { 110, "ASR1" },     { 111, "ASR2" },     { 112, "FUN1" },
            { 113, "FUN2" },      { 114, "LFO1" },      { 115, "LFO1PH" },   { 116, "LFO2" },     { 117, "Data+MP" },
            { 118, "FUN 3" },     { 119, "FUN 4" },     { 120, "AMPENV" },   { 121, "ENV2" },     { 122, "ENV3" },
            { 123, "Loop St" },   { 124, "PB Rate" },   { 125, "Atk State" }, { 126, "Rel Stat" }, { 127, "ON" },
            { 128, "-ON" },       { 129, "GKeyNum" },   { 130, "GAttVel" },  { 131, "GLowKey" },  { 132, "GHiKey" },
            { 252, "Roll Off" },  { 253, "MPrs+MW" },   { 254, "Value 254" }, { 255, "Soft Pd+ MW" },
        };
        return list;
    }

    /** A sparse list; every other value up to 127 gives "MIDI " and the number, above it nothing. */
    String namedOrMidi (const std::vector<Named>& list, int value)
    {
        // The list is searched before the limit of 127 is applied because both lists also name
        // values above it, such as 133.
        if (const auto* text = findNamed (list, value))
            return text;
        return value <= 127 ? "MIDI " + number (value) : String();
    }

    /** Portamento rate in tenths of Key/s by value (value at most 127). */
    Int portamentoTenths (Int v)
    {
        struct Step
        {
            // Last value of the row, inclusive. The search takes the first row whose last is not
            // below v, so rows must stay in ascending order.
            int last;
            Int base, step, from; // tenths: base + step * (v - from)
        };
        // The from of a row is not always its first value. The row ending at 47 starts at 32 but
        // counts from 31, so 32 gives 100 + 10 * 1 = 110 tenths, one step above the 100 that 31
        // gives. Changing from without base shifts the whole row.
        static const Step steps[] = {
            { 20, 10, 2, 0 },       { 22, 50, 3, 20 },       { 31, 60, 5, 23 },       { 47, 100, 10, 31 },
            { 59, 260, 20, 47 },    { 61, 530, 30, 60 },     { 70, 600, 50, 62 },     { 86, 1000, 100, 70 },
            { 98, 2800, 200, 87 },  { 100, 5300, 300, 99 },  { 109, 6000, 500, 101 }, { 125, 11000, 1000, 110 },
            { 127, 28000, 2000, 126 },
        };
        // For v = 127 the last row applies: 28000 + 2000 * (127 - 126) = 30000 tenths.
        for (const auto& s : steps)
            if (v <= s.last)
                return s.base + s.step * (v - s.from);
        // Reached only above 127, which PEPPORTO turns away beforehand.
        return 0;
    }

    /** Cents of the positive half of the cents scale, v from 0 to 123. */
    Int positiveCents (Int v)
    {
        // The steps widen from 1 cent to 100 as v grows, and each formula takes up where the one
        // before stops: 34 gives 50 and 35 gives 55, 77 gives 1000 and 78 gives 1100, 117 gives
        // 5000. An edit to one constant breaks the joint with its neighbours.
        if (v <= 19) return v;
        if (v <= 34) return 2 * v - 18;
        if (v <= 45) return 5 * v - 120;
        if (v <= 55) return 10 * v - 350;
        if (v <= 65) return 20 * v - 900;
        if (v <= 77) return 50 * v - 2850;
        if (v <= 117) return 100 * v - 6700;
        // The last six values follow no even step, so they are listed: 117 ends the formulas at
        // 5000 and 118 goes on with 5300.
        static const Int top[] = { 5300, 5500, 6000, 6500, 6700, 7200 }; // 118 .. 123
        // There is no bounds check here: v must not exceed 123, which PEP1VelTrk ensures before it
        // calls.
        return top[v - 118];
    }
}

//==============================================================================
ParDes::~ParDes() = default;

juce::String ParDes::valueText (int displayId, int value)
{
    // The limits are tested in ascending order, so each branch sees just the ids its predecessors
    // left. Negative ids end here as well and give the plain number.
    if (displayId < 100)
        return number (value);
    if (displayId < 200)
        return Let_PrgCommon_Label (displayId, value);
    if (displayId < 300)
        return Let_Layer_Label (displayId, value);
    if (displayId < 400)
        return Let_Setup_Label (displayId, value);
    if (displayId < 500)
        return Let_System_Label (displayId, value);
    if (displayId < 600)
        return Let_Arp_Label (displayId, value);

    // Single ids from 600 upwards that belong to no family. The rules for 744 add one in 64 bits,
    // so the largest int does not wrap: 0 gives "Bank 1". For 779 and 783 a negative value means a
    // word instead of a number.
    static const std::vector<IdRule> special {
        { 744, 744, [] (int v) { return "Bank " + number ((Int) v + 1); } },
        { 777, 777, [] (int v) { return KeyListCol (v); } },
        { 778, 778, scale (PEPOFFON) },
        { 779, 779, [] (int v) { return v < 0 ? String ("OFF") : number (v); } },
        { 780, 780, unit (" ST") },
        { 781, 781, unit (" ct") },
        { 782, 782, unit ("%") },
        { 783, 783, [] (int v) { return v < 0 ? String ("NONE") : number (v); } },
        { 784, 784, unit (" dB") },
    };
    // Only first is compared, so an entry spanning several ids would match its first one alone.
    // applyRules is not used because it would give a number for an unlisted id.
    for (const auto& rule : special)
        if (rule.first == displayId)
            return rule.text (value);
    // Object ids such as 2100 arrive here too and get an empty text; their names need a bank and
    // come from objectValueText.
    return {};
}

int ParDes::objectTypeOfDisplayId (int displayId)
{
    struct Bank
    {
        int displayId, type;
    };
    // An entry covers its id and the next one, so 2400 and 2401 share a type. The exception is
    // 2102, which stands alone: 2100, 2101 and 2102 are programs, while 2103 has no type.
    static const Bank banks[] = { { 2100, OBJ_PROGRAM },      { 2102, OBJ_PROGRAM },   { 2200, OBJ_FXCHAIN },
                                  { 2300, OBJ_SONG },         { 2400, OBJ_SHIFTPATTERN }, { 2500, OBJ_VELPATTERN },
                                  { 2600, OBJ_INTONATION },   { 2700, OBJ_KEYMAP },    { 2800, OBJ_SETUP },
                                  { 2900, OBJ_ARP } };
    // The exception is written into the test, not the table, so a new entry counts for two ids
    // unless it is excluded here as well.
    for (const auto& bank : banks)
        if (displayId == bank.displayId || (displayId == bank.displayId + 1 && bank.displayId != 2102))
            return bank.type;
    // Zero means that the id names no object, and objectValueText tests for exactly that.
    return 0;
}

juce::String ParDes::objectValueText (int displayId, int value, const DataMBHolderClass* bank)
{
    // Decided before the id is looked at, so zero and negative values give "NONE" even for an id
    // without an object type.
    if (value <= 0)
        return "NONE";

    const auto type = objectTypeOfDisplayId (displayId);
    // Has the shape of a numbered text with an empty name: 5 gives "5 ", trailing space included,
    // just as a known id without a bank does.
    if (type == 0)
        return number (value) + " ";
    // Applies to 2900 alone; for 2901 the value 1 is looked up in the bank like any other.
    if (displayId == 2900 && value == 1)
        return "Edited Arp";

    // Without a bank the name stays empty, so the result is the number and a space, or nothing at
    // all for the ids that show the name alone.
    const auto name = bank != nullptr ? bank->GetObjName (value) : String();
    // The second id of a pair ends in 01: 2101 gives the name alone, while 2100 and 2102 put the
    // number before it.
    const bool nameAlone = displayId % 100 == 1;
    return nameAlone ? name : number (value) + " " + name;
}

//==============================================================================
juce::String ParDes::Let_PrgCommon_Label (int displayId, int value)
{
    // The table is built once, at the first call. For 107 a negative value loses its sign and
    // gains a side: -5 gives "L: 5", 5 gives "R: 5"; the negation runs in 64 bits because the
    // lowest int has no positive counterpart. For 118 and 119, 0 is "OFF" and other values count
    // from -96 dB, so 1 gives "-95 dB" and 96 gives "0 dB". Values outside a names list, such as 3
    // for 109, give an empty text.
    static const std::vector<IdRule> rules {
        { 103, 103, scale (PEPPORTO) },
        { 104, 104, scale (PEP1VelTrk) },
        { 105, 105, scale (SEP_ModDest) },
        { 106, 106, names ({ "Fixed", "+MIDI" }) },
        { 107, 107, [] (int v) { return v < 0 ? "L: " + number (-(Int) v) : v == 0 ? String ("< 0 >") : "R: " + number (v); } },
        { 108, 108, unit (" dB") },
        { 109, 109, names ({ "OFF", "Quin 1", "Quin 2" }) },
        { 110, 116, numberRule() },
        { 117, 117, emptyRule() },
        { 118, 119, [] (int v) { return v == 0 ? String ("OFF") : number ((Int) v - 96) + " dB"; } },
        { 120, 120, zeroElse ("Pre", "Post") },
        { 121, 121, zeroElse ("MAIN", "SEC.") },
        { 122, 122, scale (PEPOFFON) },
        { 123, 125, emptyRule() },
        { 126, 126, names ({ "dB", "%" }) },
        { 127, 127, emptyRule() },
    };
    return applyRules (rules, displayId, value);
}

juce::String ParDes::Let_Layer_Label (int displayId, int value)
{
    // The lambda runs once, when the static is initialised, because the ids sharing a rule are
    // scattered and a plain initialiser would have to repeat it for each.
    static const std::vector<IdRule> rules = [] {
        std::vector<IdRule> r;
        // Adds one single-id entry per id, each with its own copy of the rule. Contiguous ids are
        // pushed as ranges instead.
        auto add = [&r] (std::initializer_list<int> ids, Rule text) {
            for (const int id : ids)
                r.push_back ({ id, id, text });
        };
        add ({ 204, 254, 259 }, scale (PEP1VelTrk));
        add ({ 206, 260 }, scale (PEPOFFON));
        add ({ 207, 255 }, unit (" ST"));
        add ({ 243, 249, 252 }, scale (SEP_ModDest));
        r.push_back ({ 209, 214, scale (SEP_ModDest) });
        add ({ 245 }, unit (" dB"));
        add ({ 256 }, unit (" ct"));
        add ({ 261 }, zeroElse ("Pre", "Post"));
        // These ids must show nothing. Others without an entry, such as 200, 215 or 241, fall
        // through to the plain number in applyRules.
        add ({ 202, 203, 205, 208, 242, 244, 246, 247, 248, 250, 251, 253, 257, 258, 263 }, emptyRule());
        r.push_back ({ 216, 219, emptyRule() });
        r.push_back ({ 221, 240, emptyRule() });
        return r;
    }();
    return applyRules (rules, displayId, value);
}

juce::String ParDes::Let_System_Label (int displayId, int value)
{
    // Only 400 has names, and a value beyond them shows as a number: 2 gives "MULTI", 3 gives "3".
    // The other ids of this family have no entry and show plain numbers too.
    static const std::vector<IdRule> rules { { 400, 400, names ({ "NONE", "PROGRAM", "MULTI" }, 0, numberRule()) } };
    return applyRules (rules, displayId, value);
}

juce::String ParDes::Let_Arp_Label (int displayId, int value)
{
    // The starting values differ between lists: 505 begins at -1, so 0 is "Classic", while 508
    // begins at 0. For 515 a value below 20 means "System". For 516 the value is a count of
    // hundredths, and one digit needs a leading zero: 5 gives ".05" and 50 gives ".50". For 518
    // the negative case must be caught before KeyListCol, which would name a note for it; 60 gives
    // "C4".
    static const std::vector<IdRule> rules {
        { 500, 500, scale (PEPOFFON) },
        { 501, 501, scale (SEP_ArpLatch) },
        { 502, 502, scale (SEP_ArpOrder) },
        { 503, 503, numberRule() },
        { 504, 504, prefix ("1/") },
        { 505, 505, names ({ "Off", "Classic", "Step Sequencer" }, -1) },
        { 506, 506, scale (SEP_ArpLimit) },
        { 507, 507, zeroElse ("Fixed", "Pattern") },
        { 508, 508, names ({ "Alg", "Pattern" }) },
        { 509, 509, unit ("%") },
        { 510, 510, numberRule() },
        { 511, 511, scale (SEP_ArpVel) },
        { 512, 512, unit (" ST") },
        { 513, 513, scale (SEP_DurationPattern) },
        { 514, 514, numberRule() },
        { 515, 515, [] (int v) { return v < 20 ? String ("System") : number (v) + " bpm"; } },
        { 516, 516, [] (int v) { return (v < 10 ? ".0" : ".") + number (v); } },
        { 517, 517, numberRule() },
        { 518, 518, [] (int v) { return v < 0 ? String ("NONE") : KeyListCol (v); } },
        { 519, 519, names ({ "NONE", "Down Beat", "Any Beat" }, 0, numberRule()) },
    };
    return applyRules (rules, displayId, value);
}

juce::String ParDes::Let_Setup_Label (int displayId, int value)
{
    // Lists with a first value of -1 give that value a word: 330 shows "NONE" for -1 and the
    // number from 0 on, and 364 does the same with "PRG". Where numberRule is the fallback, values
    // past the list show as numbers; without it they show nothing, as 2 does for 303. For 324 the
    // channel is counted from 0 and shown from 1. For 352 and 353 a negative value means "PROG"
    // instead of an offset. Ids without an entry, such as 316 or 334, show the plain number.
    static const std::vector<IdRule> rules {
        { 303, 303, names ({ "MASTER", "MULTI" }) },
        { 304, 304, names ({ "EQ=>Compressor", "Compressor=>EQ" }) },
        { 305, 305, names ({ "Master FX Enabled", "Master FX Bypassed" }) },
        { 306, 306, scale (SCE_228ms) },
        { 307, 307, scale (SCE_3000ms) },
        { 308, 308, scale (SCE_EQWidth) },
        { 309, 309, scale (SCE_25088_Frq) },
        { 310, 310, scale (SCE_EQRatio) },
        { 311, 311, scale (FXF_Gain) },
        { 312, 312, names ({ "OUT", "IN" }) },
        { 313, 313, names ({ "L+R", "LEFT", "RIGHT" }) },
        { 314, 314, names ({ "(L + R) / 2", "LEFT", "RIGHT" }) },
        { 315, 315, names ({ "N", "(Y)", "Y" }) },
        { 317, 317, emptyRule() },
        { 318, 318, names ({ "NO", "YES" }) },
        { 319, 319, scale (SEP_ModDest) },
        { 320, 320, names ({ "Zone Mutes ", "HW7 Control" }) },
        { 321, 321, names ({ "None", "Forever", "Once" }) },
        { 323, 323, numberRule() },
        { 324, 324, [] (int v) { return "Channel " + number ((Int) v + 1); } },
        { 325, 326, numberRule() },
        { 327, 327, scale (SEP_Status) },
        { 328, 328, scale (MSF_Destin) },
        { 329, 329, scale (SEP_BankMode) },
        { 330, 330, names ({ "NONE" }, -1, numberRule()) },
        { 331, 331, unit (" ST") },
        { 332, 332, scale (SEP_NoteMap) },
        { 333, 333, unit ("%") },
        { 335, 335, numberRule() },
        { 336, 336, scale (SEP_VelCurve) },
        { 337, 337, scale (SEP_ModDest) },
        { 338, 338, emptyRule() },
        { 339, 339, names ({ "Absolute", "Relative" }) },
        { 340, 340, names ({ "One Section", "Three Sections" }) },
        { 341, 343, emptyRule() },
        { 344, 344, [] (int v) { return v == 0 ? String ("OFF") : "Arp " + number (v); } },
        { 352, 352, [] (int v) { return v < 0 ? String ("PROG") : number (v) + " ST"; } },
        { 353, 353, [] (int v) { return v < 0 ? String ("PROG") : number (v) + " ct"; } },
        { 354, 354, [] (int v) { return v < 0 ? String ("NONE") : number (v); } },
        { 355, 355, scale (SEP_RSyncZone) },
        { 356, 356, prefix ("1/") },
        { 357, 357, scale (SEP_RSyncType) },
        { 358, 358, scale (SEP_RSrcTrack) },
        { 359, 359, unit (" bpm") },
        { 363, 363, [] (int v) { return v < 0 ? String ("NONE") : KeyListCol (v); } },
        { 364, 364, names ({ "PRG" }, -1, numberRule()) },
        { 365, 365, scale (PEPOFFON) },
        { 366, 366, unit ("%") },
        { 367, 367, emptyRule() },
        { 368, 368, names ({ "Internal", "External" }) },
        { 369, 369, emptyRule() },
        { 370, 370, names ({ "AUTO" }, 0, numberRule()) },
        { 371, 371, names ({ "This Zone", "All Zones" }) },
        { 372, 372, names ({ "Start/Stop", "One Shot" }) },
        { 373, 373, names ({ "Parameter", "Controller" }) },
        { 375, 375, scale (SEP_FXChnRT) },
        { 376, 376, scale (SEP_InpCh) },
        { 377, 377, names ({ "Linear", "Compress", "Expand" }, 1) },
        { 378, 378, names ({ "Momentary", "Toggled" }) },
        { 379, 379, names ({ "NONE", "OFF", "ON" }, -1) },
        { 380, 380, scale (SEP_Rtempo) },
        { 381, 381, scale (PEPModControl) },
        { 382, 382, names ({ "OFF", "MIDI CC", "Chord" }, -1) },
        { 383, 383, names ({ "Both", "Only SW" }) },
        { 384, 384, names ({ "AUTO" }, 0, numberRule()) },
        { 385, 385, zeroElse ("Traditional", "Fixed") },
    };
    return applyRules (rules, displayId, value);
}

//==============================================================================
juce::String ParDes::PEPOFFON (int value) { return value == 0 ? "OFF" : "ON"; }

juce::String ParDes::PEPPORTO (int value)
{
    // The rate table ends at 127. Within it, 0 gives "1.0 Key/s" and 127 gives "3000.0 Key/s".
    if (value > 127)
        return {};
    return tenths (portamentoTenths (value)) + " Key/s";
}

juce::String ParDes::PEP1VelTrk (int value)
{
    // Guards the table at the end of positiveCents, whose last entry belongs to 123; both signs
    // reach it.
    if (value < -123 || value > 123)
        return {};

    const Int v = value;
    Int cents;
    // The negative half mirrors the positive one except from -20 to -45, where it lags by up to
    // one step: 20 gives 22 but -20 gives -20, 34 gives 50 but -34 gives -48, and 45 gives 105 but
    // -45 gives -100. From -46 on the halves agree again, at 110 cents. Replacing the branches by
    // a plain mirror would change these texts.
    if (v >= 0)
        cents = positiveCents (v);
    else if (v <= -20 && v >= -34)
        cents = 2 * v + 20;
    else if (v <= -35 && v >= -44)
        cents = 5 * v + 125;
    else if (v == -45)
        cents = -100;
    else
        cents = -positiveCents (-v);
    return number (cents) + " ct";
}

// Value 7 gives "Volume", 3 is not in the list and gives "MIDI 3", and 182 lies above both list
// and limit and gives an empty text.
juce::String ParDes::SEP_ModDest (int value) { return namedOrMidi (controllerNames(), value); }

juce::String ParDes::SEP_ArpLatch (int value)
{
    // The position in the list is the value, from 0 for "Keys" to 9 for "1NoteAutoHi", so a text
    // inserted in the middle would rename the values after it.
    return pick ({ "Keys", "Overplay", "Arpeg", "Add", "Auto", "Pedals", "AutoHold", "1NoteAuto", "1NoteAutoLow", "1NoteAutoHi" },
                 value);
}

juce::String ParDes::SEP_ArpOrder (int value)
{
    // Values run from 0 to 8; "UpDown Repeat" is 4 and "Simultaneous" 8.
    return pick ({ "Played", "Upwards", "Downwards", "UpDown", "UpDown Repeat", "Random", "Shuffle", "Walking", "Simultaneous" },
                 value);
}

juce::String ParDes::SEP_ArpLimit (int value)
{
    // Values run from 0 to 6, the three Float variants being 4 to 6.
    return pick ({ "Stop", "Reset", "Unipolar", "Bipolar", "Float Reset", "Float Unipolar", "Float Bipolar" }, value);
}

juce::String ParDes::SEP_ArpVel (int value)
{
    // Values run from 0 to 23. The numbered groups start at 7 (Human1), 11 (Chimp1) and 15
    // (MissNotes1), so the number in a text is not the value.
    return pick ({ "First",      "Played",     "Last",       "Aftertouch", "MIDI 109",   "Fixed",      "Pattern",    "Human1",
                   "Human2",     "Human3",     "Human4",     "Chimp1",     "Chimp2",     "Chimp3",     "Chimp4",     "MissNotes1",
                   "MissNotes2", "MissNotes3", "MissNotes4", "MissNotes5", "MissNotes6", "MissNotes7", "MissNotes8", "MissNotes9" },
                 value);
}

juce::String ParDes::SEP_DurationPattern (int value)
{
    // Both -1 and 0 give "NONE", which is why it is listed twice. The named patterns go from 1 to
    // 7, and 8 already shows as a number.
    static const Rule rule = names ({ "NONE", "NONE", "Long-Short", "Long-2Short", "Long-3Short", "6 Short", "8 Short", "12 Short",
                                      "16 Short" },
                                    -1, numberRule());
    return rule (value);
}

//==============================================================================
juce::String ParDes::SCE_228ms (int value)
{
    // Three pieces with growing steps: tenths up to 99 ("9.9 mS"), whole numbers from 100 (10) to
    // 189 (99), then steps of two from 190 (100) to 255 (230). Whole values lose their decimal, so
    // 10 gives "1 mS" and 15 gives "1.5 mS".
    const Int v = value;
    if (v >= 0 && v <= 99)
        return shortestTenths (v) + " mS";
    if (v >= 100 && v <= 189)
        return number (v - 90) + " mS";
    if (v >= 190 && v <= 255)
        return number (2 * v - 280) + " mS";
    return {};
}

juce::String ParDes::SCE_3000ms (int value)
{
    const Int v = value;
    Int ms;
    // Tested first because the chain below checks upper limits alone; its last branch would
    // otherwise take any larger value.
    if (v < 0 || v > 255)
        return {};
    // The formulas meet at their joints: 60 gives 60 and 61 gives 62, 174 gives 495 and 175 gives
    // 500, 224 gives 990 and 225 gives 1000, 244 gives 1950 and 245 gives 2000. The scale ends
    // with 3000 at 255.
    if (v <= 60)
        ms = v;
    else if (v <= 100)
        ms = 2 * v - 60;
    else if (v <= 102)
        ms = 140; // between 140 (value 100) and 140 (value 103): the scale stays level
    else if (v <= 174)
        ms = 5 * v - 375;
    else if (v <= 224)
        ms = 10 * v - 1250;
    else if (v <= 244)
        ms = 50 * v - 10250;
    else
        ms = 100 * v - 22500;
    return number (ms) + " mS";
}

juce::String ParDes::SCE_EQWidth (int value)
{
    const Int v = value;
    // The narrowest widths follow no even step and repeat in places (0 and 1 both give "0.010"),
    // so they are listed as finished texts.
    if (v >= 0 && v <= 24)
        return pick ({ "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018", "0.019", "0.020", "0.021", "0.024",
                       "0.025", "0.028", "0.030", "0.031", "0.034", "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048" },
                     v);
    // Counted in thousandths, 0.050 to 0.095 in steps of five. From 35 on the unit is a hundredth,
    // so the texts change from three decimals to two.
    if (v >= 25 && v <= 34)
        return fixedDecimals (50 + 5 * (v - 25), 3);
    if (v >= 35 && v <= 44)
        return fixedDecimals (10 + (v - 35), 2);
    // Steps of two hundredths carry the scale from 0.20 at 45 to 0.48 at 59.
    if (v >= 45 && v <= 59)
        return fixedDecimals (20 + 2 * (v - 45), 2);
    // The last piece goes from 0.50 at 60 to 5.05 at 151.
    if (v >= 60 && v <= 151)
        return fixedDecimals (50 + 5 * (v - 60), 2);
    return {};
}

juce::String ParDes::SCE_25088_Frq (int value)
{
    int hertz = 0;
    // Equal-tempered semitones with 440 Hz at 57: twelve more double it, so 69 gives 880, and 127
    // gives 25088. The divisor is a floating-point 12.0; an integer one would leave just the
    // octaves.
    if (value >= -1 && value <= 127)
        hertz = (int) std::round (440.0 * std::pow (2.0, (value - 57) / 12.0));
    else if (value == -2)
        hertz = 14;
    else if (value >= -20 && value <= -3)
        hertz = 8;
    return number (hertz) + " Hz";
}

juce::String ParDes::SCE_EQRatio (int value)
{
    const Int v = value;
    // Steps of a tenth from "1:1" at 0 to "4.9:1" at 39. The following pieces use two tenths, from
    // "5:1" at 40 to "9.8:1" at 64, and then five, from "10:1" at 65 to "19.5:1" at 84.
    if (v >= 0 && v <= 39)
        return shortestTenths (10 + v) + ":1";
    if (v >= 40 && v <= 64)
        return shortestTenths (50 + 2 * (v - 40)) + ":1";
    if (v >= 65 && v <= 84)
        return shortestTenths (100 + 5 * (v - 65)) + ":1";
    // Covers 85 to 89, ending in "INF"; larger and negative values fall outside the list and give
    // an empty text. These texts keep their ".0", unlike those made by shortestTenths.
    return pick ({ "20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF" }, v - 85);
}

juce::String ParDes::FXF_Gain (int value)
{
    const Int v = value;
    // Must come before the formulas, since -128 would otherwise be shown as a level.
    if (v == -128)
        return "OFF";
    // Whole decibels at the quiet end: -127 gives "-79.0 dB" and -96 gives "-48.0 dB". The
    // half-decibel scale below joins on without a jump, as -95 gives "-47.5 dB".
    if (v >= -127 && v <= -96)
        return tenths ((v + 48) * 10) + " dB";
    // One unit is half a decibel, or five tenths: 10 gives "5.0 dB". The product is 64 bits wide
    // and cannot wrap for any int.
    return tenths (v * 5) + " dB";
}

// Same fallback as SEP_ModDest but with the control source list, so 0 gives "OFF" where that one
// gives "Bank".
juce::String ParDes::PEPModControl (int value) { return namedOrMidi (controlSources(), value); }

juce::String ParDes::SEP_Status (int value)
{
    // The values have gaps: 0, 3 and 4 have no text, so a list indexed by position would not fit
    // without fillers.
    static const std::vector<Named> list { { 1, "Muted" }, { 2, "Active" }, { 5, "Solo + Muted" }, { 6, "Solo" } };
    const auto* text = findNamed (list, value);
    return text != nullptr ? String (text) : String();
}

juce::String ParDes::MSF_Destin (int value)
{
    // Counts from 1. The texts follow sums of 1 for local, 2 for MIDI and 4 for USB: 3 is
    // "MIDI+LOCAL" and 7 names all three. Reordering the list would break that.
    return pick ({ "LOCAL", "MIDI", "MIDI+LOCAL", "USB_MIDI", "USB_MIDI+LOCAL", "USB_MIDI MIDI", "USB_MIDI+MIDI+LOCAL" }, (Int) value - 1);
}

// Values run from 0 to 4, and "---" is the text of 0, not a fallback for unknown values.
juce::String ParDes::SEP_BankMode (int value) { return pick ({ "---", "Ctl 0", "Ctl 32", "Ctl 0/32", "V7300" }, value); }

juce::String ParDes::SEP_NoteMap (int value)
{
    // The "of" texts are grouped by their divisor: 2 and 3 for halves, 4 to 6 for thirds, 7 to 10
    // for quarters. "Inverse" and "Constant" follow as 11 and 12.
    return pick ({ "OFF", "Linear", "1 of 2", "2 of 2", "1 of 3", "2 of 3", "3 of 3", "1 of 4", "2 of 4", "3 of 4", "4 of 4", "Inverse",
                   "Constant" },
                 value);
}

juce::String ParDes::SEP_VelCurve (int value)
{
    // Counts from 1 to 9. The reversed curves are not in the order of the forward ones: Compress
    // is 2 and Expand 3, but Rvrs Expand is 7 and Rvrs Compress 8.
    return pick ({ "Linear", "Compress", "Expand", "Crossfade", "Bump", "Rvrs Linear", "Rvrs Expand", "Rvrs Compress", "Rvrs Crossfade" },
                 (Int) value - 1);
}

juce::String ParDes::SEP_RSyncZone (int value)
{
    // Two blocks of sixteen lie around 17, which has a name of its own. 16 gives "Riff 16", 18
    // gives "Arp 1" and 33 gives "Arp 16".
    if (value >= 1 && value <= 16)
        return "Riff " + number (value);
    if (value >= 18 && value <= 33)
        return "Arp " + number (value - 17);
    static const std::vector<Named> list { { 0, "First Available" }, { 17, "Main Seq." }, { 34, "First Riff Avl" }, { 35, "First Arp Avl" } };
    const auto* text = findNamed (list, value);
    return text != nullptr ? String (text) : String();
}

juce::String ParDes::SEP_RSyncType (int value)
{
    // Values run from 0 to 10. The waiting variants do not directly follow their plain forms:
    // "Start" is 5 and "Start Wait" 8.
    return pick ({ "-----", "Down Beat", "Any Beat", "DownBeat Wait", "Any Beat Wait", "Start", "Loop", "Stop", "Start Wait", "Loop Wait",
                   "Stop Wait" },
                 value);
}

// Tracks are counted from 0 and shown from 1. The sum runs in 64 bits so that the largest int does
// not wrap.
juce::String ParDes::SEP_RSrcTrack (int value) { return value == -1 ? String ("ALL") : number ((Int) value + 1); }

juce::String ParDes::SEP_Rtempo (int value)
{
    // The words belong to -2, -1 and 0. Other values show just the unit "BPM", without the number.
    static const Rule rule = names ({ "SEQUENCE", "MULTI", "EXTERNAL" }, -2, [] (int) { return String ("BPM"); });
    return rule (value);
}

// POST is 1 and PRE is 2 here, whereas display ids 120 and 261 use 0 for "Pre" and anything else
// for "Post".
juce::String ParDes::SEP_FXChnRT (int value) { return pick ({ "PRG", "POST", "PRE" }, value); }

juce::String ParDes::SEP_InpCh (int value)
{
    // The tests run upwards, so each block needs just its upper limit: 5 gives "5 Local + MIDI",
    // and 17 gives "1 MIDI" because the second block counts its channels anew.
    if (value <= 0)
        return "None";
    if (value <= 16)
        return number (value) + " Local + MIDI";
    if (value <= 32)
        return number (value - 16) + " MIDI";
    // 33 and 34 stand for any channel; larger values give an empty text.
    return pick ({ "Any Local + MIDI", "Any MIDI" }, (Int) value - 33);
}

//==============================================================================
juce::String ParDes::KeyListCol (int note)
{
    static const char* const letters[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // Floor division keeps the letter inside the table for negative notes too.
    const Int n = note;
    // For -1 this gives -((1 + 11) / 12) = -1, so the letter index is -1 + 12 = 11. Plain division
    // would give octave 0 and an index of -1, which lies before the table.
    const Int octave = (n >= 0 ? n / 12 : -((-n + 11) / 12));
    const Int letter = n - octave * 12;
    // One octave is taken off so that 60 reads "C4" and 0 reads "C-1"; -1 reads "B-2".
    return String (letters[letter]) + number (octave - 1);
}

juce::String ParDes::Captions_MIX (int id)
{
    // Names the parameters themselves, not their values. 214 is absent, so it shows as "Index 214"
    // like any unknown id.
    static const std::vector<Named> list {
        { 200, "Insert" },    { 201, "Insert Out" }, { 202, "FX Alloc" },     { 203, "AUX 1 FXC" }, { 204, "Aux 1 Level" },
        { 205, "AUX 1 Out" }, { 206, "AUX 2 FXC" },  { 207, "Aux 2 Level" },  { 208, "AUX 2 Out" }, { 209, "Pan" },
        { 210, "Level" },     { 211, "Program" },    { 212, "Solo" },         { 213, "Mute" },      { 215, "Program Bank" },
        { 216, "RFU" },       { 217, "Program No." },
    };
    const auto* text = findNamed (list, id);
    return text != nullptr ? String (text) : "Index " + number (id);
}

juce::String ParDes::Captions_EQC (int id)
{
    // Covers ids 500 to 542 by position. The three band groups have the same six captions in the
    // same order and start at 522, 528 and 534. An unknown id gives an empty text, not the "Index
    // n" of Captions_MIX.
    return pick ({ "EQ In/Out",       "EQ Out Gain",      "EQ Bass Freq",    "EQ Bass Gain",    "EQ Treb Gain",     "EQ Treb Freq",
                   "EQ Mid1 Gain",    "EQ Mid1 Freq",     "EQ Mid1 Width",   "EQ Mid2 Gain",    "EQ Mid2 Freq",     "EQ Mid2 Width",
                   "EQ Mid3 Gain",    "EQ Mid3 Freq",     "EQ Mid3 Width",   "Cmp In/Out",      "Cmp SC Input",     "Cmp Fdbk Com Prs",
                   "Cmp Out Gain",    "Cmp ComPrsChar",   "Cmp Crossover 1", "Cmp Crossover 2", "Cmp LB Attack",    "Cmp LB Release",
                   "Cmp LB Smth",     "Cmp LB Ratio",     "Cmp LB Threshold", "Cmp LB MakeUp",  "Cmp MB Attack",    "Cmp MB Release",
                   "Cmp MB Smth",     "Cmp MB Ratio",     "Cmp MB Threshold", "Cmp MB MakeUp",  "Cmp HB Attack",    "Cmp HB Release",
                   "Cmp HB Smth",     "Cmp HB Ratio",     "Cmp HB Threshold", "Cmp HB MakeUp",  "EQ-Cmp Order",     "EQ-Cmp Bypass",
                   "EQ-Cmp Mode" },
                 (Int) id - 500);
}

juce::String ParDes::Captions_SYS (int id)
{
    // Covers ids 400 to 410 by position, with 400 as "Playing Mode"; other ids give an empty text.
    return pick ({ "Playing Mode", "Multi", "AUX 1 Override", "AUX 1 Ovr On/Off", "AUX 1 Ovr Mod", "AUX 2 Override", "AUX 2 Ovr On/Off",
                   "AUX 2 Ovr Mod", "Multi Prog No", "Multi Bank No", "RFU Multi" },
                 (Int) id - 400);
}

juce::String ParDes::Captions_KON (int id)
{
    // The letter is computed from the id: 300 gives "Slider A" and 308 gives "Slider I". 309
    // belongs to neither block and gives "Index 309".
    if (id >= 300 && id <= 308)
        return "Slider " + String::charToString ((juce::juce_wchar) ('A' + (id - 300)));
    if (id == 310)
        return "Arp Sw";
    if (id == 311)
        return "Sw Sw";
    return "Index " + number (id);
}

// The caller owns the result and must keep it alive while a component uses it, since JUCE
// components hold a look and feel without owning it. Nothing is installed here.
std::unique_ptr<juce::LookAndFeel_V2> ParDes::setLAF()
{
    auto look = std::make_unique<juce::LookAndFeel_V2>();
    // Colours are written as ARGB, so the leading ff makes them opaque: white text on black, with
    // a grey bar behind the highlighted item.
    look->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    look->setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
    look->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
    look->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
    look->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
    return look;
}
