/*
 * Exercises the small parts of the library pages without a window: the button, the prompt with its
 * text field, and the preview of an arrangement's 16 programs. Presses and answers are made by
 * direct calls, and logging listeners record what arrives and in which order. Layout is compared
 * as exact rectangles, painting by sampling pixels of a rendered image, and decoding through
 * static functions that need no component.
 */
#include "ArrangementChunk.h"
#include "LibBut.h"
#include "LibPreview.h"
#include "RenderSupport.h"
#include "TestSupport.h"
#include "TextInputCont.h"

namespace
{
    // Several logs share one vector by reference, so the order of calls across listeners can be
    // seen; the vector must outlive them.
    struct ButtonLog : LibButListener
    {
        ButtonLog (std::vector<std::string>& log, std::string name) : calls (log), id (std::move (name)) {}
        void LibBut_Clicked (LibBut*, int code) override { calls.push_back (id + ":" + std::to_string (code)); }
        std::vector<std::string>& calls;
        std::string id;
    };

    struct AnswerLog : textmsgListener
    {
        void Msg_Action (int context, int code) override { answers.push_back ({context, code}); }
        std::vector<std::pair<int, int>> answers;
    };

    /** An arrangement chunk whose 16 channel programs are given (big-endian at record bytes 24 + 2i). */
    juce::MemoryBlock chunkWithPrograms (std::initializer_list<int> programs)
    {
        // Starts zeroed, so channels that are not given read as program 0. At most 16 values make
        // sense. 1025 is 0x0401, so as the first value it puts 4 in byte 24 and 1 in byte 25.
        juce::MemoryBlock record (300, true);
        int i = 0;
        for (const auto p : programs)
        {
            record[(size_t)(24 + 2 * i)] = (char)(p >> 8);
            record[(size_t)(25 + 2 * i)] = (char)(p & 0xff);
            ++i;
        }
        return ArrangementChunk::make (record);
    }
} // namespace

TEST (LibBut, ListenersHearAPressOnceEachTheLastRegisteredFirst)
{
    std::vector<std::string> calls;
    ButtonLog first (calls, "first"), second (calls, "second");
    LibBut button ("LOAD", 1211, 12.0f);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 0, 60, 40));
    button.addListener (&first);
    button.addListener (&second);
    // Registering again neither adds a second call nor moves the listener: "second" is still
    // called first.
    button.addListener (&first);

    button.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                        &button, &button, juce::Time(), {}, juce::Time(), 1, false));
    EXPECT_EQ (calls, (std::vector<std::string>{"second:1211", "first:1211"}));

    button.setPosition (0, 0, 100, 34);
    testsupport::saveRender (testsupport::renderComponent (button), "LibBut");
}

TEST (TextInputCont, AMessagePromptShowsItsThreeAnswersLeftToRight)
{
    TextInputCont box;
    AnswerLog log;
    box.addListener (&log);
    // Added twice on purpose; the log below must still hold one answer for each button.
    box.addListener (&log);
    box.setBounds (0, 0, 500, 600);
    box.setVisible (true);
    // The caller decides whether the text field shows, and does so before showTextInp in both
    // kinds of prompt.
    box.textField.setVisible (false);
    box.showTextInp ("Save changes?", {}, "CANCEL", "YES", "NO", 1211);

    EXPECT_EQ (box.title.getText(), "Save changes?");
    EXPECT_EQ (box.okButton.caption, "YES");
    EXPECT_EQ (box.cancelButton.caption, "CANCEL");
    for (auto* button : {&box.okButton, &box.noButton, &box.cancelButton})
        EXPECT_TRUE (button->isVisible());
    // Three buttons of 100 with gaps of 20 take 340 of the 500 pixels, so the row starts at (500 -
    // 340) / 2 = 80 and steps by 120.
    EXPECT_EQ (box.okButton.getBounds(), juce::Rectangle<int> (80, 116, 100, 34));
    EXPECT_EQ (box.noButton.getBounds(), juce::Rectangle<int> (200, 116, 100, 34));
    EXPECT_EQ (box.cancelButton.getBounds(), juce::Rectangle<int> (320, 116, 100, 34));
    testsupport::saveRender (testsupport::renderComponent (box), "TextInputCont_message");

    box.okButton.Clicked();
    box.noButton.Clicked();
    box.cancelButton.Clicked();
    // Each answer carries the context given to showTextInp, here 1211, followed by the code of the
    // button: 1201 for OK, 1200 for NO and 1202 for Cancel.
    EXPECT_EQ (log.answers, (std::vector<std::pair<int, int>>{{1211, 1201}, {1211, 1200}, {1211, 1202}}));
    EXPECT_TRUE (box.isVisible()) << "the listener hides the box";

    // A text prompt: no NO, OK and Cancel centred; an empty caption hides its button.
    box.textField.setVisible (true);
    box.showTextInp ("Arrangement name:", "Untitled", "CANCEL", "OK", {}, 1207);
    EXPECT_EQ (box.textField.getText(), "Untitled");
    EXPECT_EQ (box.textField.getBounds(), juce::Rectangle<int> (110, 64, 280, 24));
    EXPECT_FALSE (box.noButton.isVisible());
    // Without NO the row is 220 wide and starts at (500 - 220) / 2 = 140. The 280 wide field is
    // centred in the same way, at 110.
    EXPECT_EQ (box.okButton.getBounds(), juce::Rectangle<int> (140, 116, 100, 34));
    EXPECT_EQ (box.cancelButton.getBounds(), juce::Rectangle<int> (260, 116, 100, 34));
    testsupport::saveRender (testsupport::renderComponent (box), "TextInputCont_text");
    box.showTextInp ("Nothing to confirm", {}, "CANCEL", {}, {}, 1);
    EXPECT_FALSE (box.okButton.isVisible());

    // Return in the field answers nothing.
    log.answers.clear();
    box.textField.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // False means the box did not use the key.
    EXPECT_FALSE (box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_TRUE (log.answers.empty());

    box.HideMe();
    EXPECT_FALSE (box.isVisible());
    // Hiding also parks the box outside the visible area, so the next user has to set its bounds
    // again.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
}

TEST (LibPreview, DecodesTheChannelProgramsOfAnArrangementChunkOnly)
{
    const auto chunk = chunkWithPrograms ({1025, 7, 0, 2304});
    // Despite its name the function sets nothing: it returns the decoded programs, or an empty
    // array when the chunk is refused.
    const auto programs = LibPreview::setCurrentProgramStateInformation (chunk, chunk.getSize());
    ASSERT_EQ (programs.size(), 16);
    EXPECT_EQ (programs[0], 1025);
    EXPECT_EQ (programs[1], 7);
    EXPECT_EQ (programs[3], 2304);
    EXPECT_EQ (programs[15], 0);

    // The length argument counts, not the block's own size: the same chunk is refused once it is
    // said to be one byte short of 330.
    EXPECT_TRUE (LibPreview::setCurrentProgramStateInformation (chunk, 329).isEmpty()) << "too short";
    auto foreign = chunk;
    // A changed first byte makes the chunk foreign, while a changed byte 25 below is accepted.
    foreign[0] = 'X';
    EXPECT_TRUE (LibPreview::setCurrentProgramStateInformation (foreign, foreign.getSize()).isEmpty());
    auto otherVersion = chunk;
    otherVersion[25] = '9';
    EXPECT_EQ (LibPreview::setCurrentProgramStateInformation (otherVersion, otherVersion.getSize()).size(), 16)
        << "the version is not compared";

    const std::pair<int, const char*> numbers[] = {{0, "0000"}, {7, "0007"}, {99, "0099"}, {100, "0100"}, {1025, "1025"}};
    for (const auto& [program, text] : numbers)
        EXPECT_EQ (LibPreview::numberText (program), text);
}

TEST (LibPreview, CategoriesChooseTheirIconCell)
{
    struct Case
    {
        int main, sub, column, row;
    };
    // The column is not always the main category: 5/2 lies in column 9 and 8/3 in column 7. The
    // row follows the sub category differently by group (1/4 gives row 3, 21/4 row 4) and falls
    // back to 0 where there is no cell, as for 2/4.
    const Case cases[] = {
        {0, 3, 0, 0},   {1, 2, 1, 1},   {1, 4, 1, 3},   {1, 1, 1, 0},   {2, 1, 2, 1},   {2, 4, 2, 0},
        {3, 2, 3, 1},   {4, 3, 4, 2},   {5, 2, 9, 0},   {6, 0, 10, 0},  {7, 0, 17, 0},  {8, 3, 7, 0},
        {9, 0, 13, 0},  {10, 0, 16, 0}, {11, 0, 11, 0}, {12, 0, 12, 0}, {13, 2, 13, 1}, {14, 2, 14, 1},
        {15, 0, 15, 0}, {16, 0, 16, 0}, {17, 1, 17, 1}, {17, 2, 17, 0}, {20, 4, 20, 0}, {21, 4, 21, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ (LibPreview::iconCell (c.main, c.sub), juce::Point<int> (c.column, c.row)) << c.main << "/" << c.sub;
}

TEST (LibPreview, PaintsRowsAndIconsOnlyWhenShown)
{
    LibPreview preview;
    preview.setBounds (0, 0, 280, 520);
    // Being visible as a component is not enough: until ShowMe has been called the preview paints
    // its background alone.
    preview.setVisible (true);
    const auto empty = testsupport::renderComponent (preview);
    EXPECT_TRUE (testsupport::rowsWhere (empty, 0, 279, [] (juce::Colour p) { return p != juce::Colour (0xff373535); }).isEmpty())
        << "hidden: background only";

    for (int i = 0; i < 16; ++i)
    {
        preview.numbers[(size_t)i] = LibPreview::numberText (i + 1);
        preview.names[(size_t)i] = "Program " + juce::String (i + 1);
        preview.mainCategories[(size_t)i] = (juce::uint8) (i + 1);
    }
    preview.mainCategories[15] = 40; // beyond the sheet: no icon, no fault
    // The second argument is true to hide, so false shows the preview.
    preview.ShowMe ("Gig A", false);
    EXPECT_TRUE (preview.isVisible());
    const auto image = testsupport::renderComponent (preview);
    testsupport::saveRender (image, "LibPreview");

    EXPECT_TRUE (testsupport::pixelNear (image, 100, 32, juce::Colour (0xff7b7f94), 2)) << "row frame";
    // Looks for bright text in the name column. It has to begin by y = 45 and reach at least y =
    // 500, which shows that both the first and the last rows were drawn.
    const auto textRows = testsupport::rowsWhere (image, 138, 270, [] (juce::Colour p) { return p.getBrightness() > 0.8f; });
    EXPECT_LE (textRows.getStart(), 45);
    EXPECT_GE (textRows.getEnd(), 500);
    // Rows are 30 pixels apart, so y = 495 lies in the sixteenth row, the one given category 40.
    EXPECT_TRUE (testsupport::pixelNear (image, 60, 30 * 15 + 45, juce::Colour (0xff373535), 2)) << "no icon beyond the sheet";

    preview.ShowMe ({}, true);
    EXPECT_FALSE (preview.isVisible());
    EXPECT_TRUE (preview.hidden);
}
