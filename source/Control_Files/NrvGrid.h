#pragma once

#include "DataMBHolderClass.h"
#include "EmbeddedImages.h"
#include "KeptPaint.h"
#include "ScrollingRowList.h"

/** The object grid every browser shows: a scrolling list of one bank's objects, a row each with the
    4-digit number, the name and (for programs) the main category.

    It reads names and categories from the bank container it is built on; the owner decides which
    object numbers it lists (Populate with a BankListMode, or PopulateArray). A press on a row
    chooses the object (word 7); code moves the choice with SetIndex (14), Increment and SelectItem;
    a double click posts 72 then 13, a press with the pop-up modifier 88 on the category column and
    91 elsewhere. Every word carries the grid's kind as K_INDEX and K_EDIT and the object number
    as VALUE.

    Variants (other banks, another third column) override rowThirdText and set their own fonts and
    colours; the rows, the scrolling and the words stay those of this grid.
*/
class NrvGrid : public ScrollingRowList
{
public:
    /** A grid on the bank (not owned; it outlives the grid). */
    explicit NrvGrid (DataMBHolderClass& bankToList);
    ~NrvGrid() override;

    void paint (juce::Graphics& g) override;

    //==============================================================================
    /** Loads colour set 0; other sets change nothing. */
    void LoadColorSet (int set);
    /** Lists the ids the bank gives for a BankListMode and its argument; keeps both, clears the
        selection, scrolls to the top and repaints. */
    void Populate (int mode, int argument);
    /** Lists the given object numbers, as Populate does. */
    void PopulateArray (const juce::Array<int>& objectNumbers);
    /** Posts 7 with value 0; the selection stays. */
    void SetToNone();

    /** The object number as the rows show it: 4 digits, zero-padded below 1000. */
    static juce::String FormatBANK (int number);

    /** The items of the main-category menu: ids 2 .. 21 for the categories 1 .. 20. */
    static juce::PopupMenu makeCategoryMenu_M();
    /** The items of the sub-category menu of a main category: id j + 1 for each sub category j
        (1 .. 20) that has a text; no items when there is none. */
    static juce::PopupMenu makeCategoryMenu_S (int mainCategory);
    /** Shows the main-category menu at the pointer and waits: the chosen category (1 .. 20), or -999. */
    int CategoryPopUp_M (juce::LookAndFeel* look);
    /** Shows the sub-category menu and waits: the chosen sub category, or -999 when dismissed or when
        the main category has none (then nothing is shown). */
    int CategoryPopUp_S (int mainCategory, juce::LookAndFeel* look);

    int valueOfRow (int row) const override;
    /** The third text of a row: the object's main-category text. */
    virtual juce::String rowThirdText (int objectNumber) const;

    /** Paints the visible rows: separator, selection, number, name and third text. */
    void PaintMe (juce::Graphics& g);

    //==============================================================================
    DataMBHolderClass& bank;
    int listMode = 0, listArgument = 0;
    /** Object numbers, one per row, in display order. */
    juce::Array<int> items;

    /** Row colours (0 = none): background, selected background, then number, name and third text
        of a plain row, then of the selected row. */
    juce::uint32 rowBackground = 0, selectedBackground = 0;
    juce::uint32 plainText[3] = {}, selectedText[3] = {};

    juce::Image bankBkgrnd, suvGridTmb;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (bankBkgrnd)
    ZQ8_PNG_RESOURCE (suvGridTmb)

private:
    /** Replaces the rows and starts the view afresh. */
    void fill (const juce::Array<int>& objectNumbers);
    /** Lays the background picture, stretched over the whole grid, at the opacity. */
    void drawBackground (juce::Graphics& g, KeptPaint& kept, float opacity);

    /** The stretched background as kept under the rows and over them. */
    KeptPaint backgroundUnder, backgroundOver;

    JUCE_LEAK_DETECTOR (NrvGrid)
};
