/*
 * Turns an arrangement chunk into 16 rows of number, name and icon and paints them. The channel
 * programs go from setCurrentProgramStateInformation to fillRows, which looks each one up in the
 * program bank and stores the results; paint works from those stored rows and never asks the bank.
 * fillRows does not repaint, so new rows need a ShowMe or a repaint after it. The icons share one
 * sheet: iconCell picks the cell and drawPRG copies it.
 */
#include "LibPreview.h"
#include "ImagePieces.h"

#include "ArrangementChunk.h"
#include "ArrangementRecord.h"
#include "KitText.h"
#include "LCD_Cat_sm.h"
#include "ObjProgramBankClass.h"

namespace
{
    /** Where a main category's icons lie on the sheet: the column, and the row for sub categories 1-4
        (0 for every other sub category). */
    struct IconColumn
    {
        int column;
        std::array<int, 4> rowOfSub;
    };

    // The place in this table is the main category and the first number is the sheet column. The
    // two differ for entries 5 to 10: category 5 has its icons in column 9. A row put in between
    // would shift the icons of the categories after it.
    const IconColumn iconColumns[] = {
        {0, {0, 0, 0, 0}},  {1, {0, 1, 2, 3}},  {2, {1, 2, 3, 0}},  {3, {0, 1, 0, 0}},  {4, {0, 1, 2, 3}},  {9, {0, 0, 0, 0}},
        {10, {0, 0, 0, 0}}, {17, {0, 0, 0, 0}}, {7, {0, 0, 0, 0}},  {13, {0, 0, 0, 0}}, {16, {0, 0, 0, 0}}, {11, {0, 0, 0, 0}},
        {12, {0, 0, 0, 0}}, {13, {0, 1, 0, 0}}, {14, {0, 1, 0, 0}}, {15, {0, 0, 0, 0}}, {16, {0, 0, 0, 0}}, {17, {1, 0, 0, 0}},
        {18, {0, 0, 0, 0}}, {19, {0, 0, 0, 0}}, {20, {0, 0, 0, 0}},
    };

    // Icons are one pixel smaller than their cells both ways, so a copied icon takes nothing from
    // its neighbour.
    constexpr int cellWidth = 50, cellHeight = 25, iconWidth = 49, iconHeight = 24, libPreviewRowHeight = 30;
    constexpr juce::uint32 background = 0xff373535, frameColour = 0xff7b7f94, textColour = 0xffeeeeee, numberColour = 0xddeeeeee;

    juce::Font arial16()
    {
        return juce::Font ("Arial", 16.0f, juce::Font::plain);
    }
} // namespace

LibPreview::LibPreview() : sheet (ImagePieces::decode (LCD_Cat_sm::lcd_catSm_png, LCD_Cat_sm::lcd_catSm_pngSize))
{
    for (int i = 0; i < channels; ++i)
        channelLabels[(size_t)i] = juce::String (i + 1) + ".";
}

LibPreview::~LibPreview() = default;

void LibPreview::ShowMe (const juce::String& newTitle, bool hide)
{
    hidden = hide;

    if (hide)
    {
        setVisible (false);
        return;
    }

    title = newTitle;
    // Making a visible component visible again does nothing, so a new title on a shown preview
    // needs its own repaint.
    if (isVisible())
        repaint();
    else
        setVisible (true);
}

juce::Array<int> LibPreview::setCurrentProgramStateInformation (const juce::MemoryBlock& data, size_t size)
{
    juce::Array<int> programs;
    // The smaller of the two sizes counts, so a size larger than the block cannot cause a read
    // past its end.
    const auto record = ArrangementChunk::recordOf (data.getData(), juce::jmin (size, data.getSize()));

    if (!record.isEmpty())
        UnPack_Patch (record, programs);

    return programs;
}

void LibPreview::UnPack_Patch (const juce::MemoryBlock& record, juce::Array<int>& programs)
{
    // Relies on the first 16 entries of the record's field table being the channel programs, in
    // channel order.
    for (int channel = 0; channel < channels; ++channel)
        programs.add (ArrangementRecord::read (record, ArrangementRecord::fields[(size_t)channel]));
}

void LibPreview::fillRows (const juce::Array<int>& programs, const ObjProgramBankClass& bank)
{
    for (int i = 0; i < channels; ++i)
    {
        const auto program = programs[i];
        numbers[(size_t)i] = numberText (program);
        names[(size_t)i] = bank.GETNAME (program, 0);
        // The category is kept as a byte, so -1 would be stored as 255, which lies outside the
        // icon table.
        mainCategories[(size_t)i] = (juce::uint8)bank.getCategory_M (program, 0);
        subCategories[(size_t)i] = (juce::uint8)bank.getCategory_S (program, 0);
    }
}

juce::String LibPreview::numberText (int program)
{
    // 7 becomes 0007; a number of five digits is not cut.
    return juce::String (program).paddedLeft ('0', 4);
}

juce::Point<int> LibPreview::iconCell (int m, int s)
{
    // A main category outside the table is used as the column itself, with the sub category as the
    // row; drawPRG then draws nothing if that cell is off the sheet.
    if (m < 0 || m >= (int)std::size (iconColumns))
        return {m, s};

    const auto& column = iconColumns[m];
    // Sub categories count from 1: main 2 with sub 3 reads rowOfSub[2] and gives column 2, row 3.
    // Sub 0 or 5 falls back to row 0.
    return {column.column, juce::isPositiveAndNotGreaterThan (s - 1, 3) ? column.rowOfSub[(size_t)(s - 1)] : 0};
}

void LibPreview::drawPRG (juce::Graphics& g, int x, int y, int m, int s)
{
    const auto cell = iconCell (m, s);
    // Only the part of the cell that lies on the sheet is drawn.
    const auto source =
        juce::Rectangle<int> (cell.x * cellWidth, cell.y * cellHeight, iconWidth, iconHeight).getIntersection (sheet.getBounds());
    if (source.isEmpty())
        return;

    // Target and source have the same size, so an icon cut by the sheet's edge is drawn smaller,
    // not stretched.
    g.drawImage (sheet, x, y, source.getWidth(), source.getHeight(), source.getX(), source.getY(), source.getWidth(),
                 source.getHeight());
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (background));
    if (hidden)
        return;

    const auto w = getWidth();
    g.setFont (arial16());
    g.setColour (juce::Colours::white);
    KitText::draw (g, title, 12, 2, w, 30, juce::Justification::centredLeft);

    for (int i = 0; i < channels; ++i)
    {
        // The title takes the first 30 pixels: row 0 starts at 30 and row 15 at 480, ending at
        // 510.
        const auto top = libPreviewRowHeight * i + libPreviewRowHeight;
        g.setColour (juce::Colour (frameColour));
        g.drawRect (0, top + 2, w, 26, 1);
        drawPRG (g, 36, top + 3, mainCategories[(size_t)i], subCategories[(size_t)i]);

        g.setColour (juce::Colour (textColour));
        KitText::draw (g, channelLabels[(size_t)i], 6, top, 20, libPreviewRowHeight, juce::Justification::centredRight);

        // The number and name boxes end at the preview's right edge.
        g.setColour (juce::Colour (numberColour));
        KitText::draw (g, numbers[(size_t)i], 96, top, juce::jmin (240, w - 96), libPreviewRowHeight, juce::Justification::centredLeft);
        g.setColour (juce::Colour (textColour));
        KitText::draw (g, names[(size_t)i], 138, top, juce::jmin (300, w - 138), libPreviewRowHeight, juce::Justification::centredLeft);
    }
}
