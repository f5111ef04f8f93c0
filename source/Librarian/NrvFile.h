#pragma once

#include "EmbeddedImages.h"
#include "LibObj.h"
#include "LibraryRowLook.h"
#include "ScrollingRowList.h"

/** The library list: the entries of one library file, shown as rows of entry number and name with
    the program's scrolling-row core, and the library file they are read from and written to (its
    format is LibraryFileFormat's; each entry holds the stored bytes of a LibObj).

    Words: 7 a row chosen, 91 or 88 after a pop-up-menu click (left or right of x 180), 72 then 13
    on a double click, 1215 a row selected from code; VALUE is the selected entry (-1 for none).
*/
class NrvFile : public ScrollingRowList, public juce::ChangeListener, public LibraryRowLook
{
public:
    /** An empty list whose own library file is the given one. */
    explicit NrvFile (const juce::File& ownFile);
    ~NrvFile() override;

    void paint (juce::Graphics& g) override;
    /** Hears nothing: nothing registers the list. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    //==============================================================================
    /** Appends an entry of the name and data; sets the changed flag. The selection stays. */
    void addItem (const juce::String& name, const juce::MemoryBlock& data);
    /** Deletes every entry; sets the changed flag. */
    void ClearAll();
    /** Deletes the selected entry; sets the changed flag. Nothing when no entry is selected. */
    void removeItem();

    /** The file image of the entries (LibraryFileFormat::write). */
    juce::MemoryBlock CollectData() const;
    /** Turns a file image into entries, after the present ones when append is set (otherwise they
        are replaced); an image that holds no entry to take changes nothing. True when the image is
        a sound library (LibraryFileFormat::read). */
    bool DistributeData (const juce::MemoryBlock& image, bool append);

    /** Reads a library file into the list and makes it the edited file; a missing file changes
        nothing. Clears the changed flag and shows the list from the top with nothing selected.
        A damaged file is reported, and kept beside as "<name>.rejected" before it is written over. */
    void Load_Lib_File (const juce::File& file, bool append);
    /** Writes the list to a library file, whole, through a temporary file. True when written;
        writing the edited file clears the changed flag. A failure leaves the old file and the
        flag, and is reported. */
    bool Save_sFile (const juce::File& file);
    /** Writes the list back to the edited file when it changed since the last read or write; a
        list emptied by ClearAll is not written over the file (nothing of it was kept). */
    bool saveEdited();
    /** Asks for a library file (dialog 9) and reads it; a cancel does nothing. */
    void Load_LibFile_As (bool append);
    /** The same as Load_LibFile_As. */
    void Load_PlugBank_As (bool append);
    /** Asks for a file name (dialog 109) and writes the list there; a cancel or an empty list writes
        nothing. True when a file was written. */
    bool SaveFileAs();

    //==============================================================================
    /** Shows every entry in order, none selected, from the top. The arguments are not used. */
    void Populate (int mode = 0, int argument = 0);
    /** The selected entry, or -1 when none is selected. */
    int getRow() const;
    /** Selects a row (ignored outside the rows); with notify posts 7. */
    void Value_Changed (int row, bool notify);
    /** Stores the design rectangle, sets the bounds and makes the rows 32 pixels narrower than the list. */
    void setPosition (int x, int y, int w, int h);
    /** The list has no category menus: -1. */
    int CategoryPopUp_M (juce::LookAndFeel* look);
    int CategoryPopUp_S (int mainCategory, juce::LookAndFeel* look);

    int valueOfRow (int row) const override;
    /** 91 left of x 180, 88 from there on. */
    int popUpCode (int x) const override;

    /** The image of one row: its box, number and name; selected rows lit and bold. */
    juce::Image ROW_box (int row, bool selected) const;

    //==============================================================================
    juce::OwnedArray<LibObj> entries;
    /** The list's own library file; never changed. */
    const juce::File ownFile;
    /** True when the entries changed since the edited file was last read or written. */
    bool changed = false;
    /** True from ClearAll until an entry is added or a file is read. */
    bool cleared = false;
    /** The library file the list edits: the own file until another is read. Writing a copy
        elsewhere does not move it. */
    juce::File editedFile;
    /** The file last read that was damaged, until it is kept aside and written over. */
    juce::File damagedFile;
    /** Told of each library file fault, with the words for the footer (a failed write, a damaged
        file), and of a fault gone: its words' beginning with gone set. */
    std::function<void (const juce::String& words, bool gone)> onFileReport;
    /** Entry index of each row. */
    juce::Array<int> rowOrder;

    juce::Image bankBkgrnd, liveGrd, suvGridTmb, suv_bkgrnd;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (bankBkgrnd)
    ZQ8_PNG_RESOURCE (liveGrd)
    ZQ8_PNG_RESOURCE (suvGridTmb)
    ZQ8_PNG_RESOURCE (suv_bkgrnd)

private:
    JUCE_LEAK_DETECTOR (NrvFile)
};
