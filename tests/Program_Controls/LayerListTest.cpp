/*
 * Builds program payloads for the layer tests and puts them in a channel's edit buffer.
 * programWith writes each LayerSpec into its own 318-byte layer, loadLayers passes the result to
 * the engine, and plainLayers supplies specs that differ in name only.
 */
#include "LayerListTest.h"
#include "EditDataClass.h"

namespace testsupport
{
    juce::MemoryBlock LayerListTest::programWith (const std::vector<LayerSpec>& layers)
    {
        // Name, common block, organ block, the layers of 318 bytes from 249, then a zero byte and
        // empty info and VP blocks.
        constexpr int firstLayer = 249, layerSize = 318;
        const auto count = (int) layers.size();

        EditDataClass program;
        // Two layers need 249 + 636 + 9 = 894 bytes. The zero fill is what makes the trailing
        // blocks empty.
        program.SetData (juce::MemoryBlock ((size_t) (firstLayer + layerSize * count + 9), true));
        program.SetChunk (0, juce::MemoryBlock ("Layered Fixture     ", 20));
        program.Set_Int8 (60, count);

        for (int j = 0; j < count; ++j)
        {
            const auto& l = layers[(size_t) j];
            const auto at = firstLayer + layerSize * j;
            program.Set_Int8 (at + 2, l.low);
            program.Set_Int8 (at + 3, l.high);
            program.Set_Int8 (at + 7, l.stereo ? 0x20 : 0);
            program.Set_Int16 (at + 138, l.keyMap2);
            program.Set_Int16 (at + 142, l.keyMap1);
            program.Set_Int8 (at + 208, l.level);
            // Padding guarantees 20 bytes to copy, and a longer name loses what follows its 20th
            // byte.
            program.SetChunk (at + 290, juce::MemoryBlock (juce::String (l.name).paddedRight (' ', 20).toRawUTF8(), 20));
        }
        return program.GetData();
    }

    void LayerListTest::loadLayers (int channel, const std::vector<LayerSpec>& layers)
    {
        engine->VQ5.ProgramEdit[channel]->SetProgram (programWith (layers));
    }

    std::vector<LayerSpec> LayerListTest::plainLayers (int n)
    {
        static const char* names[] = { "Layer A", "Layer B", "Layer C", "Layer D", "Layer E", "Layer F", "Layer G", "Layer H" };
        std::vector<LayerSpec> layers ((size_t) n);
        // Names repeat after eight layers: index 8 is "Layer A" again.
        for (int j = 0; j < n; ++j)
            layers[(size_t) j].name = names[j % 8];
        return layers;
    }
}
