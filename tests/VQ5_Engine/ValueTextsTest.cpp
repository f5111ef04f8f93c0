/*
 * Checks how values become display texts and how the pop-up menus made of those texts number their
 * items. GetParDes picks the form of the text by display id, GetParDesCnt finds that form from a
 * row number, and BuildParameterMenu makes one item for each value of a range. Expected object
 * names are read from the engine's own banks.
 */
#include "../MIDI_Engine/EngineTestSupport.h"

namespace
{
    class ValueTexts : public EngineHomeTest
    {
    };

    std::vector<std::pair<int, juce::String>> itemsOf (const juce::PopupMenu& menu)
    {
        std::vector<std::pair<int, juce::String>> items;
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.emplace_back (it.getItem().itemID, it.getItem().text);
        return items;
    }
}

TEST_F (ValueTexts, DisplayIdsByRange)
{
    auto& model = engine->VQ5;
    const auto program1 = model.getBank (OBJ_PROGRAM)->GetObjName (1);
    const auto arp1 = model.getBank (OBJ_ARP)->GetObjName (1);
    // An empty name would let a bare "1 " pass in the cases below, so the names are checked first.
    ASSERT_EQ (program1.length(), 20);
    ASSERT_TRUE (arp1.isNotEmpty());

    struct Case { int displayId, value; juce::String text; };
    // Ids 2100 and 2102 put the number before the name, and 2101 gives the name alone. For value
    // 1, 2900 means the edited arp but 2901 the first one in the bank. Ids 600, 1000 and 2000 give
    // no text, whereas 50, -7 and 99 give the plain number.
    const std::vector<Case> cases {
        { 50, -3, "-3" }, { -7, 12, "12" }, { 99, 100, "100" },
        { 400, 2, "MULTI" }, { 108, -10, "-10 dB" },
        { 744, 0, "Bank 1" }, { 777, 60, "C4" }, { 778, 0, "OFF" }, { 778, 5, "ON" }, { 779, -1, "OFF" }, { 779, 4, "4" },
        { 780, -12, "-12 ST" }, { 781, 7, "7 ct" }, { 782, 50, "50%" }, { 783, -1, "NONE" }, { 783, 3, "3" }, { 784, -6, "-6 dB" },
        { 600, 5, "" }, { 1000, 5, "" }, { 2000, 5, "" },
        { 2100, 0, "NONE" }, { 2100, 1, "1 " + program1 }, { 2102, 1, "1 " + program1 }, { 2101, 1, program1 },
        { 2900, 1, "Edited Arp" }, { 2901, 1, arp1 }, { 2300, 5, "5 " }, { 2301, 5, "" }, { 2050, 9, "9 " },
    };

    for (const auto& c : cases)
        EXPECT_EQ (model.GetParDes (c.displayId, c.value), c.text) << c.displayId << " " << c.value;
}

TEST_F (ValueTexts, RowTextsUseTheRowsFormat)
{
    const auto program1 = engine->VQ5.getBank (OBJ_PROGRAM)->GetObjName (1);
    EXPECT_EQ (engine->GetParDesCnt (250, -10), "-10 dB");
    EXPECT_EQ (engine->GetParDesCnt (1, 1), "ON");
    EXPECT_EQ (engine->GetParDesCnt (4, 50), "50%");
    EXPECT_EQ (engine->GetParDesCnt (11, 1), "1 " + program1);
    EXPECT_EQ (engine->GetParDesCnt (2305, 2), "MULTI");
    EXPECT_EQ (engine->GetParDesCnt (2314, 7), "7");  // outside the table: format 0
}

TEST_F (ValueTexts, ValueMenusListEveryValueOfTheRange)
{
    auto& model = engine->VQ5;
    // An item id is the value plus 1000, so -2 becomes 998. JUCE returns 0 for a dismissed menu,
    // and the offset keeps value 0 apart from that.
    EXPECT_EQ (itemsOf (model.BuildParameterMenu (778, 0, 1)),
               (std::vector<std::pair<int, juce::String>> { { 1000, "OFF" }, { 1001, "ON" } }));
    EXPECT_EQ (itemsOf (model.BuildParameterMenu (782, -2, 0)),
               (std::vector<std::pair<int, juce::String>> { { 998, "-2%" }, { 999, "-1%" }, { 1000, "0%" } }));
    // A display id without texts still gets its items, with blank labels.
    EXPECT_EQ (itemsOf (model.BuildParameterMenu (1000, 3, 4)),
               (std::vector<std::pair<int, juce::String>> { { 1003, "" }, { 1004, "" } }));
    EXPECT_TRUE (itemsOf (model.BuildParameterMenu (778, 1, 0)).empty());
}

TEST_F (ValueTexts, ADismissedMenuGivesMinusOneThousand)
{
    ZQ8_REQUIRE_DISPLAY();
    // The dismissal has to be scheduled first, because the menu call returns only once the menu
    // has closed. JUCE's 0 less the offset of 1000 gives -1000.
    juce::Timer::callAfterDelay (200, [] { juce::PopupMenu::dismissAllActiveMenus(); });
    EXPECT_EQ (engine->ParameterMenus (2305), -1000);

    juce::Timer::callAfterDelay (200, [] { juce::PopupMenu::dismissAllActiveMenus(); });
    EXPECT_EQ (engine->VQ5.ParameterMenus (778, 1, 0), -1000);
}
