/*
 * Builds the panel off screen, checks its size and its two labels, then renders it to an image to
 * confirm the white background and the drawn text.
 */
#include "ModAlgCon_Class.h"
#include "RenderSupport.h"

#include <gtest/gtest.h>

TEST (ModAlgCon_Class, TwoPlaceholderLabelsOnAWhitePanel)
{
    ModAlgCon_Class panel;
    EXPECT_EQ (panel.getWidth(), 600);
    EXPECT_EQ (panel.getHeight(), 400);
    for (auto* label : {panel.FirstLabel.get(), panel.SecondLabel.get()})
    {
        EXPECT_EQ (label->getName(), "new label");
        EXPECT_EQ (label->getText(), "label text");
        EXPECT_TRUE (label->isVisible());
        EXPECT_FALSE (label->isEditableOnSingleClick() || label->isEditableOnDoubleClick());
        EXPECT_EQ (label->getParentComponent(), &panel);
    }
    EXPECT_EQ (panel.FirstLabel->getBounds(), juce::Rectangle<int> (75, 60, 74, 16));
    EXPECT_EQ (panel.SecondLabel->getBounds(), juce::Rectangle<int> (158, 10, 100, 16));

    const auto image = testsupport::renderComponent (panel);
    testsupport::saveRender (image, "ModAlgCon_Class");
    EXPECT_TRUE (testsupport::pixelNear (image, 500, 300, juce::Colours::white));
    // Columns 75 to 148 are the first label's 74 pixels. The second label starts at 158, so a dark
    // row found here cannot come from it.
    EXPECT_FALSE (testsupport::rowsWhere (image, 75, 148, [] (juce::Colour c) { return c.getBrightness() < 0.5f; }).isEmpty())
        << "the first label's text is drawn";
}
