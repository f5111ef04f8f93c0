/*
 * Checks that the drum pad page only asks for values and sends nothing to the instrument. A double
 * click on a pad's type control leaves a request in the page's messages, which the test reads
 * after dispatchPending; values and zone changes then stay within the page.
 */
#include "Setp_DrumPads.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"

namespace
{
    class DrumPadPage : public testsupport::LinkedEngineTest
    {
    };
} // namespace

TEST_F (DrumPadPage, TypeControlsAskForTheValueEntryAndSendNothing)
{
    setuppages::load (*engine, setuppages::zones (true, 4));
    Setp_DrumPads page (*engine);

    for (int p = 0; p < Setp_DrumPads::numPads; ++p)
    {
        auto& type = *page.controls[p];
        EXPECT_TRUE (type.isVisible());
        EXPECT_EQ (type.value, 0);
        type.mouseDoubleClick (testsupport::mouseEventAt (type, {20, 20}, {20, 20}));
        testsupport::dispatchPending();
        // Requests pile up in the list, one per pad, and each carries its own index: pad 2 asks
        // with 4000 + 20 * 2 = 4040.
        ASSERT_EQ (page.messages.size(), p + 1);
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page.messages.getLast()), 19);
        EXPECT_EQ (MidiCntrState::get_iK_INDEX (page.messages.getLast()), 4000 + 20 * p);
        EXPECT_EQ (page.touchedIndex, p);
    }

    // A value from the value entry shows and goes nowhere; a zone only readdresses the controls.
    EXPECT_TRUE (sentBy (
                     [&]
                     {
                         page.controls[2]->Send_Change (3);
                         // Zone 5 lies outside the four loaded zones; the new address is all that
                         // changes, and pad 2 keeps the 3 it was given.
                         page.setZone (5);
                         testsupport::dispatchPending();
                     })
                     .empty());
    EXPECT_EQ (page.controls[2]->value, 3);
    for (auto* c : page.controls)
        EXPECT_EQ (c->address.zone, 5);

    page.SetPosition (1.0f, 110, 160, 840, 500);
    testsupport::saveRender (testsupport::renderComponent (page), "Setp_DrumPads");
}
