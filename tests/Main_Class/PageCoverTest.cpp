// Pages left open under the mixer or the controls page, which stand for the whole page area, are out
// of sight while covered: the view looks exactly as with the covering page alone, and the page
// comes back as it was (or stays closed when the view closed it meanwhile).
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
            if (view->prgSel.page != nullptr)
                view->prgSel.page->removeChildComponent (&probe);
            view.reset();
            processor.reset();
            TempHomeTest::TearDown();
        }

        /** The program selector opened, with a probe on it. */
        void openSelectorWithProbe()
        {
            view->show_PRGSEL (true, 0, 1);
            ASSERT_NE (view->prgSel.page, nullptr);
            view->prgSel.page->addAndMakeVisible (probe);
            probe.setBounds (40, 200, 12, 12);
        }

        /** Paints the whole view; the probe's count starts again. */
        juce::Image render()
        {
            testsupport::dispatchPending();
            probe.paints = 0;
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

TEST_F (PageCoverTest, APageUnderAWholePageIsOutOfSightWhileCoveredAndComesBackAsItWas)
{
    for (const auto& covering : coveringPages)
    {
        SCOPED_TRACE (covering.name);
        view->hide_PANELS();
        covering.open (*view);
        const auto alone = render();
        covering.close (*view);

        // The selector alone (in program mode it opens under the mixer's name row: closed here).
        openSelectorWithProbe();
        covering.close (*view);
        const auto selector = render();
        ASSERT_GT (probe.paints, 0);
        const auto selectorBounds = view->prgSel.page->getBounds();

        // Opened over the open selector: the view looks exactly as with the page alone, the selector
        // is not painted, yet it counts as open and keeps its place.
        covering.open (*view);
        EXPECT_TRUE (testsupport::samePixels (render(), alone));
        EXPECT_EQ (probe.paints, 0);
        EXPECT_TRUE (view->prgSel.isOpen());
        EXPECT_EQ (view->prgSel.page->getBounds(), selectorBounds);

        // Closed again: the selector is back, painted as it was before.
        covering.close (*view);
        EXPECT_TRUE (view->prgSel.page->isVisible());
        EXPECT_TRUE (testsupport::samePixels (render(), selector));
        EXPECT_GT (probe.paints, 0);
    }
}

TEST_F (PageCoverTest, APageBroughtAboveTheCoverOrNotWhollyUnderItIsSeen)
{
    openSelectorWithProbe();

    // The covered selector shown again comes to the front and is painted.
    view->show_MIXER (true);
    EXPECT_FALSE (view->prgSel.page->isVisible());
    view->show_PRGSEL (true, 0, 1);
    EXPECT_TRUE (view->prgSel.page->isVisible());
    render();
    EXPECT_GT (probe.paints, 0);

    // The mixer shown as its name row above the selector covers nothing.
    view->show_MIXER (true);
    render();
    EXPECT_EQ (probe.paints, 0);
    view->mixer.showPage ({ view->Get_CompDefaultPosition().withHeight (MainComp::selectorHead) });
    EXPECT_TRUE (view->prgSel.page->isVisible());
    render();
    EXPECT_GT (probe.paints, 0);

    // A page under a page that is itself covered stays out of sight until both are gone.
    view->show_SLIDERSCNT (true);
    view->show_MIXER (true);
    EXPECT_FALSE (view->prgSel.page->isVisible());
    EXPECT_FALSE (view->kontrols.page->isVisible());
    view->show_MIXER (false);
    EXPECT_TRUE (view->kontrols.page->isVisible());
    EXPECT_FALSE (view->prgSel.page->isVisible());
    view->show_SLIDERSCNT (false);
    EXPECT_TRUE (view->prgSel.page->isVisible());
}

TEST_F (PageCoverTest, APageClosedWhileCoveredStaysClosed)
{
    struct Close
    {
        const char* name;
        std::function<void (MainComp&)> close;
    };
    const Close closes[] = {
        { "hidden by the view", [] (MainComp& v) { v.show_PRGSEL_iPad (false, 0, 1, v.Get_CompDefaultPosition()); } },
        { "swept", [] (MainComp& v) { v.hide_PANELS(); } },
    };
    for (const auto& close : closes)
    {
        SCOPED_TRACE (close.name);
        openSelectorWithProbe();
        view->show_MIXER (true);
        close.close (*view);
        view->show_MIXER (false);
        EXPECT_FALSE (view->prgSel.page->isVisible());
        EXPECT_FALSE (view->prgSel.isOpen());
        render();
        EXPECT_EQ (probe.paints, 0);
        view->prgSel.page->removeChildComponent (&probe);
    }
}
