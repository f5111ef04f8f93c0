// Factory objects of the banks without a model of their own (simple object stores): key maps,
// intonation tables, shift and velocity patterns, arpeggiator presets (classic and step sequences),
// algorithms and songs.
#include "FactoryPayloads.h"

#include "ObjTypeId.h"

#include <stdexcept>

namespace
{
    constexpr size_t simpleSize = 64;

    /** Objects 1..number, named from the word lists, of simpleSize bytes with varied contents. */
    PayloadMap namedObjects (int number, const std::vector<std::string>& first, const std::vector<std::string>& second,
                             size_t size = simpleSize)
    {
        PayloadMap objects;
        for (int id = 1; id <= number; ++id)
        {
            auto bytes = payload::namedPayload (payload::pairName (first, second, id - 1), size);
            for (size_t i = payload::nameLength; i < size; ++i)
                bytes[i] = (uint8_t) (payload::mix ((uint32_t) id, (uint32_t) i) & 0x7f);
            objects[id] = bytes;
        }
        return objects;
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
        for (int id = 1; id <= classicPresets; ++id)
        {
            auto bytes = payload::namedPayload (payload::pairName (classic, pace, id - 1), 72);
            payload::put8 (bytes, 61, 0);
            presets[id] = bytes;
        }

        for (int n = 0; n < stepPresets; ++n)
        {
            const int steps = 4 + (n * 4) % 45;
            auto bytes = payload::namedPayload (payload::pairName (step, pace, n), 72 + 4 * (size_t) steps);
            payload::put8 (bytes, 61, 1);
            payload::put8 (bytes, 71, steps);
            presets[classicPresets + 1 + n] = bytes;
        }
        return presets;
    }

    PayloadMap algorithms()
    {
        PayloadMap objects;
        for (int id = 1; id <= 148; ++id)
        {
            if (id > 28 && id < 101)
                continue;

            Bytes bytes (24);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = (uint8_t) (payload::mix ((uint32_t) id, (uint32_t) i) & 0x7f);
            objects[id] = bytes;
        }
        return objects;
    }
}

PayloadMap makeSimplePayloads (int objectType)
{
    switch (objectType)
    {
        case OBJ_KEYMAP:
        {
            static const std::vector<std::string> first { "Split", "Stretch", "Wide", "Narrow", "Upper", "Lower", "Bass", "Treble",
                                                          "Solo", "Full", "Drum", "Bright", "Dark", "Left", "Right", "Centre" };
            static const std::vector<std::string> second { "Map", "Keys", "Range", "Zones", "Layout", "Spread", "Scale", "Curve" };
            return namedObjects (5119, first, second);
        }
        case OBJ_INTONATION:
            return namedObjects (12, { "Equal", "Pythagorean", "Just Major", "Just Minor", "Meantone", "Well Tempered",
                                       "Werckmeister", "Kirnberger", "Vallotti", "Young", "Arabic", "Stretch" },
                                 { "Tuning" });
        case OBJ_SHIFTPATTERN:
            return namedObjects (16, { "Drift", "Wobble", "Bend", "Glide" }, { "Up", "Down", "Wide", "Slow" });
        case OBJ_VELPATTERN:
            return namedObjects (16, { "Soft", "Hard", "Linear", "Accent" }, { "Touch", "Curve", "Swell", "Groove" });
        case OBJ_ARP:
            return arpeggiatorPresets();
        case OBJ_ALG:
            return algorithms();
        case OBJ_SONG:
            return namedObjects (32, { "Blues", "Rock", "Funk", "Jazz", "Latin", "Pop", "Soul", "Swing" },
                                 { "Groove", "Shuffle", "Ballad", "Beat" }, 200);
        default:
            throw std::invalid_argument ("no simple payloads for type " + std::to_string (objectType));
    }
}
