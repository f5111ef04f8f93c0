/*
 * Draws an emulated instrument display in one of four layouts and reports presses on it as codes.
 * The setters only store fields and ask for a repaint; paint later picks the layout from type and
 * reads those fields. Layout coordinates are unscaled, because paint applies the scale as a
 * transform, while the bounds and the press zones multiply by it themselves, so a change of scale
 * has to reach all three. insertMode decides whether the typed number or the object's own number
 * is drawn.
 */
#include "LCD_Comp.h"
#include "FontPieces.h"
#include "DataMBHolderClass.h"
#include "KitText.h"
#include "NrvResor.h"

namespace
{
    constexpr int tileWidth = 212, tileHeight = 103;
    constexpr juce::uint32 textColour = 0xffe0e0e0, nameColour = 0xffeeeeee, labelColour = 0xffd0a304;

    /** Where a main category's tile sits in the category picture: its column, and the sub categories
        firstSub..lastSub that pick row (sub - subtract); every other sub category shows row 0. */
    struct TileRule
    {
        // A rule whose lastSub lies below firstSub, such as { 0, 1, 0, 0 }, matches no sub
        // category, so its main category shows row 0 throughout.
        int column, firstSub, lastSub, subtract;
    };

    // Indexed by main category, so the order matters: inserting an entry moves every later
    // category to another tile.
    constexpr TileRule tileRules[] = {
        { 0, 1, 0, 0 },  { 1, 2, 4, 1 },  { 2, 0, 3, 0 },  { 3, 2, 2, 1 },  { 4, 2, 4, 1 },  { 9, 1, 0, 0 },  { 10, 1, 0, 0 },
        { 17, 1, 0, 0 }, { 7, 1, 0, 0 },  { 13, 1, 0, 0 }, { 16, 1, 0, 0 }, { 11, 1, 0, 0 }, { 12, 1, 0, 0 }, { 13, 2, 2, 1 },
        { 14, 2, 2, 1 }, { 15, 1, 0, 0 }, { 16, 1, 0, 0 }, { 17, 1, 1, 0 }, { 18, 1, 0, 0 }, { 19, 1, 0, 0 }, { 20, 1, 0, 0 },
    };

    void drawBoxText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, const juce::Font& font,
                      juce::uint32 colour, juce::Justification justification = juce::Justification::centredLeft)
    {
        g.setColour (juce::Colour (colour));
        g.setFont (font);
        // The display's lines are centred on their boxes: a box lower than its font grows around that line.
        KitText::draw (g, text, KitText::asHighAsFont (box.toFloat(), font), justification);
    }

}

// The initialisers of width, height and picture read the member type, so type must stay declared
// before them in the class.
LCD_Comp::LCD_Comp (int typeToUse, int widthToUse, int heightToUse)
    : type (typeToUse), width (type == -1 ? 216 : widthToUse), height (type == -1 ? 48 : heightToUse),
      picture (type == -1 ? CellPicture (NrvResor::lcd_pic_png, NrvResor::lcd_pic_pngSize) : CellPicture (lcd_cat_png, lcd_cat_pngSize))
{
    if (type != -1)
    {
        // Centres the tile in the display: 212 x 103 gives no padding, 232 x 133 gives 10 and 15.
        padX = (width - tileWidth) / 2;
        padY = (height - tileHeight) / 2;
    }

    setSize (width, height);
}

LCD_Comp::~LCD_Comp() = default;

//==============================================================================
void LCD_Comp::setNumber (int newNumber)
{
    // The number is kept as given even below 1; only its text becomes empty. Repainting is left to
    // the caller.
    number = newNumber;
    numberText = number < 1 ? juce::String() : juce::String (number);
}

void LCD_Comp::Set_LCD (int newNumber, int newMain, int newSub, juce::String newName, juce::String newLine2,
                        juce::String newLine3, juce::String newLine4)
{
    insertMode = false;
    insertNum = 0;
    setNumber (newNumber);
    mainCategory = newMain;
    subCategory = newSub;
    name = newName;
    line2 = newLine2;
    line3 = newLine3;
    line4 = newLine4;
    repaint();
}

void LCD_Comp::Set_Name (juce::String newName)
{
    insertMode = false;
    name = newName;
    repaint();
}

void LCD_Comp::Set_Num (int newNumber)
{
    setNumber (newNumber);
    insertMode = false;
    repaint();
}

void LCD_Comp::Set_Insert_Num (int newNumber)
{
    // number and numberText stay untouched, so the object's number reappears once another setter
    // clears insertMode.
    insertMode = true;
    insertNum = newNumber;
    typedText = juce::String (newNumber);
    repaint();
}

void LCD_Comp::Set_Cat_M (int newMain, juce::String newLine2)
{
    insertMode = false;
    mainCategory = newMain;
    line2 = newLine2;
    repaint();
}

// Leaves insertMode alone, so a number being typed stays on show.
void LCD_Comp::Set_Cat_S (int newSub)
{
    subCategory = newSub;
    repaint();
}

void LCD_Comp::Set_LCD_Type (int newMain, int newSub, bool repaintNow)
{
    mainCategory = newMain;
    subCategory = newSub;
    if (repaintNow)
        repaint();
}

bool LCD_Comp::setAtlasType (int newType)
{
    // A plate display was built with a different picture and a fixed size, so it cannot take over
    // an atlas layout.
    if (type < 0 || newType < 0 || newType > 2)
        return false;

    if (newType != type)
    {
        type = newType;
        repaint();
    }
    // Also true when the layout was already the one asked for, in which case nothing is repainted.
    return true;
}

//==============================================================================
juce::String LCD_Comp::CategoryPrg_M (int category)
{
    // the display names the ten categories the instrument shows; the bank's table answers others with numbers
    return category >= 0 && category <= 10 ? DataMBHolderClass::CategoryPrg_M (category) : juce::String();
}

juce::String LCD_Comp::CategoryPrg_S (int, int)
{
    return {};
}

juce::Point<int> LCD_Comp::categoryTile (int mainCategory, int subCategory)
{
    // Categories beyond the table are used directly as the tile: main 21 with sub 3 gives column
    // 21, row 3.
    if (mainCategory < 0 || mainCategory >= (int) std::size (tileRules))
        return { mainCategory, subCategory };

    // Main category 1 has the rule { 1, 2, 4, 1 }: sub 3 gives column 1, row 2, while sub 5 is out
    // of range and gives row 0.
    const auto& rule = tileRules[mainCategory];
    const auto row = subCategory >= rule.firstSub && subCategory <= rule.lastSub ? subCategory - rule.subtract : 0;
    return { rule.column, row };
}

//==============================================================================
void LCD_Comp::ScaleMe (int x, int y, float newScale)
{
    designX = x;
    designY = y;
    scale = newScale;
    setBounds (x, y, (int) (scale * (float) width), (int) (scale * (float) height));
    repaint();
}

void LCD_Comp::MoveMe (int dx, int dy)
{
    // Offsets count from the stored position, so repeated calls do not add up.
    setBounds (designX + dx, designY + dy, (int) (scale * (float) width), (int) (scale * (float) height));
}

void LCD_Comp::setPosition (int x, int y)
{
    if (x == designX && y == designY)
        return;

    designX = x;
    designY = y;
    setTopLeftPosition (x, y);
}

//==============================================================================
void LCD_Comp::reportMouse (int code)
{
    // Delivered at once: a quick tap brings press and release in one batch of window events, and
    // queued change messages would merge them, so the owner would only ever see the release.
    mouseCode = code;
    // Listeners run before this returns, so one that deletes the display on the spot would destroy
    // it while its mouse handler is still running.
    sendSynchronousChangeMessage();
}

void LCD_Comp::mouseDown (const juce::MouseEvent& e)
{
    // The zones scale because mouse positions arrive in component pixels. At scale 0.5 the limits
    // are 16 down and 31 across: (20, 20) reports 502, (40, 10) reports 503 and (20, 10) reports
    // 501.
    if (buttonMode)
        reportMouse (507);
    else if ((float) e.y > 32.0f * scale)
        reportMouse (502);
    else if ((float) e.x > 62.0f * scale)
        reportMouse (503);
    else
        reportMouse (501);
}

void LCD_Comp::mouseUp (const juce::MouseEvent&)
{
    reportMouse (506);
}

//==============================================================================
void LCD_Comp::paint (juce::Graphics& g)
{
    g.addTransform (juce::AffineTransform::scale (scale));

    if (type == -1)
        paintPlate (g);
    else if (type == 0)
        paintProgram (g);
    else
        paintObject (g);
}

void LCD_Comp::makeFrame (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void LCD_Comp::makeBar (juce::Graphics& g)
{
    // The outline starts one pixel above the fill and ends one below it, giving the 24-pixel band
    // a fainter rim at top and bottom.
    g.setColour (juce::Colour (0xe51f1c26));
    g.fillRect (padX, padY + 27, tileWidth, 24);
    g.setColour (juce::Colour (0x991f1c26));
    g.drawRect (padX, padY + 26, tileWidth, 26, 1);
}

void LCD_Comp::paintPlate (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    picture.draw (g, 0, 0, 216, 48, 0, 0, 216, 48);

    // A typed number takes the place of the object's number and is set in bold to tell them apart.
    if (insertMode)
        drawBoxText (g, typedText, { 10, 3, 130, 14 }, FontPieces::arial (14.0f, true), textColour);
    else
        drawBoxText (g, numberText, { 10, 3, 130, 14 }, FontPieces::arial (14.0f), textColour);

    drawBoxText (g, line2, { 62, 3, 108, 13 }, FontPieces::arial (12.0f), textColour);
    drawBoxText (g, line3, { line3X, 2, 130, 14 }, FontPieces::arial (12.0f), textColour);
    drawBoxText (g, line4, { 0, 30, 200, 14 }, FontPieces::arial (12.0f), textColour, juce::Justification::centredRight);
    drawBoxText (g, name, { 10, 32, 200, 12 }, nameFontOf(), nameColour);

    g.setColour (juce::Colour (0xff1d1d1d));
    g.drawLine (0.0f, (float) height, (float) width, (float) height);
    g.drawLine ((float) width, 0.0f, (float) width, (float) height);
}

void LCD_Comp::paintProgram (juce::Graphics& g)
{
    makeFrame (g);
    const auto tile = categoryTile (mainCategory, subCategory);
    // Tile numbers become picture pixels here: column 1, row 2 is cut from x 212, y 206.
    picture.drawClipped (g, padX, padY, tileWidth, tileHeight, tile.x * tileWidth, tile.y * tileHeight, tileWidth,
                              tileHeight);
    // Drawn after the picture and before the texts, so that it darkens the tile but not the name
    // and number.
    makeBar (g);

    // These three lines sit above and below the tile, in the padding. On a display of exactly 212
    // x 103 they fall outside the bounds and do not appear.
    drawBoxText (g, CategoryPrg_M (mainCategory), { padX + 4, padY + 104, 108, 13 }, FontPieces::arial (12.0f), labelColour);
    drawBoxText (g, line3, { padX + 4, padY - 14, 130, 14 }, FontPieces::arial (12.0f), labelColour);
    drawBoxText (g, line4, { padX, padY + 104, 204, 14 }, FontPieces::arial (12.0f), labelColour, juce::Justification::centredRight);
    paintNameAndNumber (g);
}

// Setup and FX chain look alike: both show the fixed tile in column 0, row 1, whatever the
// categories are, and none of the three text lines.
void LCD_Comp::paintObject (juce::Graphics& g)
{
    makeFrame (g);
    picture.drawClipped (g, padX, padY, tileWidth, tileHeight, 0, tileHeight, tileWidth, tileHeight);
    makeBar (g);
    paintNameAndNumber (g);
}

juce::Font LCD_Comp::nameFontOf() const
{
    return juce::Font (nameFont, 17.0f, juce::Font::bold);
}

void LCD_Comp::paintNameAndNumber (juce::Graphics& g)
{
    // The boxes are lower than the 17-unit font; drawBoxText grows them around their centre line.
    drawBoxText (g, name, { padX + 50, padY + 32, 200, 12 }, nameFontOf(), nameColour);
    drawBoxText (g, insertMode ? typedText : numberText, { padX + 4, padY + 32, 130, 12 }, nameFontOf(), textColour);
}
