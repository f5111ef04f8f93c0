// Every page of the main view opened by clicks, as a new user opens them, in the program's own
// window against the instrument simulator: at the window's default size and at the smallest size
// the window allows. Each page is rendered to <test program folder>/pages/<width>x<height>/<page>.png
// and checked: the page shown takes the next click (it is the topmost component under its centre),
// and the footer with the instrument's state lies inside the window with no sibling above it over it.
#include "AppBar.h"
#include "FavoriteCont.h"
#include "FxcSelClass.h"
#include "HelloWorldWindow.h"
#include "InstrumentSimulator.h"
#include "KitText.h"
#include "Lib_Manager_Win.h"
#include "MainComp.h"
#include "MouseGestures.h"
#include "ProcessorSupport.h"
#include "ProgramEdit.h"
#include "ProgramWindowTest.h"
#include "RecTrn.h"
#include "RenderSupport.h"
#include "SetupEdit.h"
#include "StpSelClass.h"
#include "TestSupport.h"
#include "VinfoPclass.h"
#include "VirtualMidi.h"
#include "WriteSnd.h"
#include "Prg_Copy.h"
#include "Stp_Copy.h"
#include "i_Control.h"
#include "iPrgSelClass.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

using namespace testsupport;

namespace
{
    class MainViewPagesWalk;

    /** One page of the walk: its name (that of its picture), the clicks that open it from wherever
        the walk stands, giving the page (null when none opened), and the clicks that close it when
        the next page's clicks could not reach the top bar past it. */
    struct WalkPage
    {
        juce::String name;
        std::function<juce::Component* (MainViewPagesWalk&)> open;
        std::function<void (MainViewPagesWalk&)> close = nullptr;
    };

    /** The program in its window on the simulator, past its splash, in program mode. */
    class MainViewPagesWalk : public ProgramWindowTest
    {
    public:
        /** A click at the middle of a component, through its window: it reaches whatever lies on top
            there. */
        void click (juce::Component& target)
        {
            mouseClick (target, target.getLocalBounds().getCentre());
            settle();
        }

        void clickBar (AppBar::Role role) { click (*view->topBar->button (role)); }

        /** PROGRAM or MULTI on the top bar: the mode's selector, the instrument heard again at once. */
        void home (AppBar::Role mode)
        {
            clickBar (mode);
            window->processor->engine.timerCallback();
            settle();
        }

        iPrgSelClass& programSelector() { return *view->prgSel.as<iPrgSelClass>(); }
        StpSelClass& setupSelector() { return *view->stpSel.as<StpSelClass>(); }
        ProgramEdit& programEditor() { return *view->programEdit.as<ProgramEdit>(); }
        SetupEdit& setupEditor() { return *view->setupEdit.as<SetupEdit>(); }

        /** The program selector's EDIT on the current program. */
        ProgramEdit* editProgram()
        {
            home (AppBar::PROGRAM);
            click (*programSelector().functionButtons[iPrgSelClass::editPlace]);
            return view->programEdit.as<ProgramEdit>();
        }

        /** The setup selector's EDIT, then a tab of the editor (the ZONE page without one). */
        SetupEdit* editSetup (int tab)
        {
            home (AppBar::MULTI);
            click (*setupSelector().functionButtons[StpSelClass::editPlace]);
            auto* editor = view->setupEdit.as<SetupEdit>();
            if (editor != nullptr && tab != SetupEdit::ZonePage)
                for (auto* button : editor->tabs)
                    if (button->id == tab)
                        click (*button);
            return editor;
        }

        /** Types a number on a selector's keypad and presses Enter. */
        void typeOnKeypad (const juce::OwnedArray<NrvBut>& keypad, int number)
        {
            const auto tap = [&] (int id)
            {
                for (auto* key : keypad)
                    if (key->id == id)
                        return click (*key);
                ADD_FAILURE() << "no key " << id;
            };
            for (const auto digit : juce::String (number))
                tap (digit - '0');
            tap (SelectorButtons::enterKey);
        }

        /** The first organ program of the bank. */
        int firstOrganProgram()
        {
            const auto& bank = *window->processor->engine.VQ5.ProgramBank;
            for (int id = 1; id < 1000; ++id)
                if (bank.exists (id) && bank.HW7on (id, 0))
                    return id;
            return 0;
        }

        /** Lets the view take in everything the instrument answers: the loop runs until the
            simulator has neither heard nor sent anything more for a while. */
        void settle()
        {
            auto counts = [this] { return std::make_pair (simulator->heard().size(), simulator->sent().size()); };
            auto before = counts();
            for (int round = 0; round < 100; ++round)
            {
                dispatchPending (30);
                const auto now = counts();
                if (now == before)
                    return;
                before = now;
            }
        }

    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            if (! haveDisplay())
                GTEST_SKIP() << "needs a display (run under xvfb-run)";
            ASSERT_TRUE (startOnSimulator());
            // The splash ends (when it has not yet) and program mode begins without waiting for
            // their timers.
            if (view->aboutPanel != nullptr)
                view->aboutPanel->timerCallback();
            ASSERT_TRUE (waitFor ([this] { return view->aboutPanel == nullptr && view->topBar->button (AppBar::PROGRAM)->value; }));
            window->processor->engine.timerCallback();
            settle();
        }

        /** The window at a size: every page opened in turn, rendered and checked. */
        void walk (int width, int height)
        {
            window->setSize (width, height);
            settle();
            ASSERT_EQ (window->getBounds().getWidth(), width);
            const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                    .getParentDirectory()
                                    .getChildFile ("pages")
                                    .getChildFile (juce::String (width) + "x" + juce::String (height));
            folder.createDirectory();

            for (const auto& page : pages())
            {
                SCOPED_TRACE (page.name.toStdString());
                // Open while recording: pages draw some texts into their kept backdrops as they are
                // laid out, not when they are painted.
                KitText::Recording drawnTexts;
                auto* shown = page.open (*this);
                settle();
                if (shown == nullptr || ! shown->isShowing())
                {
                    ADD_FAILURE() << page.name << " did not open";
                    continue;
                }
                // The render's texts apart: their clips are the components' own, not the dirty
                // regions of the window's repaints.
                juce::Image render;
                std::vector<KitText::Drawn> renderedTexts;
                {
                    KitText::Recording rendering;
                    render = renderComponent (*shown->getTopLevelComponent());
                    renderedTexts = rendering.texts();
                }
                const auto file = folder.getChildFile (page.name + ".png");
                file.deleteFile();
                if (auto stream = file.createOutputStream())
                    juce::PNGImageFormat().writeImageToStream (render, *stream);
                checkPage (page, *shown, drawnTexts.texts(), renderedTexts);
                if (page.close != nullptr)
                    page.close (*this);
            }
        }

        /** What every rendered page must satisfy. */
        void checkPage (const WalkPage& page, juce::Component& shown, std::vector<KitText::Drawn> texts,
                        const std::vector<KitText::Drawn>& renderedTexts)
        {
            // Every text the kit drew for the window (labels, control values, list rows, buttons,
            // display lines) lies whole inside the box it was drawn in: never wider or taller.
            EXPECT_FALSE (renderedTexts.empty()) << page.name;
            texts.insert (texts.end(), renderedTexts.begin(), renderedTexts.end());
            for (const auto& text : texts)
                if (! text.box.expanded (0.01f).contains (text.drawn))
                    ADD_FAILURE() << page.name << ": \"" << text.text << "\" drawn as \"" << text.shown << "\" at "
                                  << text.drawn.toString() << " leaves its box " << text.box.toString();

            // No text that shows in the render is cut: its component's bounds, those of the
            // components around it and the opaque components above it let all of it through.
            for (const auto& text : renderedTexts)
                if (text.showed() && ! text.fits())
                    ADD_FAILURE() << page.name << ": \"" << text.text << "\" drawn at " << text.drawn.toString()
                                  << ": the clip holds back " << text.hiddenPixels << " of its pixels (it lets through "
                                  << text.visible.toString() << ")";

            // Every label of the framework's on the screen drew its text through the kit.
            auto& window = *shown.getTopLevelComponent();
            std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
            {
                if (! c.isVisible())
                    return;
                auto* label = dynamic_cast<juce::Label*> (&c);
                if (label != nullptr && label->getText().trim().isNotEmpty()
                    && window.getLocalArea (label, label->getLocalBounds()).intersects (window.getLocalBounds()))
                    EXPECT_TRUE (std::any_of (renderedTexts.begin(), renderedTexts.end(),
                                              [label] (const KitText::Drawn& t) { return t.text == label->getText(); }))
                        << page.name << ": the label \"" << label->getText() << "\" was not drawn through the kit";
                for (auto* child : c.getChildren())
                    visit (*child);
            };
            visit (window);

            // The page shown takes the next click: at the middle of its visible part, the topmost
            // component on the desktop is the page or a part of it.
            auto& top = *shown.getTopLevelComponent();
            const auto visible = top.getLocalArea (&shown, shown.getLocalBounds()).getIntersection (top.getLocalBounds());
            ASSERT_FALSE (visible.isEmpty()) << page.name;
            const auto centre = top.localPointToGlobal (visible.getCentre());
            auto* hit = juce::Desktop::getInstance().findComponentAt (centre);
            EXPECT_TRUE (hit == &shown || shown.isParentOf (hit))
                << page.name << ": the click at its middle reaches " << (hit != nullptr ? typeid (*hit).name() : "nothing");

            // The footer lies inside the window and nothing above it covers any part of it.
            const auto& footer = *view->footer;
            EXPECT_TRUE (footer.isShowing()) << page.name;
            EXPECT_TRUE (view->getLocalBounds().contains (footer.getBounds()))
                << page.name << ": footer " << footer.getBounds().toString() << " in " << view->getLocalBounds().toString();
            for (int i = view->getIndexOfChildComponent (&footer) + 1; i < view->getNumChildComponents(); ++i)
            {
                const auto* above = view->getChildComponent (i);
                EXPECT_FALSE (above->isVisible() && above->getBounds().intersects (footer.getBounds()))
                    << page.name << ": the footer is covered by " << typeid (*above).name() << " at "
                    << above->getBounds().toString();
            }
        }

        /** Every page the main view offers, and how a user opens it. */
        static std::vector<WalkPage> pages()
        {
            using W = MainViewPagesWalk;
            const auto setupPage = [] (const char* name, int tab) -> WalkPage
            {
                return { name, [tab] (W& w) -> juce::Component*
                         {
                             auto* editor = w.editSetup (tab);
                             return editor != nullptr ? editor->page.get() : nullptr;
                         } };
            };
            return {
                { "program_selector", [] (W& w) -> juce::Component* { w.home (AppBar::PROGRAM); return w.view->prgSel.page.get(); } },
                { "mixer_name_row", [] (W& w) -> juce::Component* { w.home (AppBar::PROGRAM); return w.view->mixer.page.get(); } },
                { "program_favourites",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.click (*w.programSelector().functionButtons[iPrgSelClass::favoritesPlace]);
                      return w.programSelector().favorites.get();
                  },
                  [] (W& w) { w.click (w.programSelector().favorites->closeButton); } },
                { "program_view",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.click (*w.programSelector().functionButtons[iPrgSelClass::parametersPlace]);
                      return w.view->prgView.page.get();
                  } },
                { "virtual_parameter_table",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.click (*w.programSelector().functionButtons[iPrgSelClass::infoPlace]);
                      return w.view->vinfoP.page.get();
                  } },
                { "touch_value_entry",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.click (*w.programSelector().functionButtons[iPrgSelClass::infoPlace]);
                      auto* table = w.view->vinfoP.as<VinfoPclass>();
                      if (table == nullptr)
                          return nullptr;
                      auto& grid = *table->grid;
                      mouseClick (grid, { grid.columnStart (vptGrid::midiControllerColumn) + 10, 3 * vptGrid::rowPixels + 10 });
                      w.settle();
                      return w.view->touchEntry.page.get();
                  },
                  [] (W& w)
                  {
                      auto& entry = *w.view->touchEntry.as<i_Control>();
                      mouseClick (entry, { entry.panelX - 1, 300 });
                      w.settle();
                  } },
                { "program_editor", [] (W& w) -> juce::Component* { return w.editProgram(); } },
                { "program_arpeggiator",
                  [] (W& w) -> juce::Component*
                  {
                      auto* editor = w.editProgram();
                      if (editor == nullptr)
                          return nullptr;
                      w.click (*editor->buttons[ProgramEdit::arpButton]);
                      return editor->arpEditor.get();
                  } },
                { "import_layer",
                  [] (W& w) -> juce::Component*
                  {
                      auto* editor = w.editProgram();
                      if (editor == nullptr)
                          return nullptr;
                      MenuAnswer answer (1);
                      w.click (*editor->buttons[ProgramEdit::importLayerButton]);
                      return w.view->prgCopy.page.get();
                  },
                  [] (W& w) { w.click (*w.view->prgCopy.as<Prg_Copy>()->buttons[0]); } },
                { "chain_selector",
                  [] (W& w) -> juce::Component*
                  {
                      auto* editor = w.editProgram();
                      if (editor == nullptr)
                          return nullptr;
                      w.click (*editor->fx.controls[ProgComm_FXCont::Aux2FX]);
                      return w.view->fxcSel.page.get();
                  },
                  [] (W& w) { w.click (*w.view->fxcSel.as<FxcSelClass>()->functionButtons[FxcSelClass::closePlace]); } },
                { "program_write_dialog",
                  [] (W& w) -> juce::Component*
                  {
                      auto* editor = w.editProgram();
                      if (editor == nullptr)
                          return nullptr;
                      w.click (*editor->buttons[ProgramEdit::writeButton]);
                      return w.view->write.page.get();
                  },
                  [] (W& w) { w.click (*w.view->write.as<WriteSnd>()->buttons[WriteSnd::CancelButton]); } },
                { "organ_editor",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      const auto organ = w.firstOrganProgram();
                      const auto channel = w.programSelector().channel;
                      w.typeOnKeypad (w.programSelector().keypad, organ);
                      EXPECT_TRUE (waitFor ([&] { return w.window->processor->engine.Get_CUR_PROGRAM (channel) == organ; }));
                      w.click (*w.programSelector().functionButtons[iPrgSelClass::editPlace]);
                      return w.view->organEdit.page.get();
                  } },
                { "controls", [] (W& w) -> juce::Component* { w.clickBar (AppBar::CONTROLS); return w.view->kontrols.page.get(); } },
                { "mixer", [] (W& w) -> juce::Component* { w.clickBar (AppBar::MIXER); return w.view->mixer.page.get(); } },
                { "keyboard_drawer",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.clickBar (AppBar::KEYS);
                      return w.view->keyboard.page.get();
                  },
                  [] (W& w) { w.clickBar (AppBar::KEYS); } },
                { "setup_selector", [] (W& w) -> juce::Component* { w.home (AppBar::MULTI); return w.view->stpSel.page.get(); } },
                { "setup_favourites",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::MULTI);
                      w.click (*w.setupSelector().functionButtons[StpSelClass::favoritesPlace]);
                      return w.setupSelector().favorites.get();
                  },
                  [] (W& w) { w.click (w.setupSelector().favorites->closeButton); } },
                setupPage ("setup_editor_zone", SetupEdit::ZonePage),
                setupPage ("setup_editor_common", SetupEdit::CommonPage),
                setupPage ("setup_editor_multi_fx", SetupEdit::MultiFXPage),
                setupPage ("setup_editor_wheels", SetupEdit::WheelPage),
                setupPage ("setup_editor_pedal_switches", SetupEdit::PedalSwitchPage),
                setupPage ("setup_editor_cc_pedals", SetupEdit::CCPedalPage),
                setupPage ("setup_editor_switches", SetupEdit::SwitchPage),
                setupPage ("setup_editor_knobs", SetupEdit::KnobPage),
                setupPage ("setup_editor_keys", SetupEdit::KeysPage),
                setupPage ("setup_editor_mix", SetupEdit::MixPage),
                setupPage ("setup_editor_arpeggiator", SetupEdit::ArpPage),
                { "copy_zone",
                  [] (W& w) -> juce::Component*
                  {
                      auto* editor = w.editSetup (SetupEdit::ZonePage);
                      if (editor == nullptr)
                          return nullptr;
                      w.click (*editor->actionButtons[2]);
                      return w.view->stpCopy.page.get();
                  },
                  [] (W& w) { w.click (*w.view->stpCopy.as<Stp_Copy>()->buttons[0]); } },
                { "midi_setup_over_program_selector",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.clickBar (AppBar::MIDI);
                      return w.view->midiSetup.page.get();
                  },
                  [] (W& w) { w.click (w.view->midiSetup.as<MIDI_Setup>()->okButton); } },
                { "midi_setup_over_setup_selector",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::MULTI);
                      w.clickBar (AppBar::MIDI);
                      return w.view->midiSetup.page.get();
                  },
                  [] (W& w) { w.click (w.view->midiSetup.as<MIDI_Setup>()->okButton); } },
                { "transfer_window",
                  [] (W& w) -> juce::Component*
                  {
                      w.home (AppBar::PROGRAM);
                      w.clickBar (AppBar::MIDI);
                      w.click (w.view->midiSetup.as<MIDI_Setup>()->receiveButton);
                      return w.view->transfer.page.get();
                  },
                  [] (W& w) { w.click (*w.view->transfer.as<RecTrn>()->buttons[0]); } },
                { "library_window",
                  [] (W& w) -> juce::Component*
                  {
                      w.click (w.view->topBar->settingsButton);
                      return w.view->library.page.get();
                  },
                  [] (W& w)
                  {
                      // The close button's report: a pointer over the window's band would make the
                      // framework decode its hand cursor, a GIF that the sanitizers stop on.
                      w.view->library.as<Lib_Manager_Win>()->content()->windowButtons->WIN_Action (WinMovCan::closeCode);
                      w.settle();
                  } },
                { "about",
                  [] (W& w) -> juce::Component*
                  {
                      w.clickBar (AppBar::ABOUT);
                      return w.view->aboutPanel.get();
                  },
                  [] (W& w) { w.click (*w.view->aboutPanel); } },
            };
        }
    };
} // namespace

TEST_F (MainViewPagesWalk, EveryPageAtTheDefaultAndAtTheSmallestWindowSize)
{
    const auto* limits = window->getConstrainer();
    ASSERT_NE (limits, nullptr);
    const juce::Point<int> defaultSize (1024, 768), smallest (limits->getMinimumWidth(), limits->getMinimumHeight());
    walk (defaultSize.x, defaultSize.y);
    if (smallest != defaultSize)
        walk (smallest.x, smallest.y);
}
