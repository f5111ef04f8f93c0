/*
 * Checks which words NrvGrid posts, which rows it shows and what it paints. The fixture fills a
 * bank with forty ids, two of them empty, and sets the grid up over it; tests then call the grid
 * or click on it and read its `messages` queue, which `taken` empties so that each step is
 * compared alone. The selection (selectedIndex, selectedValue), the first row shown and the
 * thumb's scrollPosition are separate state, and much of the checking concerns which call moves
 * which. Real gestures run in a derived fixture that puts the grid on a window and needs a
 * display.
 */
#include "NrvGrid.h"
#include "Factory_Banks_ZQ8.h"
#include "KitText.h"
#include "MouseGestures.h"
#include "ObjTypeId.h"
#include "ParDes.h"
#include "RenderSupport.h"
#include "TestSupport.h"

#include "../Obj_Folder/BankImageFixture.h"

#include <set>

namespace
{
    // Expected words carry kindPrograms in both their second and third field and gridChannel in
    // the fourth, matching the SetParams call in setUpGrid.
    constexpr int kindPrograms = 11, gridChannel = 3;

    /** A program bank of ids 1..40; every id but 13 and 27 holds "Program NN" of category id mod 11. */
    juce::MemoryBlock smallProgramBank()
    {
        std::map<int, juce::MemoryBlock> objects;
        for (int id = 1; id <= 40; ++id)
        {
            // The two holes let tests see whether a list skips empty ids: forty ids give 38
            // existing programs, and from 13 on the row index no longer equals id - 1.
            if (id == 13 || id == 27)
                continue;

            auto block = bankfixture::payload (id, "Program " + std::string (id < 10 ? "0" : "") + std::to_string (id), 100);
            // Byte 30 of the payload is where the list code finds the category. With id % 11,
            // category 4 holds 4, 15, 26 and 37, and category 2 holds 2, 24 and 35, since 13 is
            // empty.
            block[30] = (char) (id % 11);
            objects[id] = block;
        }
        return bankfixture::image (OBJ_PROGRAM, 40, objects);
    }

    /** The words the grid would post: fields as every word carries them. */
    std::vector<StateMessage64> words (std::initializer_list<std::pair<int, int>> codesAndValues)
    {
        std::vector<StateMessage64> out;
        for (auto [code, value] : codesAndValues)
            out.push_back (makeStateMessage64 (code, kindPrograms, kindPrograms, gridChannel, value));
        return out;
    }

    // Returns the queue and clears it, so words left by one step cannot be taken for those of the
    // next. Calling it without using the result just discards what the preparation posted.
    std::vector<StateMessage64> taken (NrvGrid& grid)
    {
        std::vector<StateMessage64> out (grid.messages.begin(), grid.messages.end());
        grid.messages.clear();
        return out;
    }

    /** The menu's items as (id, text). */
    std::vector<std::pair<int, juce::String>> itemsOf (const juce::PopupMenu& menu)
    {
        std::vector<std::pair<int, juce::String>> out;
        // The iterator stands before the first item, so next() has to run before getItem() is
        // valid.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            out.push_back ({ it.getItem().itemID, it.getItem().text });
        return out;
    }

    /** Light text pixels of a row (the texts are the only light pixels of the grid). */
    int lightPixels (const juce::Image& image, juce::Rectangle<int> area)
    {
        // The area may reach past the right or bottom edge, where it is cut to the image. Its left
        // and top must lie inside.
        int n = 0;
        for (int y = area.getY(); y < juce::jmin (area.getBottom(), image.getHeight()); ++y)
            for (int x = area.getX(); x < juce::jmin (area.getRight(), image.getWidth()); ++x)
                if (const auto c = image.getPixelAt (x, y); c.getRed() > 120 && c.getGreen() > 120 && c.getBlue() > 120)
                    ++n;
        return n;
    }
}

/** A grid of 544 x 300 pixels (16 rows of 34, the scroll bar right of x 212) set up as the program
    selector sets its grid, over a small program bank. */
class NrvGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bank.Set_Data (OBJ_PROGRAM, smallProgramBank(), 1, 40, true);
        grid = std::make_unique<NrvGrid> (bank);
        setUpGrid (*grid);
    }

    // Static and given its grid, so that tests building a second grid prepare it in the same way.
    // The size is passed as width 300 and height 544, which makes 544 / 34 = 16 rows.
    static void setUpGrid (NrvGrid& g, juce::Array<int> widths = { 50, 180 })
    {
        g.setPosition (0, 0, 300, 544);
        g.InitializeProp (128, 34, 2);
        g.Initialize (widths);
        g.LoadColorSet (0);
        g.SetParams (kindPrograms, gridChannel);
    }

    // The grid is built over this bank, so the bank is declared first and is destroyed after the
    // grid.
    DataMBHolderClass bank;
    std::unique_ptr<NrvGrid> grid;
};

// Zeros are added up to four digits and nothing is cut off, so 12345 keeps its five.
TEST (NrvGridFormat, PadsNumbersToFourDigits)
{
    const std::pair<int, const char*> cases[] = { { 0, "0000" },    { 7, "0007" },    { 42, "0042" },
                                                  { 100, "0100" },  { 999, "0999" },  { 1000, "1000" },
                                                  { 1025, "1025" }, { 6912, "6912" }, { 12345, "12345" } };

    for (auto [number, text] : cases)
        EXPECT_EQ (NrvGrid::FormatBANK (number), juce::String (text)) << number;
}

TEST_F (NrvGridTest, StartsAsTheOwnersExpect)
{
    EXPECT_EQ (grid->listWidth, 242);
    // selectedValue is 1 although selectedIndex says that no row is selected. The two are
    // independent, so a valid looking value does not prove a selection.
    EXPECT_EQ (grid->selectedValue, 1);
    EXPECT_EQ (grid->selectedIndex, -1);
    EXPECT_EQ (grid->thumbHeight, 43);
    EXPECT_EQ (grid->barWidth, 36);
    EXPECT_TRUE (grid->isOpaque());
    EXPECT_EQ (grid->suvGridTmb.getWidth(), 25);
    EXPECT_EQ (grid->bankBkgrnd.getWidth(), 246);
    EXPECT_EQ (grid->visibleRows(), 16);
}

TEST_F (NrvGridTest, FillsFromTheBankOrAListAndStartsAfresh)
{
    grid->Populate (BLM_EXISTING, 0);
    EXPECT_EQ (grid->count, 38);
    EXPECT_EQ (grid->items[11], 12);
    EXPECT_EQ (grid->items[12], 14); // 13 is empty
    EXPECT_EQ (grid->listMode, BLM_EXISTING);

    // Leaves a selection, a first row and a scroll position that are not zero, so that the resets
    // after the next Populate can be seen. Index 20 holds 22 rather than 21, because 13 is missing
    // above it.
    grid->SetIndex (20);
    grid->SuV_Move (5);
    ASSERT_EQ (grid->selectedValue, 22);

    grid->Populate (BLM_CATEGORY, 4);
    EXPECT_EQ (bankfixture::ids (grid->items), (std::vector<int>{ 4, 15, 26, 37 }));
    EXPECT_EQ (grid->listMode, BLM_CATEGORY);
    EXPECT_EQ (grid->listArgument, 4);
    EXPECT_EQ (grid->selectedIndex, -1);
    EXPECT_EQ (grid->firstRow, 0);
    EXPECT_EQ (grid->scrollPosition, 0);
    EXPECT_EQ (grid->selectedValue, 22) << "a refill keeps the selected value";

    // A list given by hand keeps its duplicates, hence three rows, and leaves listMode at what the
    // last Populate set.
    grid->PopulateArray ({ 5, 9, 5 });
    EXPECT_EQ (grid->count, 3);
    EXPECT_EQ (grid->listMode, BLM_CATEGORY);
}

TEST_F (NrvGridTest, MovesTheSelectionFromCodeWithExactWords)
{
    grid->Populate (BLM_ALL, 0); // ids 1..40, one per row

    // The steps run on one grid, each starting from the state the step before left, so their order
    // matters. Code 14 is posted when code moves the selection, and 7 announces the chosen value.
    // Increment at the last row cannot move, so it posts only 7 with 40. SetToNone posts 7 with 0
    // but keeps the selected row, and the next Increment goes on from row 8 to row 9.
    struct Step
    {
        const char* call;
        std::function<void()> action;
        std::vector<StateMessage64> words;
        int selectedIndex, firstRow;
    };

    const Step steps[] = {
        { "SetIndex 4", [&] { grid->SetIndex (4); }, words ({ { 14, 5 } }), 4, 4 },
        { "SetIndex 30: first row limited", [&] { grid->SetIndex (30); }, words ({ { 14, 31 } }), 30, 24 },
        { "SetIndex -1", [&] { grid->SetIndex (-1); }, {}, 30, 24 },
        { "SetIndex 40", [&] { grid->SetIndex (40); }, {}, 30, 24 },
        { "Increment +2", [&] { grid->Increment (2); }, words ({ { 14, 33 }, { 7, 33 } }), 32, 24 },
        { "SetIndex 39", [&] { grid->SetIndex (39); }, words ({ { 14, 40 } }), 39, 24 },
        { "Increment past the end", [&] { grid->Increment (1); }, words ({ { 7, 40 } }), 39, 24 },
        { "Increment -3", [&] { grid->Increment (-3); }, words ({ { 14, 37 }, { 7, 37 } }), 36, 24 },
        { "SelectItem 3 with sending", [&] { grid->SelectItem (3, true); }, words ({ { 14, 3 }, { 7, 3 } }), 2, 2 },
        { "SelectItem 9 silently", [&] { grid->SelectItem (9, false); }, words ({ { 14, 9 } }), 8, 8 },
        { "SelectItem of an absent number", [&] { grid->SelectItem (99, true); }, {}, 8, 8 },
        { "SetToNone", [&] { grid->SetToNone(); }, words ({ { 7, 0 } }), 8, 8 },
        { "Increment after SetToNone", [&] { grid->Increment (1); }, words ({ { 14, 10 }, { 7, 10 } }), 9, 9 },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.call);
        step.action();
        // Reads the queue and empties it before the next step.
        EXPECT_EQ (taken (*grid), step.words);
        EXPECT_EQ (grid->selectedIndex, step.selectedIndex);
        EXPECT_EQ (grid->firstRow, step.firstRow);
    }
}

TEST_F (NrvGridTest, AfterARefillIncrementNeverPostsAnObjectTheListDoesNotShow)
{
    grid->Populate (BLM_ALL, 0);
    // Selects 36, an id that the category list filled next does not contain. The refill keeps
    // selectedValue and drops selectedIndex, which is the state this test is about.
    grid->SetIndex (35);
    grid->Populate (BLM_CATEGORY, 2); // 2, 24 (13 is empty), 35
    taken (*grid);

    // Increment announces its value even when it cannot move, so without a selected row it would
    // post 36, which no row shows. It must return silently instead.
    grid->Increment (-1); // nothing selected: no row to step from
    EXPECT_TRUE (taken (*grid).empty());
    EXPECT_EQ (grid->selectedValue, 36);

    grid->Increment (1); // from no selection to the first row
    EXPECT_EQ (taken (*grid), words ({ { 14, 2 }, { 7, 2 } }));

    // With no rows there is nothing for either direction, a search or an index to reach, and 14
    // must stay away as well as 7.
    grid->PopulateArray ({});
    grid->Increment (1);
    grid->Increment (-1);
    grid->SelectItem (2, true);
    grid->SetIndex (0);
    EXPECT_TRUE (taken (*grid).empty()) << "an empty list posts nothing";
}

// The search does not stop at the first match: it selects row 0, then row 2, and posts the pair 14
// and 7 for each. The last match keeps the selection.
TEST_F (NrvGridTest, SelectItemVisitsEveryRowOfTheNumber)
{
    grid->PopulateArray ({ 5, 9, 5 });
    grid->SelectItem (5, true);
    EXPECT_EQ (taken (*grid), words ({ { 14, 5 }, { 7, 5 }, { 14, 5 }, { 7, 5 } }));
    EXPECT_EQ (grid->selectedIndex, 2);
}

TEST_F (NrvGridTest, KeepsTheFirstRowInsideTheList)
{
    // A row of 0 or more gives the smaller of the row and count - 16, where the latter is never
    // taken below 0. With 17 rows asking for row 5 gives 1; with 5 rows it gives 0.
    struct Case
    {
        int count, row, firstRow;
    };

    // 16 rows fit
    const Case cases[] = { { 40, 0, 0 },  { 40, 10, 10 }, { 40, 24, 24 }, { 40, 25, 24 }, { 40, 39, 24 }, { 40, 100, 24 },
                           { 40, -1, 7 }, { 5, 3, 0 },    { 16, 5, 0 },   { 17, 5, 1 },   { 0, 3, 0 },    { 1, 0, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.count) + " rows, TopIndex " + juce::String (c.row));
        juce::Array<int> list;
        for (int i = 1; i <= c.count; ++i)
            list.add (i);
        grid->PopulateArray (list);
        grid->firstRow = 7; // a negative row leaves it as it is
        grid->TopIndex (c.row);
        EXPECT_EQ (grid->firstRow, c.row < 0 ? 7 : c.firstRow);
    }
}

TEST_F (NrvGridTest, ScrollsWithinTheListAndStaysAtItsEnds)
{
    grid->Populate (BLM_ALL, 0); // 40 rows, at most 24 scrolled

    // `move` is the row to scroll to, not a distance: 10 after 1 gives 10, not 11. Values outside
    // 0 to 24 are limited, and asking for 25 twice shows that the position does not creep on.
    struct Step
    {
        int move, position, firstRow;
    };

    const Step steps[] = { { 1, 1, 1 },    { 10, 10, 10 }, { 24, 24, 24 }, { 25, 24, 24 }, { 25, 24, 24 },
                           { 26, 24, 24 }, { 23, 23, 23 }, { -1, 0, 0 },   { -1, 0, 0 },   { 0, 0, 0 } };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.move);
        grid->SuV_Move (step.move);
        EXPECT_EQ (grid->scrollPosition, step.position);
        EXPECT_EQ (grid->firstRow, step.firstRow);
        // The thumb's top may run from 0 to 544 - 43 = 501; beyond that its lower end would leave
        // the grid.
        EXPECT_GE (grid->thumbTop(), 0);
        EXPECT_LE (grid->thumbTop() + grid->thumbHeight, grid->getHeight()) << "the thumb stays on its track";
    }

    // a selection from code moves the rows but leaves the thumb where the last scroll put it
    grid->SuV_Move (5);
    grid->SetIndex (20);
    EXPECT_EQ (grid->firstRow, 20);
    EXPECT_EQ (grid->scrollPosition, 5);
}

TEST_F (NrvGridTest, ThumbDragsMapTheTrackOntoTheList)
{
    grid->Populate (BLM_ALL, 0); // track 544 - 43 = 501 pixels for 24 rows

    // The thumb's height is taken off y first and the division drops the fraction. For 64 this
    // gives 21 x 24 / 501 = 1, for 293 it gives 250 x 24 / 501 = 11. At 600 the result 26 is
    // limited to 24, and a y above 43 pixels gives 0.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 43, 0 }, { 64, 1 }, { 293, 11 }, { 600, 24 }, { 1000, 24 }, { -50, 0 } };

    for (auto [y, position] : cases)
    {
        grid->SuV_Drag (y);
        EXPECT_EQ (grid->scrollPosition, position) << y;
        EXPECT_EQ (grid->firstRow, position) << y;
    }

    // the remainder of a height that is not whole rows shortens the track: 560 = 16 x 34 + 16, so
    // the track is 501 pixels again (with all 517 it would give 188 x 24 / 517 = 8)
    grid->setSize (300, 560);
    grid->SuV_Drag (43 + 188); // 188 x 24 / 501
    EXPECT_EQ (grid->scrollPosition, 9);
}

TEST_F (NrvGridTest, NothingDividesByAZeroRowHeightOrTrack)
{
    grid->Populate (BLM_ALL, 0);

    struct Case
    {
        const char* what;
        int rowHeight, height;
    };

    // with rows 43 high a height of 60 leaves a drag track of 60 - 43 - 17 = 0
    const Case cases[] = { { "row height 0", 0, 544 },
                           { "shorter than the thumb", 34, 40 },
                           { "track exactly 0", 43, 60 },
                           { "shorter than a row", 34, 20 },
                           { "no height", 34, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The row height is set straight into the field and the size follows. The same grid goes
        // through all cases, so it also has to recover from the one before.
        grid->rowHeight = c.rowHeight;
        grid->setSize (300, c.height);
        // None of these calls has a meaningful target in such sizes. They have to return and leave
        // firstRow on one of the forty rows.
        grid->SuV_Move (0);
        grid->SuV_Drag (30);
        grid->SuV_Move (3);
        grid->TopIndex (5);
        EXPECT_GE (grid->firstRow, 0);
        EXPECT_LT (grid->firstRow, 40);
        if (c.rowHeight == 0)
        {
            EXPECT_EQ (grid->rowAt (100), -1);
            EXPECT_FALSE (grid->hasScroll());
        }

        // A grid without height has no image to render.
        if (c.height > 0)
        {
            // the thumb is not drawn: the bar looks as it does under a list that fits
            const auto image = testsupport::renderComponent (*grid);
            const auto count = grid->count;
            // A count of 0 is a list that fits, which gives a picture of the bar without a thumb.
            // The real count is put back for the next case.
            grid->count = 0;
            const auto withoutThumb = testsupport::renderComponent (*grid);
            grid->count = count;
            // Only the bar is compared, because left of it the rows differ between a filled and an
            // empty list.
            for (int y = 0; y < c.height; ++y)
                for (int x = grid->listWidth; x < grid->getWidth(); ++x)
                    ASSERT_EQ (image.getPixelAt (x, y), withoutThumb.getPixelAt (x, y)) << x << "," << y;
        }
    }
}

TEST_F (NrvGridTest, CategoryMenusAreBuiltApartFromShowingThem)
{
    const auto main = itemsOf (NrvGrid::makeCategoryMenu_M());
    ASSERT_EQ (main.size(), 20u);
    // Item ids start at 2 for category 1. JUCE menus return 0 when nothing is chosen, so an item
    // must not use that id.
    for (int category = 1; category <= 20; ++category)
    {
        EXPECT_EQ (main[(size_t) category - 1].first, category + 1);
        EXPECT_EQ (main[(size_t) category - 1].second, DataMBHolderClass::CategoryPrg_M (category));
    }
    EXPECT_EQ (main[0].second, "PIANO");
    EXPECT_EQ (main[10].second, "11");

    EXPECT_EQ (itemsOf (NrvGrid::makeCategoryMenu_S (4)),
               (std::vector<std::pair<int, juce::String>>{ { 2, "B3" }, { 3, "Farsifa" }, { 4, "Vox" }, { 5, "Pipe" } }));
    EXPECT_EQ (itemsOf (NrvGrid::makeCategoryMenu_S (13)),
               (std::vector<std::pair<int, juce::String>>{ { 2, "Acoustic" }, { 3, "Electric" } }));

    // a main category without sub categories answers at once, without a menu (none could be answered here)
    auto look = ParDes::setLAF();
    // The answer is -999, the same as for a menu closed without a choice, so a caller cannot tell
    // the two apart by it.
    for (int main : { 0, 5, 10, 20, -1 })
        EXPECT_EQ (grid->CategoryPopUp_S (main, look.get()), -999) << main;
}

TEST_F (NrvGridTest, RendersTheFactoryProgramBank)
{
    DataMBHolderClass factory;
    factory.Set_Data (
        OBJ_PROGRAM,
        juce::MemoryBlock (Factory_Banks_ZQ8::zq8_program_data_dat, (size_t) Factory_Banks_ZQ8::zq8_program_data_datSize), 1,
        2304, true);
    NrvGrid programs (factory);
    setUpGrid (programs);
    // Overrides the width that Initialize worked out, so it has to come after setUpGrid. It also
    // decides where the thumb is looked for below, at 218 + 2 = 220.
    programs.listWidth = 218;
    programs.Populate (BLM_BANK, 0);
    ASSERT_GT (programs.count, 100);
    ASSERT_EQ (programs.items[0], 1);
    // Selecting row 2 also scrolls it to the top. The next two calls bring the thumb and the rows
    // back to 0, so that the selected row is painted third.
    programs.SetIndex (2);
    programs.SuV_Move (0);
    programs.TopIndex (0);

    const auto image = testsupport::renderComponent (programs);
    testsupport::saveRender (image, "NrvGrid_factory_programs");

    // every one of the 16 rows has its texts; the selected row is lit
    for (int row = 0; row < 16; ++row)
        EXPECT_GT (lightPixels (image, { 7, row * 34 + 3, 200, 28 }), 20) << row;

    // the selected row's background: row 2 is lighter selected than when row 5 is selected
    auto brightness = [] (const juce::Image& im, int row)
    {
        float sum = 0.0f;
        for (int x = 60; x < 100; ++x)
            sum += im.getPixelAt (x, row * 34 + 30).getBrightness();
        return sum;
    };
    // The second picture differs only in its selected row. TopIndex is needed again because
    // SetIndex has scrolled row 5 to the top.
    programs.SetIndex (5);
    programs.TopIndex (0);
    const auto otherSelected = testsupport::renderComponent (programs);
    EXPECT_GT (brightness (image, 2), brightness (otherSelected, 2) + 0.5f);
    EXPECT_GT (brightness (otherSelected, 5), brightness (image, 5) + 0.5f);

    // the thumb at the top of the track, 25 pixels of picture at x 220 (list width + 2)
    const auto thumb = juce::ImageCache::getFromMemory (NrvGrid::suvGridTmb_png, NrvGrid::suvGridTmb_pngSize);
    // Row 20 lies on the thumb, which covers 0 to 42, and row 100 lies below it. The comparison
    // with the picture leaves 0.15 for blending.
    EXPECT_GT (image.getPixelAt (220 + 12, 20).getBrightness(), 0.2f);
    EXPECT_LT (std::abs (image.getPixelAt (220 + 12, 20).getBrightness() - thumb.getPixelAt (12, 20).getBrightness()), 0.15f);
    EXPECT_LT (image.getPixelAt (220 + 12, 100).getBrightness(), 0.2f) << "below the thumb only the track";
}

TEST_F (NrvGridTest, RendersAShortListWithoutThumb)
{
    grid->PopulateArray ({ 3, 7, 1025 });
    // With three rows the first row stays 0, so the selection does not scroll and the rows are
    // found at their plain positions.
    grid->SetIndex (1);
    const auto image = testsupport::renderComponent (*grid);
    testsupport::saveRender (image, "NrvGrid_short_list");

    for (int row = 0; row < 3; ++row)
        EXPECT_GT (lightPixels (image, { 7, row * 34 + 3, 200, 28 }), 20) << row;
    EXPECT_EQ (lightPixels (image, { 0, 3 * 34 + 3, 300, 544 - 3 * 34 - 3 }), 0) << "no rows beyond the list, no thumb";
}

TEST_F (NrvGridTest, ARowAnOpaqueComponentAboveCoversInPartKeepsItsTexts)
{
    // The grid beside a drawer that comes up over it, as the keyboard drawer over a selector.
    struct Drawer : juce::Component
    {
        // JUCE does not paint what an opaque component covers, so the grid's clip ends at the
        // drawer's edge. That is how a row can end up cut through its text.
        Drawer() { setOpaque (true); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    } drawer;
    juce::Component parent;
    parent.setBounds (0, 0, 300, 544);
    // The drawer is added after the grid and therefore lies above it.
    parent.addAndMakeVisible (*grid);
    parent.addAndMakeVisible (drawer);

    const struct
    {
        // The first row that is covered wholly or in part, and so the number of rows that keep
        // their texts. An edge at 165 runs through row 4, which spans 136 to 170, so rows 0 to 3
        // remain.
        int drawerTop, firstCovered;
    } cases[] = {
        { 165, 4 },  // rows 0-3 whole above the edge, row 4 cut 5 pixels from its bottom
        { 136, 4 },  // the edge on a row's boundary: nothing cut
        { 20, 0 },
        { 544, 16 }, // the drawer below the grid: every row whole
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.drawerTop);
        drawer.setBounds (0, c.drawerTop, 300, 600);
        KitText::Recording recording;
        juce::Image image (juce::Image::ARGB, 300, 544, true);
        {
            juce::Graphics g (image);
            parent.paintEntireComponent (g, false);
        }

        std::set<int> rowsDrawn;
        for (const auto& text : recording.texts())
        {
            // A row cut by the edge must leave its texts out altogether; a text drawn with some of
            // its pixels hidden fails here.
            EXPECT_TRUE (text.fits()) << "\"" << text.text << "\" at " << text.drawn.toString() << ": " << text.hiddenPixels
                                      << " pixels cut";
            // The grid sits at the parent's origin, so a text's y divided by the row height is its
            // row.
            rowsDrawn.insert ((int) text.box.getY() / 34);
        }
        std::set<int> whole;
        for (int row = 0; row < c.firstCovered; ++row)
            whole.insert (row);
        EXPECT_EQ (rowsDrawn, whole);
    }
    // Neither child belongs to the parent: the grid is the fixture's and the drawer a local.
    // removeAllChildren detaches them without deleting.
    parent.removeAllChildren();
}

TEST_F (NrvGridTest, AGridPaintedBeforeARecoverOrAResizePaintsAsAFreshGridDoes)
{
    // The background picture is kept between paints; a grid painted under other covers or at another
    // size before must still paint what a grid painted only now paints.
    struct Drawer : juce::Component
    {
        Drawer() { setOpaque (true); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    };
    // Puts the grid at 13, 9 instead of the origin, so that a background kept in the wrong
    // coordinates would come out shifted.
    struct Page : juce::Component
    {
        explicit Page (NrvGrid& grid)
        {
            setBounds (0, 0, 330, 600);
            addAndMakeVisible (grid);
            addAndMakeVisible (drawer);
            grid.setTopLeftPosition (13, 9);
        }
        Drawer drawer;
    };
    const auto render = [] (juce::Component& page)
    {
        juce::Image image (juce::Image::RGB, page.getWidth(), page.getHeight(), true);
        juce::Graphics g (image);
        page.paintEntireComponent (g, false);
        return image;
    };
    // Builds the reference: a grid with the same bank, setup, list and size that is painted
    // exactly once and so has no earlier picture to reuse.
    const auto freshRender = [&] (juce::Rectangle<int> drawer, juce::Point<int> size)
    {
        NrvGrid fresh (bank);
        setUpGrid (fresh);
        fresh.Populate (BLM_EXISTING, 0);
        Page page (fresh);
        fresh.setSize (size.x, size.y);
        page.drawer.setBounds (drawer);
        const auto image = render (page);
        page.removeAllChildren();
        return image;
    };

    grid->Populate (BLM_EXISTING, 0);
    Page page (*grid);
    // One grid goes through the steps in order: half covered, then covered by a small drawer with
    // grid visible around it, then resized under that drawer, then uncovered. The last drawer
    // starts at y 600, below the page. Pixels hidden in one step become visible in a later one,
    // where a stale picture would show.
    const struct
    {
        juce::Rectangle<int> drawer;
        juce::Point<int> size;
    } steps[] = {
        { { 0, 300, 330, 300 }, { 300, 544 } },
        { { 90, 200, 100, 50 }, { 300, 544 } },
        { { 90, 200, 100, 50 }, { 291, 537 } },
        { { 0, 600, 10, 10 }, { 291, 537 } },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.drawer.toString() + " " + step.size.toString());
        grid->setSize (step.size.x, step.size.y);
        page.drawer.setBounds (step.drawer);
        const auto expected = freshRender (step.drawer, step.size);
        // The first paint may have to renew the kept picture, and the second may use it as it is.
        // Both must match the fresh grid.
        EXPECT_TRUE (testsupport::samePixels (render (page), expected));
        EXPECT_TRUE (testsupport::samePixels (render (page), expected)) << "painted again";
    }
    page.removeAllChildren();
}

//==============================================================================
/** The grid on a window, for real gestures. */
class NrvGridGestureTest : public NrvGridTest
{
protected:
    void SetUp() override
    {
        NrvGridTest::SetUp();
        // Without a display the window stays null, so each gesture test starts with
        // ZQ8_REQUIRE_DISPLAY before it touches anything on screen.
        if (!testsupport::haveDisplay())
            return;
        window = std::make_unique<testsupport::TestWindow>();
        window->addAndMakeVisible (*grid);
    }

    // The grid is a child of the window, so it goes first and detaches itself. Left to the
    // destructors, the window would go first, since members of the derived class are destroyed
    // before those of the base.
    void TearDown() override
    {
        grid.reset();
        window.reset();
    }

    std::unique_ptr<testsupport::TestWindow> window;
};

TEST_F (NrvGridGestureTest, APressChoosesTheRowUnderIt)
{
    ZQ8_REQUIRE_DISPLAY();

    struct Case
    {
        const char* what;
        juce::Array<int> list;
        juce::Point<int> point;
        std::vector<StateMessage64> words;
        int selectedIndex;
    };

    // A press posts 7 alone, without the 14 that SetIndex adds. At y 73 it hits row 73 / 34 = 2,
    // whose id is 15; at y 400 it is below the list and takes the last row. The last three cases
    // must select nothing, which also shows that a refill clears the selection of the case before.
    const Case cases[] = {
        { "third row", { 4, 8, 15, 16, 23 }, { 100, 2 * 34 + 5 }, words ({ { 7, 15 } }), 2 },
        { "below the last row", { 4, 8, 15 }, { 100, 400 }, words ({ { 7, 15 } }), 2 },
        { "empty list", {}, { 100, 40 }, {}, -1 },
        { "left edge", { 4, 8 }, { 0, 40 }, {}, -1 },
        { "the scroll strip of a list that fits", { 4, 8 }, { 230, 40 }, {}, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        grid->PopulateArray (c.list);
        testsupport::mouseClick (*grid, c.point);
        testsupport::dispatchPending();
        EXPECT_EQ (taken (*grid), c.words);
        EXPECT_EQ (grid->selectedIndex, c.selectedIndex);
    }
}

TEST_F (NrvGridGestureTest, DoubleClickPostsSeventyTwoThenThirteen)
{
    ZQ8_REQUIRE_DISPLAY();
    grid->Populate (BLM_ALL, 0);

    // y 45 is in row 1, which holds id 2. Both clicks announce it with 7 before the double click
    // adds 72 and then 13, so an owner hears the selection first.
    testsupport::mouseClick (*grid, { 130, 45 });
    testsupport::mouseClick (*grid, { 130, 45 });
    testsupport::dispatchPending();
    EXPECT_EQ (taken (*grid), words ({ { 7, 2 }, { 7, 2 }, { 72, 2 }, { 13, 2 } }));
}

TEST_F (NrvGridGestureTest, PopUpClicksNameTheirColumn)
{
    ZQ8_REQUIRE_DISPLAY();
    grid->Initialize ({ 50, 140, 50 }); // the third column (index 2) spans x 190..240
    grid->Populate (BLM_ALL, 0);

    // A pop-up click first selects its row with 7 and then posts 88 for the third column or 91 for
    // the two others. y 40, 80 and 10 are rows 1, 2 and 0, hence ids 2, 3 and 1.
    testsupport::popUpClick (*grid, { 200, 40 });
    testsupport::popUpClick (*grid, { 100, 80 });
    testsupport::popUpClick (*grid, { 20, 10 });
    testsupport::dispatchPending();
    EXPECT_EQ (taken (*grid), words ({ { 7, 2 }, { 88, 2 }, { 7, 3 }, { 91, 3 }, { 7, 1 }, { 91, 1 } }));
}

TEST_F (NrvGridGestureTest, TheWheelScrollsOneRowAStep)
{
    ZQ8_REQUIRE_DISPLAY();
    grid->Populate (BLM_ALL, 0);

    // A negative delta moves down the list. The last step tries to go above row 0 and must stay
    // there.
    const std::pair<float, int> steps[] = { { -1.0f, 1 }, { -1.0f, 2 }, { 1.0f, 1 }, { 1.0f, 0 }, { 1.0f, 0 } };
    for (auto [delta, firstRow] : steps)
    {
        testsupport::mouseWheel (*grid, { 100, 100 }, delta);
        EXPECT_EQ (grid->firstRow, firstRow) << delta;
    }

    // a list that fits never moves
    grid->PopulateArray ({ 1, 2, 3 });
    testsupport::mouseWheel (*grid, { 100, 100 }, -1.0f);
    testsupport::mouseWheel (*grid, { 100, 100 }, -1.0f);
    EXPECT_EQ (grid->firstRow, 0);
    EXPECT_TRUE (taken (*grid).empty()) << "scrolling posts nothing";
}

TEST_F (NrvGridGestureTest, TheThumbDragsTheListAlong)
{
    ZQ8_REQUIRE_DISPLAY();
    grid->Populate (BLM_ALL, 0);

    // press on the thumb (top 0, 43 high), drag it down and to the bottom
    testsupport::mousePress (*grid, { 225, 20 });
    // y 20 lies on the thumb, so the press takes hold of it rather than starting the repeated
    // scrolling that a press on the track starts.
    EXPECT_TRUE (grid->thumbDrag);
    testsupport::mousePress (*grid, { 225, 273 }); // SuV_Drag (293): 250 x 24 / 501
    EXPECT_EQ (grid->scrollPosition, 11);
    EXPECT_EQ (grid->firstRow, 11);
    // The pointer is now below the grid, yet the drag goes on and the position is limited to the
    // last one, 24.
    testsupport::mousePress (*grid, { 225, 600 });
    EXPECT_EQ (grid->firstRow, 24);
    testsupport::mouseRelease (*grid, { 225, 600 });
    EXPECT_TRUE (taken (*grid).empty());
}

TEST_F (NrvGridGestureTest, HoldingTheTrackRepeatsEveryTwoHundredMilliseconds)
{
    ZQ8_REQUIRE_DISPLAY();
    grid->Populate (BLM_ALL, 0);

    // below the thumb: one row at once, then one a tick
    testsupport::mousePress (*grid, { 225, 300 });
    EXPECT_EQ (grid->firstRow, 1);
    EXPECT_TRUE (grid->isTimerRunning());
    EXPECT_EQ (grid->getTimerInterval(), 200);
    // Stands in for one tick of the timer, so this step does not depend on real time.
    grid->timerCallback();
    EXPECT_EQ (grid->firstRow, 2);

    // held on, it runs to the end of the list and stays there, also past the pointer
    ASSERT_TRUE (testsupport::waitFor ([&] { return grid->firstRow == 24; }, 60000)); // a loaded machine delays ticks
    // Long enough for two more ticks of 200 milliseconds, which must change nothing at the end of
    // the list.
    testsupport::dispatchPending (450);
    EXPECT_EQ (grid->firstRow, 24);
    EXPECT_EQ (grid->scrollPosition, 24);

    testsupport::mouseRelease (*grid, { 225, 300 });
    EXPECT_FALSE (grid->isTimerRunning());

    // above the thumb: up
    testsupport::mousePress (*grid, { 225, 10 });
    // The thumb is at the bottom by now, so y 10 is above it and the list goes up from 24. A
    // repeatDirection of 1 stands for up.
    EXPECT_EQ (grid->firstRow, 23);
    EXPECT_EQ (grid->repeatDirection, 1);
    testsupport::mouseRelease (*grid, { 225, 10 });
    EXPECT_FALSE (grid->isTimerRunning());
}

TEST_F (NrvGridGestureTest, ADragOffTheListStepsItsFirstRow)
{
    ZQ8_REQUIRE_DISPLAY();
    grid->Populate (BLM_ALL, 0);

    // The press is inside the list and selects a row without scrolling. Leaving the grid with the
    // button held is what scrolls, one row for each drag event, however far outside the pointer
    // is.
    testsupport::mousePress (*grid, { 100, 500 });
    testsupport::mousePress (*grid, { 100, 560 }); // below the grid
    EXPECT_EQ (grid->firstRow, 1);
    testsupport::mousePress (*grid, { 100, 570 });
    EXPECT_EQ (grid->firstRow, 2);
    testsupport::mousePress (*grid, { 100, -5 }); // above it
    EXPECT_EQ (grid->firstRow, 1);
    EXPECT_EQ (grid->scrollPosition, 0) << "the thumb stays";
    testsupport::mouseRelease (*grid, { 100, -5 });

    // a short list stays where it is
    grid->PopulateArray ({ 1, 2, 3 });
    testsupport::mousePress (*grid, { 100, 20 });
    testsupport::mousePress (*grid, { 100, 600 });
    EXPECT_EQ (grid->firstRow, 0);
    testsupport::mouseRelease (*grid, { 100, 600 });
}

TEST_F (NrvGridGestureTest, CategoryMenusReturnTheAnsweredItem)
{
    ZQ8_REQUIRE_DISPLAY();
    auto look = ParDes::setLAF();

    // One step down reaches the first item, whose id is 2, and the answer is 1: the pop-ups take
    // one off the id and return the category. No step down means that nothing is chosen, which
    // gives -999.
    struct Case
    {
        int itemsDown, mainCategory; // main category < 0: the main menu
        int expected;
    };

    const Case cases[] = { { 1, -1, 1 }, { 5, -1, 5 }, { 20, -1, 20 }, { 0, -1, -999 },
                           { 2, 4, 2 },  { 4, 4, 4 },  { 2, 14, 2 },   { 0, 1, -999 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.itemsDown) + " down in menu " + juce::String (c.mainCategory));
        // Tests running side by side on one display can take the focus from this process, and the
        // window system then closes its menu before the answer comes: such a menu is shown again.
        bool answered = false;
        int chosen = 0;
        for (int attempt = 0; attempt < 5 && ! answered; ++attempt)
        {
            window->toFront (true);
            testsupport::dispatchPending (100); // the last menu's window goes, this one takes the focus
            // Has to exist before the menu opens, because the pop-up call returns only when the
            // menu has closed.
            testsupport::MenuAnswer answer (c.itemsDown);
            chosen = c.mainCategory < 0 ? grid->CategoryPopUp_M (look.get()) : grid->CategoryPopUp_S (c.mainCategory, look.get());
            answered = answer.answered();
        }
        // Checked apart from the result, since a menu closed by the window system also gives -999
        // and would pass for the cases that expect it.
        EXPECT_TRUE (answered);
        EXPECT_EQ (chosen, c.expected);
    }
}
