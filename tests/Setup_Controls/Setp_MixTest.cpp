/*
 * Checks the mixer page, whose four strips each show and edit one zone of the setup. A test loads
 * zones whose values depend on their number, then calls setZones, which fills the strips and hides
 * those without a zone. Each strip's edits must carry its own zone in the address, and a request
 * for a program must say which strip it came from.
 */
#include "Setp_Mix.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"

using setuppages::setupRun;
using M = Setp_Mix;

namespace
{
    class MixPage : public testsupport::LinkedEngineTest
    {
    protected:
        /** count zones; zone k has volume 10 k, transpose k - 2 and program 100 + k. */
        void loadZones (bool newLayout, int count)
        {
            // Values differ from zone to zone so that a strip reading the wrong zone is noticed:
            // zone 3 has volume 30, transpose 1 and program 103.
            SetupBuilder builder (newLayout, "Mix Setup");
            for (int k = 0; k < count; ++k)
            {
                SetupBuilder::ZoneShape shape;
                shape.entries = {{7, 10 * k}, {10, 64}}; // volume and pan
                auto& z = builder.addZone (shape);
                z.set (SetupFields::ZoneCommon_Transpose, k - 2);
                z.set (SetupFields::ZoneCommon_Program, 100 + k);
                z.set (SetupFields::ZoneCommon_Status, k == 1 ? 7 : 2); // 7 lies above the range 1..2
            }
            setuppages::load (*engine, builder);
        }
    };
} // namespace

TEST_F (MixPage, EachStripShowsItsZoneAndSendsToItWhateverZoneIsShown)
{
    for (const bool newLayout : {true, false})
    {
        loadZones (newLayout, 4);
        M page (*engine);
        EXPECT_TRUE (sentBy ([&] { page.setZones(); }).empty());

        for (int k = 0; k < M::numStrips; ++k)
        {
            EXPECT_TRUE (page.control (k, M::Volume).isVisible()) << k;
            EXPECT_EQ (page.control (k, M::Volume).value, 10 * k) << newLayout << " strip " << k;
            EXPECT_EQ (page.control (k, M::Transpose).value, k - 2) << k;
            EXPECT_EQ (page.control (k, M::ProgramAssign).value, 100 + k) << k;
            // Zone 1 was loaded with status 7, so its strip shows 2 only because the value is
            // limited to the range.
            EXPECT_EQ (page.control (k, M::Status).value, 2) << k;
            EXPECT_EQ (page.control (k, M::Pan).value, 64) << k;
        }
    }

    M page (*engine);
    page.setZones();
    // The second address number is the zone: strip 2 sends to zone 2 and strip 3 to zone 3.
    EXPECT_EQ (sentBy ([&] { page.control (2, M::Volume).Send_Change (90); }), setupRun ({5, 2, 0, 0, 23}, 90));
    EXPECT_EQ (sentBy ([&] { page.control (3, M::Pan).Send_Change (10); }), setupRun ({5, 3, 0, 0, 25}, 10));
    // Status holds 2, the top of its range, so toggling sends 1.
    EXPECT_EQ (sentBy ([&] { page.control (0, M::Status).Toggle(); }), setupRun ({5, 0, 0, 0, 0}, 1));
}

TEST_F (MixPage, StripsOfZonesTheSetupLacksAreHidden)
{
    loadZones (true, 2);
    M page (*engine);
    page.setZones();
    for (int k = 0; k < M::numStrips; ++k)
        for (const auto which : {M::Status, M::ProgramAssign, M::Volume, M::Pan, M::Transpose})
            EXPECT_EQ (page.control (k, which).isVisible(), k < 2) << k << " " << which;
    EXPECT_EQ (page.shownStrips, 2);

    // The frames of the missing strips go too.
    const auto image = testsupport::renderComponent (page);
    testsupport::saveRender (image, "Setp_Mix_two_zones");

    // The same page is filled again, so strips hidden for two zones must come back for four.
    loadZones (true, 4);
    page.setZones();
    EXPECT_TRUE (page.control (3, M::Volume).isVisible());
}

TEST_F (MixPage, AProgramAssignRequestGoesUpWithItsStripIndex)
{
    loadZones (true, 4);
    M page (*engine);
    page.setZones();

    for (int k = 0; k < M::numStrips; ++k)
    {
        auto& assign = page.control (k, M::ProgramAssign);
        assign.mouseDown (testsupport::mouseEventAt (assign, {20, 20}, {20, 20}));
        testsupport::dispatchPending();
        ASSERT_EQ (page.messages.size(), k + 1);
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page.messages.getLast()), 19);
        EXPECT_EQ (MidiCntrState::get_iK_INDEX (page.messages.getLast()), 93);
        // All strips ask with index 93, so touchedIndex has to identify the strip. With five
        // controls to a strip and the program second, strip 3 gives 5 * 3 + 1 = 16.
        EXPECT_EQ (page.touchedIndex, 5 * k + 1);
    }
}

TEST_F (MixPage, RendersFourStrips)
{
    loadZones (true, 4);
    M page (*engine);
    page.SetPosition (1.0f, 110, 160, 840, 500);
    page.setZones();
    testsupport::saveRender (testsupport::renderComponent (page), "Setp_Mix_four_zones");
}
