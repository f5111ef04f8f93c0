/*
 * Checks the text, layout and drawing of the dialog that shows a slot number beside a name. The
 * constructor trims the name it is given, whereas SetPatchIndex shows a later name unchanged, and
 * a test holds each of these behaviours.
 */
#include "UpdHostCont.h"
#include "RenderSupport.h"
#include "TestSupport.h"

TEST (UpdHostCont, ShowsTheSlotAndItsTrimmedNameInTheMiddleOfTheView)
{
    // The view size fixes the layout: the label starts at 372 and is 40 wide, so the name field
    // follows directly at 412.
    UpdHostCont dialog (3, "EDM                     ", 1024, 768);
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (dialog.slotLabel.getText(), "3: ");
    EXPECT_EQ (dialog.nameField.getText(), "EDM");
    EXPECT_EQ (dialog.slotLabel.getBounds(), juce::Rectangle<int> (372, 334, 40, 24));
    EXPECT_EQ (dialog.nameField.getBounds(), juce::Rectangle<int> (412, 334, 200, 24));
    EXPECT_EQ (dialog.cancelButton.getBounds(), juce::Rectangle<int> (542, 448, 60, 24));
    EXPECT_EQ (dialog.okButton.getBounds(), juce::Rectangle<int> (630, 448, 60, 24));
    // Both buttons carry the same id, so the id alone cannot tell OK from CANCEL.
    EXPECT_EQ (dialog.cancelButton.id, 999);
    EXPECT_EQ (dialog.okButton.id, 999);

    const auto picture = testsupport::renderComponent (dialog);
    // The point 512, 404 lies between the text row, which ends at 358, and the buttons, which
    // start at 448, so only the box itself is sampled.
    EXPECT_TRUE (testsupport::pixelNear (picture, 262 + 250, 284 + 120, juce::Colours::black));   // the box
    EXPECT_TRUE (testsupport::pixelNear (picture, 262, 284 + 100, juce::Colour (0xff777777), 40));  // its outline
    testsupport::saveRender (picture, "UpdHostCont_slot3");
}

TEST (UpdHostCont, FollowsAnotherSlotWithItsNameAsGiven)
{
    UpdHostCont dialog (3, "EDM", 1024, 768);
    dialog.SetPatchIndex (7, "Jazz Trio Arrangement   ");
    EXPECT_EQ (dialog.slotIndex, 7);
    EXPECT_EQ (dialog.slotLabel.getText(), "7: ");
    EXPECT_EQ (dialog.nameField.getText(), "Jazz Trio Arrangement   ");
}
