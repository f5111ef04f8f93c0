/*
 * Checks the effects page, whose sixteen possible columns belong to the setup's zones and whose
 * two overrides reveal their own chain and modulation controls. A test loads a setup into the
 * engine and calls DisplayFXPar, which reads the columns in use, hides the others and chooses the
 * column layout. The same page can be displayed again after another setup is loaded, and it must
 * then follow the new zone count. Controls are found by adding the column number to the first
 * index of their row.
 */
#include "Setp_FX.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"

using setuppages::setupRun;
using F = Setp_FX;

namespace
{
    class FXPage : public testsupport::LinkedEngineTest
    {
    protected:
        /** count zones; column j: allocation 2 (without addition), AUX 1 level j, AUX 2 level -1,
            points 1 and 2; override 1 off, override 2 on with chain 300 and modulation 7. */
        void loadSetup (bool newLayout, int count)
        {
            auto builder = setuppages::zones (newLayout, count);
            // All sixteen columns get values whatever the zone count, so a test can tell a column
            // that was not read from one that was read as empty.
            for (int j = 0; j < 16; ++j)
            {
                builder.setFXAllocation (j, 2, 0);
                builder.set (SetupFields::FX_AUX_1_Lev, j, j);
                builder.set (SetupFields::FX_AUX_2_Lev, -1, j);
                builder.set (SetupFields::FX_AUX_1_Rt, 1, j);
                builder.set (SetupFields::FX_AUX_2_Rt, 2, j);
            }
            builder.set (SetupFields::FX_Override_1_Yes, 0);
            builder.set (SetupFields::FX_Override_2_Yes, 1);
            builder.set (SetupFields::FX_Override_2_Chain, 300);
            builder.set (SetupFields::FX_Override_2_Mod, 7);
            setuppages::load (*engine, builder);
        }

        // True needs every row of column j to be visible; a single hidden control makes it false.
        static bool columnShown (const F& page, int j)
        {
            for (const auto first : F::columnRows)
                if (!page.controls[first + j]->isVisible())
                    return false;
            return true;
        }
    };
} // namespace

TEST_F (FXPage, ColumnsOfTheSetupsZonesAreShownAndRead)
{
    for (const bool newLayout : {true, false})
    {
        loadSetup (newLayout, 4);
        F page (*engine);
        // Displaying the page only reads the setup, so nothing may go out.
        EXPECT_TRUE (sentBy ([&] { page.DisplayFXPar(); }).empty());

        for (int j = 0; j < F::numColumns; ++j)
            EXPECT_EQ (columnShown (page, j), j < 4) << j;

        for (int j = 0; j < 4; ++j)
        {
            // Allocation 2 reads as "Y", AUX 2 level -1 as "PRG", and points 1 and 2 as "POST" and
            // "PRE".
            EXPECT_EQ (page.controls[F::allocationFirst + j]->ValCap(), "Y") << newLayout << " " << j;
            EXPECT_EQ (page.controls[F::aux1LevelFirst + j]->value, j);
            EXPECT_EQ (page.controls[F::aux2LevelFirst + j]->ValCap(), "PRG");
            EXPECT_EQ (page.controls[F::aux1PointFirst + j]->ValCap(), "POST");
            EXPECT_EQ (page.controls[F::aux2PointFirst + j]->ValCap(), "PRE");
        }
        // Columns beyond the zone count are not read.
        EXPECT_EQ (page.controls[F::aux1LevelFirst + 9]->value, -1);
        EXPECT_EQ (page.controls[F::allocationFirst + 9]->value, 0);

        EXPECT_FALSE (page.override1On);
        EXPECT_FALSE (page.controls[F::chain1]->isVisible());
        EXPECT_TRUE (page.override2On);
        EXPECT_TRUE (page.controls[F::chain2]->isVisible());
        EXPECT_EQ (page.controls[F::chain2]->value, 300);
        EXPECT_EQ (page.controls[F::modulation2]->value, 7);
        EXPECT_EQ (page.controls[F::override2]->ValCap(), "YES");
    }
}

TEST_F (FXPage, SixteenColumnsFitThePageAndFollowTheLoadedSetup)
{
    loadSetup (true, 4);
    F page (*engine);
    // The size has to be set here because the bounds checked below are measured against a page 840
    // wide.
    page.SetPosition (1.0f, 110, 160, 840, 500);
    page.DisplayFXPar();

    // A setup of sixteen zones arrives: every column shows, inside the page, without overlap.
    loadSetup (true, 16);
    page.DisplayFXPar();
    for (int j = 0; j < F::numColumns; ++j)
    {
        EXPECT_TRUE (columnShown (page, j)) << j;
        for (const auto first : F::columnRows)
        {
            const auto bounds = page.controls[first + j]->getBounds();
            // Columns must stay between x = 30 and x = 810. That leaves 780 pixels for sixteen
            // columns, fewer than 49 each.
            EXPECT_LE (bounds.getRight(), 840 - 30) << j;
            EXPECT_GE (bounds.getX(), 30) << j;
            if (j > 0)
                EXPECT_LE (page.controls[first + j - 1]->getBounds().getRight(), bounds.getX()) << j;
        }
    }
    // Column 15 was hidden at the first display, so its level of 15 must come from the second one.
    EXPECT_EQ (page.controls[F::aux1LevelFirst + 15]->value, 15);
    testsupport::saveRender (testsupport::renderComponent (page), "Setp_FX_sixteen_zones");

    // Back to four zones: the wide layout of the first ten columns.
    loadSetup (true, 4);
    page.DisplayFXPar();
    EXPECT_FALSE (columnShown (page, 4));
    // Column 1 must return to these exact positions, which shows that the narrow sixteen-column
    // layout does not linger.
    EXPECT_EQ (page.controls[F::allocationFirst + 1]->getX(), 130);
    EXPECT_EQ (page.controls[F::aux1LevelFirst + 1]->getX(), 126);
}

TEST_F (FXPage, AnOverrideShowsItsChainAndModulationAndSendsOnlyItsValue)
{
    loadSetup (true, 4);
    F page (*engine);
    page.DisplayFXPar();

    auto& override1 = *page.controls[F::override1];
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       // Override 1 starts at 0, so one click sends 1. The capture spans the
                       // dispatch as well, which shows that revealing chain and modulation sends
                       // nothing more.
                       override1.mouseDown (testsupport::mouseEventAt (override1, {10, 10}, {10, 10}));
                       testsupport::dispatchPending();
                   }),
               setupRun ({6, 0, 0, 0, 2}, 1));
    EXPECT_TRUE (page.override1On);
    EXPECT_TRUE (page.controls[F::chain1]->isVisible());
    EXPECT_TRUE (page.controls[F::modulation1]->isVisible());

    override1.Toggle();
    testsupport::dispatchPending();
    EXPECT_FALSE (page.controls[F::chain1]->isVisible());

    // Column edits go to their column's index; a chain beyond the run's range goes out clamped.
    EXPECT_EQ (sentBy ([&] { page.controls[F::aux2PointFirst + 3]->Send_Change (0); }), setupRun ({6, 0, 1, 3, 5}, 0));
    EXPECT_EQ (sentBy ([&] { page.controls[F::chain2]->Send_Change (8192); }), testsupport::runOn (1, {6, 0, 0, 0, 1}, 127, 127));
}

TEST_F (FXPage, AChainRequestGoesUpWithTheChainsIndex)
{
    loadSetup (true, 4);
    F page (*engine);
    page.DisplayFXPar();

    // Both chains ask with index 0, so the message alone cannot tell them apart; touchedIndex
    // does. Chain 1 must be able to ask even though its override is off in this setup.
    for (const auto chain : {F::chain2, F::chain1})
    {
        page.controls[chain]->setiPadCntr();
        testsupport::dispatchPending();
        ASSERT_FALSE (page.messages.isEmpty());
        EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page.messages.getLast()), 19);
        EXPECT_EQ (MidiCntrState::get_iK_INDEX (page.messages.getLast()), 0);
        EXPECT_EQ (page.touchedIndex, chain);
    }
}

TEST_F (FXPage, RendersFourColumns)
{
    // Four zones give the wide layout, the counterpart of the sixteen-column picture saved above.
    loadSetup (true, 4);
    F page (*engine);
    page.SetPosition (1.0f, 110, 160, 840, 500);
    page.DisplayFXPar();
    testsupport::saveRender (testsupport::renderComponent (page), "Setp_FX_four_zones");
}
