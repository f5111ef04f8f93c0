// Value texts of FX algorithm parameters: ParDes::Let_FX_nValxLAB picks a rule by the parameter's
// display format and unit codes; the FXF_ scales below turn a value into a number and its unit.
#include "ParDes.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace
{
    using juce::String;
    using Int = juce::int64;

    // Used as the open ends of a range. A piece running from minInt to maxInt takes whatever the
    // pieces before it left over, so it has to stand last in its list.
    constexpr int minInt = std::numeric_limits<int>::min();
    constexpr int maxInt = std::numeric_limits<int>::max();

    /** The int nearest to a 64-bit number (magnitudes and offsets of extreme values). */
    int toInt (Int v)
    {
        // Without the clamp, the magnitude of the smallest int, 2147483648, would not fit in an
        // int; it becomes 2147483647 instead.
        return (int)juce::jlimit ((Int)minInt, (Int)maxInt, v);
    }

    /** The text of entry index of a list; empty outside it. */
    String listText (std::initializer_list<const char*> texts, Int index)
    {
        // The size is cast to the signed 64-bit type so that a negative index is compared as
        // negative and yields the empty text, not an entry far outside the list.
        return index >= 0 && index < (Int)texts.size() ? String (texts.begin()[index]) : String();
    }

    //==============================================================================
    // Scales: ranges of the value, each a line start + slope * (v - from) or a whole text

    struct Piece
    {
        // Both ends are inclusive, so neighbouring pieces continue at last + 1.
        int first, last;
        double start, slope;
        // The value at which the number equals start; pieces written as slope x v + offset leave
        // it at 0.
        int from;
        // Null for a computed piece. Otherwise it replaces number and unit together, and the
        // pointer is not owned, so it has to be a string literal or live as long as the scale.
        const char* text;
    };

    /** v x slope. */
    Piece times (int first, int last, double slope)
    {
        return {first, last, 0.0, slope, 0, nullptr};
    }
    /** slope x v + offset. */
    Piece line (int first, int last, double slope, double offset)
    {
        return {first, last, offset, slope, 0, nullptr};
    }
    /** start + (v - from) x slope. */
    Piece step (int first, int last, double start, int from, double slope)
    {
        return {first, last, start, slope, from, nullptr};
    }
    /** A whole text, with no unit after it. */
    Piece whole (int first, int last, const char* text)
    {
        return {first, last, 0.0, 0.0, 0, text};
    }

    /** Ranges tried in order, and the decimals of the number (0: integer form). */
    struct Scale
    {
        // Order matters: the first range holding the value wins, and several scales end in a piece
        // that accepts every int.
        std::vector<Piece> pieces;
        // Also the index into the pattern list in scaled, so it has to stay within 0-3.
        int decimals;
    };

    /** The scale's text of v with the unit; empty when no range holds v. */
    String scaled (const Scale& scale, const char* unit, int v)
    {
        static const char* const patterns[] = {"0", "0.0", "0.00", "0.000"};
        for (const auto& piece : scale.pieces)
        {
            // A value below 0 passed directly to a scale with an open last piece lands in that
            // piece: -5 on delay230 gives 2 x -5 - 280 = -290.0. Rules for signed parameters
            // therefore strip the sign first with signedCall.
            if (v < piece.first || v > piece.last)
                continue;
            if (piece.text != nullptr)
                return piece.text;

            // The value becomes a double before from is subtracted, so extreme ints cannot
            // overflow. On compRatio, 50 falls in the 40-64 piece and gives 5 + 0.2 x (50 - 40) =
            // 7.0.
            const double number = piece.start + piece.slope * ((double)v - piece.from);
            // The integer form rounds to the nearest whole number, halves away from zero, and
            // keeps 64 bits. The decimal form passes through a float, which holds about seven
            // significant digits.
            const auto digits = scale.decimals == 0 ? String ((Int)std::llround (number))
                                                    : ParDes::FORMAT ((float)number, patterns[scale.decimals]);
            // No space is added here; a unit that needs one carries it at its start, as " dB" does
            // and "%" does not.
            return digits + unit;
        }
        // Reached only for scales without an open last piece, such as compRatio above 89 or
        // short200 above 200.
        return {};
    }

    /** A scale of one line for every value. */
    Scale linear (double slope, int decimals, double offset = 0.0)
    {
        return {{line (minInt, maxInt, slope, offset)}, decimals};
    }

    // The offsets make the pieces meet: 99 gives 9.9, 100 gives 10.0, 189 gives 99.0 and 190 gives
    // 2 x 190 - 280 = 100.0. When a boundary or slope changes, the next offset has to change with
    // it.
    const Scale delay230{{times (0, 99, 0.1), line (100, 189, 1, -90), line (minInt, maxInt, 2, -280)}, 1};
    const Scale delay100{{times (0, 99, 0.1), line (minInt, maxInt, 1, -90)}, 1};
    // Steps of 0.2 up to 9.8 at 49, then of 2 from 10.0 at 50. The last piece is closed at 189,
    // which gives 288.0, so larger values have no number.
    const Scale cents100{{times (0, 49, 0.2), line (50, 189, 2, -90)}, 1};
    // Starts like cents100 but doubles the step once 100 is reached: 94 gives 98.0 and 95 gives 4
    // x 95 - 280 = 100.0.
    const Scale depthB{{times (0, 49, 0.2), line (50, 94, 2, -90), line (minInt, maxInt, 4, -280)}, 1};
    // The common beginning of lfoRate10Hz and scale10x, ending at 4 + 19 x 0.2 = 7.80 for 118 so
    // that both can go on from 8.00 at 119. It has to be defined above them, because objects at
    // namespace scope in one source file are initialised in the order they are written.
    const std::vector<Piece> lfoRateUpTo118{times (0, 29, 0.01), step (30, 54, 0.3, 30, 0.02), step (55, 78, 0.8, 55, 0.05),
                                            step (79, 98, 2, 79, 0.1), step (99, 118, 4, 99, 0.2)};
    const Scale lfoRate10Hz{[]
                            {
                                // A copy, so that adding pieces leaves the shared list as it is
                                // for the other scale.
                                auto p = lfoRateUpTo118;
                                p.push_back (step (119, 126, 8, 119, 0.25));
                                // The text brings its own unit, so the unit handed to scaled is
                                // ignored for 127. No piece follows, and values above 127 have no
                                // text.
                                p.push_back (whole (127, 127, "10.00 Hz"));
                                return p;
                            }(),
                            2};
    const Scale scale10x{[]
                         {
                             auto p = lfoRateUpTo118;
                             // Open at both ends, unlike the end of lfoRate10Hz: 127 gives 8 + 8 x
                             // 0.25 = 10.00 and the quarter steps simply go on after it.
                             p.push_back (step (minInt, maxInt, 8, 119, 0.25));
                             return p;
                         }(),
                         2};
    // Steps grow from 0.01 to 0.05, 0.1 and 0.5, meeting at 0.50 for 50, 5.00 for 140 and 12.00
    // for 210.
    const Scale seconds2150{
        {times (0, 49, 0.01), step (50, 139, 0.5, 50, 0.05), step (140, 209, 5, 140, 0.1), step (minInt, maxInt, 12, 210, 0.5)},
        2};
    // Agrees with seconds2150 up to 210, then keeps the 0.1 step: 211 gives 12.10 here and 12.50
    // there.
    const Scale scale12x{{times (0, 49, 0.01), step (50, 139, 0.5, 50, 0.05), step (minInt, maxInt, 5, 140, 0.1)}, 2};
    // Six steps from 0.1 to 10. The joins are 6.0 at 60, 10.0 at 80, 50.0 at 120, 100.0 at 145 and
    // 300.0 at 185; 227 gives 2270 - 1550 = 720.0.
    const Scale delay720{{times (0, 59, 0.1), step (60, 79, 6, 60, 0.2), line (80, 119, 1, -70), line (120, 144, 2, -190),
                          line (145, 184, 5, -625), line (minInt, maxInt, 10, -1550)},
                         1};
    // The same as delay720 up to 185, after which it stays at steps of 5: 186 gives 305.0, not
    // 310.0.
    const Scale rate300{{times (0, 59, 0.1), step (60, 79, 6, 60, 0.2), line (80, 119, 1, -70), line (120, 144, 2, -190),
                         line (minInt, maxInt, 5, -625)},
                        1};
    // Joins at 6.0 for 30, 10.0 for 38, 50.0 for 58, 100.0 for 68 and 300.0 for 88; 123 gives 20 x
    // 123 - 1460 = 1000.0.
    const Scale scale1000{{times (0, 29, 0.2), step (30, 37, 6, 30, 0.5), line (38, 57, 2, -66), line (58, 67, 5, -240),
                           line (68, 87, 10, -580), line (minInt, maxInt, 20, -1460)},
                          1};
    const Scale delay22{
        {times (0, 25, 0.01), step (26, 69, 0.6, 26, 0.1), step (70, 104, 5, 70, 0.2), line (minInt, maxInt, 1, -93)}, 2};
    // Whole numbers with steps of 1, 2, 5 and 10: 99 gives 100, 124 gives 150, 194 gives 500 and
    // 206 gives 2060 - 1440 = 620.
    const Scale delay620{{times (0, 98, 1), line (99, 123, 2, -98), line (124, 193, 5, -470), line (minInt, maxInt, 10, -1440)},
                         0};
    // Reaches 620 in far fewer steps than delay620, at 87 (30 x 87 - 1990), by stepping 2, 5, 10
    // and 30.
    const Scale delay620A{{times (0, 29, 2), line (30, 47, 5, -90), line (48, 82, 10, -330), line (minInt, maxInt, 30, -1990)},
                          0};
    // The last three entries are whole texts because they do not follow a line, and "INF" must not
    // get the ":1" that the caller passes as unit.
    const Scale compRatio{{step (minInt, 39, 1, 0, 0.1), step (40, 64, 5, 40, 0.2), step (65, 84, 10, 65, 0.5),
                           step (85, 86, 20, 85, 0.1), whole (87, 87, "50.0:1"), whole (88, 88, "100.0:1"),
                           whole (89, 89, "INF")},
                          1};
    // The piece for 39 has slope 0 and so gives a constant 9.0, bridging the half steps that end
    // at 8.0 and the steps of 5 that start at 10.0 for 40. Anything outside 0-44, negative values
    // included, reads "INF".
    const Scale reverb30{{times (0, 19, 0.1), step (20, 29, 2, 20, 0.2), step (30, 38, 4, 30, 0.5), line (39, 39, 0, 9),
                          line (40, 44, 5, -190), whole (minInt, maxInt, "INF")},
                         1};
    // 8-54 step by 0.02 from 0.08, so 54 reaches the 1.00 that 55 repeats.
    const Scale cents5{
        {times (minInt, 7, 0.01), step (8, 54, 0.08, 8, 0.02), step (55, 74, 1, 55, 0.05), step (minInt, maxInt, 2, 75, 0.1)}, 2};
    // Begins at 25 because FXF_CmpSCMidW answers 0-24 itself. Three decimals are needed for the
    // first step of 0.005: 26 gives 0.055.
    const Scale compressorWidth{{step (25, 34, 0.05, 25, 0.005), step (35, 44, 0.1, 35, 0.01), step (45, 59, 0.2, 45, 0.02),
                                 step (minInt, maxInt, 0.5, 60, 0.05)},
                                3};
    const Scale short200{{times (0, 49, 0.2), line (50, 94, 2, -90), line (95, 200, 4, -280)}, 1};
    // Meant for magnitudes, as there is no piece below 0. The joins are 1.00 at 50, 5.00 at 90,
    // 10.00 at 100, 20.00 at 110 and 40.00 at 120; the last value, 224, gives 560.00.
    const Scale reverb60{{times (0, 49, 0.02), step (50, 89, 1, 50, 0.1), step (90, 99, 5, 90, 0.5), line (100, 109, 1, -90),
                          line (110, 119, 2, -200), line (120, 224, 5, -560)},
                         2};
    // Depends on FXF_294Hz taking 33-65 out first; here those values would fall into the open last
    // piece and read "294 Hz".
    const Scale hertz294{{times (0, 19, 1), line (20, 23, 1, 1), line (24, 25, 2, -22), whole (26, 26, "29 Hz"),
                          line (27, 32, 2, -23), whole (minInt, maxInt, "294 Hz")},
                         0};

    /** A scale of the magnitude, with one "-" in front of the whole text for a negative value. */
    String signedMagnitude (const Scale& scale, const char* unit, int v)
    {
        // Widened before the negation, since negating the smallest int would overflow.
        const Int magnitude = v < 0 ? -(Int)v : v;
        // On short200, -60 becomes the magnitude 60, 2 x 60 - 90 = 30.0, and reads "-30.0 mS".
        return (v < 0 ? "-" : "") + scaled (scale, unit, toInt (magnitude));
    }

    //==============================================================================
    // Room types: a group word and a number, or a word alone

    struct Room
    {
        int first, last;
        // Carries its own trailing space when a number follows.
        const char* word;
        int offset; // the number is v - offset
        bool numbered;
    };

    String roomText (std::initializer_list<Room> rooms, int v)
    {
        // The first matching row wins, so a row for all values goes last. An offset of -1 turns 0
        // into number 1, and the subtraction runs in 64 bits to keep extreme values from
        // overflowing.
        for (const auto& room : rooms)
            if (v >= room.first && v <= room.last)
                return room.numbered ? room.word + String ((Int)v - room.offset) : String (room.word);
        return {};
    }

    //==============================================================================
    // Rules of the format table

    using Rule = std::function<String (int)>;
    using Formatter = String (*) (int);

    String shortDecimal (double number)
    {
        char text[40];
        // Nine significant digits hide the binary error of the product and %g drops trailing
        // zeros: 3 x 0.2 reads "0.6" and 5 x 0.2 reads "1". This differs from the scales, whose
        // number of decimals is fixed.
        std::snprintf (text, sizeof (text), "%.9g", number);
        return text;
    }

    /** v, or v times a whole factor, with a unit. */
    Rule plain (const char* unit = "", Int factor = 1)
    {
        // The rule keeps the unit's pointer, not its characters, so callers have to pass literals.
        // The 64-bit factor keeps the product from overflowing an int.
        return [unit, factor] (int v) { return String ((Int)v * factor) + unit; };
    }

    /** v times a fractional factor in its short decimal form. */
    Rule decimal (double factor, const char* unit, const char* prefix = "")
    {
        // With the prefix "1:" and the factor 0.2 of format 44, the value 7 reads "1:1.4".
        return [factor, unit, prefix] (int v) { return prefix + shortDecimal (v * factor) + unit; };
    }

    // Hands the value over with its sign. This suits formatters that treat the sign themselves,
    // such as FXF_S200mS and FXF_R60S.
    Rule call (Formatter f)
    {
        return f;
    }

    /** f of v, or "-" and f of the magnitude for a negative v. */
    Rule signedCall (Formatter f)
    {
        // The formatter never sees a negative value: with FXF_D230mS, -120 is looked up as 120,
        // gives 30.0 and reads "-30.0 mS".
        return [f] (int v) { return v >= 0 ? f (v) : "-" + f (toInt (-(Int)v)); };
    }

    Rule list (std::initializer_list<const char*> texts)
    {
        // An initializer_list does not own its entries and its array ends with the call, so the
        // rule has to keep a vector of its own. Only the pointers are copied, which is enough for
        // literals.
        const std::vector<const char*> copy (texts);
        return [copy] (int v) { return v >= 0 && v < (int)copy.size() ? String (copy[(size_t)v]) : String(); };
    }

    Rule fixed (const char* text)
    {
        return [text] (int) { return String (text); };
    }

    struct UnitRule
    {
        // Unit codes that share one rule, as 3 and 4 do for format 15.
        std::vector<int> units;
        Rule rule;
    };

    struct FormatRow
    {
        // Format codes with identical rules, as 72 and 73, are kept in one row.
        std::vector<int> formats;
        std::vector<UnitRule> rules;
    };

    const std::vector<FormatRow>& formatTable()
    {
        // Built once, on the first call, and shared afterwards. The rows hold functions and not
        // finished texts, so the scales are read only when a rule runs.
        static const std::vector<FormatRow> rows{
            {{0},
             {{{0}, plain()},
              {{1}, call (ParDes::FXF_DB)},
              {{3}, plain (" ST")},
              {{4}, plain (" ct")},
              {{7}, call (ParDes::FXF_PerCent)},
              {{8}, call (ParDes::FXF_WetDry)},
              {{19}, plain (" x")},
              {{25}, plain (" samps")}}},
            {{1},
             {{{0}, plain()},
              {{1}, call (ParDes::FXF_DB)},
              {{7}, call (ParDes::FXF_PerCent)},
              {{8}, call (ParDes::FXF_WetDry)},
              {{12}, plain (" mm")},
              {{19}, call (ParDes::FXF_Scale1X)},
              {{25}, plain (" samps")}}},
            {{2}, {{{2}, [] (int v) { return ParDes::FXF_25088HZ (toInt ((Int)v + 12)); }}}},
            {{3}, {{{0}, signedCall (ParDes::FXF_CmpSCMidW)}}},
            {{4}, {{{0}, [] (int v) { return v >= 0 ? ParDes::FXF_CT5 (v) : String ("anti-q45"); }}}},
            {{6}, {{{0}, call (ParDes::FXF_OffOn)}}},
            {{8}, {{{7}, decimal (0.5, "%")}}},
            {{9}, {{{25}, plain (" Samps", 10)}}},
            {{10}, {{{25}, plain (" Samp", 10)}}},
            {{11}, {{{2}, plain (" Hz")}, {{11}, plain ("m")}, {{19}, signedCall (ParDes::FXF_ScaleBy5X)}}},
            {{12}, {{{11}, call (ParDes::FXF_RoomSize4m)}, {{19}, signedCall (ParDes::FXF_ScaleBy5X)}}},
            {{13}, {{{11}, call (ParDes::FXF_RoomSize16m)}, {{25}, decimal (0.2, "samps")}}},
            {{14},
             {{{3}, decimal (0.2, " ST")},
              {{5}, call (ParDes::FXF_D20mS)},
              {{11}, decimal (0.2, " m")},
              {{14}, signedCall (ParDes::FXF_CompRatioM)}}},
            {{15}, {{{0}, decimal (0.1, "")}, {{3, 4}, decimal (0.1, " ct")}}},
            {{16}, {{{0}, decimal (0.1, "")}, {{5}, call (ParDes::FXF_25mS)}}},
            {{19}, {{{0}, call (ParDes::FXF_5400ct)}}},
            {{21}, {{{5}, decimal (0.4, " mS")}, {{25}, decimal (0.4, " Samps")}}},
            {{22}, {{{1}, decimal (0.5, "dB")}}},
            {{23}, {{{9}, call (ParDes::FXF_Phase360)}}},
            {{24}, {{{9}, call (ParDes::FXF_Phase360A)}}},
            {{25}, {{{2}, call (ParDes::FXF_510Hz)}, {{19}, call (ParDes::FXF_Scaleby2X)}}},
            {{26}, {{{4}, call (ParDes::FXF_1020ct)}}},
            {{27},
             {{{1}, plain (" dB", 2)},
              {{3}, plain (" ST")},
              {{4}, plain (" ct", 2)},
              {{7, 8}, plain ("%", 2)},
              {{12}, plain (" mm", 2)},
              {{16}, plain (" bpm", 2)},
              {{25}, plain (" Samps", 2)}}},
            {{28}, {{{25}, plain (" Samp", 2)}}},
            {{34}, {{{5}, call (ParDes::FXF_D500ms)}, {{25}, plain (" Samps", 4)}}},
            {{35}, {{{5}, call (ParDes::FXF_D500ms)}, {{25}, plain (" Samp", 4)}}},
            {{36}, {{{14}, signedCall (ParDes::FXF_CompRatio)}, {{16}, call (ParDes::FXF_D500ms)}}},
            {{41}, {{{19}, decimal (0.01, " X")}}},
            {{42}, {{{19}, call (ParDes::FXF_Scale01X)}}},
            {{43}, {{{0}, call (ParDes::KEYLIST)}}},
            {{44}, {{{0}, decimal (0.2, "", "1:")}}},
            {{45},
             {{{4}, signedCall (ParDes::FXF_CT01_1)},
              {{5}, signedCall (ParDes::FXF_D230mS)},
              {{7}, signedCall (ParDes::FXF_LFODepth)},
              {{10}, signedCall (ParDes::FXF_D100s)},
              {{15}, signedCall (ParDes::FXF_D230dbs)}}},
            {{46},
             {{{4}, signedCall (ParDes::FXF_CT100100)},
              {{5}, call (ParDes::FXF_S200mS)},
              {{7}, signedCall (ParDes::FXF_DphB)},
              {{10}, signedCall (ParDes::FXF_D100AS)}}},
            {{47}, {{{2}, signedCall (ParDes::FXF_L10Hz)}, {{19}, signedCall (ParDes::FXF_10x)}}},
            {{48}, {{{0}, call (ParDes::FXF_VibChor)}}},
            {{49}, {{{0}, call (ParDes::FXF_Gain)}}},
            {{50}, {{{0}, list ({"OUT", "IN"})}}},
            {{51}, {{{2}, signedCall (ParDes::FXF_294Hz)}, {{19}, signedCall (ParDes::FXF_25088HZ)}}},
            {{52}, {{{19}, fixed ("x")}}},
            {{53}, {{{0}, call (ParDes::FXF_BMP)}}},
            {{54}, {{{0}, call (ParDes::FXF_RevEnv)}}},
            {{55}, {{{19}, decimal (0.02, "x")}}},
            {{58}, {{{5}, signedCall (ParDes::FXF_D620ms)}}},
            {{59}, {{{5}, signedCall (ParDes::FXF_D620Ams)}}},
            {{60}, {{{10}, call (ParDes::FXF_2150sec)}, {{19}, signedCall (ParDes::FXF_12x)}}},
            {{61}, {{{0}, call (ParDes::FXF_R30inf)}}},
            {{62}, {{{0}, call (ParDes::FXF_BoothLarge)}}},
            {{64}, {{{0}, call (ParDes::FXF_LFOShape)}}},
            {{65}, {{{0}, call (ParDes::FXF_LFOCfg)}}},
            {{66}, {{{0}, list ({"Ch->4T", "4T->Ch"})}}},
            {{67}, {{{0}, list ({"FL->4T", "4T->FL"})}}},
            {{68}, {{{0}, list ({"Dly->Rvb", "Rvb->Dly"})}}},
            {{69}, {{{0}, list ({"Dly->Ch", "Ch>Dly"})}}},
            {{70}, {{{0}, list ({"Ch->Rvb", "Rvb->Ch"})}}},
            {{72, 73}, {{{5}, call (ParDes::FXF_D5000mS)}}},
            {{75}, {{{19}, decimal (0.04, " x")}}},
            {{76}, {{{0}, list ({"FL->Rvb", "Rvb->FL"})}}},
            {{77}, {{{0}, list ({"FL->DLY", "DLY->FL"})}}},
            {{78}, {{{5}, signedCall (ParDes::FXF_D720mS)}, {{15}, call (ParDes::FXF_300db)}}},
            {{79},
             {{{0}, signedCall (ParDes::FXF_1000)},
              {{5}, signedCall (ParDes::FXF_D720AmS)},
              {{15}, signedCall (ParDes::FXF_D300DBS)},
              {{25}, call (ParDes::FXF_Gain)}}},
            {{80}, {{{0}, call (ParDes::FXF_LFOMode)}}},
            {{81}, {{{0}, call (ParDes::FXF_CabPst)}}},
            {{84}, {{{0}, list ({"L*R", "OSC"})}}},
            {{85}, {{{9}, call (ParDes::FXF_180deg)}}},
            {{86}, {{{0}, list ({"Rvb->Shp", "Shp->Rvb"})}}},
            {{87}, {{{0}, call (ParDes::FXF_FiltType)}}},
            {{88}, {{{0}, list ({"FL->Shp", "Shp->FL"})}}},
            {{89}, {{{0}, list ({"FL->Pch", "Pch->FL"})}}},
            {{90}, {{{26}, call (ParDes::FXF_DlyTime)}}},
            {{91}, {{{26}, signedCall (ParDes::FXF_DphA)}}},
            {{92}, {{{10}, signedCall (ParDes::FXF_D22msd)}, {{19}, signedCall (ParDes::FXF_34x)}}},
            {{93}, {{{0}, list ({"PreDist", "PostDist", "Bypass"})}}},
            {{94}, {{{0}, call (ParDes::FXF_GateSC)}}},
            {{95}, {{{0}, call (ParDes::FXF_RoomDelay)}}},
            {{96}, {{{0}, call (ParDes::FXF_R60S)}}},
            {{97}, {{{0}, list ({"Rvb->Cmp", "Cmp->Rvb"})}}},
            {{98}, {{{0}, call (ParDes::FXF_RoomDelay2)}}},
            {{99, 100}, {{{0}, call (ParDes::FXF_BoothGate)}}},
            {{101}, {{{0}, list ({"Triangle", "Trapzoid"})}}},
            {{103}, {{{0}, list ({"EVEN", "ODD", "ALL"})}}},
            {{104}, {{{0}, list ({"L", "R", "L&R"})}}},
            {{111}, {{{0}, list ({"OUTPUT", "INPUT"})}}},
            {{113}, {{{0}, list ({"(L+R)/2", "L", "R"})}}},
            {{114}, {{{0}, list ({"L & R", "L", "R"})}}},
            {{116}, {{{0}, call (ParDes::FXF_DlySel)}}},
            {{118},
             {{{0},
               [] (int v) {
                   // This list counts from 1: 1 reads "SLOW", 2 reads "FAST" and 0 is empty.
                   // Widening before the subtraction keeps the smallest int from overflowing.
                   return listText ({"SLOW", "FAST"}, (Int)v - 1);
               }}}},
            {{119}, {{{0}, list ({"CW", "CCW"})}}},
            {{122}, {{{9}, plain (" deg")}}},
            {{123}, {{{0}, list ({"Normal", "No Accel", "Stopped"})}}},
            {{124}, {{{0}, list ({"RISE", "FALL"})}}},
            {{125}, {{{0}, list ({"NOTCH", "PEAK"})}}},
            {{126}, {{{0}, list ({"LOW", "MID", "HIGH"})}}},
        };
        return rows;
    }

    bool holds (const std::vector<int>& codes, int code)
    {
        return std::find (codes.begin(), codes.end(), code) != codes.end();
    }
} // namespace

//==============================================================================
juce::String ParDes::Let_FX_nValxLAB (int format, int unit, int value)
{
    // Two lookups in sequence, format and then unit. The first row naming the format decides
    // alone, so a second row for the same format would never be reached; new units belong in the
    // existing row.
    for (const auto& row : formatTable())
    {
        if (!holds (row.formats, format))
            continue;
        for (const auto& rule : row.rules)
            if (holds (rule.units, unit))
                return rule.rule (value);
        // A known format with a unit it does not list gives no text at all, unlike an unknown
        // format, which falls through to the bare number.
        return {};
    }
    return String (value);
}

// Only the characters after the point of the pattern count, so "0.00" means two decimals and a
// pattern without a point means none; zeros before the point do not pad the number.
juce::String ParDes::FORMAT (float number, const juce::String& pattern)
{
    const auto point = pattern.indexOfChar ('.');
    const int decimals = point < 0 ? 0 : pattern.length() - point - 1;
    // A first run without a buffer measures the text, since a large float can have dozens of
    // digits before the point.
    const auto length = std::snprintf (nullptr, 0, "%.*f", decimals, (double)number);
    // One byte more for the terminator; a negative result from the measuring run is taken as
    // length 0, so the buffer is never empty.
    std::vector<char> text ((size_t)juce::jmax (0, length) + 1, 0);
    std::snprintf (text.data(), text.size(), "%.*f", decimals, (double)number);
    return String (text.data());
}

juce::String ParDes::KEYLIST (int value)
{
    return KeyListCol (value);
}

//==============================================================================
juce::String ParDes::FXF_DB (int value)
{
    return scaled (linear (1, 0), " dB", value);
}
juce::String ParDes::FXF_PerCent (int value)
{
    return scaled (linear (1, 0), "%", value);
}
juce::String ParDes::FXF_WetDry (int value)
{
    return scaled (linear (1, 0), "% Wet", value);
}
juce::String ParDes::FXF_Scale1X (int value)
{
    return scaled (linear (1, 0), " X", value);
}
juce::String ParDes::FXF_CT01_1 (int value)
{
    return scaled (linear (1, 0), " ct", value);
}
// Four per step, so 125 gives 500. Format 36 uses it for unit 16 as well, with the same " mS"
// ending.
juce::String ParDes::FXF_D500ms (int value)
{
    return scaled (linear (4, 0), " mS", value);
}
juce::String ParDes::FXF_D5000mS (int value)
{
    return scaled (linear (20, 0), " mS", value);
}
juce::String ParDes::FXF_ScaleBy5X (int value)
{
    return scaled (linear (0.05, 2), " X", value);
}
juce::String ParDes::FXF_RoomSize4m (int value)
{
    return scaled (linear (0.05, 2), " M", value);
}
juce::String ParDes::FXF_RoomSize16m (int value)
{
    // Closed at 200, which gives 40.0; larger values have no text.
    return scaled ({{times (minInt, 200, 0.2)}, 1}, " M", value);
}
juce::String ParDes::FXF_D20mS (int value)
{
    return scaled (linear (0.2, 1), " mS", value);
}
juce::String ParDes::FXF_CompRatioM (int value)
{
    // The offset makes 0 read "1.0:1", and 5 gives 5 x 0.2 + 1 = 2.0. Behind signedCall the offset
    // is added to the magnitude, so -5 reads "-2.0:1".
    return scaled (linear (0.2, 1, 1.0), ":1", value);
}
juce::String ParDes::FXF_25mS (int value)
{
    return scaled (linear (0.1, 1), " mS", value);
}
juce::String ParDes::FXF_Phase360 (int value)
{
    return scaled (linear (1.5, 1), " deg", value);
}
juce::String ParDes::FXF_180deg (int value)
{
    return scaled (linear (1.5, 1), " deg", value);
}
juce::String ParDes::FXF_Phase360A (int value)
{
    return scaled (linear (3, 1), " deg", value);
}
juce::String ParDes::FXF_510Hz (int value)
{
    return scaled (linear (0.02, 2), " Hz", value);
}
juce::String ParDes::FXF_Scaleby2X (int value)
{
    return scaled (linear (0.02, 2), " X", value);
}
juce::String ParDes::FXF_1020ct (int value)
{
    return scaled (linear (0.04, 2), " Ct", value);
}
juce::String ParDes::FXF_Scale01X (int value)
{
    return scaled (linear (0.01, 2), " X", value);
}

juce::String ParDes::FXF_D230mS (int value)
{
    return scaled (delay230, " mS", value);
}
juce::String ParDes::FXF_LFODepth (int value)
{
    return scaled (delay230, "%", value);
}
juce::String ParDes::FXF_D230dbs (int value)
{
    return scaled (delay230, " dB/s", value);
}
juce::String ParDes::FXF_D100s (int value)
{
    return scaled (delay100, " Sec", value);
}
juce::String ParDes::FXF_CT100100 (int value)
{
    return scaled (cents100, " ct", value);
}
juce::String ParDes::FXF_D100AS (int value)
{
    return scaled (cents100, " Sec", value);
}
juce::String ParDes::FXF_DphB (int value)
{
    return scaled (depthB, "%", value);
}
juce::String ParDes::FXF_L10Hz (int value)
{
    return scaled (lfoRate10Hz, " Hz", value);
}
juce::String ParDes::FXF_10x (int value)
{
    return scaled (scale10x, " x", value);
}
juce::String ParDes::FXF_2150sec (int value)
{
    return scaled (seconds2150, " Sec", value);
}
juce::String ParDes::FXF_12x (int value)
{
    return scaled (scale12x, " x", value);
}
juce::String ParDes::FXF_D720mS (int value)
{
    return scaled (delay720, " mS", value);
}
juce::String ParDes::FXF_300db (int value)
{
    return scaled (rate300, " dB/s", value);
}
juce::String ParDes::FXF_1000 (int value)
{
    return scaled (scale1000, "", value);
}
juce::String ParDes::FXF_D720AmS (int value)
{
    return scaled (scale1000, " mS", value);
}
juce::String ParDes::FXF_D300DBS (int value)
{
    return scaled (scale1000, " dB/s", value);
}
juce::String ParDes::FXF_D22msd (int value)
{
    return scaled (delay22, " mS", value);
}
juce::String ParDes::FXF_34x (int value)
{
    return scaled (delay22, " x", value);
}
juce::String ParDes::FXF_D620ms (int value)
{
    return scaled (delay620, " mS", value);
}
juce::String ParDes::FXF_D620Ams (int value)
{
    return scaled (delay620A, " mS", value);
}
juce::String ParDes::FXF_CompRatio (int value)
{
    return scaled (compRatio, ":1", value);
}
juce::String ParDes::FXF_R30inf (int value)
{
    return scaled (reverb30, "", value);
}
juce::String ParDes::FXF_CT5 (int value)
{
    return scaled (cents5, " ct", value);
}

// A negative value is not mirrored here and would run into the open last piece of compressorWidth;
// the rule for format 3 removes the sign beforehand.
juce::String ParDes::FXF_CmpSCMidW (int value)
{
    // 0-24 share the irregular texts of the EQ width scale.
    return value >= 0 && value <= 24 ? SCE_EQWidth (value) : scaled (compressorWidth, "", value);
}

// Handles the sign itself, so its table entry uses call; with the plain scale, negative values
// would find no piece.
juce::String ParDes::FXF_S200mS (int value)
{
    return signedMagnitude (short200, " mS", value);
}
juce::String ParDes::FXF_R60S (int value)
{
    return signedMagnitude (reverb60, " mS", value);
}

juce::String ParDes::FXF_294Hz (int value)
{
    // The list has one text for every value from 33 to 65, so both bounds and the subtracted 33
    // have to move together with its entries. It is checked before the scale, whose last piece
    // would claim these values.
    if (value >= 33 && value <= 65)
        return listText ({"44 Hz",  "46 Hz",  "49 Hz",  "52 Hz",  "55 Hz",  "58 Hz",  "62 Hz",  "65 Hz",  "69 Hz",
                          "73 Hz",  "78 Hz",  "82 Hz",  "87 Hz",  "92 Hz",  "98 Hz",  "104 Hz", "110 Hz", "117 Hz",
                          "123 Hz", "131 Hz", "139 Hz", "147 Hz", "156 Hz", "165 Hz", "175 Hz", "185 Hz", "196 Hz",
                          "208 Hz", "220 Hz", "233 Hz", "247 Hz", "262 Hz", "277 Hz"},
                         value - 33);
    return scaled (hertz294, " Hz", value);
}

juce::String ParDes::FXF_25088HZ (int value)
{
    // Note frequencies in whole hertz, 0 at 8 Hz and 139 at 25088 Hz; values outside 0-139 give
    // the nearer end.
    const auto note = juce::jlimit (0, 139, value);
    // Equal temperament with 440 Hz at 69, doubling every 12 steps, so 81 gives 880. The divisor
    // 12.0 keeps the fraction of an octave. Format 2 adds 12 before calling, so there 57 reads
    // "440 Hz".
    return String ((Int)std::llround (440.0 * std::pow (2.0, (note - 69) / 12.0))) + " Hz";
}

juce::String ParDes::FXF_5400ct (int value)
{
    // Whole cents, 127 at 5400; magnitudes past 127 give 5400.
    const Int magnitude = juce::jmin ((Int)127, value < 0 ? -(Int)value : (Int)value);
    // The sign is put in front of the rounded magnitude, which makes both directions round alike:
    // 64 gives 2721.26 and reads "2721 ct", and -64 reads "-2721 ct".
    return (value < 0 ? "-" : "") + String ((Int)std::llround (magnitude * 5400.0 / 127.0)) + " ct";
}

juce::String ParDes::FXF_DlyTime (int value)
{
    // Zero is answered here because the ranges below start at 1.
    if (value == 0)
        return "0 bts";

    // Ranges of the value in steps of 1, 2, 4 and 12 24ths of a beat.
    struct Range
    {
        // beats is the count reached at from, perBeat is how many values make one beat, and step
        // is the size of one value in 24ths. In each row perBeat x step has to be 24.
        int first, last, from, beats, perBeat, step;
    };
    // Each range starts on a whole beat: 119 is 4 23/24, 120 is 5, 168 is 9 and 228 is 19. The
    // last value, 254, gives 19 + 26 / 2 = 32 beats.
    static const Range ranges[] = {
        {1, 119, 0, 0, 24, 1}, {120, 167, 120, 5, 12, 2}, {168, 227, 168, 9, 6, 4}, {228, 254, 228, 19, 2, 12}};
    for (const auto& r : ranges)
    {
        if (value < r.first || value > r.last)
            continue;
        // For 130 the second range applies: 5 + 10 / 12 is 5 whole beats, and the remainder 10 in
        // steps of 2 makes 20, so the text is "5 20/24 bts".
        const auto beats = r.beats + (value - r.from) / r.perBeat;
        const auto fraction = r.step * ((value - r.from) % r.perBeat);
        if (fraction == 0)
            return String (beats) + " bts";
        // Below one beat the leading 0 is left out, so 7 reads "7/24 bts". Fractions are not
        // reduced.
        return (beats == 0 ? String() : String (beats) + " ") + String (fraction) + "/24 bts";
    }
    // Negative values and those above 254 end here.
    return {};
}

juce::String ParDes::FXF_DphA (int value)
{
    // The table reaches this through signedCall, so a negative value gets its sign there and
    // arrives here as a magnitude.
    if (value < 0)
        return {};
    if (value == 0)
        return "0";
    // The value counts twelfths of a unit: 14 splits into 1 and 2 and reads "1 2/12", while 7
    // reads just "7/12".
    const auto beats = value / 12, fraction = value % 12;
    if (fraction == 0)
        return String (beats) + " ";
    return (beats == 0 ? String() : String (beats) + " ") + String (fraction) + "/12";
}

//==============================================================================
juce::String ParDes::FXF_OffOn (int value)
{
    return value == 0 ? "OFF" : "ON";
}
juce::String ParDes::FXF_BMP (int value)
{
    return value == 0 ? String ("OFF") : String (value) + " bpm";
}

juce::String ParDes::FXF_VibChor (int value)
{
    // Two groups that each count from 1: 0-2 read "V 1" to "V 3", and 3 starts again at "C 1".
    return value <= 2 ? "V " + String ((Int)value + 1) : "C " + String ((Int)value - 2);
}

juce::String ParDes::FXF_DlySel (int value)
{
    // Everything outside 0-3 reads "D", negative values included, where the other lists would give
    // an empty text.
    return value >= 0 && value <= 3 ? listText ({"OFF", "A", "B", "C"}, value) : String ("D");
}

juce::String ParDes::FXF_LFOShape (int value)
{
    return listText ({"---", "Sine", "Saw+", "Saw-", "Pulse", "Triangle", "Expon"}, value);
}
juce::String ParDes::FXF_LFOCfg (int value)
{
    return listText ({"Dual 1 Tab", "Link 1 Tab", "Link 2 Tab"}, value);
}
juce::String ParDes::FXF_LFOMode (int value)
{
    return listText ({"Flange", "Chor Tri", "Chor Trap", "Delay"}, value);
}

juce::String ParDes::FXF_CabPst (int value)
{
    return listText ({"Basic", "Lead 12", "2x12", "Open 12", "Open 10", "4x12", "Hot 2x12", "Hot 12"}, value);
}

juce::String ParDes::FXF_FiltType (int value)
{
    return listText ({"Lowpass", "HighPass", "BandPass", "Notch"}, value);
}
juce::String ParDes::FXF_GateSC (int value)
{
    return listText ({"L", "R", "(L+R)/2", "(L-R)/2"}, value);
}

juce::String ParDes::FXF_RevEnv (int value)
{
    // Envelopes FWD, SYM and REV, each in rates R1-R3 by shapes S1-S3; every other value the last.
    const auto index = value >= 0 && value <= 25 ? value : 26;
    static const char* const kinds[] = {"FWD", "SYM", "REV"};
    // The index is read as three digits: index / 9 picks the kind, index % 9 / 3 the rate and
    // index % 3 the shape. So 14 gives kind 1, rate 1 and shape 2, which reads "SYM R2S3".
    return String (kinds[index / 9]) + " R" + String (index % 9 / 3 + 1) + "S" + String (index % 3 + 1);
}

juce::String ParDes::FXF_BoothLarge (int value)
{
    // The offsets restart the numbers in each group: 9 reads "Plate 1" and 11 reads "Hall 1". The
    // last row has no upper end, so from 15 on the text is "Large 1", "Large 2" and so forth.
    return roomText ({{0, 2, "Booth ", -1, true},
                      {3, 5, "Room ", 2, true},
                      {6, 8, "Chamber ", 5, true},
                      {9, 10, "Plate ", 8, true},
                      {11, 14, "Hall ", 10, true},
                      {minInt, maxInt, "Large ", 14, true}},
                     value);
}

juce::String ParDes::FXF_RoomDelay (int value)
{
    // Same scheme with other group sizes than FXF_BoothLarge, so the two lists cannot be
    // exchanged: 9 is "Plate 1" in both, but 12 is "Hall 1" here and "Hall 2" there. Values
    // outside 0-15 read "Delay" without a number.
    return roomText ({{0, 4, "Booth ", -1, true},
                      {5, 8, "Room ", 4, true},
                      {9, 11, "Plate ", 8, true},
                      {12, 15, "Hall ", 11, true},
                      {minInt, maxInt, "Delay", 0, false}},
                     value);
}

juce::String ParDes::FXF_RoomDelay2 (int value)
{
    // 12 and 13 belong to no group and fall to the last row as "Delay", while 14 and 15 read
    // "Large 1" and "Large 2".
    return roomText ({{0, 2, "Booth ", -1, true},
                      {3, 5, "Room ", 2, true},
                      {6, 7, "Chamber ", 5, true},
                      {8, 8, "Plate ", 7, true},
                      {9, 11, "Hall ", 8, true},
                      {14, 15, "Large ", 13, true},
                      {minInt, maxInt, "Delay", 0, false}},
                     value);
}

juce::String ParDes::FXF_BoothGate (int value)
{
    // 8 is the one chamber and shows no number, so its offset is unused. 14 has no row of its own
    // and reads "Delay", and 15 gives 15 - 13, "Large 2".
    return roomText ({{0, 2, "Booth ", -1, true},
                      {3, 4, "Gate ", 2, true},
                      {5, 7, "Room ", 4, true},
                      {8, 8, "Chamber ", 0, false},
                      {9, 10, "Plate ", 8, true},
                      {11, 13, "Hall ", 10, true},
                      {15, 15, "Large ", 13, true},
                      {minInt, maxInt, "Delay", 0, false}},
                     value);
}
