/*
 * Lists bank objects as scrolling rows and offers the category menus that go with them. Populate
 * and PopulateArray both end in fill, which replaces the object numbers and their count; paint
 * then asks the bank for the name and category of each row it draws, so no text is stored here.
 * Scroll position, selection and column sizes come from the base list. The two menus wait for an
 * answer and share one id scheme: menu id = category + 1.
 */
#include "NrvGrid.h"
#include "FontPieces.h"
#include "ImagePieces.h"
#include "KitText.h"

namespace
{
    // Lies outside the category numbers 1 .. 20, so a caller can tell a closed menu from a choice.
    constexpr int dismissed = -999;
    constexpr juce::uint32 separatorColour = 0xff555555;

    /** The part of a component that its ancestors' edges and the opaque components above it (later
        siblings of it or of an ancestor) leave in view, in its own coordinates. */
    juce::RectangleList<int> areaInView (const juce::Component& component)
    {
        juce::RectangleList<int> area (component.getLocalBounds());
        const auto* child = &component;
        for (auto* parent = component.getParentComponent(); parent != nullptr;
             child = parent, parent = parent->getParentComponent())
        {
            area.clipTo (component.getLocalArea (parent, parent->getLocalBounds()));
            // JUCE paints children in index order, so only those after this branch can cover it.
            // The walk repeats this at each ancestor, since a sibling of a distant parent may lie
            // over the component too.
            for (int i = parent->getIndexOfChildComponent (child) + 1; i < parent->getNumChildComponents(); ++i)
                if (const auto* above = parent->getChildComponent (i); above->isVisible() && above->isOpaque())
                    area.subtract (component.getLocalArea (parent, above->getBounds()));
        }
        return area;
    }

    /** Shows the menu with the look at the pointer and waits: the chosen id, 0 when dismissed.
        The grid may be gone when the menu closes, so nothing of it is touched after. */
    int showMenu (juce::PopupMenu& menu, juce::LookAndFeel* look)
    {
        menu.setLookAndFeel (look);
        return menu.show();
    }
}

NrvGrid::NrvGrid (DataMBHolderClass& bankToList)
    : bank (bankToList), bankBkgrnd (ImagePieces::decode (bankBkgrnd_png, bankBkgrnd_pngSize)),
      suvGridTmb (ImagePieces::decode (suvGridTmb_png, suvGridTmb_pngSize))
{
    selectedValue = 1;
}

NrvGrid::~NrvGrid() = default;

//==============================================================================
void NrvGrid::LoadColorSet (int set)
{
    if (set != 0)
        return;

    rowBackground = 0;
    selectedBackground = 0x22606060;
    plainText[0] = 0xffaaaaaa;
    plainText[1] = 0xffcccccc;
    plainText[2] = 0xffbbbbbb;
    selectedText[0] = 0xffeeeeee;
    selectedText[1] = 0xffffffff;
    selectedText[2] = 0xffffffff;
}

void NrvGrid::fill (const juce::Array<int>& objectNumbers)
{
    // The view is reset before the rows change, so the old selection and scroll position are not
    // applied to the new list. count has to follow items, as PaintMe bounds its rows by it.
    resetView();
    items = objectNumbers;
    count = items.size();
    repaint();
}

void NrvGrid::Populate (int mode, int argument)
{
    listMode = mode;
    listArgument = argument;
    fill (bank.PopulateBanks (mode, argument));
}

void NrvGrid::PopulateArray (const juce::Array<int>& objectNumbers)
{
    fill (objectNumbers);
}

void NrvGrid::SetToNone()
{
    postWord (chosen, 0);
}

int NrvGrid::valueOfRow (int row) const
{
    // A JUCE array gives 0 for an index outside it, so a row that does not exist reads as object
    // number 0.
    return items[row];
}

juce::String NrvGrid::rowThirdText (int objectNumber) const
{
    return bank.GetCategory_M (objectNumber);
}

juce::String NrvGrid::FormatBANK (int number)
{
    // 7 becomes 0007 and 1000 stays as it is; a negative number is not padded, so no zeros land
    // before its minus sign.
    const auto text = juce::String (number);
    return number >= 0 && number < 1000 ? text.paddedLeft ('0', 4) : text;
}

//==============================================================================
juce::PopupMenu NrvGrid::makeCategoryMenu_M()
{
    juce::PopupMenu menu;
    // JUCE reports a dismissed menu as 0, so no item may have that id.
    for (int category = 1; category <= 20; ++category)
        menu.addItem (category + 1, DataMBHolderClass::CategoryPrg_M (category));
    return menu;
}

juce::PopupMenu NrvGrid::makeCategoryMenu_S (int mainCategory)
{
    juce::PopupMenu menu;
    // The id follows the sub-category number, not the place in the menu: when sub 2 has no text,
    // sub 3 still gets id 4 and is read back as 3.
    for (int sub = 1; sub <= 20; ++sub)
        if (const auto text = DataMBHolderClass::CategoryPrg_S (mainCategory, sub); text.isNotEmpty())
            menu.addItem (sub + 1, text);
    return menu;
}

int NrvGrid::CategoryPopUp_M (juce::LookAndFeel* look)
{
    auto menu = makeCategoryMenu_M();
    const auto chosen = showMenu (menu, look);
    // Undoes the shift of the menu ids: id 5 is category 4.
    return chosen > 0 ? chosen - 1 : dismissed;
}

int NrvGrid::CategoryPopUp_S (int mainCategory, juce::LookAndFeel* look)
{
    auto menu = makeCategoryMenu_S (mainCategory);
    if (menu.getNumItems() == 0)
        return dismissed;

    const auto chosen = showMenu (menu, look);
    return chosen > 0 ? chosen - 1 : dismissed;
}

//==============================================================================
void NrvGrid::paint (juce::Graphics& g)
{
    // The order makes the look: black shows faintly through the 0.9 picture, and the second, 0.2
    // pass tints the finished rows.
    g.fillAll (juce::Colours::black);
    drawBackground (g, backgroundUnder, 0.9f);
    PaintMe (g);
    Suv_Repaint (g, suvGridTmb, rowBackground);
    drawBackground (g, backgroundOver, 0.2f);
}

void NrvGrid::drawBackground (juce::Graphics& g, KeptPaint& kept, float opacity)
{
    kept.draw (g, getLocalBounds(), opacity,
                         [this] (juce::Graphics& k)
                         {
                             ImagePieces::draw (k, bankBkgrnd, 0, 0, getWidth(), getHeight(), 0, 0, bankBkgrnd.getWidth(),
                                                bankBkgrnd.getHeight());
                         });
}

void NrvGrid::PaintMe (juce::Graphics& g)
{
    const auto shown = juce::jmin (visibleRows(), count);
    // Right edges of the three columns, moved 4 px along: widths 40, 150 and 60 give 44, 194 and
    // 254.
    const auto c1 = columnWidths[0] + 4;
    const auto c2 = c1 + columnWidths[1];
    const auto c3 = c2 + columnWidths[2];
    // A name runs to the end of its column, or to the row's right margin when the column has no width.
    const auto nameRight = columnWidths[1] > 0 ? c2 : listWidth - 8;
    // A row that an opaque component above the list (the open keyboard drawer) covers in part keeps
    // its texts back: never half a name or a category.
    const auto inView = areaInView (*this);

    for (int i = 0; i < shown; ++i)
    {
        const auto row = firstRow + i;
        // Scrolled near the end, fewer rows remain than fit: with 10 rows, 5 visible and firstRow
        // 8, i = 2 would ask for row 10.
        if (row < 0 || row >= count)
            continue;

        const auto y = i * rowHeight;
        const auto isSelected = row == selectedIndex;
        const auto* colours = isSelected ? selectedText : plainText;
        const auto item = items[row];

        g.setColour (juce::Colour (separatorColour));
        g.fillRect (0, y, c3, 1);

        if (isSelected && selectedBackground != 0)
        {
            g.setColour (juce::Colour (selectedBackground));
            // The fill runs 3 px into the next row, which is painted later and so keeps its
            // separator and texts on top.
            g.fillRect (0, y, c3, rowHeight + 3);
        }
        else if (!isSelected && rowBackground != 0)
        {
            g.setColour (juce::Colour (rowBackground));
            g.fillRect (0, y, c3, rowHeight - 1);
        }

        if (! inView.containsRectangle ({ 0, y, listWidth, rowHeight }))
            continue;

        // Number and name share this baseline whatever their font sizes. With rowHeight 20 and
        // numberSize 14, the third visible row has y = 40 and its baseline at 57.
        const auto baseline = y + numberSize + 3;
        g.setColour (juce::Colour (colours[0]));
        g.setFont (FontPieces::arial ((float) numberSize, isSelected));
        KitText::drawAtBaseline (g, FormatBANK (item), 7, baseline, c1 - 7);

        g.setColour (juce::Colour (colours[1]));
        g.setFont (FontPieces::arial ((float) nameSize, isSelected));
        KitText::drawAtBaseline (g, bank.GetObjName (item), c1 + 2, baseline, nameRight - (c1 + 2));

        g.setColour (juce::Colour (colours[2]));
        g.setFont (FontPieces::arial ((float) categorySize, isSelected));
        KitText::draw (g, rowThirdText (item), 0, baseline - 6, listWidth - 8, 20, juce::Justification::bottomRight);
    }
}
