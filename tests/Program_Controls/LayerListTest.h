#pragma once

#include "LinkedEngineTest.h"

#include <vector>

namespace testsupport
{
    /** What a test says about one layer of a program: the bytes the layer rows read. */
    struct LayerSpec
    {
        int low = 0, high = 127;
        int keyMap1 = 0, keyMap2 = 0;
        int level = 0;
        bool stereo = false;
        const char* name = "";  ///< padded with spaces to 20 bytes
    };

    /** A fixture for the layer list and its rows: the engine on a recording output, and programs
        made of the given layers loaded into a channel's program edit buffer. */
    class LayerListTest : public LinkedEngineTest
    {
    protected:
        /** A program payload holding the layers (its layer count is their number). */
        static juce::MemoryBlock programWith (const std::vector<LayerSpec>& layers);
        /** Loads that program into the channel's (0-15) edit buffer. */
        void loadLayers (int channel, const std::vector<LayerSpec>& layers);
        /** n plain layers named "Layer A", "Layer B", ... */
        static std::vector<LayerSpec> plainLayers (int n);
    };
}
