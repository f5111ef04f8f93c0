/*
 * Checks which fields the program view places for standard and organ programs, where they lie and
 * what is painted behind them. The tests fill the channel's controller lists through the fixture
 * before calling DisplayMePrgSel, because the fields come from both the program and those lists.
 * They then read view->fields, whose first `placed` entries are in use: seven standard fields,
 * nine drawbars for an organ program, then the listed controllers. That order is why controller
 * fields start at index 7 in one layout and 16 in the other. The last tests judge rendered pixels
 * instead of field data.
 */
#include "ProgramViewFixture.h"
#include "RenderSupport.h"

using namespace testsupport;

namespace
{
    // One expected field. Its position in the table is also its index in view->fields, so the
    // order of the rows is part of what is tested.
    struct Standard
    {
        const char* caption;
        // k goes through ParamTable::channelRow to give the row the field must be bound to.
        int k, type;
        juce::Rectangle<int> place;
    };
} // namespace

TEST_F (ProgramViewTest, TheStandardFieldsOfBothLayouts)
{
    const Standard standard[]{
        {"Level", 10, 4, {320, 10, 50, 180}},     {"Pan", 9, 3, {390, 115, 60, 80}},
        {"Insert", 0, 0, {480, 10, 140, 36}},     {"Aux 1 FX", 3, 0, {480, 65, 140, 36}},
        {"Aux 1 Send", 4, 3, {520, 115, 60, 80}}, {"Aux 2 FX", 6, 0, {650, 65, 140, 36}},
        {"Aux 2 Send", 7, 3, {690, 115, 60, 80}},
    };
    // The same seven parameters as above, but Aux 2 FX comes before Aux 1 Send here, so the fields
    // at index 4 and 5 trade places between the layouts.
    const Standard organ[]{
        {"Level", 10, 4, {10, 200, 50, 180}},     {"Pan", 9, 3, {5, 400, 60, 80}},        {"Insert", 0, 0, {90, 200, 140, 36}},
        {"Aux 1 FX", 3, 0, {90, 260, 140, 36}},   {"Aux 2 FX", 6, 0, {90, 320, 140, 36}}, {"Aux 1 Send", 4, 3, {90, 400, 60, 80}},
        {"Aux 2 Send", 7, 3, {170, 400, 60, 80}},
    };

    // The tables decay to pointers inside the tuples and lose their length, so each needs at least
    // numStandardFields rows. The array holds the indices of the Insert, Aux 1 FX and Aux 2 FX
    // fields: 2, 3, 5 in the standard table and 2, 3, 4 in the organ one.
    for (const auto& [program, fields, chainFields] : {std::tuple{factoryProgram (false), standard, std::array<int, 3>{2, 3, 5}},
                                                       std::tuple{factoryProgram (true), organ, std::array<int, 3>{2, 3, 4}}})
    {
        setLists ({});
        view->DisplayMePrgSel (channel, program);
        for (int i = 0; i < PrgSelClass::numStandardFields; ++i)
        {
            const auto& field = *view->fields[i];
            const auto row = ParamTable::channelRow (channel, fields[i].k);
            EXPECT_EQ (field.caption, fields[i].caption) << program << " " << i;
            EXPECT_EQ (field.index, row) << i;
            EXPECT_EQ (field.edit, ParamGroup::Channel) << i;
            EXPECT_EQ (field.channel, channel) << i;
            EXPECT_EQ (field.type, fields[i].type) << i;
            EXPECT_EQ (field.getBounds(), fields[i].place) << i;
            // The range is compared with the parameter table's own limits for the row, so a
            // changed limit there needs no new number here.
            EXPECT_EQ (field.minimum, engine().Params.min (row)) << i;
            EXPECT_EQ (field.maximum, engine().Params.max (row)) << i;
            // Index 1 is Pan in both tables, the one standard field marked as a pan knob.
            EXPECT_EQ (field.panKnob, i == 1) << i;
            EXPECT_FALSE (field.hoverReport) << i;
        }
        EXPECT_EQ ((std::array<int, 3>{view->insertField, view->aux1Field, view->aux2Field}), chainFields);
    }
}

TEST_F (ProgramViewTest, FieldCountsOfBothLayoutsForEmptyShortAndLongLists)
{
    const auto standard = factoryProgram (false);
    const auto organ = factoryProgram (true);
    const std::vector<int> shortProgram{73, 64, 11}, shortInsert{73};

    struct Case
    {
        const char* lists;
        int program, placed, controllerFields;
    };
    // The placed count is the fixed fields plus the controller fields: 7 + 4 = 11 for the short
    // standard case, 7 + 9 drawbars + 3 = 19 for the organ. With sixty controllers both layouts
    // stop at 50 fields, leaving room for 43 or 34 of them.
    const Case cases[]{
        {"empty", standard, 7, 0},   {"empty", organ, 16, 0},
        {"short", standard, 11, 4},  {"short", organ, 19, 3}, // the organ skips drawbar 73 of the program list
        {"sixty", standard, 50, 43}, {"sixty", organ, 50, 34},
    };
    for (const auto& c : cases)
    {
        // As a juce::String the name is compared by its text; comparing the plain pointers would
        // compare addresses.
        const juce::String lists (c.lists);
        if (lists == "empty")
            setLists ({});
        else if (lists == "short")
            setLists (shortProgram, shortInsert);
        else
            setSixtyControllers();

        view->DisplayMePrgSel (channel, c.program);
        EXPECT_EQ (view->placed, c.placed) << c.lists << " " << c.program;
        int shown = 0, controllerFields = 0;
        // All fields are visited, not just the placed ones, because the view is reused from case
        // to case. Going from the empty organ case (16) to the short standard one (11), five
        // fields have to be hidden again.
        for (auto* field : view->fields)
        {
            shown += field->isVisible() ? 1 : 0;
            // Drawbars are bound to controller rows too, so type 77 is left out to count only the
            // fields that come from the lists.
            controllerFields +=
                field->isVisible() && engine().Params.group (field->index) == ParamGroup::Controller && field->type != 77 ? 1 : 0;
        }
        EXPECT_EQ (shown, c.placed) << c.lists;
        EXPECT_EQ (controllerFields, c.controllerFields) << c.lists;

        // Every field in use lies inside the view.
        for (int i = 0; i < view->placed; ++i)
            EXPECT_TRUE (view->getLocalBounds().contains (view->fields[i]->getBounds()))
                << c.lists << " " << c.program << " field " << i << " at " << view->fields[i]->getBounds().toString();
    }
}

TEST_F (ProgramViewTest, ControllerFieldsFollowTheListsInOrderAndWrapIntoRows)
{
    setSixtyControllers();
    const auto& lists = engine().VPH;
    // Joined in the order program, Insert, AUX 1. That gives 20 + 20 + 10 = 50 controllers, enough
    // for the 43 fields checked, so AUX 2 is not needed.
    std::vector<int> listed;
    for (int i = 0; i < lists.cnt_vpPRG[channel]; ++i)
        listed.push_back (lists.get_vpPRG (channel, i));
    for (int i = 0; i < lists.cnt_vpINS[channel]; ++i)
        listed.push_back (lists.get_vpINS (channel, i));
    for (int i = 0; i < lists.cnt_vpAX1[channel]; ++i)
        listed.push_back (lists.get_vpAX1 (channel, i));

    // Field n of the controllers is the n-th listed controller, captioned by its row.
    view->DisplayMePrgSel (channel, factoryProgram (false));
    for (int n = 0; n < 43; ++n)
    {
        const auto& field = *view->fields[7 + n];
        const auto row = ParamTable::controllerRow (channel, listed[(size_t)n]);
        EXPECT_EQ (field.index, row) << n;
        EXPECT_EQ (field.edit, ParamGroup::Controller) << n;
        EXPECT_EQ (field.caption, "CC " + juce::String (listed[(size_t)n])) << n;
        EXPECT_TRUE (field.hoverReport) << n;
    }

    struct Place
    {
        int controllerField;
        juce::Point<int> at;
    };
    // Numbers count from 1. Columns are 88 pixels apart, eleven to a row, and rows 90 apart: field
    // 43 is in the fourth row, tenth column, at x 20 + 9 * 88 = 812 and y 230 + 3 * 90 = 500.
    const Place standardPlaces[]{{1, {20, 230}}, {2, {108, 230}}, {11, {900, 230}}, {12, {20, 320}}, {43, {812, 500}}};
    for (const auto& p : standardPlaces)
        EXPECT_EQ (view->fields[6 + p.controllerField]->getPosition(), p.at) << p.controllerField;

    // The organ layout: one row above the drawbars, then rows below them that widen once the
    // standard fields on the left end, so that all 34 stay inside the 642-pixel view.
    view->DisplayMePrgSel (channel, factoryProgram (true));
    // The row above the drawbars holds 7 fields, the next two hold 8 each from x 240, and the last
    // holds 11 from x 20. Field 34 is thus at x 20 + 10 * 88 = 900, and its bottom edge is at 560
    // + 80 = 640.
    const Place organPlaces[]{{1, {372, 36}},   {7, {900, 36}},  {8, {240, 400}}, {15, {856, 400}},
                              {16, {240, 480}}, {24, {20, 560}}, {34, {900, 560}}};
    for (const auto& p : organPlaces)
        EXPECT_EQ (view->fields[15 + p.controllerField]->getPosition(), p.at) << p.controllerField;
    EXPECT_EQ (view->fields[16]->getWidth(), 74);
    EXPECT_EQ (view->fields[16]->getHeight(), 80);
}

TEST_F (ProgramViewTest, DrawbarsSwitchesAndTheDrawbarControllers)
{
    // The organ program list's 73 is shown by drawbar 3; the Insert list's 73 gets a field.
    setLists ({73, 64}, {73});
    view->DisplayMePrgSel (channel, factoryProgram (true));
    // Fatal on failure, since fields 16 and 17 are read below as the two listed controllers.
    ASSERT_EQ (view->placed, 16 + 2);

    // In drawbar order, which is not numeric: 73 is third, and so belongs to drawbar 3.
    const int controllers[]{71, 72, 73, 79, 12, 13, 22, 23, 25};
    const char* marks[]{"16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'"};
    for (int k = 0; k < 9; ++k)
    {
        const auto& bar = *view->fields[7 + k];
        EXPECT_EQ (bar.type, 77) << k;
        EXPECT_EQ (bar.caption, "") << k;
        EXPECT_EQ (bar.index, ParamTable::controllerRow (channel, controllers[k])) << k;
        // The bars are 66 pixels apart, so the ninth starts at x 360 + 66 * 8 = 888.
        EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (360 + 66 * k, 212, 35, 178)) << k;
        EXPECT_EQ (bar.images[0].getWidth(), 32) << k;
        EXPECT_EQ (PrgSelClass::Drawer_Marks (k), marks[k]) << k;
        EXPECT_TRUE (PrgSelClass::CntAlreadyExists (controllers[k])) << k;
    }
    EXPECT_FALSE (PrgSelClass::CntAlreadyExists (74));

    // The switch controller 64: a switch field 74 x 50 of range 0-127.
    const auto& pedal = *view->fields[16];
    EXPECT_EQ (pedal.index, ParamTable::controllerRow (channel, 64));
    EXPECT_EQ (pedal.type, 12);
    EXPECT_EQ (pedal.getBounds().getWidth(), 74);
    EXPECT_EQ (pedal.getBounds().getHeight(), 50);
    EXPECT_EQ (pedal.minimum, 0);
    EXPECT_EQ (pedal.maximum, 127);
    // The program list's 73 was skipped, so 64 took field 16 and the Insert list's 73 follows it.
    EXPECT_EQ (view->fields[17]->index, ParamTable::controllerRow (channel, 73));
    EXPECT_EQ (view->fields[17]->type, 3);
    EXPECT_EQ (view->fields[17]->getHeight(), 80);
}

TEST_F (ProgramViewTest, TheBackdropIsRepaintedOnlyForANewLayoutCodeOrSize)
{
    setLists ({});
    const auto first = factoryProgram (false);
    const auto category = engine().VQ5.ProgramBank->getCategory_M (first, 0);
    // Starting at `first` marks "none found"; the search ends as soon as another standard program
    // of the same category replaces it.
    int sameCategory = first;
    for (int id = first + 1; id <= 2304 && sameCategory == first; ++id)
        if (engine().VQ5.ProgramBank->exists (id) && !engine().VQ5.ProgramBank->HW7on (id, 0) &&
            engine().VQ5.ProgramBank->getCategory_M (id, 0) == category)
            sameCategory = id;
    // Without a second program the next step would show the same one again and prove nothing about
    // categories.
    ASSERT_NE (sameCategory, first);

    view->DisplayMePrgSel (channel, first);
    // Image equality in JUCE asks whether two images share pixel data, not whether they look
    // alike. Keeping this copy holds the old data alive, so a repainted backdrop cannot pass for
    // it.
    const auto firstBackdrop = view->backdrop;
    EXPECT_EQ (view->layoutCode, category);
    EXPECT_EQ (firstBackdrop.getBounds(), juce::Rectangle<int> (0, 0, viewW, viewH));

    view->DisplayMePrgSel (channel, sameCategory);
    EXPECT_TRUE (view->backdrop == firstBackdrop);

    // The first standard program of a different category, so the layout stays standard and only
    // the code changes.
    view->DisplayMePrgSel (channel, factoryProgram (false, 0, category));
    EXPECT_FALSE (view->backdrop == firstBackdrop);

    const auto before = view->backdrop;
    view->DisplayMePrgSel (channel, factoryProgram (true));
    EXPECT_EQ (view->layoutCode, PrgSelClass::organLayoutCode);
    EXPECT_FALSE (view->backdrop == before);

    // A new size paints it anew, at that size.
    const auto organBackdrop = view->backdrop;
    // Resizing alone must repaint the backdrop; no program is displayed again before the checks.
    view->setSize (viewW, viewH + 40);
    EXPECT_FALSE (view->backdrop == organBackdrop);
    EXPECT_EQ (view->backdrop.getHeight(), viewH + 40);
}

TEST_F (ProgramViewTest, BothLayoutsRenderTheirPanelsFootageMarksAndFields)
{
    setLists ({74, 64, 91}, {12}, {93});
    view->DisplayMePrgSel (channel, factoryProgram (false));
    const auto standard = renderComponent (*view);
    saveRender (standard, "PrgSelClass_standard");
    // The panel picture stands behind the top 198 rows, the plain backdrop below its strip.
    EXPECT_FALSE (pixelNear (standard, 5, 100, juce::Colour (0xff131313), 2));
    EXPECT_TRUE (pixelNear (standard, 5, 600, juce::Colour (0xff131313), 2));

    view->DisplayMePrgSel (channel, factoryProgram (true));
    const auto organ = renderComponent (*view);
    saveRender (organ, "PrgSelClass_organ");
    // The footage mark over drawbar 1 is drawn in its blue; the organ picture starts at y 12.
    const auto band = organ.getClippedImage ({358, 160, 35, 52});
    // The rows found are relative to the band, whose top is y 160, so the mark must lie between
    // rows 26 and 42.
    const auto mark = rowsWhere (band, 0, 34, [] (juce::Colour c) { return c.getBlue() > 150 && c.getRed() < 120; });
    EXPECT_FALSE (mark.isEmpty());
    EXPECT_GE (mark.getStart(), 186 - 160);
    EXPECT_LE (mark.getEnd(), 202 - 160);
    EXPECT_TRUE (pixelNear (organ, 500, 5, juce::Colour (0xff131313), 2));
}

TEST_F (ProgramViewTest, NoRuleRunsAcrossThePanelOfEitherLayout)
{
    // An amber rule under the display is the panel's; one across the face strikes through the
    // captions and values of the fields laid over it.
    const auto amber = [] (juce::Colour c)
    { return c.getRed() > 110 && c.getGreen() > 80 && c.getBlue() < 60 && c.getRed() > c.getBlue() + 60; };
    // Length of the longest unbroken amber stretch in one row. Any other pixel sets the count back
    // to 0, so stretches of 60 and 50 with a gap between them give 60, not 110.
    const auto longestAmberRun = [&] (const juce::Image& image, int y)
    {
        int longest = 0, run = 0;
        for (int x = 290; x < image.getWidth(); ++x) // right of the display
        {
            run = amber (image.getPixelAt (x, y)) ? run + 1 : 0;
            longest = juce::jmax (longest, run);
        }
        return longest;
    };

    setLists ({74, 64, 91}, {12}, {93});
    for (const bool organ : {false, true})
    {
        view->DisplayMePrgSel (channel, factoryProgram (organ));
        const auto image = renderComponent (*view);
        // Amber stretches under 100 pixels pass, which leaves room for short amber details without
        // taking them for a rule.
        for (int y = 0; y < 240; ++y) // the panel picture's band
            EXPECT_LT (longestAmberRun (image, y), 100) << (organ ? "organ" : "standard") << " row " << y;
    }
}
