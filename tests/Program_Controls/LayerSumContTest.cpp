#include "LayerSumCont.h"
#include "LayerListTest.h"
#include "MouseGestures.h"
#include "RenderSupport.h"

using B = ButtonLayerClass;

namespace
{
    class LayerList : public testsupport::LayerListTest
    {
    protected:
        /** A list at its place on the page (in the window when one is given), showing n plain layers of
            a channel as the page shows them. */
        std::unique_ptr<LayerSumCont> showing (int channel, int n, juce::Component* window = nullptr)
        {
            loadLayers (channel, plainLayers (n));
            auto list = std::make_unique<LayerSumCont> (*engine);
            list->setBounds (10, 290, 1000, 400);
            if (window != nullptr)
                window->addAndMakeVisible (*list);
            list->UpdateMe (channel, *engine->programSnapshot (channel));
            list->SetScroll (n);
            return list;
        }
    };

    int visibleRows (const LayerSumCont& list)
    {
        int n = 0;
        for (auto* row : list.rows)
            n += row->isVisible() ? 1 : 0;
        return n;
    }

    /** Where the rows stand: row j at 50 j less the control top. */
    void expectRowsAt (const LayerSumCont& list, int top)
    {
        EXPECT_EQ (list.controlTop, top);
        for (int j : { 0, 1, 31 })
            EXPECT_EQ (list.rows[j]->getBounds(), juce::Rectangle<int> (0, 50 * j - top, 898, 46)) << j;
    }

    /** The scroll strip released at a position, as the end of a drag leaves it. */
    void releaseAt (LayerSumCont& list, int position)
    {
        auto& bar = list.scrollBar;
        bar.gestureCode = LscrollClass::gestureMove;
        bar.SetPosition (position);
        testsupport::dispatchPending();
        bar.mouseUp (testsupport::mouseEventAt (bar, { 25, 100 }, { 25, 100 }));
        testsupport::dispatchPending();
    }
}

TEST_F (LayerList, RowsAndScrollRangeFollowTheLayerCount)
{
    struct Case
    {
        int layers, rows;
        bool scrolls;
        int maximum;
    };
    const Case cases[] = { { 0, 0, false, 0 }, { 7, 7, false, 0 }, { 8, 8, true, 50 }, { 32, 32, true, 1250 } };

    LayerSumCont list (*engine);
    EXPECT_EQ (list.scrollBar.maximum, 1300);
    for (const auto& c : cases)
    {
        loadLayers (4, plainLayers (c.layers));
        EXPECT_TRUE (sentBy ([&] { list.UpdateMe (4, *engine->programSnapshot (4)); }).empty());
        list.SetScroll (engine->VQ5.ProgramEdit[4]->NumOfLayers());

        EXPECT_EQ (visibleRows (list), c.rows) << c.layers;
        EXPECT_EQ (list.scrollBar.isVisible(), c.scrolls) << c.layers;
        if (c.scrolls)
            EXPECT_EQ (list.scrollBar.maximum, c.maximum) << c.layers;
    }
    EXPECT_EQ (list.rows[7]->name, "Layer H             ");
    EXPECT_EQ (list.rows[31]->controls[B::Level]->address.channel, 4);

    // A count past the 32 rows the list holds scrolls as far as the 32nd.
    list.SetScroll (40);
    EXPECT_EQ (list.scrollBar.maximum, 1250);
}

TEST_F (LayerList, ARefreshReturnsTheRowsToTheTop)
{
    auto shown = showing (2, 12);
    auto& list = *shown;

    list.SetControlTop (150);
    list.scrollBar.position = 150;
    list.SetScroll (12);  // the same count
    expectRowsAt (list, 0);
    EXPECT_EQ (list.scrollBar.position, 0);
}

TEST_F (LayerList, AReleaseRestsOnTheNearestRowAndAnExactHalfRoundsDown)
{
    auto shown = showing (2, 32);
    auto& list = *shown;

    const std::pair<int, int> cases[] = { { 75, 50 }, { 76, 100 }, { 25, 0 }, { 124, 100 }, { 126, 150 }, { 1250, 1250 } };
    for (const auto& [position, top] : cases)
    {
        releaseAt (list, position);
        EXPECT_EQ (list.controlTop, top) << position;
        EXPECT_EQ (list.scrollBar.position, position);  // the snapped top is not written back
    }

    // While the strip moves, the rows follow it pixel by pixel.
    list.scrollBar.gestureCode = LscrollClass::gestureMove;
    list.scrollBar.SetPosition (333);
    testsupport::dispatchPending();
    expectRowsAt (list, 333);
}

TEST_F (LayerList, ARowsRequestGoesUpWithTheRowAndControl)
{
    auto shown = showing (5, 4);
    auto& list = *shown;

    auto& level = *list.rows[3]->controls[B::Level];
    level.setiPadCntr();
    testsupport::dispatchPending();
    ASSERT_EQ (list.messages.size(), 1);
    EXPECT_EQ (list.messages[0], 0x0013'004C'0005'0000ull);
    EXPECT_EQ (list.forwardedRowIndex, 3);
    EXPECT_EQ (list.forwardedControlIndex, (int) B::Level);
    EXPECT_EQ (list.forwardedControl(), &level);
    EXPECT_TRUE (list.rows[3]->messages.isEmpty());

    // An edit is not a request: nothing more goes up.
    list.rows[1]->controls[B::Level]->Send_Change (-20);
    testsupport::dispatchPending();
    EXPECT_EQ (list.messages.size(), 1);
}

TEST_F (LayerList, RendersAProgramOfTenLayers)
{
    auto layers = plainLayers (10);
    layers[0] = { 0, 127, 1, 2, 0, true, "Grand Piano" };
    layers[1] = { 21, 59, 40, 0, -12, false, "Bass Split" };
    layers[2] = { 60, 108, 300, 0, 6, false, "LayerNameHere0123456" };
    loadLayers (1, layers);

    LayerSumCont list (*engine);
    list.setBounds (10, 290, 1000, 400);
    list.UpdateMe (1, *engine->programSnapshot (1));
    list.SetScroll (10);

    const auto image = testsupport::renderComponent (list);
    testsupport::saveRender (image, "LayerSumCont_tenLayers");
    EXPECT_TRUE (testsupport::pixelNear (image, 990, 5, juce::Colour (0xff191919)));  // the list's own fill
}

//==================================================================================================
// Gestures on the desktop

TEST_F (LayerList, DraggingTheStripMovesTheRowsAndTheReleaseSnaps)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window;
    auto shown = showing (2, 32, &window);
    auto& list = *shown;

    // 300 pixels of strip span the range of 1250: a drag of 100 pixels down moves 416 units.
    testsupport::GestureSteps drag (list.scrollBar);
    drag.press ({ 25, 100 });
    drag.dragTo ({ 25, 200 });
    expectRowsAt (list, 416);
    drag.release ({ 25, 200 });
    expectRowsAt (list, 400);

    // A wheel step moves the rows by 20 pixels and does not snap.
    testsupport::mouseWheel (list.scrollBar, { 25, 150 }, 1.0f);
    testsupport::dispatchPending();
    expectRowsAt (list, 436);
}

TEST_F (LayerList, ClickingALayersLevelAsksForTheValueEntry)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window;
    auto shown = showing (5, 3, &window);
    auto& list = *shown;

    // Level of the second row: the control at (422, 16), 50 x 20, in the row at y 50.
    testsupport::mouseClick (list, { 447, 50 + 26 });
    testsupport::dispatchPending();
    ASSERT_EQ (list.messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (list.messages[0]), 19);
    EXPECT_EQ (list.forwardedRowIndex, 1);
    EXPECT_EQ (list.forwardedControlIndex, (int) B::Level);
}
