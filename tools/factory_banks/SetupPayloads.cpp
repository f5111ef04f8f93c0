// Factory setups, for the setup model (setup edit buffer and setup bank): ids 1-1024, each with its
// name and its category byte.
#include "FactoryPayloads.h"

PayloadMap makeSetupPayloads()
{
    constexpr size_t setupSize = 64;
    static const std::vector<std::string> first { "Piano", "Stage", "Split", "Layer", "Pad", "Organ", "Jazz", "Gig", "Ballad",
                                                  "Funk", "Rock", "Worship" };
    static const std::vector<std::string> second { "Setup", "Split", "Layer", "Combo", "Stack", "Zones", "Rig", "Set" };

    PayloadMap setups;
    for (int id = 1; id <= 1024; ++id)
    {
        auto bytes = payload::namedPayload (payload::pairName (first, second, id - 1), setupSize);
        payload::put8 (bytes, 26, 1 + (id - 1) % 10);
        setups[id] = bytes;
    }
    return setups;
}
