/*
 * Exercises a zone page built straight on an engine, with no editor around it. Each test loads a
 * built setup into the engine, lets setZone fill the page's controls from one zone, and then
 * checks what the page shows and which parameter messages go out. The controls, the key strip and
 * the velocity band show the same two ranges, so an edit made through one has to appear in the
 * others. The setup must be loaded before setZone runs, since setZone is what reads the zone and
 * points the control addresses at it.
 */
#include "Setp_Zone.h"
#include "MouseGestures.h"
#include "TouchEntrySupport.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"

using setuppages::joined;
using setuppages::setupRun;
using Z = Setp_Zone;

namespace
{
    // Holds the two ways the tests fill the engine: fourZones only returns a builder, which the
    // caller loads, while showRanges loads its own setup and also selects zone 2 on the page.
    class ZonePage : public testsupport::LinkedEngineTest
    {
    protected:
        /** Four zones; zone 2 (the third) carries fields worth showing, some beyond their controls' ranges. */
        static SetupBuilder fourZones (bool newLayout)
        {
            auto builder = setuppages::zones (newLayout, 4);
            auto& z = builder.zone (2);
            z.set (SetupFields::ZoneCommon_Status, 2);
            z.set (SetupFields::ZoneCommon_Channel, 0); // below the control's minimum 1
            z.set (SetupFields::ZoneCommon_Key_Zone_Low, 36);
            z.set (SetupFields::ZoneCommon_Key_Zone_High, 96);
            z.set (SetupFields::ZoneCommon_Note_Map, 20); // above the maximum 12
            z.set (SetupFields::ZoneCommon_Transpose, -12);
            z.set (SetupFields::ZoneCommon_Vel_Scale, 400); // above the maximum 300
            z.set (SetupFields::ZoneCommon_Velocity_Low, 10);
            z.set (SetupFields::ZoneCommon_Velocity_High, 100);
            z.set (SetupFields::ZoneCommon_Mode, 1);
            z.set (SetupFields::ZoneCommon_ModeFixed, 90);
            z.set (SetupFields::ZoneCommon_Program, 186);
            z.set (SetupFields::ZoneCommon_Bend_Range_Dn_ST, -1);
            return builder;
        }

        /** A page showing zone 2 of a setup with the given key and velocity ranges. */
        void showRanges (Z& page, int keyLow, int keyHigh, int velocityLow, int velocityHigh)
        {
            // This replaces whatever setup the engine held, so a page can be given fresh ranges at
            // any time. The load comes before setZone; the other way round the page would show the
            // previous setup.
            auto builder = setuppages::zones (true, 4);
            auto& z = builder.zone (2);
            z.set (SetupFields::ZoneCommon_Key_Zone_Low, keyLow);
            z.set (SetupFields::ZoneCommon_Key_Zone_High, keyHigh);
            z.set (SetupFields::ZoneCommon_Velocity_Low, velocityLow);
            z.set (SetupFields::ZoneCommon_Velocity_High, velocityHigh);
            setuppages::load (*engine, builder);
            page.setZone (2);
        }
    };
} // namespace

TEST_F (ZonePage, ShowsTheZoneOfEitherLayoutClampedAndAddressesItWithoutSending)
{
    for (const bool newLayout : {true, false})
    {
        setuppages::load (*engine, fourZones (newLayout));
        Z page (*engine);
        // Three stored values lie outside their controls' ranges, yet showing them must send
        // nothing. A page that sent while filling itself would overwrite the instrument's setup
        // with the clamped numbers just by being opened.
        EXPECT_TRUE (sentBy ([&] { page.setZone (2); }).empty()) << newLayout;

        // Clamping goes to the nearest limit: channel 0 shows 1, note map 20 shows 12 and velocity
        // scale 400 shows 300. Volume 100 and pan 64 are not set by fourZones and come from the
        // builder.
        const std::vector<std::pair<Z::Index, int>> expected{
            {Z::Status, 2},         {Z::Channel, 1},         {Z::KeyLow, 36},      {Z::KeyHigh, 96},       {Z::NoteMap, 12},
            {Z::Transpose, -12},    {Z::VelocityScale, 300}, {Z::VelocityLow, 10}, {Z::VelocityHigh, 100}, {Z::VelocityMode, 1},
            {Z::FixedVelocity, 90}, {Z::ProgramAssign, 186}, {Z::Volume, 100},     {Z::Pan, 64},           {Z::BendDown, -1},
        };
        for (const auto& [index, value] : expected)
            EXPECT_EQ (page.controls[index]->value, value) << newLayout << " control " << index;

        // Each control's address has to name the zone; one left behind would send its edits to
        // another zone.
        for (auto* c : page.controls)
            EXPECT_EQ (c->address.zone, 2);
        EXPECT_EQ (page.shownZone, 2);
        EXPECT_EQ (page.keyStrip.lowKey, 36);
        EXPECT_EQ (page.keyStrip.highKey, 96);
        EXPECT_EQ (page.velocityBand.low, 10);
        EXPECT_EQ (page.velocityBand.high, 100);
        EXPECT_EQ (page.controls[Z::VelocityMode]->ValCap(), "Fixed");
        // The stored -1 is captioned PROG instead of being shown as a number.
        EXPECT_EQ (page.controls[Z::BendDown]->ValCap(), "PROG");

        // Velocity mode 1: the fixed velocity instead of scale, offset and curve.
        EXPECT_TRUE (page.controls[Z::FixedVelocity]->isVisible());
        for (const auto i : {Z::VelocityScale, Z::VelocityOffset, Z::VelocityCurve})
            EXPECT_FALSE (page.controls[i]->isVisible()) << i;
    }
}

TEST_F (ZonePage, AnotherZoneReaddressesEveryEdit)
{
    setuppages::load (*engine, fourZones (true));
    Z page (*engine);
    page.setZone (2);
    page.setZone (0);
    EXPECT_EQ (page.controls[Z::Status]->value, 1); // zone 0 left at the builder's default
    // Zone 2 hid this control through velocity mode 1, so setZone has to redo the visibility as
    // well as the values.
    EXPECT_TRUE (page.controls[Z::VelocityScale]->isVisible());
    EXPECT_FALSE (page.controls[Z::FixedVelocity]->isVisible());

    // The second number of the address is the zone: 0 here, and 3 once setZone (3) has run. The
    // last one picks the parameter, 18 for transpose and 23 for volume.
    EXPECT_EQ (sentBy ([&] { page.controls[Z::Transpose]->Send_Change (5); }), setupRun ({5, 0, 0, 0, 18}, 5));
    page.setZone (3);
    EXPECT_EQ (sentBy ([&] { page.controls[Z::Volume]->Send_Change (90); }), setupRun ({5, 3, 0, 0, 23}, 90));
}

TEST_F (ZonePage, RangesStayOrderedAndAPushedEndIsSentToo)
{
    // One edit and all it leads to. Keys may meet on one value, so Low 64 against High 64 pushes
    // nothing. Velocities must stay at least one apart: High set to 40 with Low at 40 pushes Low
    // to 39, and Low set to 100 with High at 100 pushes High to 101.
    struct Case
    {
        const char* what;
        Z::Index edited;
        int newValue;
        int keyLow, keyHigh, velocityLow, velocityHigh; // after the edit
        // Order matters: the run of the edited end comes first, then that of the pushed end;
        // without a push there is one run only. Keys are parameters 15 and 16 of section 0,
        // velocities 2 and 3 of section 1.
        std::vector<std::vector<int>> sent;
    };

    // Before each edit: keys 60..64, velocities 40..100, zone 2.
    const std::vector<Case> cases{
        {"Low above High", Z::KeyLow, 70, 70, 70, 40, 100,
         joined ({setupRun ({5, 2, 0, 0, 15}, 70), setupRun ({5, 2, 0, 0, 16}, 70)})},
        {"High below Low", Z::KeyHigh, 50, 50, 50, 40, 100,
         joined ({setupRun ({5, 2, 0, 0, 16}, 50), setupRun ({5, 2, 0, 0, 15}, 50)})},
        {"single key", Z::KeyLow, 64, 64, 64, 40, 100, setupRun ({5, 2, 0, 0, 15}, 64)},
        {"Low inside", Z::KeyLow, 62, 62, 64, 40, 100, setupRun ({5, 2, 0, 0, 15}, 62)},
        {"velocity High onto Low", Z::VelocityHigh, 40, 60, 64, 39, 40,
         joined ({setupRun ({5, 2, 1, 0, 3}, 40), setupRun ({5, 2, 1, 0, 2}, 39)})},
        {"velocity High at its minimum", Z::VelocityHigh, 1, 60, 64, 0, 1,
         joined ({setupRun ({5, 2, 1, 0, 3}, 1), setupRun ({5, 2, 1, 0, 2}, 0)})},
        {"velocity Low onto High", Z::VelocityLow, 100, 60, 64, 100, 101,
         joined ({setupRun ({5, 2, 1, 0, 2}, 100), setupRun ({5, 2, 1, 0, 3}, 101)})},
    };

    for (const auto& c : cases)
    {
        // A new page and a reload for each case keep the ends pushed by one edit from becoming the
        // next case's starting point.
        Z page (*engine);
        showRanges (page, 60, 64, 40, 100);

        const auto sent = sentBy (
            [&]
            {
                page.controls[c.edited]->Send_Change (c.newValue);
                // Queued messages are dispatched inside the captured call, so that whatever is
                // sent while they are handled is counted with the edit.
                testsupport::dispatchPending();
            });
        EXPECT_EQ (sent, c.sent) << c.what;
        EXPECT_EQ (page.controls[Z::KeyLow]->value, c.keyLow) << c.what;
        EXPECT_EQ (page.controls[Z::KeyHigh]->value, c.keyHigh) << c.what;
        EXPECT_EQ (page.controls[Z::VelocityLow]->value, c.velocityLow) << c.what;
        EXPECT_EQ (page.controls[Z::VelocityHigh]->value, c.velocityHigh) << c.what;
        EXPECT_EQ (page.keyStrip.lowKey, c.keyLow) << c.what;
        EXPECT_EQ (page.keyStrip.highKey, c.keyHigh) << c.what;
        EXPECT_EQ (page.velocityBand.low, c.velocityLow) << c.what;
        EXPECT_EQ (page.velocityBand.high, c.velocityHigh) << c.what;
        // A range edit is dealt with inside the page and leaves no message for its owner.
        EXPECT_TRUE (page.messages.isEmpty()) << c.what;
    }

    // Low at 126 with High at 126: High shows 127, the top of its range.
    Z page (*engine);
    showRanges (page, 60, 64, 40, 126);
    // 126 is the highest Low that still leaves room for a High one above it: 126 + 1 = 127.
    page.controls[Z::VelocityLow]->Send_Change (126);
    testsupport::dispatchPending();
    EXPECT_EQ (page.controls[Z::VelocityHigh]->value, 127);
}

TEST_F (ZonePage, RequestsGoUpWithTheControlAndShortRangesStep)
{
    setuppages::load (*engine, fourZones (true));
    Z page (*engine);
    page.setZone (2);

    // Program Assign (2048 values) asks for the value entry; the page records its index.
    auto& assign = *page.controls[Z::ProgramAssign];
    assign.mouseDown (testsupport::mouseEventAt (assign, {20, 20}, {20, 20}));
    testsupport::dispatchPending();
    ASSERT_EQ (page.messages.size(), 1);
    // The word carries 93, the control's id, while touchedIndex below keeps the control's place in
    // the controls array.
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page.messages[0]), 19);
    EXPECT_EQ (MidiCntrState::get_iK_INDEX (page.messages[0]), 93);
    EXPECT_EQ (MidiCntrState::get_iK_EDIT (page.messages[0]), 0);
    EXPECT_EQ (page.touchedIndex, (int)Z::ProgramAssign);
    EXPECT_TRUE (assign.messages.isEmpty());

    // Entry Prog Change (two values) steps and sends instead.
    auto& entry = *page.controls[Z::EntryProgChange];
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       entry.mouseDown (testsupport::mouseEventAt (entry, {10, 10}, {10, 10}));
                       testsupport::dispatchPending();
                   }),
               setupRun ({5, 2, 0, 0, 10}, 1));
    // The count is still the one request from Program Assign, so the step of Entry Prog Change
    // asked for nothing.
    EXPECT_EQ (page.messages.size(), 1);

    // Velocity Mode back to 0 brings scale, offset and curve back.
    page.controls[Z::VelocityMode]->Toggle();
    testsupport::dispatchPending();
    EXPECT_FALSE (page.controls[Z::FixedVelocity]->isVisible());
    EXPECT_TRUE (page.controls[Z::VelocityCurve]->isVisible());

    // The touch value entry answers the Program Assign request: the typed program is shown and sent
    // as the control's run.
    const auto& a = assign.address;
    // The expected run is built from the control's own address, which setZone pointed at zone 2.
    EXPECT_EQ (sentBy ([&] { testsupport::typeOnTouchEntry (*engine, assign, 300); }), setupRun ({a.domain, a.zone, a.section, a.index, a.param}, 300));
    EXPECT_EQ (assign.value, 300);
}

TEST_F (ZonePage, KeyStripAndVelocityBandDragsSendBothEnds)
{
    ZQ8_REQUIRE_DISPLAY();
    // Declared before the page, so the page is destroyed first, while the window it sits in still
    // exists.
    testsupport::TestWindow window;
    Z page (*engine);
    window.addAndMakeVisible (page);
    showRanges (page, 60, 72, 40, 100);

    // The strip moves the range by whole keys (505 pixels over 127 keys); a drag to the right
    // raises it, keeping its width.
    const auto keySends = sentBy (
        [&]
        {
            testsupport::GestureSteps drag (page.keyStrip);
            drag.press ({300, 20});
            drag.dragTo ({300 + 40, 20});
            drag.release ({340, 20});
        });
    // 40 pixels at 505 / 127, about 3.98 pixels a key, are roughly ten keys. The exact distance is
    // left open: the test only asks that Low rose and that the width is still 72 - 60 = 12.
    const auto low = page.controls[Z::KeyLow]->value;
    EXPECT_EQ (page.controls[Z::KeyHigh]->value - low, 12);
    EXPECT_GT (low, 60);
    // A drag may send on several steps, so only the end of the traffic is compared: two runs of
    // seven messages, Low before High, with the final values.
    ASSERT_GE (keySends.size(), 14u);
    const std::vector<std::vector<int>> lastPair (keySends.end() - 14, keySends.end());
    EXPECT_EQ (lastPair, joined ({setupRun ({5, 2, 0, 0, 15}, low), setupRun ({5, 2, 0, 0, 16}, low + 12)}));

    // The velocity band moves its window the same way, and both ends go out.
    const auto velocitySends = sentBy (
        [&]
        {
            testsupport::GestureSteps drag (page.velocityBand);
            drag.press ({16, 100});
            // Dragging up, from y 100 to y 60, raises the window, and its width 100 - 40 = 60 has
            // to survive.
            drag.dragTo ({16, 60});
            drag.release ({16, 60});
        });
    const auto vLow = page.controls[Z::VelocityLow]->value;
    const auto vHigh = page.controls[Z::VelocityHigh]->value;
    EXPECT_EQ (vHigh - vLow, 60);
    EXPECT_GT (vHigh, 100);
    ASSERT_GE (velocitySends.size(), 14u);
    const std::vector<std::vector<int>> lastVelocityPair (velocitySends.end() - 14, velocitySends.end());
    EXPECT_EQ (lastVelocityPair, joined ({setupRun ({5, 2, 1, 0, 2}, vLow), setupRun ({5, 2, 1, 0, 3}, vHigh)}));
}

TEST_F (ZonePage, RendersAZoneOfAFourZoneSetup)
{
    setuppages::load (*engine, fourZones (true));
    Z page (*engine);
    // These are the bounds the editor gives its zone page. With a width of 840, the x of 839
    // checked below is the last column.
    page.SetPosition (1.0f, 110, 160, 840, 500);
    page.setZone (2);

    const auto image = testsupport::renderComponent (page);
    testsupport::saveRender (image, "Setp_Zone_zone3");
    EXPECT_TRUE (testsupport::pixelNear (image, 839, 490, juce::Colour (0xff191919))); // below the panel
    // The brushed panel covers the top of the page.
    EXPECT_FALSE (testsupport::pixelNear (image, 10, 10, juce::Colour (0xff191919)));
}
