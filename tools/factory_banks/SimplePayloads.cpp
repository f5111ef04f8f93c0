// Factory objects of the banks without a model of their own (simple object stores): key maps,
// intonation tables, shift and velocity patterns, arpeggiator presets (classic and step sequences),
// algorithms and songs.
//
// Key maps, intonation tables, patterns and songs share one layout: the name, a 16-bit version at 20,
// a 16-bit entry count at 22, the category byte at 50 (where the bank reads it) and the entries from
// 52. An arpeggiator preset is its name followed by an arpeggiator block (the block's byte k at
// payload byte 20 + k), so that its mode lies at 61 and its step count at 71.
#include "FactoryPayloads.h"

#include "ObjTypeId.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
    // These positions have to leave room for each other: the song builder puts three more bytes at
    // 24 to 26, between the count and the category, and the entries must start beyond the category
    // byte.
    constexpr int versionPosition = 20;
    constexpr int countPosition = 22;
    constexpr int categoryPosition = 50;
    constexpr int entriesPosition = 52;
    constexpr int objectVersion = 0x0100;

    /** A named object of the shared layout with entryCount entries of entrySize bytes. */
    Bytes simpleObject (const std::string& name, int category, int entryCount, int entrySize)
    {
        // The payload is sized once, here, so callers must pass the real entry count and entry
        // size before writing entries. A key map gets 52 + 128 * 2 = 308 bytes.
        auto bytes = payload::namedPayload (name, (size_t) (entriesPosition + entryCount * entrySize));
        payload::put16 (bytes, versionPosition, objectVersion);
        // This counts entries, not bytes: an intonation table stores 12 although its entries take
        // 24 bytes.
        payload::put16 (bytes, countPosition, entryCount);
        payload::put8 (bytes, categoryPosition, category);
        return bytes;
    }

    // Gives a value from 0 to range - 1 picked by id and salt. The remainder is taken unsigned, so
    // it cannot be negative, and range must be above zero because it is the divisor. Calls that
    // should differ within one object need different salts.
    int varied (int id, int salt, int range) { return (int) (payload::mix ((uint32_t) id, (uint32_t) salt) % (uint32_t) range); }

    /** Key maps: 128 entries (target note, signed level offset) for every key. */
    PayloadMap keyMaps()
    {
        static const std::vector<std::string> first { "Split", "Stretch", "Wide", "Narrow", "Upper", "Lower", "Bass", "Treble",
                                                      "Solo", "Full", "Drum", "Bright", "Dark", "Left", "Right", "Centre" };
        static const std::vector<std::string> second { "Map", "Keys", "Range", "Zones", "Layout", "Spread", "Scale", "Curve" };

        // The word lists give 16 * 8 = 128 pairs for 5119 ids, so the words alone cannot tell all
        // maps apart; the id is the key.
        PayloadMap maps;
        for (int id = 1; id <= 5119; ++id)
        {
            // The category follows the position in the first word list, folded to 1-8: id 10 has
            // kind 9 and so category 2.
            const int kind = (id - 1) % (int) first.size();
            auto bytes = simpleObject (payload::pairName (first, second, id - 1), 1 + kind % 8, 128, 2);
            // The split lies between keys 36 and 83, and the shift between -12 and 12 semitones.
            const int split = 36 + varied (id, 1, 48);
            const int shift = varied (id, 2, 25) - 12;
            for (int key = 0; key < 128; ++key)
            {
                // Only keys below the split move; the rest map to themselves. The clamp keeps the
                // target a valid key: with a shift of -12, key 5 would give -7 and becomes 0, so
                // several low keys can share target 0.
                const int target = std::min (127, std::max (0, key < split ? key + shift : key));
                payload::put8 (bytes, (size_t) (entriesPosition + 2 * key), target);
                // The salt does not depend on the key, so all keys below the split share one
                // offset from -7 to 0.
                payload::put8 (bytes, (size_t) (entriesPosition + 2 * key + 1), key < split ? -varied (id, 3, 8) : 0);
            }
            maps[id] = bytes;
        }
        return maps;
    }

    /** Intonation tables: 12 entries, the signed cents offset of each note of the octave from
        equal temperament, from each tuning's frequency ratios. */
    PayloadMap intonationTables()
    {
        struct Tuning
        {
            const char* name;
            double ratios[12]; ///< 0: the equal-tempered note
        };
        static const Tuning tunings[] = {
            { "Equal", { 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
            { "Pythagorean", { 1, 256.0 / 243, 9.0 / 8, 32.0 / 27, 81.0 / 64, 4.0 / 3, 729.0 / 512, 3.0 / 2, 128.0 / 81, 27.0 / 16, 16.0 / 9, 243.0 / 128 } },
            { "Just Major", { 1, 16.0 / 15, 9.0 / 8, 6.0 / 5, 5.0 / 4, 4.0 / 3, 45.0 / 32, 3.0 / 2, 8.0 / 5, 5.0 / 3, 9.0 / 5, 15.0 / 8 } },
            { "Just Minor", { 1, 16.0 / 15, 10.0 / 9, 6.0 / 5, 5.0 / 4, 4.0 / 3, 64.0 / 45, 3.0 / 2, 8.0 / 5, 5.0 / 3, 16.0 / 9, 15.0 / 8 } },
            { "Septimal", { 1, 15.0 / 14, 8.0 / 7, 7.0 / 6, 5.0 / 4, 4.0 / 3, 7.0 / 5, 3.0 / 2, 14.0 / 9, 5.0 / 3, 7.0 / 4, 15.0 / 8 } },
            { "Five Limit", { 1, 25.0 / 24, 9.0 / 8, 6.0 / 5, 5.0 / 4, 4.0 / 3, 25.0 / 18, 3.0 / 2, 25.0 / 16, 5.0 / 3, 9.0 / 5, 15.0 / 8 } },
        };

        PayloadMap tables;
        // Ids follow the order of the array, starting at 1. A tuning inserted before the end
        // renumbers those after it.
        int id = 1;
        for (const auto& tuning : tunings)
        {
            auto bytes = simpleObject (std::string (tuning.name) + " Tuning", 1, 12, 2);
            for (int note = 0; note < 12; ++note)
            {
                const double ratio = tuning.ratios[note];
                // A ratio in cents less the note's equal-tempered 100 cents per semitone: in "Just
                // Major", note 4 is 5/4, about 386.3 - 400, rounded to -14. The test for a
                // positive ratio keeps the 0 marker away from the logarithm, and the first note is
                // the reference, fixed at 0.
                const int cents = ratio > 0 && note > 0 ? (int) std::lround (1200.0 * std::log2 (ratio) - 100.0 * note) : 0;
                // The mask turns a negative offset into its 16-bit two's complement form, so -14
                // is stored as 0xfff2.
                payload::put16 (bytes, (size_t) (entriesPosition + 2 * note), cents & 0xffff);
            }
            tables[id++] = bytes;
        }
        return tables;
    }

    /** Shift patterns (entries: signed semitone shifts) and velocity patterns (entries:
        velocities 1-127), 1 to 16 steps each. */
    PayloadMap patterns (bool velocities)
    {
        static const std::vector<std::string> shiftFirst { "Drift", "Wobble", "Bend", "Glide" };
        static const std::vector<std::string> velocityFirst { "Soft", "Hard", "Linear", "Accent" };
        static const std::vector<std::string> shiftSecond { "Up", "Down", "Wide", "Slow" };
        static const std::vector<std::string> velocitySecond { "Touch", "Curve", "Swell", "Groove" };

        PayloadMap objects;
        for (int id = 1; id <= 16; ++id)
        {
            // As 5 and 16 share no factor, the 16 ids cover each length from 1 to 16 once: id 1
            // has 6 steps, id 3 has 16 and id 16 has 1.
            const int steps = 1 + (id * 5) % 16;
            const auto name = velocities ? payload::pairName (velocityFirst, velocitySecond, id - 1)
                                         : payload::pairName (shiftFirst, shiftSecond, id - 1);
            auto bytes = simpleObject (name, velocities ? 2 : 1, steps, 1);
            for (int step = 0; step < steps; ++step)
            {
                // The divisor is held at 1 or more for the one-step pattern, and the remainder
                // plus 1 keeps velocities in 1-127. Shifts rise for even ids and fall for odd
                // ones; multiplying before the integer division keeps the slope, so id 1 with 6
                // steps gives 0, -2, -4 up to -10.
                const int value = velocities ? 1 + (40 + step * 87 / std::max (1, steps - 1) + varied (id, step, 10)) % 127
                                             : (step * (id % 2 == 0 ? 1 : -1) * 12 / steps);
                payload::put8 (bytes, (size_t) (entriesPosition + step), value);
            }
            objects[id] = bytes;
        }
        return objects;
    }

    /** Songs: a tempo, a length in bars and eight 4-byte events (bar, beat, note, velocity). */
    PayloadMap songs()
    {
        static const std::vector<std::string> first { "Blues", "Rock", "Funk", "Jazz", "Latin", "Pop", "Soul", "Swing" };
        static const std::vector<std::string> second { "Groove", "Shuffle", "Ballad", "Beat" };

        PayloadMap objects;
        for (int id = 1; id <= 32; ++id)
        {
            auto bytes = simpleObject (payload::pairName (first, second, id - 1), 1 + (id - 1) % 8, 8, 4);
            // The tempo runs from 8000 to 15900 in steps of 100 and takes bytes 24 and 25, which
            // is why the length follows at 26. The length is a multiple of 4, from 4 to 32 bars.
            payload::put16 (bytes, 24, 8000 + 100 * varied (id, 1, 80));
            payload::put8 (bytes, 26, 4 * (1 + varied (id, 2, 8)));
            for (int event = 0; event < 8; ++event)
            {
                const auto at = (size_t) (entriesPosition + 4 * event);
                // Two events fall in each bar, on beats 0 and 2, both counted from zero: event 5
                // is bar 2, beat 2. The eight events fill bars 0-3, so they fit even the shortest
                // song.
                payload::put8 (bytes, at, event / 2);
                payload::put8 (bytes, at + 1, (event % 2) * 2);
                // Salts 10-17 and 30-37 keep notes and velocities apart from each other and from
                // the tempo and length above. Notes span 36-83, velocities 64-123.
                payload::put8 (bytes, at + 2, 36 + varied (id, event + 10, 48));
                payload::put8 (bytes, at + 3, 64 + varied (id, event + 30, 60));
            }
            objects[id] = bytes;
        }
        return objects;
    }

    /** Offsets inside an arpeggiator block (payload byte 20 + offset). */
    namespace arp
    {
        constexpr int blockStart = payload::nameLength;
        constexpr int keyLow = 4, keyHigh = 5, state = 6, latch = 7, playOrder = 8, velocityPattern = 11, beats = 13,
                      duration = 15, tempo = 16, velocity = 18, fixedVelocity = 19, shiftAmount = 21, shiftLimit = 22,
                      limitOption = 23, shiftMode = 26, category = 30, durationMode = 37, durationPattern = 39, mode = 41,
                      shiftPattern = 45, stepCount = 51, notes = 52;
        constexpr int classic = 0, stepSequence = 1;
        /** Block bytes up to the last step list for n steps. */
        constexpr int blockSize (int n) { return 74 + 4 * n; }
    }

    // Fills one preset for both kinds. A classic preset passes 0 steps, which leaves the block at
    // 74 bytes and skips the step loop.
    Bytes arpeggiatorPreset (const std::string& name, int id, int kind, int steps)
    {
        using namespace arp;
        auto bytes = payload::namedPayload (name, (size_t) (blockStart + blockSize (steps)));
        auto put = [&] (int offset, int value) { payload::put8 (bytes, (size_t) (blockStart + offset), value); };

        put (keyLow, 0);
        put (keyHigh, 127);
        put (state, 1);
        put (latch, varied (id, 1, 3));
        put (playOrder, varied (id, 2, 9));
        put (velocityPattern, 1 + varied (id, 3, 16));
        put (beats, 1 + varied (id, 4, 24));
        put (duration, 20 + varied (id, 5, 80));
        // The tempo takes two bytes, offsets 16 and 17, so it bypasses the one-byte helper. Every
        // third id gets 0 in place of 12000.
        payload::put16 (bytes, (size_t) (blockStart + tempo), id % 3 == 0 ? 0 : 12000);
        put (velocity, varied (id, 6, 24));
        put (fixedVelocity, 64 + varied (id, 7, 64));
        put (shiftAmount, varied (id, 8, 25) - 12);
        put (shiftLimit, varied (id, 9, 61));
        put (limitOption, varied (id, 10, 7));
        put (shiftMode, varied (id, 11, 2));
        // Offset 30 is payload byte 50, the same place where the shared layout keeps its category.
        // Classic presets get 1, step sequences 2.
        put (category, kind + 1);
        put (durationMode, varied (id, 12, 2));
        put (durationPattern, varied (id, 13, 101));
        put (mode, kind);
        put (shiftPattern, 1 + varied (id, 14, 16));
        put (stepCount, steps);

        // Each list starts later as the earlier ones grow, with fixed gaps between them. For 4
        // steps they start at 52, 62, 72 and 86, and the last ends at 90, exactly blockSize (4).
        // The salts are 100 apart, so the lists draw on separate values as long as there are no
        // more than 100 steps.
        for (int j = 0; j < steps; ++j)
        {
            put (notes + j, varied (id, 100 + j, 25) - 12);
            put (58 + steps + j, 40 + varied (id, 200 + j, 88));
            put (64 + 2 * steps + j, 1 + varied (id, 300 + j, 100));
            put (74 + 3 * steps + j, 1 + varied (id, 400 + j, 4));
        }
        return bytes;
    }

    PayloadMap arpeggiatorPresets()
    {
        constexpr int classicPresets = 64;
        constexpr int stepPresets = 64;
        static const std::vector<std::string> classic { "Up", "Down", "Up Down", "Random", "Chord", "Octave", "Pulse", "Gallop" };
        static const std::vector<std::string> pace { "8th", "16th", "Triplet", "Swing", "Fast", "Slow", "Dotted", "Half" };
        static const std::vector<std::string> step { "Groove", "Bass Line", "Sequence", "Riff", "Pattern", "Motif", "Ostinato",
                                                     "Figure" };

        PayloadMap presets;
        // The qualifier is needed: the local word list is also called classic and hides the
        // constant's plain name.
        for (int id = 1; id <= classicPresets; ++id)
            presets[id] = arpeggiatorPreset (payload::pairName (classic, pace, id - 1), id, arp::classic, 0);

        for (int n = 0; n < stepPresets; ++n)
        {
            const int id = classicPresets + 1 + n;
            // Lengths run from 4 to 48 and wrap: n = 11 gives 48, n = 12 gives 7. Ids continue
            // after the classic presets, from 65 to 128.
            presets[id] = arpeggiatorPreset (payload::pairName (step, pace, n), id, arp::stepSequence, 4 + (n * 4) % 45);
        }
        return presets;
    }

    /** Algorithms: 24-byte payloads without a name, ids 1-28 and 101-148. */
    PayloadMap algorithms()
    {
        PayloadMap objects;
        for (int id = 1; id <= 148; ++id)
        {
            // The gap is skipped rather than closed, so each algorithm keeps its own id both as
            // map key and as seed.
            if (id > 28 && id < 101)
                continue;

            Bytes bytes (24);
            // The mask keeps each byte within 0-127.
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = (uint8_t) (payload::mix ((uint32_t) id, (uint32_t) i) & 0x7f);
            objects[id] = bytes;
        }
        return objects;
    }
}

// Builds the whole bank for one object type anew on each call and returns it keyed by object id.
// Both pattern types share one builder, told apart by its flag.
PayloadMap makeSimplePayloads (int objectType)
{
    switch (objectType)
    {
        case OBJ_KEYMAP: return keyMaps();
        case OBJ_INTONATION: return intonationTables();
        case OBJ_SHIFTPATTERN: return patterns (false);
        case OBJ_VELPATTERN: return patterns (true);
        case OBJ_ARP: return arpeggiatorPresets();
        case OBJ_ALG: return algorithms();
        case OBJ_SONG: return songs();
        // An unlisted type raises an exception instead of returning an empty map, so a caller
        // cannot mistake it for a bank without objects.
        default: throw std::invalid_argument ("no simple payloads for type " + std::to_string (objectType));
    }
}
