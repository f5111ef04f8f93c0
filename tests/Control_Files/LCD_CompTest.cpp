/*
 * Checks LCD_Comp, a display that draws a number, a name and label lines over a category picture
 * cut from one large atlas, or over a small plate for type -1. The type given to the constructor
 * fixes size, padding and picture; the Set calls then fill in the data, and Set_Insert_Num shows a
 * typed number until another Set call ends the typing. Most tests render the component and compare
 * pixels with the atlas or count text-coloured ones. The last test clicks in a real window and
 * records the mouse codes.
 */
#include "LCD_Comp.h"
#include "DataMBHolderClass.h"
#include "MouseGestures.h"
#include "NrvResor.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    const juce::Image& atlas()
    {
        // A function static, so the picture is fetched at the first call and then shared by all
        // tests. The pixel loops call this function for every sample.
        static const auto image = juce::ImageCache::getFromMemory (LCD_Comp::lcd_cat_png, LCD_Comp::lcd_cat_pngSize);
        return image;
    }

    /** Pixels in the area whose colour passes the test. */
    int countWhere (const juce::Image& image, juce::Rectangle<int> area, std::function<bool (juce::Colour)> test)
    {
        // The area is cut to the image first, so parts outside it count as nothing. The right and
        // bottom edges are exclusive.
        int n = 0;
        for (int y = juce::jmax (0, area.getY()); y < juce::jmin (image.getHeight(), area.getBottom()); ++y)
            for (int x = juce::jmax (0, area.getX()); x < juce::jmin (image.getWidth(), area.getRight()); ++x)
                if (test (image.getPixelAt (x, y)))
                    ++n;
        return n;
    }

    /** Text pixels of the display texts and names (light grey to white). */
    bool isLightText (juce::Colour c)
    {
        return c.getRed() > 150 && c.getGreen() > 150 && c.getBlue() > 150;
    }
    /** Text pixels of the program layout's labels (0xffd0a304). */
    bool isLabel (juce::Colour c)
    {
        // The full label colour has red 208, green 163 and blue 4. The lower limits still accept
        // edge pixels blended into the dark ground, and the blue limit keeps light text out.
        return c.getRed() > 120 && c.getGreen() > 80 && c.getBlue() < 60 && c.getRed() > c.getBlue() + 80;
    }

    /** True when the tile area of a rendered program display shows the atlas tile (column, row),
        sampled over the lower rows where no bar or text is drawn. */
    bool showsTile (const juce::Image& image, juce::Point<int> offset, int column, int row)
    {
        // Tiles are 212 x 103, so column 1, row 2 starts at (212, 206) in the atlas. Every third
        // row and fifth column is compared, 14 x 42 = 588 points, and the first mismatch ends the
        // search.
        for (int y = 60; y < 100; y += 3)
            for (int x = 2; x < 210; x += 5)
                if (!testsupport::pixelNear (image, offset.x + x, offset.y + y,
                                             atlas().getPixelAt (column * 212 + x, row * 103 + y), 2))
                    return false;
        return true;
    }

    /** Records the mouse code of every change message, as an owner reads it in its callback. */
    struct CodeRecorder : public juce::ChangeListener
    {
        explicit CodeRecorder (LCD_Comp& displayToHear) : display (displayToHear) { display.addChangeListener (this); }
        ~CodeRecorder() override { display.removeChangeListener (this); }
        // The code is read when the message arrives, so a later event must not replace it before
        // then.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (display.mouseCode); }

        LCD_Comp& display;
        std::vector<int> codes;
    };
}

TEST (LCD_Comp, TakesItsSizeAndPaddingFromTheType)
{
    struct Case
    {
        int type, w, h;
        // The padding is half of what exceeds the 212 x 103 tile: 300 gives (300 - 212) / 2 = 44,
        // and 150 gives 47 / 2 = 23. Integer division cuts toward zero, so a width of 211 gives 0
        // and a height of 100 gives -3 / 2 = -1.
        int expectedW, expectedH, padX, padY;
    };

    const Case cases[] = {
        { -1, 212, 103, 216, 48, 0, 0 }, // the small plate has its own size whatever is asked
        { -1, 500, 500, 216, 48, 0, 0 },   { 0, 212, 103, 212, 103, 0, 0 },  { 0, 212, 131, 212, 131, 0, 14 },
        { 1, 300, 150, 300, 150, 44, 23 }, { 2, 211, 100, 211, 100, 0, -1 }, // truncating toward zero
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + " " + juce::String (c.w) + "x" + juce::String (c.h));
        LCD_Comp display (c.type, c.w, c.h);
        EXPECT_EQ (display.getWidth(), c.expectedW);
        EXPECT_EQ (display.getHeight(), c.expectedH);
        EXPECT_EQ (display.padX, c.padX);
        EXPECT_EQ (display.padY, c.padY);
        // The plate loads its own picture, 216 wide; the other types share the atlas.
        EXPECT_EQ (display.picture.getWidth(), c.type == -1 ? 216 : 4453);
    }
}

TEST (LCD_Comp, NamesTheTenProgramCategoriesAndNothingElse)
{
    const std::pair<int, const char*> cases[] = {
        { 0, "-----------" },
        { 1, "PIANO" },
        { 2, "E. PIANO" },
        { 3, "CLAV" },
        { 4, "ORGAN" },
        { 5, "STRINGS / PADS" },
        { 6, "BRASS / WINDS" },
        { 7, "VOICES / MISC" },
        { 8, "LEADS / SYNTH" },
        { 9, "GUITAR / BASS" },
        { 10, "DRUMS / PERC" },
        { 11, "" },
        { 20, "" },
        { -1, "" },
        { 127, "" },
    };

    // Only 1 to 10 have a name. 0 gives a row of dashes, and numbers outside the range give an
    // empty text.
    for (auto [category, text] : cases)
        EXPECT_EQ (LCD_Comp::CategoryPrg_M (category), juce::String (text)) << category;

    // the bank's table answers the same unknown value with its number
    EXPECT_EQ (DataMBHolderClass::CategoryPrg_M (11), "11");

    // The sub category text is empty for known and unknown pairs alike.
    for (auto [main, sub] : { std::pair{ 1, 1 }, std::pair{ 4, 2 }, std::pair{ 13, 1 }, std::pair{ 0, 0 } })
        EXPECT_EQ (LCD_Comp::CategoryPrg_S (main, sub), "") << main << "/" << sub;
}

TEST (LCD_Comp, PicksTheCategoryTileFromMainAndSubCategory)
{
    struct Case
    {
        // Mains 5 to 10 are moved to other columns, such as 5 to 9 and 8 to 7; the others keep
        // their number. For main 1 the row is sub - 1, so sub 4 gives row 3, but for main 2 sub 3
        // gives row 3. A sub without a row of its own falls back to 0, as 1/5 does. Mains 25 and
        // -1 pass through unchanged with the sub as row.
        int main, sub, column, row;
    };

    const Case cases[] = {
        { 0, 3, 0, 0 },   { 1, 1, 1, 0 },   { 1, 2, 1, 1 },   { 1, 4, 1, 3 },   { 1, 5, 1, 0 },   { 2, 0, 2, 0 },
        { 2, 3, 2, 3 },   { 2, 4, 2, 0 },   { 3, 2, 3, 1 },   { 3, 3, 3, 0 },   { 4, 3, 4, 2 },   { 4, 1, 4, 0 },
        { 5, 0, 9, 0 },   { 5, 4, 9, 0 },   { 6, 2, 10, 0 },  { 7, 1, 17, 0 },  { 8, 3, 7, 0 },   { 9, 2, 13, 0 },
        { 10, 4, 16, 0 }, { 11, 3, 11, 0 }, { 12, 2, 12, 0 }, { 13, 2, 13, 1 }, { 13, 3, 13, 0 }, { 14, 2, 14, 1 },
        { 15, 2, 15, 0 }, { 16, 4, 16, 0 }, { 17, 1, 17, 1 }, { 17, 2, 17, 0 }, { 18, 1, 18, 0 }, { 20, 4, 20, 0 },
        { 21, 0, 21, 0 }, { 25, 3, 25, 3 }, { -1, 2, -1, 2 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (LCD_Comp::categoryTile (c.main, c.sub), juce::Point<int> (c.column, c.row)) << c.main << "/" << c.sub;
}

TEST (LCD_Comp, PaintsTheChosenTileOfTheAtlas)
{
    // The tile arithmetic rests on this size: 21 columns of 212 are 4452, which leaves one spare
    // pixel column, and 520 rows hold five tiles of 103.
    ASSERT_EQ (atlas().getWidth(), 4453);
    ASSERT_EQ (atlas().getHeight(), 520);

    struct Case
    {
        int main, sub, column, row;
    };

    const Case cases[] = { { 5, 3, 9, 0 }, { 1, 3, 1, 2 }, { 1, 5, 1, 0 }, { 17, 1, 17, 1 }, { 2, 3, 2, 3 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.main) + "/" + juce::String (c.sub));
        LCD_Comp display (0, 212, 103);
        display.Set_LCD (12, c.main, c.sub, "Name", "", "", "");
        const auto image = testsupport::renderComponent (display);

        EXPECT_TRUE (showsTile (image, {}, c.column, c.row));
        // the neighbouring tiles differ, so the match is not an accident of similar pictures
        EXPECT_FALSE (showsTile (image, {}, c.column + 1, c.row));
        // The remainder keeps the compared row within the five rows of the atlas.
        EXPECT_FALSE (showsTile (image, {}, c.column, (c.row + 1) % 5));
    }

    // setups and FX chains always show column 0, row 1
    for (int type : { 1, 2 })
    {
        LCD_Comp display (type, 212, 103);
        // Main 5 would choose column 9 in the program layout; here it must have no effect on the
        // tile.
        display.Set_LCD (3, 5, 0, "Stage", "", "", "");
        EXPECT_TRUE (showsTile (testsupport::renderComponent (display), {}, 0, 1)) << type;
    }
}

TEST (LCD_Comp, ATileOutsideTheAtlasDrawsOnlyWhatLiesInside)
{
    // Allows a small deviation from pure black, as rendering may round.
    auto isBlack = [] (juce::Colour c) { return c.getRed() < 3 && c.getGreen() < 3 && c.getBlue() < 3; };

    // main 21 starts at atlas x 4452: one column of the picture, then nothing
    LCD_Comp edge (0, 212, 103);
    edge.Set_LCD (1, 21, 0, "", "", "", "");
    const auto image = testsupport::renderComponent (edge);
    testsupport::saveRender (image, "LCD_Comp_tile_outside_atlas");

    // Counts the pixels that are not black, since a comparison with an all black atlas column
    // would also pass if nothing had been drawn.
    int pictureColumnPixels = 0;
    for (int y = 56; y < 103; ++y)
    {
        EXPECT_TRUE (testsupport::pixelNear (image, 0, y, atlas().getPixelAt (4452, y), 2)) << y;
        pictureColumnPixels += isBlack (image.getPixelAt (0, y)) ? 0 : 1;
    }
    EXPECT_GT (pictureColumnPixels, 0) << "the atlas's last column is drawn";
    // The remaining 211 columns have no atlas behind them and stay black. The area starts at row
    // 56, below the number and name.
    EXPECT_EQ (countWhere (image, { 1, 56, 211, 47 }, isBlack), 211 * 47);

    // Tile 30 would start at x 6360, right of the atlas, and -1 covers x -212 to -1, left of it,
    // so neither shares a pixel with the picture.
    for (int main : { 30, -1, -5 })
    {
        LCD_Comp far (0, 212, 103);
        far.Set_LCD (1, main, 0, "", "", "", "");
        EXPECT_EQ (countWhere (testsupport::renderComponent (far), { 0, 56, 212, 47 }, isBlack), 212 * 47) << main;
    }
}

TEST (LCD_Comp, EachSetCallLeavesOrEntersTyping)
{
    // One display goes through all the steps, so each expected value depends on the steps before
    // it and their order matters.
    LCD_Comp display (0, 212, 103);

    struct Step
    {
        const char* call;
        std::function<void()> action;
        bool insertMode;
        // The typed number outlives the typing: after Set_Insert_Num 12, Set_Cat_M ends the mode
        // but leaves 12. Only Set_LCD puts it back to 0, as the step from 5 shows.
        int insertNum;
        // The text follows the real number, not the typed one. Zero and negative numbers give an
        // empty text.
        const char* numberText;
    };

    const Step steps[] = {
        { "Set_LCD 7", [&] { display.Set_LCD (7, 1, 0, "Grand", "PIANO", "", ""); }, false, 0, "7" },
        { "Set_Insert_Num 0", [&] { display.Set_Insert_Num (0); }, true, 0, "7" },
        { "Set_Name", [&] { display.Set_Name ("Upright"); }, false, 0, "7" },
        { "Set_Insert_Num 12", [&] { display.Set_Insert_Num (12); }, true, 12, "7" },
        { "Set_Cat_M", [&] { display.Set_Cat_M (4, "ORGAN"); }, false, 12, "7" },
        { "Set_Insert_Num 3", [&] { display.Set_Insert_Num (3); }, true, 3, "7" },
        { "Set_Num 0", [&] { display.Set_Num (0); }, false, 3, "" },
        { "Set_Num 2304", [&] { display.Set_Num (2304); }, false, 3, "2304" },
        { "Set_Insert_Num 5", [&] { display.Set_Insert_Num (5); }, true, 5, "2304" },
        { "Set_LCD -4", [&] { display.Set_LCD (-4, 0, 0, "", "", "", ""); }, false, 0, "" },
        { "Set_Cat_S", [&] { display.Set_Cat_S (3); }, false, 0, "" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.call);
        step.action();
        EXPECT_EQ (display.insertMode, step.insertMode);
        EXPECT_EQ (display.insertNum, step.insertNum);
        EXPECT_EQ (display.numberText, juce::String (step.numberText));
    }

    // The Set_LCD with -4 has replaced the earlier name and main category; the sub category comes
    // from the Set_Cat_S after it.
    EXPECT_EQ (display.name, "");
    EXPECT_EQ (display.mainCategory, 0);
    EXPECT_EQ (display.subCategory, 3);
    display.Set_LCD_Type (5, 1, false);
    EXPECT_EQ (display.mainCategory, 5);
    EXPECT_EQ (display.subCategory, 1);
}

TEST (LCD_Comp, TheNumberBoxShowsTheNumberTheTypedNumberOrNothing)
{
    // number area of the program layout: left of the name, inside the dark band
    const juce::Rectangle<int> numberArea{ 4, 27, 40, 24 };

    struct Case
    {
        const char* what;
        std::function<void (LCD_Comp&)> setUp;
        bool expectText;
    };

    const Case cases[] = {
        { "number 7", [] (LCD_Comp& d) { d.Set_LCD (7, 1, 0, "", "", "", ""); }, true },
        { "number 0", [] (LCD_Comp& d) { d.Set_LCD (0, 1, 0, "", "", "", ""); }, false },
        { "number -2", [] (LCD_Comp& d) { d.Set_Num (-2); }, false },
        { "typed 0",
          [] (LCD_Comp& d)
          {
              // The number 0 alone leaves the box empty, so any text seen afterwards comes from
              // the typed 0.
              d.Set_LCD (0, 1, 0, "", "", "", "");
              d.Set_Insert_Num (0);
          },
          true },
        { "typed then cancelled",
          [] (LCD_Comp& d)
          {
              d.Set_LCD (0, 1, 0, "", "", "", "");
              d.Set_Insert_Num (15);
              // The fields are written directly, without a Set call. The display must then go back
              // to the empty box of number 0, not keep the 15.
              d.insertNum = 0;
              d.insertMode = false;
          },
          false },
    };

    for (const auto& c : cases)
    {
        LCD_Comp display (0, 212, 103);
        c.setUp (display);
        // Only the number box is examined. The texts are empty in these cases, so light pixels
        // there can only belong to the number.
        const auto lit = countWhere (testsupport::renderComponent (display), numberArea, isLightText);
        if (c.expectText)
            EXPECT_GT (lit, 10) << c.what;
        else
            EXPECT_EQ (lit, 0) << c.what;
    }
}

TEST (LCD_Comp, TheLabelLinesOfTheProgramLayoutNeedRoomAroundTheTile)
{
    // exactly the tile: line 4 falls below it and line 3 above it, so the display looks as it
    // does without them
    {
        // A height of 103 gives a padding of 0 and leaves no rows for the labels.
        LCD_Comp display (0, 212, 103), bare (0, 212, 103);
        display.Set_LCD (101, 1, 2, "Concert Grand", "", "Ch. 1", "ZOLT");
        bare.Set_LCD (101, 1, 2, "Concert Grand", "", "", "");
        const auto a = testsupport::renderComponent (display), b = testsupport::renderComponent (bare);
        // Compares all 21836 pixels; the ASSERT stops at the first difference instead of reporting
        // each one.
        for (int y = 0; y < 103; ++y)
            for (int x = 0; x < 212; ++x)
                ASSERT_EQ (a.getPixelAt (x, y), b.getPixelAt (x, y)) << x << "," << y;
    }

    // 28 pixels taller: line 3 in the top 14 rows, the category text and line 4 in the bottom rows
    LCD_Comp display (0, 212, 131);
    // The padding is (131 - 103) / 2 = 14, so the tile covers rows 14 to 116 and the lower labels
    // start below it. The category text is passed empty, yet "PIANO" appears, because this layout
    // takes it from main category 1.
    display.Set_LCD (101, 1, 2, "Concert Grand", "", "Ch. 1", "ZOLT");
    const auto image = testsupport::renderComponent (display);
    testsupport::saveRender (image, "LCD_Comp_program_with_labels");

    EXPECT_GT (countWhere (image, { 0, 0, 100, 14 }, isLabel), 10);    // line 3
    EXPECT_GT (countWhere (image, { 0, 118, 100, 13 }, isLabel), 10);  // "PIANO"
    EXPECT_GT (countWhere (image, { 150, 118, 62, 13 }, isLabel), 10); // line 4, right-aligned
    EXPECT_EQ (countWhere (image, { 100, 118, 40, 13 }, isLabel), 0);  // nothing between them
    // The tile is drawn 14 rows lower, so the comparison is shifted by the same amount. Main 1
    // with sub 2 is column 1, row 1.
    EXPECT_TRUE (showsTile (image, { 0, 14 }, 1, 1));
}

TEST (LCD_Comp, RendersItsFourLayouts)
{
    struct Case
    {
        const char* file;
        int type, w, h;
        std::function<void (LCD_Comp&)> fill;
    };

    const Case cases[] = {
        { "LCD_Comp_plate", -1, 212, 103, [] (LCD_Comp& d) { d.Set_LCD (42, 0, 0, "Concert Grand", "PIANO", "Ch. 1", "ZOLT"); } },
        { "LCD_Comp_program", 0, 212, 131, [] (LCD_Comp& d) { d.Set_LCD (7, 5, 0, "Warm Strings", "", "Ch. 3", "HW7"); } },
        { "LCD_Comp_program_typing", 0, 212, 103,
          [] (LCD_Comp& d)
          {
              d.Set_LCD (7, 1, 3, "Bright Grand", "", "", "");
              d.Set_Insert_Num (128);
          } },
        { "LCD_Comp_setup", 1, 212, 103, [] (LCD_Comp& d) { d.Set_LCD (1025, 0, 0, "Split Stage", "", "", ""); } },
        { "LCD_Comp_fxchain", 2, 212, 103, [] (LCD_Comp& d) { d.Set_LCD (300, 0, 0, "Hall + Chorus", "", "", ""); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        LCD_Comp display (c.type, c.w, c.h);
        c.fill (display);
        const auto image = testsupport::renderComponent (display);
        EXPECT_TRUE (testsupport::saveRender (image, c.file).existsAsFile());
        // A low limit that only proves that text was drawn; the saved images are there to be
        // looked at.
        EXPECT_GT (countWhere (image, { 0, 0, image.getWidth(), image.getHeight() }, isLightText), 30);
    }

    // the plate draws its picture over white and its two edge lines
    LCD_Comp plate (-1, 0, 0);
    const auto image = testsupport::renderComponent (plate);
    const auto picture = juce::ImageCache::getFromMemory (NrvResor::lcd_pic_png, NrvResor::lcd_pic_pngSize);
    EXPECT_TRUE (testsupport::pixelNear (image, 100, 20, picture.getPixelAt (100, 20), 2));
}

TEST (LCD_Comp, PlacesItselfByScaleAndOffsets)
{
    LCD_Comp display (0, 212, 103);
    display.ScaleMe (10, 20, 1.0f);
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (10, 20, 212, 103));

    display.MoveMe (5, -5);
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (15, 15, 212, 103));
    // MoveMe shifts only the bounds and leaves the design position at 10, whereas setPosition
    // below stores a new one.
    EXPECT_EQ (display.designX, 10);

    display.setPosition (40, 50);
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (40, 50, 212, 103));
    EXPECT_EQ (display.designY, 50);

    // The size is changed behind the display's back. If setPosition placed it again for an
    // unchanged position, the size would return to 212 x 103.
    display.setSize (100, 100);
    display.setPosition (40, 50); // the same position: nothing moves
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (40, 50, 100, 100));

    // 103 x 1.5 is 154.5, which ends up as 154.
    display.ScaleMe (0, 0, 1.5f);
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (0, 0, 318, 154));
}

TEST (LCD_Comp, SwitchesOnlyBetweenTheLayoutsThatShareThePicture)
{
    struct Case
    {
        int from, to;
        // True when both the present and the wanted type lie in 0 to 2, also when they are equal.
        // A plate refuses every change, because its picture is a different one.
        bool taken;
        int after;
    };

    const Case cases[] = { { 0, 1, true, 1 },  { 2, 0, true, 0 },    { 1, 1, true, 1 },   { 0, -1, false, 0 },
                           { 0, 3, false, 0 }, { -1, 0, false, -1 }, { -1, 2, false, -1 } };

    for (const auto& c : cases)
    {
        LCD_Comp display (c.from, 212, 103);
        EXPECT_EQ (display.setAtlasType (c.to), c.taken) << c.from << " to " << c.to;
        EXPECT_EQ (display.type, c.after);
        // A change of type keeps the size: 212 for the atlas types, 216 for the plate.
        EXPECT_EQ (display.getWidth(), c.from == -1 ? 216 : 212);
    }
}

TEST (LCD_Comp, ClicksReportTheirAreaAndEveryRelease)
{
    ZQ8_REQUIRE_DISPLAY();
    testsupport::TestWindow window;

    struct Case
    {
        // The number box reaches to x 62 and y 32 and gives 501. One pixel to the right gives 503,
        // and one row below the box gives 502. In button mode the place does not matter and the
        // press is 507; the release is 506 in both modes.
        juce::Point<int> point;
        bool buttonMode;
        std::vector<int> codes;
    };

    const Case cases[] = {
        { { 62, 32 }, false, { 501, 506 } }, { { 63, 32 }, false, { 503, 506 } }, { { 10, 33 }, false, { 502, 506 } },
        { { 200, 5 }, false, { 503, 506 } }, { { 62, 32 }, true, { 507, 506 } },  { { 10, 90 }, true, { 507, 506 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.point.toString() + (c.buttonMode ? " button mode" : ""));
        LCD_Comp display (0, 212, 103);
        display.buttonMode = c.buttonMode;
        window.addAndMakeVisible (display);
        display.ScaleMe (100, 100, 1.0f);
        // Starts listening after the display has been placed, so only messages from the click are
        // recorded.
        CodeRecorder owner (display);

        // one quick click: press and release arrive together, and the owner hears both
        testsupport::mouseClick (display, c.point);
        testsupport::dispatchPending();
        EXPECT_EQ (owner.codes, c.codes);
        // Takes the display out before it is destroyed at the end of the pass, so the next one is
        // alone in the window.
        window.removeChildComponent (&display);
    }
}
