#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SetupFieldTable.h"

/** Makes setup payloads of either layout, byte for byte as the zone walk reads them: for tests,
    for the setup pages' fixtures and for the factory bank generator (which compiles it on its own,
    so it uses nothing but the standard library).

    A zone is first given its shape (items, pads, arpeggiator form, entry/exit list); its fields
    are then set by name from the setup field table, at the places the walk finds.
*/
class SetupBuilder
{
public:
    using Bytes = std::vector<std::uint8_t>;

    /** The shape of one zone. */
    struct ZoneShape
    {
        /** One flag per control item: true for a full 53-byte item, false for an empty 3-byte one. */
        std::vector<bool> controls = std::vector<bool> (25, false);
        /** One flag per switch item: true for a full item (153 or 157 bytes), false for 4 bytes. */
        std::vector<bool> switches = std::vector<bool> (30, false);
        /** Pad types: 0-4 give 10, 12, 21, 39 and 9 bytes, any other 6. */
        std::array<int, 8> padTypes { { 0, 0, 0, 0, 0, 0, 0, 0 } };
        /** The data length of each of the four arpeggiator tables; below 0 for a table whose flag
            is 0 (no data). Used unless patternSteps is 0 or more. */
        std::array<int, 4> arpTables { { -1, -1, -1, -1 } };
        /** 0 or more: pattern mode (arpeggiator mode 1) with this many steps. */
        int patternSteps = -1;
        /** The entry/exit list: controller number and entry value of each entry. */
        std::vector<std::pair<int, int>> entries { { 7, 100 }, { 10, 64 } };
    };

    /** One zone's bytes with the places of its parts. */
    class Zone
    {
    public:
        Zone (const ZoneShape& shape, bool newLayout);

        /** Sets a zone field (item: the control or switch number for item fields). */
        void set (const SetupField& field, int value, int item = 0);
        /** Sets trigger key j (0-7) of switch item. */
        void setSwitchKey (int item, int key, int value);
        /** Sets step k of pattern mode: note, velocity, duration and beat. */
        void setStep (int k, int note, int velocity, int duration, int beat);
        /** Sets one raw byte of the zone (positions from the zone's first byte). */
        void setByte (int position, int value);

        Bytes bytes;
        ZonePositions positions;
        std::vector<int> controlItems;
        std::vector<int> switchItems;
        bool newLayout;
        int patternSteps;
    };

    explicit SetupBuilder (bool newLayout = true, const std::string& name = "New Setup");

    /** The name, cut or padded with spaces to 20 characters. */
    void setName (const std::string& name);
    /** Sets a field of the common part (channel: 0-15 for the per-channel FX fields). */
    void set (const SetupField& field, int value, int channel = 0);
    /** Sets the FX allocation of a channel: the byte at FX + 2 + channel and the one at FX + 18 + channel. */
    void setFXAllocation (int channel, int allocation, int addition);
    /** Sets one raw byte of the common part. */
    void setByte (int position, int value);
    /** Adds a zone of the given shape; the zone count follows the zones unless setZoneCount is used. */
    Zone& addZone (const ZoneShape& shape);
    /** Adds a zone of the default shape (25 empty controls, 30 empty switches, volume and pan entries). */
    Zone& addZone();
    /** Stores this zone count whatever the number of zones (for damaged setups); below 0 follows the zones. */
    void setZoneCount (int count) { zoneCount = count; }

    /** The payload: the common part, then the zones back to back. */
    Bytes build() const;
    /** The bytes of zone i alone. */
    const Bytes& zoneBytes (int i) const { return zones[(size_t) i].bytes; }
    Zone& zone (int i) { return zones[(size_t) i]; }
    int numZones() const { return (int) zones.size(); }
    bool isNewLayout() const { return newLayout; }

    /** Writes value at position in width bytes, big-endian, when the field lies inside the bytes. */
    static void put (Bytes& bytes, int position, int width, int value);

private:
    bool newLayout;
    Bytes common;
    std::vector<Zone> zones;
    int zoneCount = -1;
};
