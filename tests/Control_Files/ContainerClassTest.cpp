/*
 * Checks the plain container panel and the small rename box. The container's look is fixed by its
 * constructor arguments and its place by ShowMe, which also reveals the close button if one was
 * built. The rename box is complete once constructed, and its editor filters what is inserted.
 */
#include "ContainerClass.h"
#include "RenameCnt.h"
#include "RenderSupport.h"
#include "TestSupport.h"

TEST (ContainerClass, FillsAndFramesAsBuilt)
{
    ContainerClass seeThrough (true, false, 0xff222222, false);
    seeThrough.setSize (50, 50);
    EXPECT_FALSE (seeThrough.isOpaque());
    EXPECT_TRUE (seeThrough.isVisible());
    // Alpha 0 shows that nothing was painted, although a fill colour was passed: the first flag
    // wins over the colour.
    EXPECT_EQ (testsupport::renderComponent (seeThrough).getPixelAt (25, 25).getAlpha(), 0);

    ContainerClass opaqueEmpty (false, false, 0xff222222, false);
    EXPECT_TRUE (opaqueEmpty.isOpaque());

    ContainerClass backing (false, true, 0xff222222, false);
    backing.setSize (50, 50);
    EXPECT_EQ (testsupport::renderComponent (backing).getPixelAt (25, 25), juce::Colour (0xff222222));
}

TEST (ContainerClass, ShowMePlacesTheCloseButtonOnlyWhenThereIsOne)
{
    ContainerClass plain (false, true, 0xff222222, false);
    EXPECT_EQ (plain.closeButton, nullptr);
    // The last two arguments place the close button; with none built they have no effect.
    plain.ShowMe (752, 14, 248, 730, 10, 10);
    EXPECT_EQ (plain.getBounds(), juce::Rectangle<int> (752, 14, 248, 730));
    EXPECT_EQ (plain.getNumChildComponents(), 0);

    ContainerClass framed (false, true, 0xff222222, true);
    // Asserted, not just expected, because the lines below dereference the button.
    ASSERT_NE (framed.closeButton, nullptr);
    // The button exists from construction but stays hidden until ShowMe gives it a place.
    EXPECT_FALSE (framed.closeButton->isVisible());
    EXPECT_EQ (framed.closeButton->caption, "CLOSE");
    EXPECT_EQ (framed.closeButton->id, 0);
    EXPECT_EQ (framed.closeButton->style, 6);
    EXPECT_TRUE (framed.closeButton->releaseFlag);
    EXPECT_EQ (framed.closeButton->fontSize, 12.0f);

    framed.ShowMe (100, 50, 300, 200, 230, 170);
    EXPECT_TRUE (framed.closeButton->isVisible());
    EXPECT_EQ (framed.closeButton->getBounds(), juce::Rectangle<int> (230, 170, 60, 20));
    EXPECT_EQ (framed.getBounds(), juce::Rectangle<int> (100, 50, 300, 200));
}

TEST (RenameCnt, BuildsItsButtonsAndEditor)
{
    RenameCnt box (30, 40, "Grand Piano");
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (30, 40, 216, 43));

    struct Case
    {
        NrvBut* button;
        const char* caption;
        int id;
        juce::Rectangle<int> bounds;
    };

    // The OK button ends flush with the right edge, 166 + 50 = 216. Both buttons start at 26, two
    // pixels below the editor. Unlike the container's close button, they have releaseFlag off.
    for (const auto& c : { Case { &box.okButton, "OK", 1111, { 166, 26, 50, 18 } },
                           Case { &box.cancelButton, "Cancel", 1113, { 0, 26, 50, 18 } } })
    {
        EXPECT_EQ (c.button->caption, c.caption);
        EXPECT_EQ (c.button->id, c.id);
        EXPECT_EQ (c.button->style, 140);
        EXPECT_FALSE (c.button->releaseFlag);
        EXPECT_EQ (c.button->getBounds(), c.bounds);
        EXPECT_EQ (c.button->getParentComponent(), &box);
    }

    EXPECT_EQ (box.editor.getText(), "Grand Piano");
    EXPECT_EQ (box.editor.getBounds(), juce::Rectangle<int> (0, 0, 216, 24));
    EXPECT_FALSE (box.editor.isMultiLine());
    EXPECT_FALSE (box.editor.getReturnKeyStartsNewLine());
    EXPECT_FALSE (box.editor.isReadOnly());
    EXPECT_EQ (box.editor.findColour (juce::TextEditor::highlightColourId), juce::Colour (0x40ffffff));

    const auto image = testsupport::renderComponent (box);
    // The point (100, 35) lies below the editor and between the buttons, which cover x 0 to 49 and
    // 166 to 215, so it shows the box's own background.
    EXPECT_EQ (image.getPixelAt (100, 35), juce::Colour (0xff221414));
    testsupport::saveRender (image, "RenameCnt");
}

TEST (RenameCnt, AcceptsAtMostSixteenPrintableCharacters)
{
    struct Case
    {
        juce::String typed, expected;
    };

    // Characters from space to ~ are kept; others are dropped one by one while the rest of the
    // text stays. The literal with \x7f is split because a hex escape takes every hex digit that
    // follows, and the E of End is one.
    const Case cases[] = {
        { "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP" },
        { "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP" }, // the seventeenth has no effect
        { "Piano ~!", "Piano ~!" },
        { juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 Bar")), "Caf Bar" }, // not 7-bit
        { "Tab\tDel\x7f" "End", "TabDelEnd" },
        { "Two\nLines", "TwoLines" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        RenameCnt box (0, 0, "");
        // Goes through the editor's input filtering just as typed text does.
        box.editor.insertTextAtCaret (c.typed);
        EXPECT_EQ (box.editor.getText(), c.expected);
    }

    // The limit applies to the whole text, not to each insertion: with 16 characters present, one
    // more is refused.
    RenameCnt full (0, 0, "");
    full.editor.insertTextAtCaret ("ABCDEFGHIJKLMNOP");
    full.editor.insertTextAtCaret ("Q");
    EXPECT_EQ (full.editor.getText(), "ABCDEFGHIJKLMNOP");
}
