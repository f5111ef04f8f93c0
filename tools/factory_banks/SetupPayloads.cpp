// Factory setups, for the setup model (setup edit buffer and setup bank): ids 1-130, each in the new
// layout with four zones of 25 controls and 30 switches, built with the same SetupBuilder the tests
// use, so every setup walks to its last byte. Setup 1 ("Arp & Pad") and the fourth zone of setup 123
// have fixed sizes and values; the others vary deterministically.
#include "FactoryPayloads.h"
#include "SetupBuilder.h"

#include <stdexcept>

namespace
{
    constexpr int factorySetups = 130;
    constexpr int zonesPerSetup = 4;
    constexpr int controlsPerZone = 25;
    constexpr int switchesPerZone = 30;
    constexpr int shortestZone = 691;
    constexpr int longestZone = 3116;

    /** Bytes of a zone besides its items, pads, arpeggiator table data and entries: base 35, two
        item headers of 8, FX 4, an arpeggiator block with four empty tables 70, riff 44, program 5,
        the entry list's 4 and the 3 closing bytes. */
    constexpr int zoneFrame = 35 + 8 + 8 + 4 + 70 + 44 + 5 + 4 + 3;
    constexpr int emptyControl = 3, fullControl = 53, emptySwitch = 4, fullSwitch = 157;

    using Entries = std::vector<std::pair<int, int>>;

    int padBytes (const std::array<int, 8>& types)
    {
        int total = 0;
        for (const int type : types)
            total += ZoneLayoutWalk<ByteVectorReader>::padSize (type);
        return total;
    }

    /** A zone shape of exactly length bytes. Full controls and switches come first; what the items
        leave over goes into the arpeggiator tables, unless emptyTables asks for none. */
    SetupBuilder::ZoneShape shapeForLength (int length, uint32_t seed, const Entries& entries, bool emptyTables,
                                            int minFullControls)
    {
        static const int padTypes[] = { 0, 1, 2, 3, 4, 7 };

        for (uint32_t attempt = 0; attempt < 4096; ++attempt)
        {
            SetupBuilder::ZoneShape shape;
            shape.entries = entries;
            for (size_t pad = 0; pad < 8; ++pad)
                shape.padTypes[pad] = attempt == 0 ? 0 : padTypes[payload::mix (seed + attempt, (uint32_t) pad) % 6];

            const int rest = length - zoneFrame - padBytes (shape.padTypes) - 4 * (int) entries.size();
            const int firstFullSwitches = (int) (payload::mix (seed, attempt) % (switchesPerZone + 1));

            for (int step = 0; step <= switchesPerZone; ++step)
            {
                const int fullSwitches = (firstFullSwitches + step) % (switchesPerZone + 1);
                const int afterSwitches = rest - switchesPerZone * emptySwitch - fullSwitches * (fullSwitch - emptySwitch)
                                          - controlsPerZone * emptyControl;
                if (afterSwitches < 0)
                    continue;

                const int fullControls = std::min (controlsPerZone, afterSwitches / (fullControl - emptyControl));
                const int tables = afterSwitches - fullControls * (fullControl - emptyControl);
                if ((emptyTables && tables != 0) || tables > 3 * 255 || fullControls < minFullControls)
                    continue;

                shape.controls.assign ((size_t) controlsPerZone, false);
                shape.switches.assign ((size_t) switchesPerZone, false);
                for (int k = 0; k < fullControls; ++k)
                    shape.controls[(size_t) k] = true;
                for (int k = 0; k < fullSwitches; ++k)
                    shape.switches[(size_t) k] = true;
                // Leftover bytes become arpeggiator tables of up to 255 bytes each.
                for (size_t table = 0, left = (size_t) tables; table < 3 && left > 0; ++table)
                {
                    shape.arpTables[table] = (int) std::min<size_t> (left, 255);
                    left -= (size_t) shape.arpTables[table];
                }
                return shape;
            }
        }
        throw std::logic_error ("no zone shape of " + std::to_string (length) + " bytes");
    }

    const int controlDestinations[controlsPerZone] = { 1,  2,  4,  5,  7,  10, 11, 64, 65, 66, 67, 71, 72,
                                                       73, 74, 16, 17, 18, 19, 80, 81, 82, 83, 91, 93 };

    /** What one factory zone plays and how it is set. */
    struct ZoneValues
    {
        int channel, program, keyLow, keyHigh, transpose, volume, pan, tempo, arpOn;
    };

    void fillZone (SetupBuilder::Zone& zone, const ZoneValues& v)
    {
        using F = SetupFields;
        zone.set (F::ZoneCommon_Status, 2);
        zone.set (F::ZoneCommon_Channel, v.channel);
        zone.set (F::ZoneCommon_Destination, 7);
        zone.set (F::ZoneCommon_Bend_Range_Up_ST, 2);
        zone.set (F::ZoneCommon_MIDI_Bank, v.program / 128);
        zone.set (F::ZoneCommon_MIDI_Program, v.program % 128);
        zone.set (F::ZoneCommon_Entry_Prog_Chg, 1);
        zone.set (F::ZoneCommon_Key_Zone_Low, v.keyLow);
        zone.set (F::ZoneCommon_Key_Zone_High, v.keyHigh);
        zone.set (F::ZoneCommon_Transpose, v.transpose);
        zone.set (F::ZoneCommon_Arp_OffOn, v.arpOn);
        zone.set (F::ZoneCommon_Vel_Scale, 100);
        zone.set (F::ZoneCommon_Velocity_Low, 1);
        zone.set (F::ZoneCommon_Velocity_High, 127);
        zone.set (F::ZoneCommon_Program, v.program);
        zone.set (F::ZoneCommon_Bend_Range_Dn_ST, 2);

        for (int k = 0; k < (int) zone.controlItems.size(); ++k)
        {
            if (zone.bytes[(size_t) zone.controlItems[(size_t) k] + 3] == 0xff)
                continue; // an empty item
            const int destination = controlDestinations[k];
            zone.set (F::Control_Mode, 1, k);
            zone.set (F::Control_Destination, destination, k);
            zone.set (F::Control_Scale, 100, k);
            zone.set (F::Control_EntryPos, destination == 7 ? v.volume : destination == 10 ? v.pan : 0, k);
            zone.set (F::Control_ExitValue, destination == 7 ? 127 : destination == 10 ? 64 : 0, k);
        }

        for (int k = 0; k < (int) zone.switchItems.size(); ++k)
        {
            if (zone.bytes[(size_t) zone.switchItems[(size_t) k] + 4] == 0xff)
                continue;
            zone.set (F::Switch_Type, 1, k);
            zone.set (F::Switch_Mode, 1, k);
            zone.set (F::Switch_Destination, 64 + k, k);
            zone.set (F::Switch_ONValue, 127, k);
        }

        zone.set (F::Arp_KeyRangeL, v.keyLow);
        zone.set (F::Arp_KeyRangeH, v.keyHigh);
        zone.set (F::Arp_State, v.arpOn);
        zone.set (F::Arp_Beats, 4);
        zone.set (F::Arp_Duration, 2);
        zone.set (F::Arp_Tempo, v.tempo);
        zone.set (F::Arp_Velocity, 100);
        zone.set (F::Riff_Tempo, v.tempo);
    }

    Entries entriesFor (int count, int volume, int pan, bool panFirst)
    {
        Entries entries { { 7, volume }, { 10, pan } };
        if (panFirst)
            std::swap (entries[0], entries[1]);
        static const int more[] = { 1, 11, 64, 66, 67, 71, 74 };
        for (int k = 2; k < count; ++k)
            entries.emplace_back (more[(k - 2) % 7], more[(k - 2) % 7] == 11 ? 127 : 0);
        return entries;
    }

    /** Zone lengths stated for particular setups: (setup id, zone) -> bytes. */
    int fixedLength (int id, int zone)
    {
        static const std::map<std::pair<int, int>, int> lengths {
            { { 1, 0 }, 2963 },   { { 1, 1 }, 2619 }, { { 1, 2 }, 2772 }, { { 1, 3 }, 2772 },
            { { 123, 3 }, shortestZone }, { { 45, 2 }, 902 }, { { 88, 0 }, 995 }, { { 77, 1 }, longestZone },
        };
        const auto found = lengths.find ({ id, zone });
        return found != lengths.end() ? found->second : 0;
    }

    /** Zones whose entry/exit list starts with the pan controller instead of the volume. */
    bool startsWithPan (int id, int zone)
    {
        return zone == 2 && (id == 9 || id == 34 || id == 58 || id == 101 || id == 127);
    }

    SetupBuilder::ZoneShape shapeOf (int id, int zone, const Entries& entries)
    {
        if (id == 123 && zone == 3)
        {
            // 24 empty controls and one full, 29 empty switches and one full, 10-byte pads.
            SetupBuilder::ZoneShape shape;
            shape.controls[0] = true;
            shape.switches[0] = true;
            shape.entries = entries;
            return shape;
        }

        const auto seed = payload::mix ((uint32_t) id, (uint32_t) zone);
        auto length = fixedLength (id, zone);
        if (length == 0)
            length = shortestZone + 1 + (int) (seed % (uint32_t) (longestZone - shortestZone - 1));
        // Setup 1's first zone keeps its arpeggiator tables empty and its volume control (control 4).
        const bool firstOfSetupOne = id == 1 && zone == 0;
        return shapeForLength (length, seed, entries, firstOfSetupOne, firstOfSetupOne ? 5 : 0);
    }

    Bytes makeSetup (int id, const std::string& name)
    {
        SetupBuilder builder (true, name);
        const int category = 1 + (id - 1) % 10;
        builder.setByte (26, category); // the byte the setup bank's category lists read
        builder.set (SetupFields::BASE_Category, category);
        builder.set (SetupFields::BASE_Arp_Global, id == 1 ? 1 : 0);
        builder.set (SetupFields::BASE_HW7_Channel, 15);

        const bool layered = payload::mix ((uint32_t) id, 99) % 2 == 0 || id == 1;
        for (int zone = 0; zone < zonesPerSetup; ++zone)
        {
            const auto seed = payload::mix ((uint32_t) id, (uint32_t) (zone + 10));
            ZoneValues v;
            v.channel = (zone + id) % 16;
            v.program = id == 1 && zone == 0 ? 186 : (int) (seed % 1024);
            v.keyLow = layered ? 0 : zone * 32;
            v.keyHigh = layered ? 127 : zone * 32 + 31;
            v.transpose = zone == 1 && ! layered ? 12 : 0;
            v.volume = id == 1 && zone == 0 ? 115 : 90 + (int) (seed % 38);
            v.pan = 64;
            v.tempo = (seed >> 8) % 5 == 0 ? 0 : 12000;
            if (id == 1 && zone == 0)
                v.tempo = 12000;
            v.arpOn = zone == 0 && id % 3 == 1 ? 1 : 0;

            const int entryCount = id == 1 && zone == 0 ? 2 : id == 123 && zone == 3 ? 8 : 2 + (int) ((seed >> 4) % 7);
            const auto entries = entriesFor (entryCount, v.volume, v.pan, startsWithPan (id, zone));
            auto& built = builder.addZone (shapeOf (id, zone, entries));
            fillZone (built, v);

            builder.setFXAllocation (v.channel, 1, 0);
            builder.set (SetupFields::FX_AUX_1_Lev, 40, v.channel);
            builder.set (SetupFields::FX_AUX_2_Lev, 20, v.channel);
        }
        return builder.build();
    }
}

PayloadMap makeSetupPayloads()
{
    static const std::vector<std::string> first { "Piano", "Stage", "Split", "Layer", "Pad", "Organ", "Jazz", "Gig", "Ballad",
                                                  "Funk", "Rock", "Worship" };
    static const std::vector<std::string> second { "Setup", "Split", "Layer", "Combo", "Stack", "Zones", "Rig", "Set" };

    PayloadMap setups;
    for (int id = 1; id <= factorySetups; ++id)
        setups[id] = makeSetup (id, id == 1 ? "Arp & Pad" : payload::pairName (first, second, id - 1));
    return setups;
}
