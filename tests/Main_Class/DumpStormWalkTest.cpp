// A walk through every page of the main view while the instrument simulator sends dumps of its
// edit buffers without pause from its own thread: the pages read the model only through the
// engine's snapshots, so this runs clean under ThreadSanitizer and AddressSanitizer, and what the
// pages show at the end is what the instrument sent last.
#include "ObjMultiClass.h"
#include "Prg_Copy.h"
#include "ProgramEdit.h"
#include "SetupEdit.h"
#include "StpSelClass.h"
#include "Setp_Zone.h"
#include "ViewOnSimulatorFixture.h"

#include <cstring>

using namespace testsupport;

namespace
{
    constexpr int zoneSection = 43, keyZoneLowId = 17;

    class DumpStormWalk : public ViewOnSimulatorTest
    {
    protected:
        MidiCntrState& engine() { return processor->engine; }

        /** Lets the view handle what came in, then paints the whole view once, as the screen would
            (at a quarter of its size: every paint routine runs, on fewer pixels). */
        void settle()
        {
            dispatchPending (5);
            const auto frame = view->createComponentSnapshot (view->getLocalBounds(), true, 0.25f);
            EXPECT_TRUE (frame.isValid());
        }

        /** Runs a page's refresh over and over for a while, handling no messages in between, as a
            page that redraws while dumps pour in. */
        static void refreshFor (double milliseconds, const std::function<void()>& refresh)
        {
            const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;
            while (juce::Time::getMillisecondCounterHiRes() < end)
                refresh();
        }

        /** A mode change closes the input for a while; the walk ends that at once. */
        void changeMode (int mode)
        {
            view->Change_MODE (mode, true);
            engine().timerCallback();
            settle();
        }

        /** The first program of the bank whose payload passes the test, or 0. */
        int firstProgram (const std::function<bool (const ObjProgramEditClass&)>& wanted)
        {
            const auto& bank = *engine().VQ5.getBank (OBJ_PROGRAM);
            for (int id = 1; id < bank.getCount(); ++id)
            {
                if (!bank.ItemExists (id))
                    continue;
                ObjProgramEditClass program;
                program.SetProgram (bank.GetItem (id));
                if (wanted (program))
                    return id;
            }
            return 0;
        }

        /** The program pages of channel 0: the edit page, its virtual parameter table, the
            import-layer dialog, the FX-chain pages and the write dialog; the organ page of channel 3
            (which holds an organ program); the CONTROLS panel, the mixer and the keyboard drawer. */
        void walkProgramPages()
        {
            const std::function<void()> steps[] = {
                [this] { view->DISPLAY_ProgSel (true); },
                [this] { view->DISPLAY_ProgEdit (true, 0); },
                [this] { view->show_VinfoP (true, 0); },
                [this] { view->show_VinfoP (false, 0); },
                [this] { view->show_COPYPRGLAYER (true, 0, 1, 0); },
                [this]
                {
                    if (auto* dialog = view->prgCopy.as<Prg_Copy>())
                        dialog->Select_PRG (2);
                },
                [this] { view->show_COPYPRGLAYER (false, 0, 1, 0); },
                [this] { view->show_FXCSEL (true, 3, 0, 1, false); },
                [this] { view->show_FXEDIT (true, 0, 0, 1); },
                [this] { view->show_WRITE (true, 11, 0, 300, 20); },
                [this] { view->DISPLAY_ProgEdit (true, 3); },
                [this] { view->DISPLAY_Kontrols (true); },
                [this] { view->show_MIXER (true); },
                [this] { view->SHOW_PANEL (105, true); },
                [this] { view->SHOW_PANEL (105, false); },
            };
            for (const auto& step : steps)
            {
                step();
                settle();
            }
        }

        /** The setup selector (refreshed over and over), the setup editor: every tab, each on zone
            1 and back on zone 0, the ZONE page switched between them over and over; the copy-zone
            dialog and an object selector. */
        void walkSetupPages()
        {
            view->show_STPSEL (true, 0, 1);
            settle();
            auto* selector = view->stpSel.as<StpSelClass>();
            ASSERT_NE (selector, nullptr);
            refreshFor (300, [selector] { selector->UpdateMe (1); });
            settle();
            view->show_SETUP_EDIT (true, 0, 1);
            settle();
            auto* editor = view->setupEdit.as<SetupEdit>();
            ASSERT_NE (editor, nullptr);
            for (auto* tab : editor->tabs)
            {
                editor->Action_Button (tab, tab->id);
                editor->Action_Button (editor->zoneButtons[1], 1);
                settle();
                editor->Action_Button (editor->zoneButtons[0], 0);
            }
            editor->Action_Button (editor->tabs[0], SetupEdit::ZonePage);
            int zone = 0;
            refreshFor (200,
                        [editor, &zone]
                        {
                            const auto button = zone++ % 2;
                            editor->Action_Button (editor->zoneButtons[button], button);
                        });
            settle();
            view->show_COPYSETUPZONE (true, 1, 0);
            settle();
            view->show_COPYSETUPZONE (false, 1, 0);
            view->show_KMPSEL (true, 1, 0, 0, 4);
            settle();
            view->show_STPSEL (true, 0, 1);
            settle();
        }
    };
} // namespace

TEST_F (DumpStormWalk, EveryPageOpensAndRefreshesWhileTheInstrumentSendsDumps)
{
    // The walk calls the view's own operations and paints the view into an image after each
    // step: no window or display is needed, which keeps the walk short under ThreadSanitizer.
    startOnSimulator();
    engine().timerCallback();

    // Channel 3 plays an organ program on both sides, so the organ page opens too.
    const auto organ = firstProgram ([] (const ObjProgramEditClass& p) { return p.HW7on(); });
    ASSERT_GT (organ, 0);
    engine().PARAM_PRG_CHANGE (ParamTable::channelRow (3, 11), organ, true, false, false, false);
    ASSERT_TRUE (waitFor ([&] { return simulator->selectedProgram (3) == organ; }));

    engine().timerCallback();

    simulator->startStorm();
    walkProgramPages();
    changeMode (2);
    walkSetupPages();
    const auto dumps = simulator->stopStorm();
    EXPECT_GT (dumps, 200) << "the walk ran while dumps came in";

    // Once the last dumps are in, the edit buffers hold what the instrument sent.
    juce::MemoryBlock instrumentsSetup;
    simulator->withObjects ([&] (SimulatorObjects& objects) { instrumentsSetup = objects.setupEdit(); });
    ObjMultiClass sent;
    sent.Set_Data (instrumentsSetup);
    const auto zones = juce::jmin (sent.read_ZONE_COUNT(), 16);
    ASSERT_GT (zones, 1);
    const auto zonesArrived = [&]
    {
        dispatchPending (10);
        const auto setup = engine().setupSnapshot();
        for (int zone = 0; zone < zones; ++zone)
        {
            juce::MemoryBlock ours, theirs;
            setup->ExportZONE (zone, ours);
            sent.ExportZONE (zone, theirs);
            if (toVector (ours) != toVector (theirs))
                return false;
        }
        return true;
    };
    EXPECT_TRUE (waitFor (zonesArrived));

    const auto commonArrived = [&]
    {
        juce::MemoryBlock ours;
        engine().programSnapshot (0)->GetCommon (ours);
        const auto theirs = simulator->programEdit (0);
        return ours.getSize() == 133 && theirs.getSize() > 157 && std::memcmp (ours.getData(), theirs.begin() + 25, 133) == 0;
    };
    EXPECT_TRUE (waitFor (commonArrived));

    // The setup editor's ZONE page, opened afterwards, shows the instrument's zone.
    changeMode (2);
    view->show_SETUP_EDIT (true, 0, 1);
    settle();
    auto* editor = view->setupEdit.as<SetupEdit>();
    ASSERT_NE (editor, nullptr);
    editor->Action_Button (editor->tabs[0], SetupEdit::ZonePage);
    editor->Action_Button (editor->zoneButtons[1], 1);
    settle();
    auto* zonePage = editor->pageAs<Setp_Zone>();
    ASSERT_NE (zonePage, nullptr);
    EXPECT_EQ (zonePage->controls[Setp_Zone::KeyLow]->value, sent.r_MULTI_PAR_VALUE (zoneSection, 1, keyZoneLowId));
}
