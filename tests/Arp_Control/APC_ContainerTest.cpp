/*
 * Checks the arpeggiator preset chooser against the engine's own preset bank. The fixture makes a
 * fresh engine for each test once the base class has set up, and each test builds its chooser as a
 * local, so the chooser is gone before TearDown destroys the engine. The expected list is read
 * from the bank rather than written out as ids.
 */
#include "APC_Container.h"
#include "MidiCntrState.h"
#include "RenderSupport.h"
#include "TestSupport.h"

using namespace testsupport;

namespace
{
    class ArpPresetChooser : public TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            engine = std::make_unique<MidiCntrState>();
        }

        void TearDown() override
        {
            engine.reset();
            TempHomeTest::TearDown();
        }

        std::unique_ptr<MidiCntrState> engine;
    };
} // namespace

TEST_F (ArpPresetChooser, ListsEveryExistingPresetWithItsKind)
{
    APC_Container chooser (*engine);
    const auto& bank = engine->VQ5.Arp.Holder;
    auto& grid = *chooser.grid;

    juce::Array<int> existing;
    // The ids are gathered in ascending order, so the comparison below fixes the order of the rows
    // as well as their number.
    for (int id = 1; id <= 2047; ++id)
        if (bank.ItemExists (id))
            existing.add (id);
    EXPECT_EQ (grid.items, existing);
    EXPECT_EQ (grid.selectedIndex, -1);
    EXPECT_EQ (grid.listWidth, 330);

    // Both kinds occur in the built-in bank, and each row's third text is the preset's kind.
    bool classic = false, steps = false;
    for (const auto id : existing)
    {
        const auto kind = grid.rowThirdText (id);
        EXPECT_EQ (kind, bank.GetArpType (id)) << id;
        classic = classic || kind == "CLASSIC";
        steps = steps || kind.startsWith ("STEP. SEQ: ");
    }
    EXPECT_TRUE (classic);
    EXPECT_TRUE (steps);
    EXPECT_EQ (grid.plainText[2], ArpPGrid::kindColour);
    EXPECT_EQ (grid.selectedText[2], ArpPGrid::kindColour);
    EXPECT_EQ (grid.categorySize, 12);
}

TEST_F (ArpPresetChooser, TheListIsCentredEvenInASmallFrame)
{
    APC_Container chooser (*engine);
    EXPECT_EQ (chooser.getWidth(), 600);
    // Centring gives (600 - 360) / 2 = 120 across. The top of -72 comes from a frame 400 high,
    // (400 - 544) / 2, so the list overhangs a small frame instead of shrinking.
    EXPECT_EQ (chooser.grid->getBounds(), juce::Rectangle<int> (120, -72, 360, 544));

    chooser.setBounds (0, 0, 1000, 700);
    EXPECT_EQ (chooser.grid->getBounds(), juce::Rectangle<int> (320, 78, 360, 544));
    const auto image = renderComponent (chooser);
    saveRender (image, "APC_Container");
    EXPECT_TRUE (pixelNear (image, 10, 10, juce::Colour (0xff141618)));
}
