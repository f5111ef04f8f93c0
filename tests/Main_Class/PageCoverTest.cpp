// Pages left open under a page that stands for the whole page area are not painted while covered,
// keep their state, and are painted as before once nothing covers them.
#include "MainComp.h"
#include "ProcessorSupport.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include <functional>

namespace
{
    /** A small child that counts how often it is painted. */
    struct PaintProbe : juce::Component
    {
        PaintProbe() { setInterceptsMouseClicks (false, false); }
        void paint (juce::Graphics& g) override
        {
            ++paints;
            g.fillAll (juce::Colours::magenta);
        }
        int paints = 0;
    };

    class PageCoverTest : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            processor = testsupport::makeProcessorOnPorts (0, 0);
            view = std::make_unique<MainComp> (processor.get());
            if (view->aboutPanel != nullptr)
                view->aboutPanel->timerCallback();
            testsupport::dispatchPending();
            view->setSize (1024, 768);
        }

        void TearDown() override
        {
            view.reset();
            processor.reset();
            TempHomeTest::TearDown();
        }

        /** The program selector opened, with a probe on it. */
        void openSelectorWithProbe()
        {
            view->show_PRGSEL (true, 0, 1);
            testsupport::dispatchPending();
            ASSERT_NE (view->prgSel.page, nullptr);
            view->prgSel.page->addAndMakeVisible (probe);
            probe.setBounds (40, 200, 12, 12);
        }

        juce::Image render()
        {
            testsupport::dispatchPending();
            return testsupport::renderComponent (*view);
        }

        std::unique_ptr<EditrixAudioProcessor> processor;
        std::unique_ptr<MainComp> view;
        PaintProbe probe;
    };

    /** A page shown over the whole page area, and its close. */
    struct CoveringPage
    {
        const char* name;
        std::function<void (MainComp&)> open, close;
    };

    const CoveringPage coveringPages[] = {
        { "mixer", [] (MainComp& v) { v.show_MIXER (true); }, [] (MainComp& v) { v.show_MIXER (false); } },
        { "controls", [] (MainComp& v) { v.show_SLIDERSCNT (true); }, [] (MainComp& v) { v.show_SLIDERSCNT (false); } },
    };
} // namespace

TEST_F (PageCoverTest, APageUnderAWholePageIsNotPaintedWhileCoveredAndComesBackAsItWas)
{
    for (const auto& covering : coveringPages)
    {
        SCOPED_TRACE (covering.name);
        view->hide_PANELS();
        covering.open (*view);
        const auto alone = render();
        covering.close (*view);

        openSelectorWithProbe();
        const auto selector = render();
        ASSERT_GT (probe.paints, 0);

        // Opened over the open selector: the view looks exactly as with nothing under the page, the
        // selector is not painted, yet it stays open as far as anyone asks.
        covering.open (*view);
        probe.paints = 0;
        EXPECT_TRUE (testsupport::samePixels (render(), alone));
        EXPECT_EQ (probe.paints, 0);
        EXPECT_TRUE (view->prgSel.page->isVisible());
        EXPECT_TRUE (view->prgSel.isOpen());

        // Closed again: the selector is painted as it was before.
        covering.close (*view);
        EXPECT_TRUE (testsupport::samePixels (render(), selector));
        EXPECT_GT (probe.paints, 0);
        view->prgSel.page->removeChildComponent (&probe);
    }
}

TEST_F (PageCoverTest, APageBroughtAboveTheCoverOrNotWhollyUnderItIsPainted)
{
    openSelectorWithProbe();
    view->show_MIXER (true);

    // The covered selector shown again comes to the front and is painted.
    view->show_PRGSEL (true, 0, 1);
    probe.paints = 0;
    render();
    EXPECT_GT (probe.paints, 0);

    // The mixer moved down to its name row above the selector covers nothing.
    view->show_MIXER (true);
    probe.paints = 0;
    render();
    EXPECT_EQ (probe.paints, 0);
    view->mixer.showPage ({ view->Get_CompDefaultPosition().withHeight (MainComp::selectorHead) });
    probe.paints = 0;
    render();
    EXPECT_GT (probe.paints, 0);

    // Hidden pages never paint, covered or not; the selector hidden under the mixer and shown again
    // after the mixer closed is painted.
    view->show_MIXER (true);
    view->show_PRGSEL_iPad (false, 0, 1, view->Get_CompDefaultPosition());
    view->show_MIXER (false);
    view->show_PRGSEL_iPad (true, 0, 1, view->Get_CompDefaultPosition());
    probe.paints = 0;
    render();
    EXPECT_GT (probe.paints, 0);
    view->prgSel.page->removeChildComponent (&probe);
}
