/*
 * Makes program payloads with known contents for the tests. A test usually starts from typical(),
 * changes some members and calls build(), which writes name, tag, common bytes, organ block,
 * layers, info block, VP block and tail in that order. Readers find the parts by position, so each
 * part must keep its length. The info and VP blocks can also be made alone, for tests that import
 * them separately.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace programfixture
{
    /** One info item: control number, default value (0xFFFF none) and text bytes. */
    struct InfoItem
    {
        int control;
        int defaultValue;
        // Written with its length in bytes and without a closing zero.
        std::string text;
    };

    /** One VP entry: subsystem, control id, value, MIDI controller. */
    struct VpEntry
    {
        int subsystem, controlId, value, controller;
    };

    /** A hand-made program payload laid out as the instrument stores it. */
    struct Program
    {
        std::string name = "Fixture Program";
        int layers = 2;
        bool organ = false;
        std::vector<InfoItem> info;
        std::vector<VpEntry> vp;
        // Number of filler bytes behind the VP block; 152 is the least that the factory program
        // test accepts.
        int tail = 152;

        /** Layer i gets its number in byte 1, key range 20+i..100+i, level 100-i and name "Layer i". */
        juce::MemoryBlock build() const
        {
            juce::MemoryOutputStream out;
            auto name20 = name;
            // Cuts a longer name and pads a shorter one, because everything behind it is read at a
            // fixed position.
            name20.resize (20, ' ');
            out.write (name20.data(), 20);
            out.write ("VQ5\x04\x07", 5);

            // Covers payload bytes 25 to 156. Each index is written as position minus 25, so the
            // numbers match those used with the payload.
            std::vector<juce::uint8> common (132, 0);
            common[30 - 25] = 1;                 // category PIANO
            common[31 - 25] = 2;                 // sub-category
            common[60 - 25] = (juce::uint8) layers;
            common[61 - 25] = 0x16;
            common[62 - 25] = 2;
            common[63 - 25] = 200;
            // Stored as a positive number, but Common_PitchBendDown returns it as -12.
            common[78 - 25] = 12;
            // The cast keeps the two's complement bits, so -6 is stored as 250.
            common[80 - 25] = (juce::uint8) -6;
            common[83 - 25] = (juce::uint8) -20;
            common[108 - 25] = 0x06;
            common[109 - 25] = 0x01;             // Insert chain 300
            common[110 - 25] = 0x2C;
            common[111 - 25] = 0x80 + 40;
            common[112 - 25] = 17;
            common[121 - 25] = 0x00;             // AUX 1 chain 5
            common[122 - 25] = 0x05;
            common[133 - 25] = 0x1A;             // AUX 2 chain 6666
            common[134 - 25] = 0x0A;
            out.write (common.data(), common.size());

            // Written for programs without organ too, so that the first layer always starts at 20
            // + 5 + 132 + 92 = 249.
            std::vector<juce::uint8> organBlock (92, 0);
            organBlock[0] = organ ? 0x78 : 0;
            organBlock[1] = 0x5A;
            out.write (organBlock.data(), organBlock.size());

            for (int i = 0; i < layers; ++i)
            {
                std::vector<juce::uint8> layer (318, 0);
                layer[0] = 9;
                layer[1] = (juce::uint8) i;
                layer[2] = (juce::uint8) (20 + i);
                layer[3] = (juce::uint8) (100 + i);
                layer[4] = 0x2B;
                layer[7] = 0x24;
                layer[139] = (juce::uint8) (10 + i);
                layer[143] = (juce::uint8) (30 + i);
                layer[208] = (juce::uint8) (100 - i);
                auto layerName = "Layer " + std::to_string (i);
                // The name fills bytes 290 to 309 of the layer, and the tag behind it ends with
                // the layer's last byte, 317.
                layerName.resize (20, ' ');
                std::copy (layerName.begin(), layerName.end(), layer.begin() + 290);
                std::string rfu = "LayerRFU";
                std::copy (rfu.begin(), rfu.end(), layer.begin() + 310);
                out.write (layer.data(), layer.size());
            }

            // infoOffset() counts this byte as its final + 1, so the two must change together.
            out.writeByte (0);
            out.write (infoBlock().getData(), infoBlock().getSize());
            out.write (vpBlock().getData(), vpBlock().getSize());
            for (int i = 0; i < tail; ++i)
                out.writeByte ((char) 0xEE);

            return out.getMemoryBlock();
        }

        juce::MemoryBlock infoBlock() const
        {
            juce::MemoryOutputStream out;
            out.writeShortBigEndian (0x0102);
            out.writeShortBigEndian ((short) info.size());
            for (const auto& item : info)
            {
                out.writeShortBigEndian (0);
                out.writeShortBigEndian ((short) item.control);
                // 0xFFFF does not fit a short; the cast keeps its bits, and two bytes of 0xFF are
                // written.
                out.writeShortBigEndian ((short) item.defaultValue);
                out.writeShortBigEndian ((short) item.text.size());
                out.write (item.text.data(), item.text.size());
            }
            return out.getMemoryBlock();
        }

        juce::MemoryBlock vpBlock() const
        {
            juce::MemoryOutputStream out;
            // The header takes 4 bytes and each entry another 4, so the four entries of typical()
            // give a block of 20 bytes.
            out.writeShortBigEndian (3);
            out.writeShortBigEndian ((short) vp.size());
            for (const auto& e : vp)
            {
                out.writeByte ((char) e.subsystem);
                out.writeByte ((char) e.controlId);
                out.writeByte ((char) e.value);
                out.writeByte ((char) e.controller);
            }
            return out.getMemoryBlock();
        }

        /** Payload position of the info block: after the layers and a zero byte. */
        int infoOffset() const { return 249 + 318 * layers + 1; }
    };

    /** A typical program: a description item and controller items, and VP entries for them. */
    inline Program typical()
    {
        Program p;
        // With these four items the info block is 4 + 4 * 8 + 44 = 80 bytes long, where 44 is the
        // length of the texts together.
        p.info = { { 128, 0xFFFF, "A warm fixture piano" },
                   { 28, 64, "Reverb Amount" },
                   { 12, 0xFFFF, "Filter" },
                   { 71, 100, "Drive" } };
        // The third entry has no value and the last has no controller, both marked by 0xFF, so
        // tests can cover those cases. Control 99 of the last entry has no info item.
        p.vp = { { 1, 12, 0x7F, 12 }, { 2, 28, 40, 28 }, { 4, 71, 0xFF, 71 }, { 1, 99, 5, 0xFF } };
        return p;
    }
}
