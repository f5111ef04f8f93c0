/*
 * Checks the FX edit frame against a running engine: opening it for a channel and slot, closing it
 * by message, and filling its display. Opening stores the slot and chain and switches the engine's
 * panel code, but the display stays empty until UpdateMe arrives for that same slot.
 */
#include "../MIDI_Engine/EngineTestSupport.h"
#include "FxEditClass.h"
#include "RenderSupport.h"

/** A freshly started engine in an empty temporary HOME. */
using FxEditFrame = EngineHomeTest;

TEST_F (FxEditFrame, ShowsForASlotAndClosesWithOneWord)
{
    FxEditClass frame (*engine);
    // A known starting code, so the test can see it move to PreviousPanelCode.
    engine->CurrentPanelCode = 115;

    frame.FxEditShowMe (2, 3, 10, 20, 1000, 700, 17);
    EXPECT_TRUE (frame.isVisible());
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<int> (10, 20, 1000, 700));
    EXPECT_EQ (engine->CurrentPanelCode, 1171);
    EXPECT_EQ (engine->PreviousPanelCode, 115);
    EXPECT_EQ (frame.chain, 17);
    EXPECT_TRUE (frame.display.name.isEmpty()); // nothing fills the display when it opens

    // CLOSE stays in the frame's own corner.
    auto& close = *frame.buttons[frame.closeIndex];
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (930, 650, 60, 36));
    EXPECT_EQ (close.caption, "CLOSE");
    EXPECT_EQ (close.id, 0);

    const auto image = testsupport::renderComponent (frame);
    testsupport::saveRender (image, "FxEditClass_shown");
    EXPECT_TRUE (testsupport::pixelNear (image, 500, 400, juce::Colour (0xff191919)));

    close.Action();
    ASSERT_EQ (frame.messages.size(), 1);
    // CLOSE only queues this word; the test then calls HideMe itself.
    EXPECT_EQ (frame.messages[0], makeStateMessage64 (13, 0, 0, 0, 0));

    frame.HideMe();
    EXPECT_FALSE (frame.isVisible());
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<int> (-3200, -3000, 50, 50));
    // Brought back to a size that contains pixel 5, 90, to show that a hidden frame does not paint
    // its background.
    frame.setBounds (0, 0, 100, 100);
    EXPECT_FALSE (testsupport::pixelNear (testsupport::renderComponent (frame), 5, 90, juce::Colour (0xff191919)));
}

TEST_F (FxEditFrame, UpdateFillsTheDisplayOnlyForTheShownSlot)
{
    FxEditClass frame (*engine);
    frame.FxEditShowMe (2, 3, 0, 0, 1000, 700, 17);
    const auto* bank = engine->VQ5.getBank (OBJ_FXCHAIN);
    // An empty name would let the comparison below pass without the display being filled.
    ASSERT_FALSE (bank->GetObjName (17).isEmpty());

    frame.UpdateMe (2, 6, 40); // another slot: only the chain is kept
    EXPECT_EQ (frame.chain, 40);
    EXPECT_TRUE (frame.display.name.isEmpty());

    frame.UpdateMe (2, 3, 17);
    EXPECT_EQ (frame.display.name, bank->GetObjName (17));
    // The channel is counted from 0 in the call and from 1 in the text, so 2 shows as Ch. 3.
    EXPECT_EQ (frame.display.line3, "Ch. 3   AUX 1");
    EXPECT_EQ (frame.display.number, 17);
    EXPECT_EQ (frame.display.line2, DataMBHolderClass::CategoryFXC (bank->GetObjCat_M (17)));
}
