// Every text the pages draw, recorded through the kit's text drawing while the main view is rendered
// headless at the window's default size: no text leaves its box or is cut by its component, and none
// is drawn below the legible minimum height.
#include "Arp_Cont.h"
#include "DataMBHolderClass.h"
#include "Edit_Arp.h"
#include "KitText.h"
#include "MainViewOnSimulatorFixture.h"
#include "PrgSelClass.h"
#include "ProgramEdit.h"
#include "RenderSupport.h"

#include <functional>

namespace
{
    class PageTexts : public MainViewOnSimulator
    {
    public:
        using MainViewOnSimulator::view;

        /** The channels the standard and the organ program play on. */
        static constexpr int standardChannel = 4, organChannel = 3;

        void SetUp() override
        {
            MainViewOnSimulator::SetUp();
            standard = factoryProgram ([] (const ObjProgramEditClass& p) { return !p.HW7on() && p.NumOfLayers() >= 2; });
            organ = factoryProgram ([] (const ObjProgramEditClass& p) { return p.HW7on(); });
            ASSERT_GT (standard, 0);
            ASSERT_GT (organ, 0);
            selectOnChannel (standardChannel, standard);
            selectOnChannel (organChannel, organ);
        }

        /** Closes every page, then opens one and waits for what it asked of the instrument. */
        void open (const std::function<void (MainComp&)>& show, int channel = -1)
        {
            view->hide_PANELS();
            if (view->prgView.shown)
                view->show_PRGSEL_EXT (false, 0, 0);
            testsupport::dispatchPending();
            if (channel >= 0)
                announcedAfter (channel, [&] { show (*view); });
            else
                show (*view);
            testsupport::dispatchPending();
        }

        /** Paints the whole view; the picture is kept for a person to look at. */
        void render (const juce::String& name)
        {
            testsupport::saveRender (testsupport::renderComponent (*view), "PageTexts_" + name);
        }

        /** Every text fits its box, is not cut by its component and is drawn at a legible height. */
        static void expectAllFit (const std::vector<KitText::Drawn>& texts)
        {
            EXPECT_FALSE (texts.empty());
            for (const auto& t : texts)
            {
                EXPECT_TRUE (t.fits()) << "\"" << t.text << "\" drawn " << t.drawn.toString() << " in box " << t.box.toString()
                                       << " clip " << t.clip.toString();
                EXPECT_GE (t.fontHeight, KitText::minimumHeight) << "\"" << t.text << "\" drawn " << t.fontHeight << " px high";
            }
        }

        /** The text was drawn whole (not shortened) at least once, and always within its box. */
        static void expectWhole (const std::vector<KitText::Drawn>& texts, const juce::String& text)
        {
            int found = 0;
            for (const auto& t : texts)
                if (t.text == text)
                {
                    ++found;
                    EXPECT_EQ (t.shown, text.trimEnd());
                    EXPECT_TRUE (t.fits()) << "\"" << text << "\" drawn " << t.drawn.toString() << " in box " << t.box.toString()
                                           << " clip " << t.clip.toString();
                    EXPECT_LE (t.drawn.getWidth(), t.box.getWidth());
                }
            EXPECT_GT (found, 0) << "\"" << text << "\" was not drawn";
        }

        int standard = 0, organ = 0;
    };

    /** A page to render, how to open it, and texts that must be drawn whole on it. */
    struct PageCase
    {
        const char* name;
        std::function<void (PageTexts&)> open;
        std::function<juce::StringArray (PageTexts&)> whole;
    };
} // namespace

TEST_F (PageTexts, EveryTextOfThePagesFitsItsBox)
{
    const auto footageMarks = [] (PageTexts&)
    {
        juce::StringArray marks;
        for (int k = 0; k < 9; ++k)
            marks.add (PrgSelClass::Drawer_Marks (k));
        return marks;
    };

    const PageCase cases[] = {
        { "program_selector",
          [] (PageTexts& t) { t.open ([&] (MainComp& v) { v.show_PRGSEL (true, standardChannel, t.standard); }); },
          [] (PageTexts&)
          {
              juce::StringArray captions;
              for (int category = 1; category <= 10; ++category)
                  captions.add (DataMBHolderClass::CategoryPrg_M (category));
              return captions;
          } },
        { "mixer", [] (PageTexts& t) { t.open ([] (MainComp& v) { v.show_MIXER (true); }); },
          [] (PageTexts&) { return juce::StringArray ({ "Chn. 1", "Chn. 16", "Insert" }); } },
        { "program_edit", [] (PageTexts& t) { t.open ([] (MainComp& v) { v.DISPLAY_ProgEdit (true, standardChannel); }, standardChannel); },
          [] (PageTexts& t)
          {
              // The key-map lines of the layer rows.
              juce::StringArray lines;
              auto& page = *t.view->programEdit.as<ProgramEdit>();
              for (auto* row : page.layers.rows)
                  if (row->isVisible())
                      for (auto index : { ButtonLayerClass::KeyMap1, ButtonLayerClass::KeyMap2 })
                          lines.add (row->controls[index]->ValCap());
              return lines;
          } },
        { "organ_edit", [] (PageTexts& t) { t.open ([] (MainComp& v) { v.DISPLAY_ProgEdit (true, organChannel); }, organChannel); },
          footageMarks },
        { "controls", [] (PageTexts& t) { t.open ([] (MainComp& v) { v.show_SLIDERSCNT (true); }); },
          [] (PageTexts&) { return juce::StringArray(); } },
        { "program_view",
          [] (PageTexts& t) { t.open ([&] (MainComp& v) { v.show_PRGSEL_EXT (true, standardChannel, t.standard); }); },
          [] (PageTexts& t)
          {
              auto& level = *t.view->prgView.as<PrgSelClass>()->fields[0];
              juce::StringArray texts;
              texts.add (level.caption);
              texts.add (level.valueText);
              return texts;
          } },
        { "organ_program_view", [] (PageTexts& t) { t.open ([&] (MainComp& v) { v.show_PRGSEL_EXT (true, organChannel, t.organ); }); },
          footageMarks },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Pages paint some texts into their backdrops while they are laid out: those are recorded too.
        KitText::Recording recording;
        c.open (*this);
        render (c.name);
        const auto texts = recording.texts();
        expectAllFit (texts);
        for (const auto& text : c.whole (*this))
            expectWhole (texts, text);
    }
}

TEST_F (PageTexts, TheArpeggiatorStepGridLeavesTheKeyZoneStripFree)
{
    open ([] (MainComp& v) { v.DISPLAY_ProgEdit (true, standardChannel); }, standardChannel);
    auto& page = *view->programEdit.as<ProgramEdit>();
    announcedAfter (standardChannel, [&] { page.command_ARP(); });
    ASSERT_NE (page.arpEditor, nullptr);
    auto& arp = *page.arpEditor->page;

    // The user turns Mode to the step sequencer: the grid shows at once, before the instrument answers.
    KitText::Recording recording;
    arp.controls[Arp_Cont::Mode]->setValue (1, true, true);
    testsupport::dispatchPending();
    render ("arpeggiator");

    ASSERT_TRUE (arp.grid->isVisible());
    ASSERT_TRUE (arp.keyStrip->isVisible());
    for (auto* other : { static_cast<juce::Component*> (arp.keyStrip.get()), static_cast<juce::Component*> (arp.controls[Arp_Cont::KeyZoneLow]),
                         static_cast<juce::Component*> (arp.controls[Arp_Cont::KeyZoneHigh]) })
        EXPECT_FALSE (arp.grid->getBounds().intersects (other->getBounds()))
            << "grid " << arp.grid->getBounds().toString() << " over " << other->getBounds().toString();
    EXPECT_EQ (arp.grid->getPosition(), juce::Point<int> (14, 130));
    expectAllFit (recording.texts());
}
