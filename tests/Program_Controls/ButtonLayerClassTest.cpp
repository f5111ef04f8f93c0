#include "ButtonLayerClass.h"
#include "LayerListTest.h"
#include "NrvResor.h"
#include "RenderSupport.h"

using testsupport::LayerSpec;
using testsupport::runOn;
using B = ButtonLayerClass;

namespace
{
    using LayerRow = testsupport::LayerListTest;

    /** The parameter run of a layer edit on a MIDI channel: the layer is the zone byte. */
    std::vector<std::vector<int>> layerRun (int midiChannel, int layer, int section, int param, int value)
    {
        return runOn (midiChannel, { 2, layer, section, 0, param }, (value + 8192) / 128, (value + 8192) % 128);
    }

    /** The mean brightness of a strip of pixels in the key-range bar (rows 22-31) from x0 to x1. */
    float brightness (const juce::Image& image, int x0, int x1)
    {
        float sum = 0.0f;
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 22; y < 32; ++y, ++n)
                sum += image.getPixelAt (x, y).getBrightness();
        return n > 0 ? sum / (float) n : 0.0f;
    }
}

TEST (ButtonLayerClassGeometry, KeysSitOnTheStripByOctaveAndSemitone)
{
    const std::pair<int, int> cases[] = {
        { 0, 0 }, { 1, 3 }, { 4, 8 }, { 5, 12 }, { 11, 24 }, { 12, 28 }, { 60, 140 }, { 127, 296 }, { 128, 299 },
        { -1, 1 },  // a negative key has no semitone: it sits one pixel in
    };
    for (const auto& [key, x] : cases)
        EXPECT_EQ (B::GetX (key), x) << key;
}

TEST_F (LayerRow, ShowsTheLayerOfTheChannelsProgramWithoutSending)
{
    loadLayers (5, { {}, { 36, 96, 300, 301, -6, false, "Warm Pad" }, { 48, 0, 12, 77, 3, true, "Strings R" } });

    B row1 (*engine, 1), row2 (*engine, 2);
    EXPECT_TRUE (sentBy (
                     [&]
                     {
                         row1.UpdateMe (5, 1, *engine->programSnapshot (5));
                         row2.UpdateMe (5, 2, *engine->programSnapshot (5));
                     })
                     .empty());

    EXPECT_EQ (row1.name, "Warm Pad            ");
    EXPECT_EQ (row1.controls[B::KeyZoneLow]->value, 36);
    EXPECT_EQ (row1.controls[B::KeyZoneHigh]->value, 96);
    EXPECT_EQ (row1.controls[B::KeyMap1]->value, 300);
    EXPECT_EQ (row1.controls[B::Level]->value, -6);
    EXPECT_FALSE (row1.controls[B::KeyMap2]->isVisible());  // a mono layer has one key map

    EXPECT_TRUE (row2.controls[B::KeyMap2]->isVisible());
    EXPECT_EQ (row2.controls[B::KeyMap2]->value, 77);
    EXPECT_EQ (row2.controls[B::KeyZoneHigh]->value, 1);  // a stored high key of 0 shows as 1

    for (auto* c : row2.controls)
    {
        EXPECT_EQ (c->address.channel, 5);
        EXPECT_EQ (c->address.zone, 2);
    }

    row1.setBounds (0, 0, 898, 46);
    testsupport::saveRender (testsupport::renderComponent (row1), "ButtonLayerClass_warmPad");
}

TEST_F (LayerRow, NoRuleRunsThroughTheLayerName)
{
    loadLayers (5, {{}, {36, 96, 300, 301, -6, false, "Warm Pad"}});
    B row (*engine, 1);
    row.UpdateMe (5, 1, *engine->programSnapshot (5));
    row.setBounds (0, 0, 898, 46);
    const auto image = testsupport::renderComponent (row);

    // The name plate (66, 10, 170 x 26) holds the white name on a dark plate and nothing amber.
    int amber = 0;
    for (int y = 10; y < 36; ++y)
        for (int x = 66; x < 236; ++x)
            if (const auto c = image.getPixelAt (x, y); c.getRed() > c.getBlue() + 40 && c.getGreen() > c.getBlue() + 25)
                ++amber;
    EXPECT_EQ (amber, 0);
}

TEST_F (LayerRow, APlaceholderNameShowsTheKeyMapInstead)
{
    for (const auto* placeholder : { "LayerNameHere0123456", "                    " })
    {
        loadLayers (0, { { 0, 127, 5, 0, 0, false, placeholder } });
        B row (*engine, 0);
        row.UpdateMe (0, 0, *engine->programSnapshot (0));
        EXPECT_EQ (row.name, row.controls[B::KeyMap1]->ValCap()) << placeholder;
        EXPECT_TRUE (row.name.isNotEmpty());
    }
}

TEST_F (LayerRow, EditsGoOutForTheLayerOnTheShownChannel)
{
    loadLayers (5, { {}, {}, { 48, 60, 12, 0, 0 } });
    B row (*engine, 2);
    row.UpdateMe (5, 2, *engine->programSnapshot (5));

    EXPECT_EQ (sentBy ([&] { row.controls[B::Level]->Send_Change (-10); }), layerRun (6, 2, 11, 1, -10));
    EXPECT_EQ (sentBy ([&] { row.controls[B::KeyMap1]->Send_Change (1000); }), layerRun (6, 2, 10, 10, 1000));
}

TEST_F (LayerRow, AKeyZoneEndPushedPastTheOtherTakesItAlongOnTheInstrumentToo)
{
    loadLayers (5, { {}, {}, { 48, 60 } });
    B row (*engine, 2);
    row.UpdateMe (5, 2, *engine->programSnapshot (5));
    auto& low = *row.controls[B::KeyZoneLow];
    auto& high = *row.controls[B::KeyZoneHigh];

    // The low end dragged from 48 to 70 past the high end at 60: both ends go out.
    auto sent = sentBy ([&] { low.Send_Change (70); testsupport::dispatchPending(); });
    auto expected = layerRun (6, 2, 1, 3, 70);
    for (auto& m : layerRun (6, 2, 1, 4, 70))
        expected.push_back (m);
    EXPECT_EQ (sent, expected);
    EXPECT_EQ (high.value, 70);

    // The high end moved down to 30 takes the low end with it.
    sent = sentBy ([&] { high.Send_Change (30); testsupport::dispatchPending(); });
    expected = layerRun (6, 2, 1, 4, 30);
    for (auto& m : layerRun (6, 2, 1, 3, 30))
        expected.push_back (m);
    EXPECT_EQ (sent, expected);
    EXPECT_EQ (low.value, 30);

    // Within the range only the moved end goes out; the row passes no edit up.
    EXPECT_EQ (sentBy ([&] { high.Send_Change (90); testsupport::dispatchPending(); }), layerRun (6, 2, 1, 4, 90));
    EXPECT_EQ (low.value, 30);
    EXPECT_TRUE (row.messages.isEmpty());
}

TEST_F (LayerRow, AValueEntryRequestGoesUpWithTheControlsIndex)
{
    loadLayers (5, { { 0, 127, 1, 0, -3 } });
    B row (*engine, 0);
    row.UpdateMe (5, 0, *engine->programSnapshot (5));

    row.controls[B::Level]->setiPadCntr();
    testsupport::dispatchPending();
    ASSERT_EQ (row.messages.size(), 1);
    EXPECT_EQ (row.messages[0], 0x0013'004C'0005'0000ull);  // data id 76, channel 5
    EXPECT_EQ (row.forwardedControlIndex, (int) B::Level);
    EXPECT_TRUE (row.controls[B::Level]->messages.isEmpty());

    // An object-selector request goes up too but names no control.
    row.controls[B::KeyZoneHigh]->setPopObject();
    testsupport::dispatchPending();
    ASSERT_EQ (row.messages.size(), 2);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (row.messages[1]), 18);
    EXPECT_EQ (row.forwardedControlIndex, (int) B::Level);
}

TEST_F (LayerRow, TheKeyRangeBarDarkensOnlyTheKeysOutsideTheRange)
{
    loadLayers (0, { { 0, 127 }, { 48, 59 } });
    B full (*engine, 0), octave (*engine, 1);
    full.UpdateMe (0, 0, *engine->programSnapshot (0));
    octave.UpdateMe (0, 1, *engine->programSnapshot (0));
    for (auto* row : { &full, &octave })
        row->setBounds (0, 0, 898, 46);

    const auto fullImage = testsupport::renderComponent (full);
    const auto octaveImage = testsupport::renderComponent (octave);
    testsupport::saveRender (octaveImage, "ButtonLayerClass_octaveRange");

    constexpr int strip = 544;
    const auto inside = juce::Range<int> (strip + B::GetX (48) + 1, strip + B::GetX (60) - 1);
    EXPECT_NEAR (brightness (octaveImage, inside.getStart(), inside.getEnd()), brightness (fullImage, inside.getStart(), inside.getEnd()),
                 0.01f);
    for (const auto& outside : { juce::Range<int> (strip + 1, strip + B::GetX (48) - 1), juce::Range<int> (strip + B::GetX (60) + 1, strip + 300) })
        EXPECT_LT (brightness (octaveImage, outside.getStart(), outside.getEnd()),
                   brightness (fullImage, outside.getStart(), outside.getEnd()) - 0.05f);

    // The full range leaves the strip as drawn up to its last two pixels.
    const auto picture = juce::ImageCache::getFromMemory (NrvResor::ZoneOct127_png, NrvResor::ZoneOct127_pngSize);
    juce::Image plain (juce::Image::ARGB, 301, 14, true);
    {
        juce::Graphics g (plain);
        g.drawImage (picture, 0, 0, 301, 14, 0, 0, 301, 17);
    }
    for (const auto x : { 0, 50, 150, 250, 298 })
        EXPECT_TRUE (testsupport::pixelNear (fullImage, strip + x, 27, plain.getPixelAt (x, 7))) << x;
}
