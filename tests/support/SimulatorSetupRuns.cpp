// The instrument simulator's setup parameter runs outside the controller and switch items: the
// zone-common fields, the setup tempo, the setup FX section and the master parameters. Its tables
// are the instrument's addresses as the setup pages send them, with the fields they land in.
#include "SimulatorObjects.h"

namespace testsupport
{
    namespace
    {
        constexpr int domainMaster = 4, domainSetup = 5, domainSetupFX = 6;

        /** A zone-common field: the run's section and parameter, the field's place from the zone's
            first byte or from its program position, and its width. */
        struct ZoneField
        {
            int section, param;
            bool fromProgram;
            int offset, width;
        };

        constexpr ZoneField zoneFields[] = {
            {0, 0, false, 2, 1},   // status
            {0, 1, false, 3, 1},   // MIDI channel
            {0, 2, false, 5, 1},   // destination
            {0, 3, false, 6, 1},   // pitch bend up
            {0, 8, false, 11, 2},  // MIDI bank
            {0, 9, false, 13, 1},  // MIDI program
            {0, 10, false, 14, 1}, // entry program change
            {0, 11, false, 15, 1}, // bank mode
            {0, 15, false, 18, 1}, // key zone low
            {0, 16, false, 19, 1}, // key zone high
            {0, 17, false, 20, 1}, // note map
            {0, 18, false, 21, 2}, // transpose
            {0, 19, false, 23, 1}, // arpeggiator off / on
            {0, 14, true, 0, 2},   // program assign
            {0, 34, true, 2, 1},   // pitch bend down
            {0, 23, true, 11, 1},  // volume (first entry of the entry/exit list)
            {0, 25, true, 15, 1},  // pan (second entry)
            {1, 0, false, 27, 2},  // velocity scale
            {1, 1, false, 29, 2},  // velocity offset
            {1, 2, false, 31, 1},  // velocity low
            {1, 3, false, 32, 1},  // velocity high
            {1, 4, false, 33, 1},  // velocity curve
            {1, 5, false, 34, 1},  // velocity mode
            {1, 6, false, 35, 1},  // fixed velocity
        };

        /** An FX field: section 1 holds one entry per column (index = column, stride bytes apart),
            section 0 the overrides (index 0). Positions are those of the new layout; the old
            layout's FX section begins 18 bytes earlier. */
        struct FXField
        {
            int section, param, position, width, stride;
        };

        constexpr FXField fxFields[] = {
            {1, 0, 70, 1, 1},  // FX allocation
            {1, 2, 102, 2, 2}, // AUX 1 send level
            {1, 3, 134, 2, 2}, // AUX 2 send level
            {1, 4, 199, 1, 2}, // AUX 1 send point
            {1, 5, 231, 1, 2}, // AUX 2 send point
            {0, 0, 294, 2, 0}, // override 1 chain
            {0, 1, 296, 2, 0}, // override 2 chain
            {0, 2, 301, 1, 0}, // override 1 on
            {0, 3, 303, 1, 0}, // override 2 on
            {0, 6, 312, 1, 0}, // override 1 modulation
            {0, 7, 313, 1, 0}, // override 2 modulation
        };
        constexpr int oldLayoutFXShift = 18, fxColumns = 16;

        /** The master parameters the setup's common page sends: mutes, AUX FX channel, HW7 channel. */
        constexpr int masterParams[] = {3, 9, 10};

        /** The setup tempo: zone 0, section 5, index 0; parameter 24 the tempo, 25 its fraction; the
            field is zone 0's arpeggiator tempo (beats per minute x 100). */
        constexpr int tempoSection = 5, tempoParam = 24, fractionParam = 25, arpTempoOffset = 16;

        void put (EditDataClass& buffer, int position, int width, int value)
        {
            if (width == 2)
                buffer.Set_Int16 (position, value);
            else
                buffer.Set_Int8 (position, value);
        }
    } // namespace

    void SimulatorObjects::takeSetupRun (int domain, int zone, int section, int index, int param, int value)
    {
        if (domain == domainMaster)
        {
            if (section == 0 && index == 0 &&
                std::find (std::begin (masterParams), std::end (masterParams), param) != std::end (masterParams))
                masterParameters[{section, index, param}] = value;
            return;
        }

        auto& buffer = setupBuffer();
        const auto newLayout = SetupLayout::isNewLayout (buffer.Get_IntU8 (23), buffer.Get_IntU8 (24));

        if (domain == domainSetupFX)
        {
            for (const auto& f : fxFields)
                if (f.section == section && f.param == param &&
                    (section == 1 ? juce::isPositiveAndBelow (index, fxColumns) : index == 0))
                    put (buffer, f.position - (newLayout ? 0 : oldLayoutFXShift) + f.stride * index, f.width, value);
            return;
        }

        if (domain != domainSetup)
            return;

        if (section == tempoSection)
        {
            const auto at = setupZone (0);
            if (zone != 0 || index != 0 || at.length <= 0)
                return;

            const auto position = at.arpPosition + arpTempoOffset;
            const auto tempo = buffer.Get_IntU16 (position);
            if (param == tempoParam)
                buffer.Set_Int16 (position, value == 0 ? 0 : value * 100 + tempo % 100);
            else if (param == fractionParam)
                buffer.Set_Int16 (position, tempo / 100 * 100 + value);
            return;
        }

        const auto at = setupZone (zone);
        if (at.length <= 0 || index != 0)
            return;

        for (const auto& f : zoneFields)
            if (f.section == section && f.param == param)
                put (buffer, (f.fromProgram ? at.programPosition : at.start) + f.offset, f.width, value);
    }

    int SimulatorObjects::masterParameter (int section, int index, int param) const
    {
        const auto found = masterParameters.find ({section, index, param});
        return found != masterParameters.end() ? found->second : -1;
    }
} // namespace testsupport
