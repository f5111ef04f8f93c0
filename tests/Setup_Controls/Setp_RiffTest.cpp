/*
 * Checks the riff page, which shows one zone's riff settings in controls and draws its key ranges
 * in strips. A test loads a setup whose zone 3 holds the riff, and setZone fills the page and
 * readdresses its controls. Active and the tempo source decide which controls are visible. Keys
 * can be edited from a control or from a strip; the page keeps both in step and sends the change,
 * so captures include dispatchPending to take in all that follows from one edit.
 */
#include "Setp_Riff.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"

using setuppages::joined;
using setuppages::setupRun;
using R = Setp_Riff;

namespace
{
    class RiffPage : public testsupport::LinkedEngineTest
    {
    protected:
        /** Four zones; zone 3's riff is active or not, with triggers 40..50, releases 60..70, root 48. */
        void loadRiff (bool newLayout, int active, int tempo = 12000)
        {
            auto builder = setuppages::zones (newLayout, 4);
            auto& z = builder.zone (3);
            z.set (SetupFields::Riff_Active, active);
            z.set (SetupFields::Riff_Song, 7);
            z.set (SetupFields::Riff_TriggerLow, 40);
            z.set (SetupFields::Riff_TriggerHigh, 50);
            z.set (SetupFields::Riff_ReleaseLow, 60);
            z.set (SetupFields::Riff_ReleaseHigh, 70);
            z.set (SetupFields::Riff_RootNote, 48);
            z.set (SetupFields::Riff_Tempo, tempo);
            // The value lies outside the control's range on purpose, so the active riff's test can
            // see it limited to -16000.
            z.set (SetupFields::Riff_TickOffset, -20000); // beyond the control's -16000
            setuppages::load (*engine, builder);
        }

        // Indices come out in ascending order, so the lists they are compared with must be written
        // in control order.
        static std::vector<int> visibleControls (const R& page)
        {
            std::vector<int> shown;
            for (int i = 0; i < page.controls.size(); ++i)
                if (page.controls[i]->isVisible())
                    shown.push_back (i);
            return shown;
        }
    };
} // namespace

TEST_F (RiffPage, AnInactiveRiffShowsOnlyActiveAndSong)
{
    loadRiff (true, 0);
    R page (*engine);
    EXPECT_EQ (visibleControls (page), (std::vector<int>{R::Active})); // until the first zone

    EXPECT_TRUE (sentBy ([&] { page.setZone (3); }).empty());
    EXPECT_EQ (visibleControls (page), (std::vector<int>{R::Active, R::Song}));
    EXPECT_FALSE (page.triggerStrip.isVisible());
    // The song is read from the zone even though the riff is inactive.
    EXPECT_EQ (page.controls[R::Song]->value, 7);

    page.SetPosition (1.0f, 110, 160, 840, 500);
    const auto image = testsupport::renderComponent (page);
    testsupport::saveRender (image, "Setp_Riff_inactive");
}

TEST_F (RiffPage, AnActiveRiffShowsItsSettingsAndTheTempoOnlyForBPM)
{
    for (const bool newLayout : {true, false})
    {
        loadRiff (newLayout, 1);
        R page (*engine);
        page.setZone (3);

        EXPECT_EQ (page.controls[R::TriggerLow]->value, 40) << newLayout;
        EXPECT_EQ (page.controls[R::ReleaseHigh]->value, 70);
        EXPECT_EQ (page.controls[R::TickOffset]->value, -16000);
        EXPECT_EQ (page.controls[R::Tempo]->value, 120);
        EXPECT_EQ (page.triggerStrip.lowKey, 40);
        EXPECT_EQ (page.triggerStrip.highKey, 50);
        EXPECT_EQ (page.rootStrip.lowKey, 48);
        EXPECT_TRUE (page.releaseStrip.isVisible());
        for (auto* c : page.controls)
            EXPECT_EQ (c->address.zone, 3);

        // Tempo is shown only while the source is "BPM" (1).
        const auto sourceIsBPM = page.controls[R::TempoSource]->value == 1;
        EXPECT_EQ (page.controls[R::Tempo]->isVisible(), sourceIsBPM);
        page.controls[R::TempoSource]->Send_Change (1);
        testsupport::dispatchPending();
        EXPECT_EQ (page.controls[R::TempoSource]->ValCap(), "BPM");
        EXPECT_TRUE (page.controls[R::Tempo]->isVisible());
        // With the riff active and the source at BPM no control is left hidden, so the count must
        // equal numControls.
        EXPECT_EQ ((int)visibleControls (page).size(), (int)R::numControls);
    }

    R page (*engine);
    page.SetPosition (1.0f, 110, 160, 840, 500);
    page.setZone (3);
    testsupport::saveRender (testsupport::renderComponent (page), "Setp_Riff_active");

    // Switching Active off hides everything but Active and Song.
    page.controls[R::Active]->Toggle();
    testsupport::dispatchPending();
    EXPECT_EQ (visibleControls (page), (std::vector<int>{R::Active, R::Song}));
}

TEST_F (RiffPage, AnInvertedTriggerRangeIsCorrectedOnTheInstrumentToo)
{
    loadRiff (true, 1);
    R page (*engine);
    page.setZone (3);

    // Low raised above High: the new Low goes out, then the corrected one.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       page.controls[R::TriggerLow]->Send_Change (55);
                       testsupport::dispatchPending();
                   }),
               joined ({setupRun ({5, 3, 6, 0, 6}, 55), setupRun ({5, 3, 6, 0, 6}, 50)}));
    EXPECT_EQ (page.controls[R::TriggerLow]->value, 50);

    // Release High lowered below Low: Low follows it down.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       page.controls[R::ReleaseHigh]->Send_Change (30);
                       testsupport::dispatchPending();
                   }),
               joined ({setupRun ({5, 3, 6, 0, 9}, 30), setupRun ({5, 3, 6, 0, 8}, 30)}));
    EXPECT_EQ (page.releaseStrip.lowKey, 30);
    EXPECT_EQ (page.releaseStrip.highKey, 30);

    // A range kept in order sends only the edit; the root strip follows the root key.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       page.controls[R::RootNote]->Send_Change (60);
                       testsupport::dispatchPending();
                   }),
               setupRun ({5, 3, 6, 0, 5}, 60));
    EXPECT_EQ (page.rootStrip.lowKey, 60);
}

TEST_F (RiffPage, StripDragsSendTheirKeysAndSongAsksForTheValueEntry)
{
    loadRiff (true, 1);
    R page (*engine);
    page.setZone (3);

    const auto sent = sentBy (
        [&]
        {
            // Setting the keys and announcing them are separate steps. sendChangeMessage only
            // queues the notification, so dispatchPending has to run inside the capture or the two
            // runs would be missed.
            page.triggerStrip.PutZoneValue (44, 54);
            page.triggerStrip.sendChangeMessage();
            testsupport::dispatchPending();
        });
    EXPECT_EQ (sent, joined ({setupRun ({5, 3, 6, 0, 6}, 44), setupRun ({5, 3, 6, 0, 7}, 54)}));
    // The control takes over the strip's key, moving from 50 to 54.
    EXPECT_EQ (page.controls[R::TriggerHigh]->value, 54);

    EXPECT_EQ (sentBy (
                   [&]
                   {
                       page.rootStrip.PutKeyValue (36);
                       page.rootStrip.sendChangeMessage();
                       testsupport::dispatchPending();
                   }),
               setupRun ({5, 3, 6, 0, 5}, 36));

    auto& song = *page.controls[R::Song];
    song.mouseDown (testsupport::mouseEventAt (song, {20, 20}, {20, 20}));
    testsupport::dispatchPending();
    // One message in the list also shows that the strip edits above asked for no value entry.
    ASSERT_EQ (page.messages.size(), 1);
    EXPECT_EQ (MidiCntrState::get_iCALLTYPE (page.messages[0]), 19);
    EXPECT_EQ (MidiCntrState::get_iK_INDEX (page.messages[0]), 260);
    EXPECT_EQ (page.touchedIndex, (int)R::Song);
}
