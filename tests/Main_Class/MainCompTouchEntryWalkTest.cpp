// The touch value entry tried as a user tries it: on the program edit page of the main view, in a
// window on the desktop, against the instrument simulator. The pop-up's own edge cases (list,
// slider, keypad) are in its own tests; this walk shows the pieces working together.
#include "ButtonLayerClass.h"
#include "MainComp.h"
#include "MouseGestures.h"
#include "ProgramEdit.h"
#include "ProgramLayout.h"
#include "RenderSupport.h"
#include "StandInPages.h"
#include "../Program_Controls/ProgramPageFixture.h"
#include "i_Control.h"

namespace
{
    class TouchEntryWalk : public ProgramPageOnSimulator
    {
    protected:
        static constexpr int channel = 4;

        void SetUp() override
        {
            ProgramPageOnSimulator::SetUp();
            view = std::make_unique<MainComp> (processor.get());
            window = std::make_unique<testsupport::TestWindow> (1024, 768);
            window->addAndMakeVisible (*view);
            view->setBounds (0, 0, 1024, 768);
            view->aboutPanel->timerCallback();
            testsupport::dispatchPending();
            // Program mode blocks the instrument's answers for two seconds: the block ends here.
            engine().timerCallback();
            heardBy ([] {});
        }

        void TearDown() override
        {
            window->removeChildComponent (view.get());
            view.reset();
            window.reset();
            ProgramPageOnSimulator::TearDown();
        }

        /** The edit page of a three-layer factory program on the channel, opened as EDIT opens it. */
        ProgramEdit* openEditPage()
        {
            const auto id = factoryProgram ([] (const ObjProgramEditClass& p) { return ! p.HW7on() && p.NumOfLayers() == 3; });
            if (id == 0)
                return nullptr;
            selectOnChannel (channel, id);
            announcedAfter (channel, [&] { view->DISPLAY_ProgEdit (true, channel); });
            return view->programEdit.as<ProgramEdit>();
        }

        /** Double-clicks a control with the mouse and returns the pop-up it opened, or null. */
        i_Control* doubleClick (QvtCont& control)
        {
            const auto centre = control.getLocalBounds().getCentre();
            testsupport::mouseClick (control, centre);
            testsupport::mouseClick (control, centre);
            testsupport::dispatchPending();
            auto* entry = view->touchEntry.as<i_Control>();
            return entry != nullptr && entry->shown ? entry : nullptr;
        }

        /** Clicks the pop-up's keys in order with the mouse. */
        void clickKeys (i_Control& entry, std::initializer_list<const char*> captions)
        {
            for (const auto* caption : captions)
            {
                auto* key = std::find_if (entry.keys.begin(), entry.keys.end(), [&] (NrvBut* k) { return k->caption == caption; });
                ASSERT_NE (key, entry.keys.end()) << caption;
                testsupport::mouseClick (**key, (*key)->getLocalBounds().getCentre());
                testsupport::dispatchPending();
            }
        }

        /** The byte at a position of the simulator's program edit buffer of the channel. */
        juce::int8 held (int position) { return (juce::int8) simulator->programEdit (channel)[(size_t) position]; }

        /** What stand-in pages record; it outlives the view. */
        std::vector<std::string> log;
        std::unique_ptr<MainComp> view;
        std::unique_ptr<testsupport::TestWindow> window;
    };
} // namespace

TEST_F (TouchEntryWalk, TypedValuesOnTheProgramEditPageReachTheInstrument)
{
    ZQ8_REQUIRE_DISPLAY();
    auto* page = openEditPage();
    ASSERT_NE (page, nullptr);

    // The first layer's low key: a 0-127 control dragged like a knob.
    auto& low = *page->layers.rows[0]->controls[ButtonLayerClass::KeyZoneLow];
    ASSERT_TRUE (low.isShowing());
    ASSERT_LT (low.value, 127);
    auto* entry = doubleClick (low);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->control.getComponent(), &low);
    EXPECT_EQ (entry->captionLabel.getText(), "Key Zone Low");
    EXPECT_EQ (entry->valueLabel.getText(), low.ValCap());
    ASSERT_EQ (entry->list.values.size(), 128);
    EXPECT_EQ (entry->list.getRow(), low.value);
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_touchEntry_list");

    const auto lowKey = ProgramLayout::firstLayer + 2;
    const auto sent = heardBy ([&] { clickKeys (*entry, { "1", "2", "7", "ENTER" }); });
    EXPECT_FALSE (sent.empty());
    EXPECT_EQ (low.value, 127);
    EXPECT_EQ (entry->list.getRow(), 127);
    EXPECT_TRUE (testsupport::waitFor ([&] { return held (lowKey) == 127; }));
    EXPECT_EQ (entry->typedField.getText(), "");
    EXPECT_EQ (entry->valueLabel.getText(), low.ValCap());
    EXPECT_TRUE (entry->shown);

    // A fifth digit is ignored; 300 is no value of the control: nothing changes, nothing goes out.
    clickKeys (*entry, { "1", "2", "3", "4", "5" });
    EXPECT_EQ (entry->typedField.getText(), "1234");
    const auto after300 = heardBy ([&] { clickKeys (*entry, { "C", "3", "0", "0", "ENTER" }); });
    EXPECT_TRUE (after300.empty());
    EXPECT_EQ (low.value, 127);
    EXPECT_EQ (held (lowKey), 127);
    EXPECT_EQ (entry->typedField.getText(), "");

    // SLIDER shows the same value at the slider's top; the picture of both modes is kept.
    testsupport::mouseClick (entry->modeButton, entry->modeButton.getLocalBounds().getCentre());
    testsupport::dispatchPending();
    ASSERT_EQ (entry->mode, 1);
    EXPECT_TRUE (entry->slider.isShowing());
    EXPECT_EQ (entry->slider.getValue(), entry->slider.maximum);
    testsupport::saveRender (testsupport::renderComponent (*view), "MainComp_touchEntry_slider");
    testsupport::mouseClick (entry->modeButton, entry->modeButton.getLocalBounds().getCentre());
    testsupport::dispatchPending();
    EXPECT_EQ (entry->mode, 0);

    // A click left of the panel hides the pop-up and changes nothing.
    testsupport::mouseClick (*entry, { entry->panelX - 1, 300 });
    testsupport::dispatchPending();
    EXPECT_FALSE (entry->shown);
    EXPECT_FALSE (entry->isVisible());
    EXPECT_EQ (low.value, 127);
}

TEST_F (TouchEntryWalk, ANegativeValueIsTypedDigitsFirstOnTheOutPanKnob)
{
    ZQ8_REQUIRE_DISPLAY();
    auto* page = openEditPage();
    ASSERT_NE (page, nullptr);

    auto& pan = *page->common.controls[ProgComm_CommonCont::OutPan];
    ASSERT_TRUE (pan.isShowing());
    ASSERT_EQ (pan.minimum, -64);
    ASSERT_EQ (pan.maximum, 64);
    auto* entry = doubleClick (pan);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->control.getComponent(), &pan);
    EXPECT_EQ (entry->captionLabel.getText(), "Out Pan");
    EXPECT_EQ (entry->list.getRow(), entry->list.values.indexOf (pan.value));

    clickKeys (*entry, { "1", "0", "-", "ENTER" });
    EXPECT_EQ (pan.value, -10);
    EXPECT_TRUE (testsupport::waitFor ([&] { return held (ProgramLayout::outPan) == -10; }));

    // A click left of the panel leaves the knob and the instrument as they are.
    const auto heard = heardBy (
        [&]
        {
            testsupport::mouseClick (*entry, { 100, 400 });
            testsupport::dispatchPending();
        });
    EXPECT_TRUE (heard.empty());
    EXPECT_FALSE (entry->shown);
    EXPECT_EQ (pan.value, -10);
    EXPECT_EQ (held (ProgramLayout::outPan), -10);
}

// A control's request for the value entry climbs every holder (row, section, page) to the view once,
// and the view opens the entry for that very control.
TEST_F (TouchEntryWalk, AValueEntryRequestOfADeepControlReachesTheViewOnceWithItsControl)
{
    auto* page = openEditPage();
    ASSERT_NE (page, nullptr);
    testsupport::plugStandIn (*view, view->touchEntry, "touchEntry", 0, log);

    const auto firstOpen = [] (juce::OwnedArray<QvtCont>& controls) -> QvtCont*
    {
        for (auto* c : controls)
            if (! c->locked && c->controlId != 84 && c->controlId != 96 && c->controlId != 108)
                return c;
        return nullptr;
    };
    struct Case
    {
        const char* holder;
        QvtCont* control;
    };
    const Case cases[] {
        { "layer row", firstOpen (page->layers.rows[1]->controls) },
        { "common section", firstOpen (page->common.controls) },
        { "FX section", firstOpen (page->fx.controls) },
    };
    for (const auto& c : cases)
    {
        ASSERT_NE (c.control, nullptr) << c.holder;
        log.clear();
        c.control->setiPadCntr();
        testsupport::dispatchPending();

        EXPECT_EQ (testsupport::entriesEndingWith (log, " 0 0 0"), (std::vector<std::string> { "touchEntry show 0 0 0" })) << c.holder;
        EXPECT_EQ (view->touchEntry.last.control, c.control) << c.holder;
        EXPECT_TRUE (c.control->messages.isEmpty()) << c.holder;
        EXPECT_TRUE (page->messages.isEmpty()) << c.holder;
    }
}
