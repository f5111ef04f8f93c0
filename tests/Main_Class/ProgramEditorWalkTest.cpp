// A new user's walk through the program editor in the main view against the instrument simulator:
// from the program selector's EDIT to the edit pages, the FX-chain selector, the import-layer
// dialog and back.
#include "ViewOnSimulatorFixture.h"

#include "FxcSelClass.h"
#include "Prg_Copy.h"
#include "ProgramEdit.h"
#include "ProgramHW7Edit.h"
#include "RenderSupport.h"
#include "iPrgSelClass.h"
#include "../Program_Controls/ProgramPageFixture.h"

namespace
{
    using WalkBytes = std::vector<int>;

    class ProgramEditorWalk : public ViewOnSimulatorTest
    {
    protected:
        MidiCntrState& engine() { return processor->engine; }

        /** A click in the middle of a child of the view, or at a point of it. */
        void click (juce::Component& child) { clickAt (child, child.getLocalBounds().getCentre()); }

        void clickAt (juce::Component& child, juce::Point<int> point)
        {
            testsupport::mouseClick (*view, view->getLocalPoint (&child, point));
            testsupport::dispatchPending();
        }

        /** Types a number on a selector's keypad and presses Enter, by mouse. */
        void typeNumber (const juce::OwnedArray<NrvBut>& keypad, int number)
        {
            auto key = [&] (int id) -> NrvBut&
            {
                for (auto* b : keypad)
                    if (b->id == id)
                        return *b;
                ADD_FAILURE() << "no key " << id;
                return *keypad[0];
            };
            for (auto digit : juce::String (number))
                click (key (digit - '0'));
            click (key (SelectorButtons::enterKey));
        }

        /** The first factory program that passes the test. */
        int firstProgram (const std::function<bool (const ObjProgramEditClass&)>& wanted)
        {
            return ProgramPageOnSimulator::firstProgramOf (engine().VQ5, wanted);
        }

        /** The AUX 2 chain in the simulator's program edit buffer of a channel. */
        int instrumentsAux2Chain (int channel) const
        {
            const auto program = simulator->programEdit (channel);
            const auto* bytes = static_cast<const juce::uint8*> (program.getData());
            return program.getSize() > 134 ? bytes[133] * 256 + bytes[134] : -1;
        }
    };
}

TEST_F (ProgramEditorWalk, FromTheSelectorsEditThroughTheEditPagesAndBack)
{
    ZQ8_REQUIRE_DISPLAY();
    startOnScreen();
    auto* selector = view->prgSel.as<iPrgSelClass>();
    ASSERT_NE (selector, nullptr);
    ASSERT_TRUE (selector->isShowing());

    // The user's instrument plays on channel 5.
    view->Change_CHANNEL (4);
    testsupport::dispatchPending();

    // A program of three layers, typed on the keypad.
    const auto zolt = firstProgram ([] (const ObjProgramEditClass& p) { return ! p.HW7on() && p.NumOfLayers() == 3; });
    ASSERT_GT (zolt, 0);
    typeNumber (selector->keypad, zolt);
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (4) == zolt; }));
    testsupport::dispatchPending (100);

    // Something changed on the instrument since: the editor's request brings it in.
    engine().SEND_NRPN_ANY (4, 1, 0, 1, 0, 20, 5);  // Out Gain
    engine().SEND_NRPN_ANY (4, 1, 0, 5, 0, 6, 88);  // the Aux 1 "Mod:"
    ASSERT_TRUE (testsupport::waitFor ([&] { return (juce::uint8) simulator->programEdit (4)[(size_t) ProgramLayout::aux1Mod] == 88; }));
    testsupport::dispatchPending (100);

    const auto before = simulator->heard().size();
    click (*selector->functionButtons[iPrgSelClass::editPlace]);
    auto* page = view->programEdit.as<ProgramEdit>();
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (page->isShowing());
    EXPECT_EQ (engine().CurrentPanelCode, 115);
    EXPECT_EQ (page->display.line3, "Ch. 5");
    EXPECT_EQ (page->display.line4, "ZOLT");
    ObjProgramEditClass stored;
    stored.SetProgram (engine().VQ5.getBank (OBJ_PROGRAM)->GetItem (zolt));
    EXPECT_EQ (page->display.name, stored.GETNAME());
    EXPECT_EQ (page->display.line2, ObjProgramEditClass::CategoryPrg_M (stored.getCategory_M()));
    ASSERT_TRUE (testsupport::waitFor ([&] { return page->fx.controls[ProgComm_FXCont::Aux1Mod]->value == 88; }));
    EXPECT_EQ (page->common.controls[ProgComm_CommonCont::OutGain]->value, 5);
    const auto request = heardSince (before);
    ASSERT_FALSE (request.empty());
    EXPECT_EQ (request.front(), (WalkBytes { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0xF7 }));
    testsupport::saveRender (testsupport::renderComponent (*view), "Walk_ProgramEdit");

    // A click on "Aux 2" opens the FX-chain selector; the chain typed there reaches the instrument
    // and the edit page shows it when it returns.
    click (*page->fx.controls[ProgComm_FXCont::Aux2FX]);
    auto* chains = view->fxcSel.as<FxcSelClass>();
    ASSERT_NE (chains, nullptr);
    EXPECT_TRUE (chains->isShowing());
    EXPECT_EQ (engine().CurrentPanelCode, 117);
    EXPECT_FALSE (page->isShowing());
    const auto current = page->fx.controls[ProgComm_FXCont::Aux2FX]->value;
    const auto& listed = chains->list->items;
    ASSERT_GE (listed.size(), 2);
    const auto chosen = listed[0] != current ? listed[0] : listed[1];
    typeNumber (chains->keypad, chosen);
    ASSERT_TRUE (testsupport::waitFor ([&] { return instrumentsAux2Chain (4) == chosen; })) << instrumentsAux2Chain (4);
    testsupport::saveRender (testsupport::renderComponent (*view), "Walk_ChainSelector");
    click (*chains->functionButtons[FxcSelClass::closePlace]);
    EXPECT_TRUE (page->isShowing());
    EXPECT_EQ (engine().CurrentPanelCode, 115);
    ASSERT_TRUE (testsupport::waitFor ([&] { return page->fx.controls[ProgComm_FXCont::Aux2FX]->value == chosen; }));

    // IMPORT LAYER offers three layers; the third is chosen.
    {
        testsupport::MenuAnswer answer (3);
        click (*page->buttons[ProgramEdit::importLayerButton]);
        EXPECT_TRUE (answer.answered());
    }
    auto* dialog = view->prgCopy.as<Prg_Copy>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (dialog->isShowing());
    EXPECT_EQ (dialog->destinationLayer, 2);

    // A bank program of two layers, scrolled to the top of the grid and pressed.
    const auto source = firstProgram ([] (const ObjProgramEditClass& p) { return ! p.HW7on() && p.NumOfLayers() == 2; });
    ASSERT_GT (source, 0);
    const auto row = dialog->grid.items.indexOf (source);
    ASSERT_GE (row, 0);
    dialog->grid.TopIndex (row);
    clickAt (dialog->grid, { 60, 17 });
    ASSERT_EQ (dialog->sourceProgram, source);
    ASSERT_TRUE (dialog->layerList.rows[1]->isShowing());
    testsupport::saveRender (testsupport::renderComponent (*view), "Walk_ImportLayer");

    // Its layer 2 is copied into layer 3 of the channel's program.
    const auto copyFrom = simulator->heard().size();
    clickAt (*dialog->layerList.rows[1], { 60, 16 });
    ASSERT_TRUE (testsupport::waitFor ([&] { return dialog->status.getText().endsWith (" - Copied."); }));
    ASSERT_TRUE (testsupport::waitFor (
        [&]
        {
            ObjProgramEditClass held, from;
            held.SetProgram (simulator->programEdit (4));
            from.SetProgram (simulator->storedProgram (source));
            juce::MemoryBlock copied, layer;
            from.GetLayer (1, copied);
            held.GetLayer (2, layer);
            return copied == layer;
        }));
    const auto copyHeard = heardSince (copyFrom);
    ASSERT_FALSE (copyHeard.empty());
    const auto& dump = copyHeard.front();
    ASSERT_GE (dump.size(), 13u);
    EXPECT_EQ (WalkBytes (dump.begin(), dump.begin() + 12), (WalkBytes { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, 0x04, 0x01, 0x02, 0x01 }));
    EXPECT_EQ (dump.back(), 0xF7);

    // CLOSE of the dialog, then of the page: back to the selector.
    click (*dialog->buttons[0]);
    EXPECT_TRUE (page->isShowing());
    click (*page->buttons[ProgramEdit::closeButton]);
    EXPECT_FALSE (page->isShowing());
    EXPECT_TRUE (selector->isShowing());
    EXPECT_EQ (engine().CurrentPanelCode, 122);

    // An organ program on channel 4 opens the organ page.
    view->Change_CHANNEL (3);
    testsupport::dispatchPending();
    const auto organ = firstProgram ([] (const ObjProgramEditClass& p) { return p.HW7on(); });
    ASSERT_GT (organ, 0);
    typeNumber (selector->keypad, organ);
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->selectedProgram (3) == organ; }));
    testsupport::dispatchPending (100);
    click (*selector->functionButtons[iPrgSelClass::editPlace]);
    auto* organPage = view->organEdit.as<ProgramHW7Edit>();
    ASSERT_NE (organPage, nullptr);
    EXPECT_TRUE (organPage->isShowing());
    EXPECT_EQ (engine().CurrentPanelCode, 1151);
    EXPECT_EQ (organPage->display.line3, "Ch. 4");
    EXPECT_EQ (organPage->display.line4, "HW7");

    // Dragging 8' down sends controller 73 on channel 4 with the drawbar's value.
    auto& eightFoot = *organPage->drawbars.drawbars[2];
    const auto dragFrom = simulator->heard().size();
    testsupport::GestureSteps drag (*view);
    const auto top = view->getLocalPoint (&eightFoot, juce::Point<int> (eightFoot.getWidth() / 2, 20));
    drag.press (top);
    drag.dragTo (top + juce::Point<int> (0, 60));
    drag.release (top + juce::Point<int> (0, 60));
    ASSERT_TRUE (testsupport::waitFor ([&] { return simulator->controllerValue (3, 73) == eightFoot.value; }));
    const auto heard = heardSince (dragFrom);
    ASSERT_FALSE (heard.empty());
    EXPECT_EQ (heard.back(), (WalkBytes { 0xB3, 0x49, eightFoot.value }));
    testsupport::saveRender (testsupport::renderComponent (*view), "Walk_OrganEdit");

    // The instrument's own drawbar moves the page's.
    const auto played = eightFoot.value == 21 ? 22 : 21;
    simulator->playController (3, 73, played);
    EXPECT_TRUE (testsupport::waitFor ([&] { return eightFoot.value == played; }));

    click (*organPage->buttons[ProgramHW7Edit::closeButton]);
    EXPECT_FALSE (organPage->isShowing());
    EXPECT_TRUE (selector->isShowing());
    EXPECT_EQ (engine().CurrentPanelCode, 122);
}
