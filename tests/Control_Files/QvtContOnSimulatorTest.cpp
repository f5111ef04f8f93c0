/*
 * Runs a page of table-built controls against a simulated instrument and checks both ends: the
 * words the page collects and the edits the instrument takes from the MIDI runs. TablePage makes
 * the controls from the rows and empties their messages as change callbacks arrive. The fixture
 * puts that page in a window, sets its controls to channel 2 and picks them by their position in
 * the table. A run is 7 MIDI messages that may arrive after the gesture has returned, so the tests
 * wait for a multiple of 7 before they compare.
 */
#include "QvtCont.h"
#include "EngineOnSimulatorTest.h"
#include "LinkedEngineTest.h"
#include "MouseGestures.h"
#include "ProgramLayout.h"

using namespace testsupport;
using Edit = InstrumentSimulator::ParameterEdit;

namespace
{
    /** A page built as the edit pages build theirs: controls made hidden, the table applied, the
        page listening to every control and keeping the words it reads. */
    class TablePage : public juce::Component, private juce::ChangeListener
    {
    public:
        TablePage (MidiCntrState& engine, const std::vector<QvtContSpec>& rows)
        {
            // applyTable() fills controls that already exist, by position, so there must be one
            // per row before it is called.
            for (size_t i = 0; i < rows.size(); ++i)
                addChildComponent (controls.add (new QvtCont (engine)));

            QvtContSpec::applyTable (rows, controls);

            for (auto* c : controls)
            {
                c->addChangeListener (this);
                c->setVisible (true);
            }
        }

        /** Edits go to this channel's program. */
        void showChannel (int channel)
        {
            // The address is read when an edit is sent, so this also redirects controls that are
            // already built.
            for (auto* c : controls)
                c->address.channel = (juce::uint8) channel;
        }

        juce::OwnedArray<QvtCont> controls;
        std::vector<StateMessage64> words;

    private:
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            for (auto* c : controls)
                if (c == source)
                {
                    // One callback can stand for several words, so the whole list is taken.
                    // Without the clear the next callback would add the same words again.
                    words.insert (words.end(), c->messages.begin(), c->messages.end());
                    c->messages.clear();
                }
        }
    };

    // These are indexes into rows and so into TablePage::controls; the two lists must keep the
    // same order.
    enum Row
    {
        outGainKnob,
        drumRemapBox,
        monophonicLamp,
        volumeSlider,
        destinationBox,
        modBox
    };

    // After the address come packed code, x, y, width, height and type, then the optional theme,
    // caption shown, drag step, locked, caption colour and second send. The empty address in the
    // last row leaves that control with nothing to send to.
    const std::vector<QvtContSpec> rows {
        { 55, "Out Gain", -96, 24, 784, { 1, 122, 0, 0, 1, 0, 20 }, 0, 10, 10, 60, 80, 3, 99, true },
        { 40, "Drum Remap", 0, 2, 109, { 1, 110, 0, 0, 1, 0, 6 }, 0, 100, 30, 60, 24, 0 },
        { 102, "Monophonic", 0, 1, 778, { 1, 110, 0, 0, 1, 0, 24 }, 1, 200, 30, 100, 20, 1, 99, true },
        { 26, "Volume", 0, 127, 0, { 5, 43, 0, 0, 1, 0, 26 }, 0, 320, 10, 60, 190, 4 },
        { 2, "Destination", 0, 20, 0, { 5, 39, 0, 0, 3, 5, 0 }, 0, 400, 30, 80, 24, 0, 99, false, 0.0f, false, 0, true },
        { 91, "Mod:", 0, 1000, 381, {}, 0, 500, 30, 110, 24, 0 },
    };

    class QvtContOnSimulator : public EngineOnSimulatorTest
    {
    protected:
        void SetUp() override
        {
            EngineOnSimulatorTest::SetUp();
            if (! haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";

            window = std::make_unique<TestWindow>();
            page = std::make_unique<TablePage> (*engine, rows);
            // Large enough for the table: the last box ends at x = 610 and the slider at y = 200.
            page->setBounds (0, 0, 700, 220);
            window->addAndMakeVisible (*page);
            // Channels count from 0 here, so this is MIDI channel 3 on the wire.
            page->showChannel (2);
        }

        void TearDown() override
        {
            // The page is a child of the window and its controls are built on the engine, so it
            // goes first.
            page.reset();
            window.reset();
            EngineOnSimulatorTest::TearDown();
        }

        QvtCont& control (Row row) { return *page->controls[row]; }

        /** What the simulator heard from the given message on, once count more have arrived. */
        std::vector<std::vector<int>> heardAfter (size_t from, size_t count)
        {
            // An ASSERT cannot be used in a function that returns a value. If the wait fails,
            // std::min below keeps the range valid. Messages beyond the count are returned too, so
            // an extra run spoils the comparison.
            EXPECT_TRUE (simulator->waitForHeard (from + count));
            const auto all = simulator->heard();
            return { all.begin() + (std::ptrdiff_t) std::min (from, all.size()), all.end() };
        }

        std::vector<int> wordValues()
        {
            // The waiting callbacks fill page->words, so they are delivered first. The result
            // covers the whole test so far.
            dispatchPending();
            std::vector<int> result;
            for (auto word : page->words)
                result.push_back (MidiCntrState::get_iVALUE (word));
            return result;
        }

        std::unique_ptr<TestWindow> window;
        std::unique_ptr<TablePage> page;
    };
}

// Dragging down lowers the value: from -3, each 2 pixels take 1 away. -4 is sent as 8188, that is
// bytes 63 and 124.
TEST_F (QvtContOnSimulator, DraggingAKnobSendsOneRunPerStepThatTheInstrumentTakes)
{
    auto& knob = control (outGainKnob);
    knob.ValueChanged (-3);
    ASSERT_TRUE (simulator->heard().empty());

    mousePress (knob, { 30, 40 });
    const std::vector<std::pair<int, int>> stepsAndValues { { 42, -4 }, { 44, -5 }, { 46, -6 } };
    for (const auto& [y, v] : stepsAndValues)
    {
        const auto before = simulator->heard().size();
        mousePress (knob, { 30, y });
        EXPECT_EQ (heardAfter (before, 7), runOn (3, { 1, 0, 1, 0, 20 }, (v + 8192) >> 7, (v + 8192) & 127)) << v;
    }
    mousePress (knob, { 30, 47 });  // within the last step: nothing
    mouseRelease (knob, { 30, 47 });

    EXPECT_EQ (wordValues(), (std::vector<int> { -4, -5, -6 }));
    EXPECT_EQ (page->words[1], 0x0011'0037'07A2'FFFBull);  // -5 as 0xFFFB, data id 55, data section 122, channel 2
    // Three runs of 7 messages; the move to y = 47 added none.
    EXPECT_EQ (simulator->heard().size(), 21u);

    // The instrument's program on channel 3 holds the new gain.
    EXPECT_EQ ((juce::int8) simulator->programEdit (2)[ProgramLayout::outGain], -6);
}

TEST_F (QvtContOnSimulator, TouchBoxLampAndSliderSendTheirEdits)
{
    mouseWheel (control (drumRemapBox), { 30, 10 }, 1.0f);
    mouseClick (control (monophonicLamp), { 5, 10 });
    mousePress (control (volumeSlider), { 30, 100 });
    mousePress (control (volumeSlider), { 30, 20 });
    mouseRelease (control (volumeSlider), { 30, 20 });

    // Three runs of 7. The slider's press at y = 100 changes nothing by itself, otherwise a fourth
    // run would come.
    ASSERT_TRUE (simulator->waitForHeard (7 * 3));
    // An Edit lists channel, domain, zone, section, index, parameter and value. The data section
    // of the address does not travel in the run.
    EXPECT_EQ (simulator->edits(),
               (std::vector<Edit> { { 2, 1, 0, 1, 0, 6, 1 }, { 2, 1, 0, 1, 0, 24, 1 }, { 2, 5, 0, 1, 0, 26, 127 } }));
    EXPECT_EQ (wordValues(), (std::vector<int> { 1, 1, 127 }));
}

// At section 3, index 5, parameter 0 the second run goes to parameter 1; at index 9 it repeats the
// first run unchanged. Each wheel step therefore brings 14 messages, and the address may be
// altered between steps.
TEST_F (QvtContOnSimulator, TheFlaggedSetupControlSendsASecondRun)
{
    auto& destination = control (destinationBox);
    destination.address.zone = 4;

    mouseWheel (destination, { 30, 10 }, 1.0f);
    ASSERT_TRUE (simulator->waitForHeard (14));
    EXPECT_EQ (simulator->edits(), (std::vector<Edit> { { 2, 5, 4, 3, 5, 0, 1 }, { 2, 5, 4, 3, 5, 1, 1 } }));

    destination.address.index = 9;
    mouseWheel (destination, { 30, 10 }, 1.0f);
    ASSERT_TRUE (simulator->waitForHeard (28));
    const auto edits = simulator->edits();
    ASSERT_EQ (edits.size(), 4u);
    EXPECT_EQ (edits[2], (Edit { 2, 5, 4, 3, 9, 0, 2 }));
    EXPECT_EQ (edits[3], edits[2]);

    // one word per change, whatever the number of runs
    EXPECT_EQ (wordValues(), (std::vector<int> { 1, 2 }));
}

// Runs are heard in the order they were sent, so a run from modBox would be listed ahead of the
// marker's edit. The marker also gives the test something definite to wait for.
TEST_F (QvtContOnSimulator, AControlWithoutAddressPostsAndSendsNothing)
{
    mouseWheel (control (modBox), { 30, 10 }, 1.0f);
    mouseWheel (control (drumRemapBox), { 30, 10 }, 1.0f);  // a marker that does reach the instrument

    ASSERT_TRUE (simulator->waitForHeard (7));
    EXPECT_EQ (simulator->edits(), (std::vector<Edit> { { 2, 1, 0, 1, 0, 6, 1 } }));
    EXPECT_EQ (control (modBox).value, 1);
    EXPECT_EQ (wordValues(), (std::vector<int> { 1, 1 }));
}
