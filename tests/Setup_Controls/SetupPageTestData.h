#pragma once

#include <gtest/gtest.h>

#include "LinkedEngineTest.h"
#include "MidiCntrState.h"
#include "NrvBut.h"
#include "ObjMultiClass.h"
#include "SetupBuilder.h"

namespace setuppages
{
    /** A setup of count default zones, zone i on MIDI channel i, in either layout. */
    inline SetupBuilder zones (bool newLayout, int count)
    {
        SetupBuilder builder (newLayout, "Page Setup");
        for (int i = 0; i < count; ++i)
            builder.addZone().set (SetupFields::ZoneCommon_Channel, i);
        return builder;
    }

    /** Puts a built setup into the engine's setup edit buffer. */
    inline void load (MidiCntrState& engine, const SetupBuilder& builder)
    {
        const auto bytes = builder.build();
        engine.VQ5.SetupEdit->Set_Data (juce::MemoryBlock (bytes.data(), bytes.size()));
    }

    /** The parameter run of a setup edit (domain, zone, section, index, parameter) on MIDI channel 1. */
    inline std::vector<std::vector<int>> setupRun (std::array<int, 5> address, int value)
    {
        return testsupport::runOn (1, address, (value + 8192) >> 7, (value + 8192) & 127);
    }

    /** The button of an id among a page's buttons (tabs, action buttons). */
    inline NrvBut& withId (juce::OwnedArray<NrvBut>& buttons, int id)
    {
        for (auto* b : buttons)
            if (b->id == id)
                return *b;
        ADD_FAILURE() << "no button " << id;
        return *buttons[0];
    }

    /** Runs one after another. */
    inline std::vector<std::vector<int>> joined (std::initializer_list<std::vector<std::vector<int>>> runs)
    {
        std::vector<std::vector<int>> all;
        for (const auto& r : runs)
            all.insert (all.end(), r.begin(), r.end());
        return all;
    }
} // namespace setuppages
