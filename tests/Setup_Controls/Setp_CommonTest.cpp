/*
 * Checks how the page for a setup's common settings reads a loaded setup, which controls it shows
 * and what its edits send. The tests load a four-zone setup into the engine, build the page on
 * that engine and call DisplayCommon, which fills the controls from the setup. Edits run inside
 * sentBy, and the captured output is compared with setupRun, built from a five-number address and
 * a value. Where an edit should change the page itself, dispatchPending has to run before the page
 * is inspected.
 */
#include "Setp_Common.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "SetupPageTestData.h"

using setuppages::setupRun;
using C = Setp_Common;

namespace
{
    class CommonPage : public testsupport::LinkedEngineTest
    {
    protected:
        /** A four-zone setup with a tempo field in zone 0 and the given channels in its base part. */
        void loadSetup (bool newLayout, int tempoField, int auxChannel = 2, int hw7Channel = 5, int mutes = 1)
        {
            auto builder = setuppages::zones (newLayout, 4);
            builder.zone (0).set (SetupFields::Arp_Tempo, tempoField);
            builder.zone (1).set (SetupFields::Arp_Tempo, 15000); // another zone's tempo is not the setup's
            builder.set (SetupFields::BASE_AUX_FX_Channel, auxChannel);
            builder.set (SetupFields::BASE_HW7_Channel, hw7Channel);
            builder.set (SetupFields::BASE_Mutes, mutes);
            setuppages::load (*engine, builder);
        }

        /** The master's base tempo, as a master MIDI dump would bring it. */
        void setMasterTempo (int hundredths)
        {
            // The block is zero-filled except for bytes 23 and 24, which hold the tempo with the
            // high byte first. For 9050 they are 35 and 90, since 35 * 256 + 90 = 9050.
            juce::MemoryBlock midi (200, true);
            midi[23] = (char)(hundredths >> 8);
            midi[24] = (char)(hundredths & 0xff);
            engine->VQ5.Master->import_MIDI (midi, false);
        }
    };
} // namespace

TEST_F (CommonPage, TheTempoFieldGivesTempoFractionAndClockSource)
{
    // The field is the stored tempo in hundredths of a bpm, so 12050 splits into tempo 120 and
    // fraction 50. The other columns are what the controls must hold afterwards; source 1 is the
    // external clock.
    struct Case
    {
        int field, tempo, fraction, source;
        const char* sourceText;
    };
    const Case cases[] = {
        {12000, 120, 0, 0, "Internal"},
        {12050, 120, 50, 0, "Internal"},
        {1500, 20, 0, 1, "External"}, // 15 bpm reads as 19, shown as the minimum 20
        {0, 20, 0, 1, "External"},
    };

    for (const bool newLayout : {true, false})
        for (const auto& c : cases)
        {
            loadSetup (newLayout, c.field);
            C page (*engine);
            // Filling the controls must not echo their values to the instrument, so the capture
            // has to stay empty.
            EXPECT_TRUE (sentBy ([&] { page.DisplayCommon(); }).empty());

            EXPECT_EQ (page.controls[C::Tempo]->value, c.tempo) << c.field;
            EXPECT_EQ (page.controls[C::Fraction]->value, c.fraction) << c.field;
            EXPECT_EQ (page.controls[C::ClockSource]->value, c.source) << c.field;
            EXPECT_EQ (page.controls[C::ClockSource]->ValCap(), c.sourceText) << c.field;
            // Visibility is checked apart from the value, because a hidden Tempo still holds 20.
            EXPECT_EQ (page.controls[C::Tempo]->isVisible(), c.source == 0) << c.field;
            EXPECT_EQ (page.controls[C::Fraction]->isVisible(), c.source == 0) << c.field;
            EXPECT_EQ (page.tempoShown, c.source == 0);
        }

    // The engine still holds the setup of the loop's last pass, with field 0, so the text is that
    // of the minimum tempo.
    C page (*engine);
    page.DisplayCommon();
    EXPECT_EQ (page.controls[C::Tempo]->ValCap(), "20 bpm");
}

TEST_F (CommonPage, ChannelsComeFromTheBaseAndGoToTheMaster)
{
    // Channels are stored from 0 and shown from 1: 2 reads as "Channel 3" and 15 as "Channel 16".
    loadSetup (true, 12000, 2, 15, 1);
    C page (*engine);
    page.DisplayCommon();

    EXPECT_EQ (page.controls[C::AuxFxChannel]->ValCap(), "Channel 3");
    EXPECT_EQ (page.controls[C::Hw7Channel]->ValCap(), "Channel 16");
    EXPECT_EQ (page.controls[C::Mutes]->value, 1); // read, never shown
    EXPECT_FALSE (page.controls[C::Mutes]->isVisible());

    // Send_Change takes the stored number, so 4 goes out unchanged. The two channels differ in the
    // last address number, 9 against 10.
    EXPECT_EQ (sentBy ([&] { page.controls[C::AuxFxChannel]->Send_Change (4); }), setupRun ({4, 0, 0, 0, 9}, 4));
    EXPECT_EQ (sentBy ([&] { page.controls[C::Hw7Channel]->Send_Change (0); }), setupRun ({4, 0, 0, 0, 10}, 0));
    testsupport::dispatchPending();
    EXPECT_TRUE (page.controls[C::Tempo]->isVisible()); // a channel edit changes nothing on the page
    EXPECT_TRUE (page.messages.isEmpty());
}

TEST_F (CommonPage, ClockSourceSendsTheTempoSwitchAndTheTempoFollows)
{
    // A field of 12000 starts the page on Internal, so the first Toggle below goes to External and
    // the following ones alternate.
    loadSetup (true, 12000);
    C page (*engine);
    page.DisplayCommon();
    auto& source = *page.controls[C::ClockSource];

    // External goes out as tempo 0 on parameter 24 and hides Tempo and Fraction.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       source.Toggle();
                       testsupport::dispatchPending();
                   }),
               setupRun ({5, 0, 5, 0, 24}, 0));
    EXPECT_FALSE (page.controls[C::Tempo]->isVisible());
    EXPECT_FALSE (page.controls[C::Fraction]->isVisible());

    // Internal sends the master's base tempo, or 120 while the master holds none.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       source.Toggle();
                       testsupport::dispatchPending();
                   }),
               setupRun ({5, 0, 5, 0, 24}, 120));
    EXPECT_TRUE (page.controls[C::Tempo]->isVisible());
    // Back to External, taken in whole before the next capture starts.
    EXPECT_EQ (sentBy (
                   [&]
                   {
                       source.Toggle();
                       testsupport::dispatchPending();
                   }),
               setupRun ({5, 0, 5, 0, 24}, 0));
    // Of 9050 only the whole part, 90, is expected on parameter 24; the remaining 50 hundredths
    // are not in the run.
    setMasterTempo (9050);
    EXPECT_EQ (sentBy ([&] { source.Toggle(); }), setupRun ({5, 0, 5, 0, 24}, 90));

    // Tempo and Fraction send their own values.
    EXPECT_EQ (sentBy ([&] { page.controls[C::Tempo]->Send_Change (400); }), setupRun ({5, 0, 5, 0, 24}, 400));
    EXPECT_EQ (sentBy ([&] { page.controls[C::Fraction]->Send_Change (99); }), setupRun ({5, 0, 5, 0, 25}, 99));
}

TEST_F (CommonPage, AClickOnThePageReadsTheBufferAgain)
{
    loadSetup (true, 12000, 2);
    C page (*engine);
    page.DisplayCommon();
    // The edit leaves the loaded setup at 2, so reading it again is visible as the control's
    // return from 9 to 2.
    page.controls[C::AuxFxChannel]->Send_Change (9);

    page.mouseDown (testsupport::mouseEventAt (page, {600, 250}, {600, 250}));
    EXPECT_EQ (page.controls[C::AuxFxChannel]->value, 2);
}

TEST_F (CommonPage, RendersWithTheTempoShown)
{
    // Tempo 12000 means the internal clock, which keeps Tempo and Fraction visible in the saved
    // picture.
    loadSetup (true, 12000);
    C page (*engine);
    page.SetPosition (1.0f, 110, 160, 840, 500);
    page.DisplayCommon();
    testsupport::saveRender (testsupport::renderComponent (page), "Setp_Common_internal");
}
