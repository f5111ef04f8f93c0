// Factory FX chains, for the FX chain model: ids 1-6911 (the last slot stays empty), each with its
// name and its FX category byte (1-17).
#include "FactoryPayloads.h"

PayloadMap makeFXChainPayloads()
{
    constexpr size_t chainSize = 64;
    static const std::vector<std::vector<std::string>> words {
        { "Hall", "Plate", "Room", "Chamber" }, { "Chorus", "Ensemble" }, { "Flanger", "Jet" },     { "Phaser", "Phase" },
        { "Tremolo", "Trem" },                  { "Auto Pan", "Panner" }, { "Rotary", "Leslie" },   { "Delay", "Tape Dly" },
        { "Echo", "Slap" },                     { "Drive", "Fuzz" },      { "Comp", "Squeeze" },    { "Exciter", "Enhance" },
        { "Filter", "Wah" },                    { "Drum Room", "Kit Amb" }, { "Pitch", "Octaver" }, { "Amp", "Cabinet" },
        { "EQ", "Tone" },
    };
    static const std::vector<std::string> flavours { "Small", "Large", "Warm", "Bright", "Dark", "Soft", "Deep", "Wide", "Subtle",
                                                     "Heavy", "Vintage", "Modern" };

    PayloadMap chains;
    for (int id = 1; id <= 6911; ++id)
    {
        const int category = 1 + (id - 1) % 17;
        const int index = (id - 1) / 17;
        auto bytes = payload::namedPayload (payload::pairName (flavours, words[(size_t) category - 1], index), chainSize);
        payload::put8 (bytes, 26, category);
        chains[id] = bytes;
    }
    return chains;
}
