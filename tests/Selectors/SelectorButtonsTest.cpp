/*
 * Pins down where the program selector and the program list panel put their buttons, and how the
 * panel starts, filters and hides. Small builders work out the expected buttons from a grid
 * origin, and listed() takes a snapshot of the real ones. The two are compared as whole vectors,
 * so number, order, id, caption, bounds and visibility are checked together. A second test follows
 * the panel from its unshown state through showing and listing to its parking place.
 */
#include "ProgPanel.h"
#include "RenderSupport.h"
#include "SelectorTestSupport.h"
#include "iPrgSelClass.h"

namespace
{
    /** One button as its owner's list holds it. */
    struct Shown
    {
        int id;
        juce::String caption;
        juce::Rectangle<int> bounds;
        bool visible;

        // Needed for comparing whole vectors of buttons in one assertion.
        bool operator== (const Shown& o) const
        {
            return id == o.id && caption == o.caption && bounds == o.bounds && visible == o.visible;
        }
    };

    // GoogleTest prints values through this operator, so a failure names the button and its
    // bounds. It sits in the same namespace as Shown so that it is found.
    std::ostream& operator<< (std::ostream& out, const Shown& s)
    {
        return out << s.id << " \"" << s.caption << "\" " << s.bounds.toString() << (s.visible ? " shown" : " hidden");
    }

    // Keeps the order of the owner's list; a button that only changed its index fails as well.
    std::vector<Shown> listed (const juce::OwnedArray<NrvBut>& group)
    {
        std::vector<Shown> out;
        for (auto* b : group)
            out.push_back ({ b->id, b->caption, b->getBounds(), b->isVisible() });
        return out;
    }

    /** The button at design place (x, y) with the given size. */
    Shown at (int id, const char* caption, int x, int y, int w, int h, bool visible = true)
    {
        return { id, caption, { x, y, w, h }, visible };
    }

    // Three columns 62 apart and four rows 36 apart. For the origin (806, 28), Enter at place 11
    // lands at 806 + 2 * 62 = 930 and 28 + 3 * 36 = 136. The step buttons share that bottom row
    // but have their own x.
    std::vector<Shown> keypadAt (int x0, int y0, int stepDownX, int stepUpX, const char* down, const char* up)
    {
        const char* captions[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Enter" };
        // Ids equal the digits except for Clear, 99, and Enter, 100; the 0 key stands between
        // those two.
        const int ids[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 0, 100 };
        std::vector<Shown> keys;
        for (int p = 0; p < 12; ++p)
            keys.push_back (at (ids[p], captions[p], x0 + 62 * (p % 3), y0 + 36 * (p / 3), 46, 37));
        // Step up, 201, comes before step down, 200, as in the real lists, although it stands to
        // the right of it.
        keys.push_back (at (201, up, stepUpX, y0 + 108, 46, 37));
        keys.push_back (at (200, down, stepDownX, y0 + 108, 46, 37));
        return keys;
    }

    const char* const categoryTexts[] = { "PIANO",         "E. PIANO",      "CLAV",          "ORGAN",
                                          "STRINGS / PADS", "BRASS / WINDS", "VOICES / MISC", "LEADS / SYNTH",
                                          "GUITAR / BASS", "DRUMS / PERC" };

    std::vector<Shown> categoriesAt (int x0, int y0, Shown parked)
    {
        // The parked button takes index 0, so category c is found at index c with id 100 + c.
        std::vector<Shown> buttons { parked };
        for (int c = 1; c <= 10; ++c)
        {
            // Place 9 is left free so that the tenth category stands in the middle of the fourth
            // row: with the origin (436, 280) that is 436 + 90 = 526 and 280 + 150 = 430.
            const auto place = c == 10 ? 10 : c - 1;
            buttons.push_back (at (100 + c, categoryTexts[c - 1], x0 + 90 * (place % 3), y0 + 50 * (place / 3), 74, 40));
        }
        return buttons;
    }

    class SelectorButtonPlaces : public selectortest::EngineFixture
    {
    };
}

TEST_F (SelectorButtonPlaces, TheSelectorAndTheListPanelPlaceTheSameButtons)
{
    iPrgSelClass selector (*engine);
    ProgPanel panel (*engine);
    // The panel has to be shown before its places are compared: freshly built, its bank and
    // category buttons stand 17 further right, as the next test checks.
    panel.PrgShowMe (0, 0, 0, 992, 598);

    struct Case
    {
        const char* what;
        // Refers to the live list, so selector and panel have to outlive the table.
        const juce::OwnedArray<NrvBut>& group;
        std::vector<Shown> expected;
    };
    const Case cases[] = {
        { "selector keypad", selector.keypad, keypadAt (806, 28, 680, 736, "", "") },
        { "panel keypad", panel.keypad, keypadAt (786, 17, 660, 716, "-", "+") },
        { "selector banks",
          selector.bankButtons,
          { at (0, "FACTORY", 304, 76, 60, 40), at (1, "USER", 304, 122, 60, 40), at (200, "ALL", 304, 30, 60, 40) } },
        { "panel banks",
          panel.bankButtons,
          { at (0, "FACTORY", 360, 300, 74, 40), at (1, "USER", 360, 350, 74, 40), at (200, "ALL", 360, 250, 74, 40) } },
        { "selector categories", selector.categoryButtons, categoriesAt (436, 280, at (100, "- - - - -", -1000, -1000, 74, 40)) },
        { "panel categories", panel.categoryButtons, categoriesAt (486, 250, at (100, "- - - - -", -1000, 208, 74, 40, false)) },
        { "selector functions",
          selector.functionButtons,
          { at (6, "EDIT", 388, 190, 100, 40), at (6, "INFO", 509, 190, 100, 40), at (0, "CLOSE", 820, 530, 80, 40, false),
            at (0, "FAVORITES", 388, 530, 100, 40), at (6, "PARAMETERS", 632, 190, 100, 40) } },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (listed (c.group), c.expected) << c.what;
        for (auto* b : c.group)
        {
            EXPECT_EQ (b->style, 10) << c.what << " " << b->id;
            EXPECT_FALSE (b->releaseFlag) << c.what << " " << b->id;  // acts on press
            EXPECT_FALSE (b->value) << c.what << " " << b->id;        // nothing lit at first
            // Id 104 is ORGAN, the one button here with a text colour other than white.
            EXPECT_EQ (b->textColour, b->id == 104 ? 0xff00abdfu : 0xffffffffu) << c.what << " " << b->id;
        }
    }
}

TEST_F (SelectorButtonPlaces, TheListPanelStartsHiddenAndShiftedAndListsByFilter)
{
    ProgPanel panel (*engine);
    EXPECT_FALSE (panel.visibility.shown);
    EXPECT_EQ (panel.bankButtons[2]->getX(), 360 + 17);
    EXPECT_EQ (panel.categoryButtons[1]->getX(), 486 + 17);
    // The keypad is not part of the shift and already stands at its final x.
    EXPECT_EQ (panel.keypad[0]->getX(), 786);
    EXPECT_EQ (panel.closeButton.getBounds(), juce::Rectangle<int> (838, 518, 60, 36));

    // A known code to leave from, so that the previous panel can be told from a default.
    engine->CurrentPanelCode = 115;
    panel.PrgShowMe (3, 0, 0, 992, 620);
    EXPECT_EQ (engine->CurrentPanelCode, 122);
    EXPECT_EQ (engine->PreviousPanelCode, 115);
    EXPECT_EQ (panel.list.getBounds(), juce::Rectangle<int> (30, 26, 274, 544));
    EXPECT_EQ (panel.list.kind, 11);
    // The first argument of PrgShowMe arrives as the list's channel.
    EXPECT_EQ (panel.list.channel, 3);

    panel.SortBank (BLM_CATEGORY, 1);
    // Without entries the loop below would check nothing and still pass.
    ASSERT_GT (panel.list.count, 0);
    for (const auto id : panel.list.items)
        EXPECT_EQ (engine->VQ5.ProgramBank->getCategory_M (id, 0), 1) << id;
    panel.SortBank (BLM_BANK, 0);
    // Filtering by bank 0 replaces the category filter instead of narrowing it: all 1024 factory
    // programs are back.
    EXPECT_EQ (panel.list.count, 1024);

    testsupport::saveRender (testsupport::renderComponent (panel), "ProgPanel");
    panel.HideMe();
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
    // Hiding moves the panel away and also makes its category buttons invisible.
    EXPECT_FALSE (panel.categoryButtons[0]->isVisible());
}
