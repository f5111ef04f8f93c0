// Factory programs, for the program model (program edit buffer and program bank): ids 1-1024, each
// with its name and its main- and sub-category bytes.
#include "FactoryPayloads.h"

namespace
{
    struct CategoryWords
    {
        std::vector<std::string> first;
        std::vector<std::string> second;
        int subCategories;
    };

    // Word lists per main category 1..10.
    const std::vector<CategoryWords>& categoryWords()
    {
        static const std::vector<CategoryWords> words {
            { { "Concert", "Studio", "Bright", "Warm", "Mellow", "Stage", "Ballad", "Upright" }, { "Grand", "Piano", "Keys", "Hall" }, 3 },
            { { "Tine", "Reed", "Soft", "Dyno", "Vintage", "Silky", "Barky", "Suitcase" }, { "EP", "Tines", "Keys", "Electric" }, 3 },
            { { "Funky", "Bright", "Muted", "Baroque", "Glass", "Plucked", "Wah", "Court" }, { "Clav", "Harpsi", "Celeste", "Keys" }, 3 },
            { { "Gospel", "Jazz", "Rock", "Church", "Perc", "Full", "Soft", "Combo" }, { "Organ", "Drawbars", "Pipes", "Leslie" }, 4 },
            { { "Lush", "Warm", "Slow", "Dark", "Silver", "Analog", "Velvet", "Wide" }, { "Strings", "Pad", "Ensemble", "Sweep" }, 0 },
            { { "Brass", "Big Band", "Soft", "Bright", "Muted", "Sax", "Flute", "Wood" }, { "Section", "Horns", "Winds", "Stabs" }, 0 },
            { { "Choir", "Airy", "Bell", "Vox", "Glass", "Music Box", "Angel", "Crystal" }, { "Voices", "Aahs", "Bells", "Tones" }, 0 },
            { { "Saw", "Square", "Mono", "Poly", "Sync", "Fat", "Pulse", "Retro" }, { "Lead", "Synth", "Brass", "Bass" }, 0 },
            { { "Nylon", "Steel", "Clean", "Jazz", "Fretless", "Finger", "Picked", "Slap" }, { "Guitar", "Bass", "Strum", "Pluck" }, 0 },
            { { "Studio", "Jazz", "Rock", "Vintage", "Hand", "Latin", "Brush", "Room" }, { "Kit", "Drums", "Perc", "Toms" }, 0 },
        };
        return words;
    }
}

PayloadMap makeProgramPayloads()
{
    constexpr size_t programSize = 250;
    constexpr int programsPerBlock = 16;

    PayloadMap programs;
    for (int id = 1; id <= 1024; ++id)
    {
        const int block = (id - 1) / programsPerBlock;
        const int mainCategory = 1 + block % 10;
        const auto& words = categoryWords()[(size_t) mainCategory - 1];
        const int index = (block / 10) * programsPerBlock + (id - 1) % programsPerBlock;

        auto bytes = payload::namedPayload (payload::pairName (words.first, words.second, index), programSize);
        payload::put8 (bytes, 30, mainCategory);
        payload::put8 (bytes, 31, words.subCategories > 0 ? 1 + index % words.subCategories : 0);
        programs[id] = bytes;
    }
    return programs;
}
