/*
 * Checks the exact text ParDes builds for effect parameter values. Two kinds of table drive it:
 * rows with a format, a unit and a value go through Let_FX_nValxLAB, which picks the scale and the
 * suffix, while rows with a function pointer call one scale function directly. Each kind has its
 * row struct and a helper that loops over the rows and reports the failing one. The tests share no
 * state and can run in any order. Texts must match character by character, so the case of a unit,
 * a missing space and a trailing blank all count.
 */
#include "ParDes.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
    // One call of Let_FX_nValxLAB and the text it must return. Rows are filled by position: {8, 7,
    // 3, "1.5%"} means format 8, unit 7, value 3.
    struct FxCase
    {
        // Same order as the call's arguments. All three are ints, so a swapped pair still compiles
        // and just tests another case.
        int format, unit, value;
        const char* text;
    };

    // Checks the remaining rows even after a mismatch, because EXPECT_EQ records the failure and
    // goes on. The streamed numbers are needed to find the row: the reported source line is the
    // one in this loop, whichever row failed.
    void expectFxTexts (std::initializer_list<FxCase> cases)
    {
        for (const auto& c : cases)
            EXPECT_EQ (ParDes::Let_FX_nValxLAB (c.format, c.unit, c.value), juce::String (c.text))
                << "format " << c.format << ", unit " << c.unit << ", value " << c.value;
    }

    using Formatter = juce::String (*) (int);

    // One direct call of a scale function. The function must take an int and return a
    // juce::String, which lets rows for different scales sit in one table.
    struct ScaleCase
    {
        // Used in the failure message alone, since a function pointer prints no readable name.
        // Rows give the function's name without its FXF_ prefix; a wrong name misleads the reader
        // but fails nothing.
        const char* name;
        Formatter formatter;
        int value;
        const char* text;
    };

    // Calls each row's function through its pointer, bypassing the choice by format and unit, so a
    // mismatch here points at the scale itself.
    void expectScaleTexts (std::initializer_list<ScaleCase> cases)
    {
        for (const auto& c : cases)
            EXPECT_EQ (c.formatter (c.value), juce::String (c.text)) << c.name << " of " << c.value;
    }
} // namespace

// Separates two fallbacks: a format without rules prints the bare number whatever the unit, while
// a format with rules gives an empty text for a unit it does not handle.
TEST (ParDesFX, FormatsWithoutRulesGiveTheNumber)
{
    // The formats of 0-126 that have no rules; every other one has rules, none of them for unit 99.
    const std::vector<int> withoutRules{5,  7,  17, 18, 20,  29,  30,  31,  32,  33,  37,  38,  39,  40,  56,  57, 63,
                                        71, 74, 82, 83, 102, 105, 106, 107, 108, 109, 110, 112, 115, 117, 120, 121};
    // Walks all 127 formats, so giving a listed format its first rule breaks this test until the
    // format is taken out of the list.
    for (int format = 0; format <= 126; ++format)
    {
        const bool plain = std::find (withoutRules.begin(), withoutRules.end(), format) != withoutRules.end();
        // The 33 listed formats must print -3 with its sign; the other 94 must print nothing.
        EXPECT_EQ (ParDes::Let_FX_nValxLAB (format, 99, -3), plain ? "-3" : "") << "format " << format;
    }

    // Formats outside 0-126, down to INT_MIN, also give the bare number, and 63 does so even for
    // units 1 and 25, which other formats handle. The last row is the opposite case: format 0 has
    // rules but none for unit 2, so its text is empty.
    expectFxTexts ({{127, 0, 3, "3"},
                    {-1, 0, 3, "3"},
                    {INT_MIN, 7, -9, "-9"},
                    {200, 25, 3, "3"},
                    {63, 1, 3, "3"},
                    {63, 25, 3, "3"},
                    {0, 2, 3, ""}});
}

// The format sets the factor and the spelling, the unit picks the suffix among those the format
// handles. Unit 3 reads "ST" in format 0 but "ct" in format 15, and unit 25 appears as "samps",
// "Samps" and "Samp", with or without a space.
TEST (ParDesFX, NumbersUnitsAndDecimals)
{
    // Simple factors drop a trailing zero: format 13 takes a fifth, so 3 gives 0.6 but 10 gives 2.
    // Some formats mirror a scale for negative values: -255 in format 45 is "-230.0 mS", the text
    // of D230mS at 255 with a minus. The last two rows guard overflow: -21474835030 does not fit
    // 32 bits, and INT_MIN, which has no positive int counterpart, is expected to read like
    // 2147483647 = 178956970 * 12 + 7, hence 7/12.
    expectFxTexts ({
        {0, 0, -4, "-4"},
        {0, 3, 5, "5 ST"},
        {0, 4, -5, "-5 ct"},
        {0, 19, 2, "2 x"},
        {0, 25, 7, "7 samps"},
        {0, 1, -6, "-6 dB"},
        {0, 7, 50, "50%"},
        {0, 8, 30, "30% Wet"},
        {1, 12, 9, "9 mm"},
        {1, 19, 3, "3 X"},
        {8, 7, 3, "1.5%"},
        {9, 25, 3, "30 Samps"},
        {10, 25, -3, "-30 Samp"},
        {11, 2, 440, "440 Hz"},
        {11, 11, 4, "4m"},
        {13, 25, 3, "0.6samps"},
        {13, 25, 10, "2samps"},
        {14, 3, -7, "-1.4 ST"},
        {14, 11, 5, "1 m"},
        {15, 0, -3, "-0.3"},
        {15, 3, -7, "-0.7 ct"},
        {15, 4, 12, "1.2 ct"},
        {16, 0, 20, "2"},
        {21, 5, 3, "1.2 mS"},
        {21, 25, 5, "2 Samps"},
        {22, 1, -3, "-1.5dB"},
        {22, 1, -7, "-3.5dB"},
        {27, 7, -5, "-10%"},
        {27, 8, 5, "10%"},
        {27, 1, 3, "6 dB"},
        {27, 3, 3, "3 ST"},
        {27, 16, 60, "120 bpm"},
        {28, 25, 3, "6 Samp"},
        {34, 25, 3, "12 Samps"},
        {35, 25, 3, "12 Samp"},
        {41, 19, 150, "1.5 X"},
        {44, 0, 3, "1:0.6"},
        {55, 19, 7, "0.14x"},
        {75, 19, 25, "1 x"},
        {122, 9, -90, "-90 deg"},
        {52, 19, 0, "x"},
        {52, 19, -77, "x"},
        {43, 0, 60, "C4"},
        {49, 0, -128, "OFF"},
        {79, 25, 2, "1.0 dB"},
        {2, 2, -12, "8 Hz"},
        {2, 2, 127, "25088 Hz"},
        {4, 0, 5, "0.05 ct"},
        {4, 0, -5, "anti-q45"},
        {79, 15, 5, "1.0 dB/s"},
        {79, 15, -5, "-1.0 dB/s"},
        {91, 26, -13, "-1 1/12"},
        {90, 26, 229, "19 12/24 bts"},
        {46, 5, -201, "-"},
        {46, 5, -50, "-10.0 mS"},
        {45, 5, -255, "-230.0 mS"},
        {47, 2, -127, "-10.00 Hz"},
        {36, 14, -39, "-4.9:1"},
        {51, 2, -26, "-29 Hz"},
        {3, 0, -3, "-0.013"},
        {58, 5, -INT_MAX, "-21474835030 mS"},
        {91, 26, INT_MIN, "-178956970 7/12"},
    });
}

// The value is an index into a list of words. Most lists give an empty text outside their range,
// but some have a catch-all: format 6 says ON for -2, format 116 says D for both 9 and -4.
TEST (ParDesFX, Lists)
{
    // Format 54 packs three choices into one number, direction * 9 + R * 3 + S, each counted from
    // 0. So 10 = 9 + 0 + 1 is "SYM R1S2" and 25 = 18 + 6 + 1 is "REV R3S2"; -1 falls to the last
    // entry.
    expectFxTexts ({
        {50, 0, 0, "OUT"},        {50, 0, 1, "IN"},        {50, 0, 2, ""},          {50, 0, -1, ""},
        {66, 0, 1, "4T->Ch"},     {69, 0, 0, "Dly->Ch"},   {69, 0, 1, "Ch>Dly"},    {77, 0, 0, "FL->DLY"},
        {84, 0, 0, "L*R"},        {93, 0, 2, "Bypass"},    {93, 0, 3, ""},          {101, 0, 1, "Trapzoid"},
        {104, 0, 2, "L&R"},       {113, 0, 0, "(L+R)/2"},  {114, 0, 0, "L & R"},    {118, 0, 0, ""},
        {118, 0, 1, "SLOW"},      {118, 0, 2, "FAST"},     {118, 0, 3, ""},         {123, 0, 1, "No Accel"},
        {126, 0, 2, "HIGH"},      {126, 0, 3, ""},         {6, 0, 0, "OFF"},        {6, 0, -2, "ON"},
        {94, 0, 3, "(L-R)/2"},    {94, 0, 7, ""},          {87, 0, 1, "HighPass"},  {81, 0, 7, "Hot 12"},
        {81, 0, 8, ""},           {80, 0, 2, "Chor Trap"}, {64, 0, 6, "Expon"},     {64, 0, -1, ""},
        {65, 0, 2, "Link 2 Tab"}, {116, 0, 0, "OFF"},      {116, 0, 9, "D"},        {116, 0, -4, "D"},
        {53, 0, 0, "OFF"},        {53, 0, 120, "120 bpm"}, {48, 0, 2, "V 3"},       {48, 0, 3, "C 1"},
        {54, 0, 0, "FWD R1S1"},   {54, 0, 3, "FWD R2S1"},  {54, 0, 10, "SYM R1S2"}, {54, 0, 25, "REV R3S2"},
        {54, 0, 26, "REV R3S3"},  {54, 0, -1, "REV R3S3"},
    });
}

// One factor per function, with a fixed number of decimals, so trailing zeros stay here ("5000 mS"
// has none to keep, "4.00 M" has two).
TEST (ParDesFX, LinearScales)
{
    // D500ms takes 4 per step, so 3 gives 12. CompRatioM starts from 1 and adds 0.2 per step: 50
    // gives 1 + 10 = 11.0. RoomSize16m still answers at 200 with 40.0 M and turns empty at 201, so
    // the 16 in its name is no limit.
    expectScaleTexts ({
        {"D500ms", ParDes::FXF_D500ms, 3, "12 mS"},
        {"D5000mS", ParDes::FXF_D5000mS, 250, "5000 mS"},
        {"ScaleBy5X", ParDes::FXF_ScaleBy5X, 7, "0.35 X"},
        {"RoomSize4m", ParDes::FXF_RoomSize4m, 80, "4.00 M"},
        {"RoomSize16m", ParDes::FXF_RoomSize16m, 45, "9.0 M"},
        {"RoomSize16m", ParDes::FXF_RoomSize16m, 80, "16.0 M"},
        {"RoomSize16m", ParDes::FXF_RoomSize16m, 200, "40.0 M"},
        {"RoomSize16m", ParDes::FXF_RoomSize16m, 201, ""},
        {"D20mS", ParDes::FXF_D20mS, 99, "19.8 mS"},
        {"CompRatioM", ParDes::FXF_CompRatioM, 0, "1.0:1"},
        {"CompRatioM", ParDes::FXF_CompRatioM, 50, "11.0:1"},
        {"25mS", ParDes::FXF_25mS, 250, "25.0 mS"},
        {"Phase360", ParDes::FXF_Phase360, -10, "-15.0 deg"},
        {"Phase360", ParDes::FXF_Phase360, 240, "360.0 deg"},
        {"180deg", ParDes::FXF_180deg, 1, "1.5 deg"},
        {"Phase360A", ParDes::FXF_Phase360A, 120, "360.0 deg"},
        {"510Hz", ParDes::FXF_510Hz, 255, "5.10 Hz"},
        {"Scaleby2X", ParDes::FXF_Scaleby2X, 100, "2.00 X"},
        {"1020ct", ParDes::FXF_1020ct, -3, "-0.12 Ct"},
        {"Scale01X", ParDes::FXF_Scale01X, 5, "0.05 X"},
        {"CT01_1", ParDes::FXF_CT01_1, 7, "7 ct"},
    });
}

// The step size changes along these scales. Rows sit on both sides of many breakpoints, so
// shifting one by a single value shows up as a mismatch.
TEST (ParDesFX, PiecewiseScales)
{
    // D230mS shows the pattern: 0.1 per step up to 100, 1 per step up to 190, then 2 per step, so
    // 255 gives 100 + 65 * 2 = 230.0. Past the end the results differ by function: CompRatio has
    // INF at 89 and nothing at 90, R30inf answers INF even for -1. S200mS and R60S put the minus
    // before the text of the magnitude, so an out-of-range negative leaves a lone "-" where the
    // positive side is empty.
    expectScaleTexts ({
        {"D230mS", ParDes::FXF_D230mS, 99, "9.9 mS"},
        {"D230mS", ParDes::FXF_D230mS, 100, "10.0 mS"},
        {"D230mS", ParDes::FXF_D230mS, 189, "99.0 mS"},
        {"D230mS", ParDes::FXF_D230mS, 190, "100.0 mS"},
        {"D230mS", ParDes::FXF_D230mS, 255, "230.0 mS"},
        {"LFODepth", ParDes::FXF_LFODepth, 150, "60.0%"},
        {"D230dbs", ParDes::FXF_D230dbs, 5, "0.5 dB/s"},
        {"D100s", ParDes::FXF_D100s, 190, "100.0 Sec"},
        {"CT100100", ParDes::FXF_CT100100, 49, "9.8 ct"},
        {"CT100100", ParDes::FXF_CT100100, 189, "288.0 ct"},
        {"CT100100", ParDes::FXF_CT100100, 190, ""},
        {"D100AS", ParDes::FXF_D100AS, -1, ""},
        {"DphB", ParDes::FXF_DphB, 95, "100.0%"},
        {"L10Hz", ParDes::FXF_L10Hz, 29, "0.29 Hz"},
        {"L10Hz", ParDes::FXF_L10Hz, 30, "0.30 Hz"},
        {"L10Hz", ParDes::FXF_L10Hz, 126, "9.75 Hz"},
        {"L10Hz", ParDes::FXF_L10Hz, 127, "10.00 Hz"},
        {"L10Hz", ParDes::FXF_L10Hz, 128, ""},
        {"L10Hz", ParDes::FXF_L10Hz, -1, ""},
        {"10x", ParDes::FXF_10x, 119, "8.00 x"},
        {"10x", ParDes::FXF_10x, 127, "10.00 x"},
        {"10x", ParDes::FXF_10x, 118, "7.80 x"},
        {"D720mS", ParDes::FXF_D720mS, 227, "720.0 mS"},
        {"D720mS", ParDes::FXF_D720mS, 79, "9.8 mS"},
        {"D720AmS", ParDes::FXF_D720AmS, 109, "720.0 mS"},
        {"300db", ParDes::FXF_300db, 185, "300.0 dB/s"},
        {"1000", ParDes::FXF_1000, 29, "5.8"},
        {"1000", ParDes::FXF_1000, 30, "6.0"},
        {"1000", ParDes::FXF_1000, 123, "1000.0"},
        {"D300DBS", ParDes::FXF_D300DBS, 5, "1.0 dB/s"},
        {"2150sec", ParDes::FXF_2150sec, 229, "21.50 Sec"},
        {"2150sec", ParDes::FXF_2150sec, 139, "4.95 Sec"},
        {"12x", ParDes::FXF_12x, 49, "0.49 x"},
        {"12x", ParDes::FXF_12x, 50, "0.50 x"},
        {"12x", ParDes::FXF_12x, 210, "12.00 x"},
        {"D22msd", ParDes::FXF_D22msd, 25, "0.25 mS"},
        {"D22msd", ParDes::FXF_D22msd, 26, "0.60 mS"},
        {"D22msd", ParDes::FXF_D22msd, 104, "11.80 mS"},
        {"D22msd", ParDes::FXF_D22msd, 105, "12.00 mS"},
        {"34x", ParDes::FXF_34x, 127, "34.00 x"},
        {"D620ms", ParDes::FXF_D620ms, 98, "98 mS"},
        {"D620ms", ParDes::FXF_D620ms, 99, "100 mS"},
        {"D620ms", ParDes::FXF_D620ms, 206, "620 mS"},
        {"D620Ams", ParDes::FXF_D620Ams, 30, "60 mS"},
        {"D620Ams", ParDes::FXF_D620Ams, 87, "620 mS"},
        {"CompRatio", ParDes::FXF_CompRatio, 39, "4.9:1"},
        {"CompRatio", ParDes::FXF_CompRatio, -5, "0.5:1"},
        {"CompRatio", ParDes::FXF_CompRatio, 86, "20.1:1"},
        {"CompRatio", ParDes::FXF_CompRatio, 87, "50.0:1"},
        {"CompRatio", ParDes::FXF_CompRatio, 88, "100.0:1"},
        {"CompRatio", ParDes::FXF_CompRatio, 89, "INF"},
        {"CompRatio", ParDes::FXF_CompRatio, 90, ""},
        {"R30inf", ParDes::FXF_R30inf, 19, "1.9"},
        {"R30inf", ParDes::FXF_R30inf, 20, "2.0"},
        {"R30inf", ParDes::FXF_R30inf, 29, "3.8"},
        {"R30inf", ParDes::FXF_R30inf, 39, "9.0"},
        {"R30inf", ParDes::FXF_R30inf, 44, "30.0"},
        {"R30inf", ParDes::FXF_R30inf, 45, "INF"},
        {"R30inf", ParDes::FXF_R30inf, -1, "INF"},
        {"CT5", ParDes::FXF_CT5, 7, "0.07 ct"},
        {"CT5", ParDes::FXF_CT5, -3, "-0.03 ct"},
        {"CT5", ParDes::FXF_CT5, 8, "0.08 ct"},
        {"CT5", ParDes::FXF_CT5, 54, "1.00 ct"},
        {"CT5", ParDes::FXF_CT5, 55, "1.00 ct"},
        {"CT5", ParDes::FXF_CT5, 105, "5.00 ct"},
        {"CmpSCMidW", ParDes::FXF_CmpSCMidW, 3, "0.013"},
        {"CmpSCMidW", ParDes::FXF_CmpSCMidW, 24, "0.048"},
        {"CmpSCMidW", ParDes::FXF_CmpSCMidW, 25, "0.050"},
        {"CmpSCMidW", ParDes::FXF_CmpSCMidW, 26, "0.055"},
        {"CmpSCMidW", ParDes::FXF_CmpSCMidW, 151, "5.050"},
        {"S200mS", ParDes::FXF_S200mS, -50, "-10.0 mS"},
        {"S200mS", ParDes::FXF_S200mS, 95, "100.0 mS"},
        {"S200mS", ParDes::FXF_S200mS, 200, "520.0 mS"},
        {"S200mS", ParDes::FXF_S200mS, 201, ""},
        {"S200mS", ParDes::FXF_S200mS, -201, "-"},
        {"S200mS", ParDes::FXF_S200mS, INT_MIN, "-"},
        {"R60S", ParDes::FXF_R60S, 89, "4.90 mS"},
        {"R60S", ParDes::FXF_R60S, 90, "5.00 mS"},
        {"R60S", ParDes::FXF_R60S, -60, "-2.00 mS"},
        {"R60S", ParDes::FXF_R60S, 124, "60.00 mS"},
        {"R60S", ParDes::FXF_R60S, 224, "560.00 mS"},
        {"R60S", ParDes::FXF_R60S, 225, ""},
        {"R60S", ParDes::FXF_R60S, -225, "-"},
    });
}

// Scales built on note frequencies or on fractions of a beat, where the rounding and the ends of
// the range matter most.
TEST (ParDesFX, FrequencyAndBeatScales)
{
    // 25088HZ doubles every 12 steps from 440 at 69, and holds 25088 from 139 to 143. 5400ct
    // spreads 5400 over 127 steps, so 1 is 42.5 rounded to 43, and INT_MIN is held at -5400.
    // DlyTime counts 1/24 beat up to 120, 2/24 up to 168, 4/24 up to 228, then half beats: 229 is
    // 19 12/24 and 254 is 32. DphA keeps the blank after a whole number ("1 ").
    expectScaleTexts ({
        {"294Hz", ParDes::FXF_294Hz, 19, "19 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 20, "21 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 25, "28 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 26, "29 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 27, "31 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 33, "44 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 65, "277 Hz"},
        {"294Hz", ParDes::FXF_294Hz, 66, "294 Hz"},
        {"294Hz", ParDes::FXF_294Hz, -1, "294 Hz"},
        {"25088HZ", ParDes::FXF_25088HZ, 0, "8 Hz"},
        {"25088HZ", ParDes::FXF_25088HZ, 69, "440 Hz"},
        {"25088HZ", ParDes::FXF_25088HZ, 81, "880 Hz"},
        {"25088HZ", ParDes::FXF_25088HZ, 139, "25088 Hz"},
        {"25088HZ", ParDes::FXF_25088HZ, 143, "25088 Hz"},
        {"5400ct", ParDes::FXF_5400ct, 0, "0 ct"},
        {"5400ct", ParDes::FXF_5400ct, 127, "5400 ct"},
        {"5400ct", ParDes::FXF_5400ct, -127, "-5400 ct"},
        {"5400ct", ParDes::FXF_5400ct, 1, "43 ct"},
        {"5400ct", ParDes::FXF_5400ct, INT_MIN, "-5400 ct"},
        {"DlyTime", ParDes::FXF_DlyTime, 0, "0 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 5, "5/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 23, "23/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 24, "1 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 36, "1 12/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 121, "5 2/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 169, "9 4/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 217, "17 4/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 229, "19 12/24 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 254, "32 bts"},
        {"DlyTime", ParDes::FXF_DlyTime, 255, ""},
        {"DlyTime", ParDes::FXF_DlyTime, -1, ""},
        {"DphA", ParDes::FXF_DphA, 0, "0"},
        {"DphA", ParDes::FXF_DphA, 5, "5/12"},
        {"DphA", ParDes::FXF_DphA, 12, "1 "},
        {"DphA", ParDes::FXF_DphA, 49, "4 1/12"},
        {"DphA", ParDes::FXF_DphA, 110, "9 2/12"},
        {"DphA", ParDes::FXF_DphA, 120, "10 "},
        {"DphA", ParDes::FXF_DphA, -12, ""},
    });
}

// One index selects both a room family and a number inside it. The families start at different
// indices in each function, so the same value can name different rooms.
TEST (ParDesFX, RoomTypes)
{
    // In BoothLarge the Large number is the index minus 14: 18 gives 4, and -1, which falls into
    // that last family too, gives -15. RoomDelay2 puts Delay at 12 and 13, before the Large rooms.
    // BoothGate expects "Chamber " with a trailing blank and no number.
    expectScaleTexts ({
        {"BoothLarge", ParDes::FXF_BoothLarge, 0, "Booth 1"},    {"BoothLarge", ParDes::FXF_BoothLarge, 5, "Room 3"},
        {"BoothLarge", ParDes::FXF_BoothLarge, 8, "Chamber 3"},  {"BoothLarge", ParDes::FXF_BoothLarge, 9, "Plate 1"},
        {"BoothLarge", ParDes::FXF_BoothLarge, 14, "Hall 4"},    {"BoothLarge", ParDes::FXF_BoothLarge, 18, "Large 4"},
        {"BoothLarge", ParDes::FXF_BoothLarge, -1, "Large -15"}, {"RoomDelay", ParDes::FXF_RoomDelay, 4, "Booth 5"},
        {"RoomDelay", ParDes::FXF_RoomDelay, 5, "Room 1"},       {"RoomDelay", ParDes::FXF_RoomDelay, 11, "Plate 3"},
        {"RoomDelay", ParDes::FXF_RoomDelay, 15, "Hall 4"},      {"RoomDelay", ParDes::FXF_RoomDelay, 16, "Delay"},
        {"RoomDelay2", ParDes::FXF_RoomDelay2, 7, "Chamber 2"},  {"RoomDelay2", ParDes::FXF_RoomDelay2, 8, "Plate 1"},
        {"RoomDelay2", ParDes::FXF_RoomDelay2, 11, "Hall 3"},    {"RoomDelay2", ParDes::FXF_RoomDelay2, 12, "Delay"},
        {"RoomDelay2", ParDes::FXF_RoomDelay2, 13, "Delay"},     {"RoomDelay2", ParDes::FXF_RoomDelay2, 14, "Large 1"},
        {"RoomDelay2", ParDes::FXF_RoomDelay2, 15, "Large 2"},   {"RoomDelay2", ParDes::FXF_RoomDelay2, -1, "Delay"},
        {"BoothGate", ParDes::FXF_BoothGate, 3, "Gate 1"},       {"BoothGate", ParDes::FXF_BoothGate, 7, "Room 3"},
        {"BoothGate", ParDes::FXF_BoothGate, 8, "Chamber "},     {"BoothGate", ParDes::FXF_BoothGate, 10, "Plate 2"},
        {"BoothGate", ParDes::FXF_BoothGate, 13, "Hall 3"},      {"BoothGate", ParDes::FXF_BoothGate, 14, "Delay"},
        {"BoothGate", ParDes::FXF_BoothGate, 15, "Large 2"},     {"BoothGate", ParDes::FXF_BoothGate, 16, "Delay"},
    });
}

// The digits after the point in the pattern set the number of decimals.
TEST (ParDesFX, FormatWritesTheDecimalsOfItsPattern)
{
    // The two zeros before the point do not pad: the result is 9.4, not 09.4.
    EXPECT_EQ (ParDes::FORMAT (9.4f, "00.0"), "9.4");
    EXPECT_EQ (ParDes::FORMAT (0.055f, "0.000"), "0.055");
    EXPECT_EQ (ParDes::FORMAT (-0.12f, "0.00"), "-0.12");
    // Without decimals the value is rounded, not cut: 3.75 becomes 4.
    EXPECT_EQ (ParDes::FORMAT (3.75f, "0"), "4");
    // Trailing zeros are kept, unlike in the shorter texts of formats such as 13.
    EXPECT_EQ (ParDes::FORMAT (2.5f, "0.00"), "2.50");
    // One semitone above 60, which format 43 shows as C4.
    EXPECT_EQ (ParDes::KEYLIST (61), "C#4");
}
