// Factory FX chains, valid for the FX chain model: 2247 chains (ids 1-1024 and 4000-5222) of 1 to 8
// effect boxes, except chains 4533 and 4534 with 9. Each chain: name, chain head (the value 10, one
// 4-byte entry per box, then the marker 00 00 14 whose last byte is the base at 26 + 4 x boxes), the
// FX-mod table, the box count, the boxes, and the info block that ends the payload.
#include "FactoryPayloads.h"
#include "FxChainLayout.h"

namespace
{
    constexpr int lastLowerChain = 1024;
    constexpr int firstUpperChain = 4000;
    constexpr int lastUpperChain = 5222;
    constexpr int nineBoxChains[] = { 4533, 4534 };
    /** The highest chain id the FX-slot boxes of the mixer and the program pages take. */
    constexpr int lastChainOfASlotBox = 2048;

    using L = FxChainLayout;
    constexpr int noController = 0xFFFF;

    /** An effect algorithm the chains use, with the FX category (1-17) it gives a chain and words
        for chain names. The numbers are those of the algorithm code table. */
    struct Effect
    {
        int algorithm;
        int category;
        const char* word;
    };

    // Main effects: the first box of a chain, chosen in turn.
    const Effect mainEffects[] = {
        { 4, 1, "Hall" },      { 1, 1, "Plate" },      { 3, 1, "Gated Rvb" }, { 101, 1, "Room" },    { 50, 1, "Comp Verb" },
        { 105, 8, "Dly Verb" }, { 200, 2, "Chorus" },  { 404, 2, "Chorus Rv" }, { 400, 2, "Chorus Dly" }, { 225, 3, "Flanger" },
        { 454, 3, "Flange Rv" }, { 459, 3, "Flange Pt" }, { 250, 4, "Phaser" }, { 387, 4, "Pitch LFO" }, { 270, 5, "Tremolo" },
        { 275, 6, "Auto Pan" }, { 280, 6, "Stereo" },  { 290, 7, "Rotary" },   { 298, 7, "Rotor A" },  { 299, 7, "Rotor B" },
        { 150, 8, "Delay" },    { 450, 8, "Flange Dly" }, { 300, 10, "Drive" }, { 317, 10, "Dist Chor" }, { 390, 10, "Chaos" },
        { 330, 11, "Comp" },    { 341, 11, "Comp X" },  { 370, 12, "Exciter" }, { 284, 13, "Filter" }, { 385, 15, "Freq Shift" },
        { 381, 15, "Pitcher" }, { 409, 15, "Pitch Chor" }, { 285, 16, "Amp" },  { 104, 16, "Guitar Rv" }, { 350, 17, "EQ" },
    };

    // Effects that follow the main one in longer chains (some of them file under no category).
    const Effect followEffects[] = {
        { 351, 17, "" }, { 331, 11, "" }, { 8, 1, "" },   { 151, 8, "" },  { 201, 2, "" },  { 372, 12, "" }, { 306, 10, "" },
        { 340, 11, "" }, { 53, 1, "" },   { 498, 0, "" }, { 403, 2, "" },  { 453, 3, "" },  { 380, 1, "" },  { 321, 3, "" },
        { 0, 0, "" },    { 700, 0, "" },
    };

    const std::vector<std::string> flavours { "Small", "Large", "Warm", "Bright", "Dark", "Soft", "Deep", "Wide", "Subtle", "Heavy", "Vintage", "Modern" };

    /** The name of the chain with this serial: its main effect's word and a flavour. */
    std::string chainName (int serial)
    {
        static const auto words = []
        {
            std::vector<std::string> list;
            for (const auto& effect : mainEffects)
                list.push_back (effect.word);
            return list;
        }();
        return payload::pairName (words, flavours, serial);
    }

    struct InfoItem
    {
        int control;
        int controller;
        std::string text; // may end in a 0 byte, which the length counts
    };

    const InfoItem infoItems[] = {
        { 28, 34, " Wet/Dry" }, { 29, 35, "Time" },        { 30, noController, "Depth" }, { 31, 36, "Rate" },
        { 32, 37, std::string ("Feedback\0", 9) },         { 33, noController, "Tone" },  { 34, 38, std::string ("Level\0", 6) },
    };

    std::vector<int> chainIds()
    {
        std::vector<int> ids;
        for (int id = 1; id <= lastLowerChain; ++id)
            ids.push_back (id);
        for (int id = firstUpperChain; id <= lastUpperChain; ++id)
            ids.push_back (id);
        return ids;
    }

    bool hasNineBoxes (int id) { return id == nineBoxChains[0] || id == nineBoxChains[1]; }

    /** The algorithms of a chain's boxes, main effect first. */
    std::vector<Effect> effectsOf (int id, int serial)
    {
        const auto& main = mainEffects[(size_t) serial % std::size (mainEffects)];
        if (id == 1)
            return { main };

        const int boxes = hasNineBoxes (id) ? 9 : 1 + (int) (payload::mix ((uint32_t) id, 1) % 8);
        std::vector<Effect> effects { main };
        for (int j = 1; j < boxes; ++j)
            effects.push_back (followEffects[payload::mix ((uint32_t) id, (uint32_t) j + 10) % std::size (followEffects)]);
        return effects;
    }

    Bytes box (int id, int index, int algorithm)
    {
        const int words = id == 1 ? 13 : 8 + (int) (payload::mix ((uint32_t) id, (uint32_t) index + 100) % 17);
        Bytes bytes ((size_t) (FxBox::headerSize + 2 * words), 0);
        payload::put16 (bytes, FxBox::algorithm, algorithm);
        payload::put16 (bytes, 2, 3);
        payload::put16 (bytes, 4, index + 1);
        payload::put16 (bytes, FxBox::wordCount, words);
        for (int w = 0; w < words; ++w)
            payload::put16 (bytes, (size_t) (FxBox::headerSize + 2 * w), (int) (payload::mix ((uint32_t) id * 64 + (uint32_t) index, (uint32_t) w) % 128));
        return bytes;
    }

    /** The info block: the Wet/Dry item first in every chain (the programs' virtual parameters
        name the chains' control 28 and take its text), then up to three of the other controls. */
    Bytes infoBlock (int id)
    {
        const int count = id == 1 ? 1 : 1 + (int) (payload::mix ((uint32_t) id, 2) % 4);
        const int otherItems = (int)std::size (infoItems) - 1;
        Bytes bytes (FxInfoBlock::firstItem, 0);
        payload::put16 (bytes, FxInfoBlock::version, FxInfoBlock::currentVersion);
        payload::put16 (bytes, FxInfoBlock::itemCount, count);
        for (int k = 0; k < count; ++k)
        {
            const auto& item = infoItems[(size_t)(k == 0 ? 0 : 1 + (id + k) % otherItems)];
            Bytes head (FxInfoBlock::itemText, 0);
            payload::put16 (head, FxInfoBlock::itemControl, item.control);
            payload::put16 (head, FxInfoBlock::itemController, item.controller);
            payload::put16 (head, FxInfoBlock::itemTextLength, (int) item.text.size());
            bytes.insert (bytes.end(), head.begin(), head.end());
            bytes.insert (bytes.end(), item.text.begin(), item.text.end());
        }
        return bytes;
    }

    Bytes chain (int id, int serial)
    {
        const auto effects = effectsOf (id, serial);
        const int boxes = (int) effects.size();
        const int category = effects.front().category;
        const int base = L::baseForBoxes (boxes);

        auto bytes = payload::namedPayload (chainName (serial), (size_t) (base + L::firstBoxFromBase));

        // Chain head: one entry per box (the chain's category, the box's number), then the category
        // again before the marker, so that the category byte (26) always holds it.
        payload::put16 (bytes, L::headValuePosition, L::headValue);
        for (int j = 0; j < boxes; ++j)
        {
            payload::put8 (bytes, (size_t) (22 + 4 * j), category);
            payload::put16 (bytes, (size_t) (24 + 4 * j), j + 1);
        }
        payload::put8 (bytes, (size_t) (22 + 4 * boxes), category);
        payload::put8 (bytes, (size_t) base, L::markerByte);

        // FX-mod table: a few entries that modulate parameters of the chain's boxes, the rest empty.
        const int modulated = (int) (payload::mix ((uint32_t) id, 3) % 4);
        for (int n = 0; n < FxModEntry::entries; ++n)
        {
            const auto entry = (size_t) (base + L::modTableFromBase + FxModEntry::size * n);
            if (n >= modulated)
            {
                payload::put16 (bytes, entry + FxModEntry::box, 0xFFFF);
                continue;
            }
            payload::put16 (bytes, entry + FxModEntry::box, n % boxes);
            payload::put16 (bytes, entry + FxModEntry::parameterIndex, n);
            payload::put16 (bytes, entry + FxModEntry::adjust, 64);
            payload::put16 (bytes, entry + FxModEntry::source, 1 + (int) (payload::mix ((uint32_t) id, (uint32_t) n + 20) % 126));
            payload::put16 (bytes, entry + FxModEntry::depth, (int) (payload::mix ((uint32_t) id, (uint32_t) n + 40) % 101));
        }
        payload::put16 (bytes, (size_t) (base + L::boxCountFromBase), boxes);

        for (int j = 0; j < boxes; ++j)
        {
            const auto b = box (id, j, effects[(size_t) j].algorithm);
            bytes.insert (bytes.end(), b.begin(), b.end());
        }
        const auto info = infoBlock (id);
        bytes.insert (bytes.end(), info.begin(), info.end());
        return bytes;
    }
}

std::vector<int> factoryChainsOfCategory (int fxCategory)
{
    std::vector<int> ids;
    int serial = 0;
    for (const int id : chainIds())
        if (effectsOf (id, serial++).front().category == fxCategory && id <= lastChainOfASlotBox && !hasNineBoxes (id))
            ids.push_back (id);
    return ids;
}

PayloadMap makeFXChainPayloads()
{
    PayloadMap chains;
    int serial = 0;
    for (const int id : chainIds())
        chains[id] = chain (id, serial++);
    return chains;
}
