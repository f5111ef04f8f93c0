/*
 * Checks that the footer reports press, drag and release as codes 124, 125 and 126, and that its
 * status text stays inside its box. The first test sends mouse events straight to the handlers and
 * logs the codes through a change listener, with a loop turn after each event. The second renders
 * the footer to an image and looks for bright pixels in ranges of columns.
 */
#include "AppFoot.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include "../MIDI_Engine/EngineTestSupport.h"

namespace
{
    struct CodeLog : juce::ChangeListener
    {
        // Registers itself for its whole lifetime, so it has to be declared after the footer and
        // thus be destroyed before it.
        explicit CodeLog (AppFoot& f) : foot (f) { foot.addChangeListener (this); }
        ~CodeLog() override { foot.removeChangeListener (this); }
        // Reads the code at callback time. Two events without a dispatch between them could leave
        // just the later code in the log.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (foot.code); }
        AppFoot& foot;
        std::vector<int> codes;
    };

    // True if a pixel between the two columns is both fairly opaque and bright. The thresholds let
    // in the softened edges of light text and keep out a dark background.
    bool anyWhite (const juce::Image& image, int x0, int x1)
    {
        return ! testsupport::rowsWhere (image, x0, x1, [] (juce::Colour p) { return p.getAlpha() > 100 && p.getBrightness() > 0.5f; })
                     .isEmpty();
    }
}

TEST_F (EngineHomeTest, FooterReportsPressDragReleaseAndAPressForgetsTheLastDrag)
{
    AppFoot foot (*engine);
    foot.setBounds (16, 736, 1028, 20);
    CodeLog log (foot);

    // Takes the handler as a member pointer; the press position stays at 100, 10 for each event.
    const auto send = [&] (auto handler, juce::Point<int> at)
    {
        (foot.*handler) (testsupport::mouseEventAt (foot, at, { 100, 10 }));
        testsupport::dispatchPending();
    };

    send (&AppFoot::mouseDown, { 100, 10 });
    // A negative y is above the footer: the pointer has moved 190 pixels up from the press.
    send (&AppFoot::mouseDrag, { 100, -180 });
    EXPECT_EQ (foot.dragPosition, juce::Point<int> (100, -180));
    send (&AppFoot::mouseUp, { 100, -180 });

    // The next press starts from the footer again.
    send (&AppFoot::mouseDown, { 100, 10 });
    EXPECT_EQ (foot.dragPosition, juce::Point<int> (0, 0));
    send (&AppFoot::mouseUp, { 100, 10 });

    EXPECT_EQ (log.codes, (std::vector<int> { 124, 125, 126, 124, 126 }));
}

TEST_F (EngineHomeTest, FooterStatusTextIsCutAtItsBoxAndReplacedWithoutTrace)
{
    AppFoot foot (*engine);
    foot.setBounds (0, 0, 1028, 20);
    EXPECT_FALSE (anyWhite (testsupport::renderComponent (foot), 0, 1027));

    // 120 wide letters need far more room than the box has, so the text must stop before column
    // 511.
    foot.statLabel_SetCaption (juce::String::repeatedString ("W", 120));
    const auto full = testsupport::renderComponent (foot);
    EXPECT_TRUE (anyWhite (full, 10, 40));
    EXPECT_FALSE (anyWhite (full, 511, 1027));

    // The short text must leave nothing of the long one behind, hence the check from column 200
    // on.
    foot.statLabel_SetCaption ("OFF-LINE");
    const auto shortText = testsupport::renderComponent (foot);
    testsupport::saveRender (shortText, "AppFoot_off_line");
    EXPECT_TRUE (anyWhite (shortText, 10, 30));
    EXPECT_FALSE (anyWhite (shortText, 200, 1027));
}
