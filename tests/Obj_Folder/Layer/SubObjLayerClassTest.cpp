/*
 * Fills a raw layer block with known bytes and checks what the layer's readers make of them:
 * signed and unsigned bytes, 16-bit values, packed velocity bits and the name. A field past the
 * end of a short block must read as zero, and a layer that was never set has an empty name.
 */
#include "SubObjLayerClass.h"
#include "TestSupport.h"

TEST (SubObjLayerClass, ReadsTheLayerFields)
{
    juce::MemoryBlock bytes (318, true);
    auto set = [&] (int p, int v) { bytes[(size_t) p] = (char) v; };
    set (0, 9);
    set (2, 36);
    set (3, 0x90);
    // Two velocity values share this byte: 0x2B & 7 = 3 is the low one and 0x2B >> 3 = 5 the high
    // one.
    set (4, 0x2B);
    set (7, 0x24);
    // The high byte comes first, so 0x01 0x02 reads as 258 and 0xFF 0xFE below as -2.
    set (138, 0x01);
    set (139, 0x02);
    set (142, 0xFF);
    set (143, 0xFE);
    set (208, 0x85);
    const char* name = "Piano               ";
    for (int i = 0; i < 20; ++i)
        set (290 + i, name[i]);
    // A zero inside the name is dropped and does not end it, so the 20 bytes give 19 characters.
    set (292, 0);

    SubObjLayerClass layer;
    layer.SetLayer (bytes);

    struct Case { const char* name; int actual; int expected; };
    const std::vector<Case> cases {
        { "key low", layer.Layer_Key_Zone_Low(), 36 },
        { "key high signed", layer.Layer_Key_Zone_High(), -112 },
        { "velocity low", layer.Layer_Velocity_Low(), 3 },
        { "velocity high", layer.Layer_Velocity_High(), 5 },
        { "stereo", layer.Layer_StereoOn(), 1 },
        { "key map 2", layer.Layer_KeyMap_2(), 258 },
        { "key map 1 signed", layer.Layer_KeyMap_1(), -2 },
        { "level", layer.Layer_Level(), -123 },
        { "byte 0 reader", layer.Layer_pb_mode(), 9 },
        { "U8", layer.getLayer_ParameterU8 (3), 0x90 },
        { "U16", layer.getLayer_ParameterU16 (138), 258 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected) << c.name;

    EXPECT_EQ (layer.Layer_Name(), "Pino" + juce::String::repeatedString (" ", 15));

    set (292, 'a');
    layer.SetLayer (bytes);
    EXPECT_EQ (layer.Layer_Name(), "Piano" + juce::String::repeatedString (" ", 15));

    juce::MemoryBlock copy;
    layer.GetLayer (copy);
    EXPECT_EQ (testsupport::toVector (copy), testsupport::toVector (bytes));
}

TEST (SubObjLayerClass, ShortOrEmptyLayerReadsZero)
{
    SubObjLayerClass layer;
    juce::MemoryBlock copy;
    layer.GetLayer (copy);
    EXPECT_EQ (copy.getSize(), 0u);
    EXPECT_EQ (layer.Layer_Name(), "");

    // Five bytes cover offsets 0 to 4. The level at 208 and the key map at 142 lie past the end
    // and read 0.
    layer.SetLayer (testsupport::bytes ({ 9, 0, 40, 90, 0x3F }));
    EXPECT_EQ (layer.Layer_Key_Zone_High(), 90);
    EXPECT_EQ (layer.Layer_Velocity_High(), 7);
    EXPECT_EQ (layer.Layer_Level(), 0);
    EXPECT_EQ (layer.Layer_KeyMap_1(), 0);
}
