#pragma once

#include "SetupBuilder.h"

#include <juce_core/juce_core.h>

namespace controllerzones
{
    /** The zone that holds the assignments below; the zones before it hold none. */
    constexpr int assignedZone = 5;
    /** A zone after it whose lists end early: four controller and four switch records, all empty. */
    constexpr int shortZone = 6;

    /** A setup of six zones whose zone 5 holds full records: controller 14 ("FILTER 1") in mode
        "MIDI CC" with every field set, controller 2 ("Mod Wheel") stored in mode 3, switch 4
        ("Variation Sw.") a chord with "NONE" as its second key, switch 9 ("Zone 2") a controller
        switch, switch 5 ("Pedal SW 1a") stored in mode -7, and key trigger 20 ("Key 3") a
        controller switch on key 60 that works "Only SW". Every other record is empty. */
    inline juce::MemoryBlock assignedSetup (bool newLayout)
    {
        SetupBuilder builder (newLayout, "Controllers");
        for (int z = 0; z < assignedZone; ++z)
            builder.addZone();

        SetupBuilder::ZoneShape shape;
        for (const int c : { 2, 14 })
            shape.controls[(size_t) c] = true;
        for (const int s : { 4, 5, 9, 20 })
            shape.switches[(size_t) s] = true;
        auto& zone = builder.addZone (shape);

        using F = SetupFields;
        const std::pair<SetupField, int> filter[] = { { F::Control_Mode, 0 },   { F::Control_Destination, 74 },
                                                      { F::Control_Scale, -250 }, { F::Control_Offset, 12 },
                                                      { F::Control_Curve, 3 },  { F::Control_EntryPos, -1 },
                                                      { F::Control_ExitValue, 127 } };
        for (const auto& [field, value] : filter)
            zone.set (field, value, 14);
        zone.set (F::Control_Mode, 3, 2);

        zone.set (F::Switch_Mode, 1, 4);
        zone.set (F::Switch_Type, 1, 4);
        zone.set (F::Switch_Velocity, 90, 4);
        zone.setSwitchKey (4, 0, 60);
        zone.setSwitchKey (4, 1, -1);
        zone.setSwitchKey (4, 2, 67);

        zone.set (F::Switch_Mode, 0, 9);
        zone.set (F::Switch_Destination, 64, 9);
        zone.set (F::Switch_ONValue, 127, 9);
        zone.set (F::Switch_OFFValue, -1, 9);
        zone.set (F::Switch_EntryState, 1, 9);
        zone.set (F::Switch_ExitState, -1, 9);

        zone.set (F::Switch_Mode, -7, 5);

        zone.set (F::Switch_Mode, 0, 20);
        zone.set (F::Switch_Do, 1, 20);
        zone.set (F::Switch_Trigger, 60, 20);
        zone.set (F::Switch_Destination, 7, 20);

        SetupBuilder::ZoneShape shortLists;
        shortLists.controls = std::vector<bool> (4, false);
        shortLists.switches = std::vector<bool> (4, false);
        builder.addZone (shortLists);

        const auto bytes = builder.build();
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }
}
