/*
 * Exercises a panel that edits a table of seven delays in two modes, chosen by SetMe's first
 * argument. In mode 0 a sample rate picks one of the first six entries and the logic stays as
 * given; in mode 1 the panel works on the seventh entry, and its slider shows for logic 400 but
 * hides for 402 and 403. Slider changes go into Delays and are announced to change listeners,
 * whose callbacks run in dispatchPending.
 */
#include "MIDI_Sync.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    const juce::Array<int> delays{30, 31, 32, 33, 34, 35, 9};

    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };
} // namespace

TEST (MIDI_Sync, PerRateModeEditsTheRatesEntry)
{
    MIDI_Sync panel;
    panel.SetMe (0, 402, 1.0, delays);
    EXPECT_EQ (panel.RateLabel.text, "48000 Hz");
    EXPECT_FALSE (panel.LogicLabel.isVisible());
    EXPECT_EQ ((int)panel.Slider.value, 31);
    testsupport::saveRender (testsupport::renderComponent (panel), "MIDI_Sync_rate");

    Counter counter;
    panel.addChangeListener (&counter);
    panel.Slider.ValueChanging (250);
    testsupport::dispatchPending();
    EXPECT_EQ (panel.Delays[1], 250);
    EXPECT_EQ (panel.Logic, 402) << "per-rate mode keeps the logic";
    EXPECT_EQ (counter.count, 1);

    // Menu ids are one above the table index, so 4 picks entry 3: 96000 Hz with delay 33.
    panel.chooseSampleRate (4);
    EXPECT_EQ (panel.RateIndex, 3);
    EXPECT_EQ (panel.RateLabel.text, "96000 Hz");
    EXPECT_EQ ((int)panel.Slider.value, 33);
    testsupport::dispatchPending();
    EXPECT_EQ (counter.count, 1) << "a rate choice is not announced";
    panel.removeChangeListener (&counter);
}

TEST (MIDI_Sync, BufferRangeModeEditsTheUserEntry)
{
    MIDI_Sync panel;
    panel.SetMe (1, 403, 1.0, delays);
    EXPECT_EQ (panel.RateIndex, 6);
    EXPECT_TRUE (panel.LogicLabel.isVisible());
    EXPECT_EQ (panel.LogicLabel.text, "LARGE");
    EXPECT_FALSE (panel.Slider.isVisible());
    EXPECT_FALSE (panel.DelayCaption.isVisible());
    EXPECT_EQ ((int)panel.Slider.value, 9);
    testsupport::saveRender (testsupport::renderComponent (panel), "MIDI_Sync_range");

    Counter counter;
    panel.addChangeListener (&counter);
    panel.chooseLogic (400);
    EXPECT_TRUE (panel.Slider.isVisible());
    EXPECT_EQ (panel.Delays[6], 0) << "USER starts from 0";
    EXPECT_EQ (panel.LogicLabel.text, "USER");
    panel.Slider.ValueChanging (120);
    testsupport::dispatchPending();
    EXPECT_EQ (panel.Delays[6], 120);
    EXPECT_EQ (panel.Delays[1], 31);
    // The choice of USER and the slider change both came before the dispatch, and change messages
    // fold together, so the test asks for at least one delivery.
    EXPECT_GE (counter.count, 1);

    panel.chooseLogic (0); // a dismissed menu
    EXPECT_EQ (panel.Logic, 400);
    panel.chooseLogic (402);
    EXPECT_FALSE (panel.Slider.isVisible());
    EXPECT_EQ (panel.Logic, 402);
    panel.removeChangeListener (&counter);

    EXPECT_EQ (panel.logicMenu().getNumItems(), 4);
    EXPECT_EQ (panel.sampleRateMenu().getNumItems(), 6);
}

TEST (MIDI_Sync, ARateOutsideTheTableShowsNothingAndReadsNoDelay)
{
    MIDI_Sync panel;
    // Converting NaN or 1e300 to int is undefined in C++, so the range has to be checked on the
    // double. 6.0 is refused too, although delays has an entry 6, because that entry belongs to no
    // rate.
    for (const double rate : {-1.0, 6.0, 7.5, 1.0e300, std::numeric_limits<double>::quiet_NaN()})
    {
        panel.SetMe (0, 401, rate, delays);
        EXPECT_EQ (panel.RateLabel.text, "") << rate;
        EXPECT_EQ ((int)panel.Slider.value, 0) << rate;
    }
    panel.SetMe (0, 401, 2.9, delays);
    EXPECT_EQ (panel.RateLabel.text, "88200 Hz") << "truncated";
    EXPECT_EQ (MIDI_Sync::LogicSet (404), "");
    EXPECT_EQ (MIDI_Sync::RateSet (5), "192000 Hz");
}
