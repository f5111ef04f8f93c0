/*
 * Holds a library file's entries, shows them as rows and reads and writes the file. Load_Lib_File
 * passes the file image through DistributeData into entries and then Populate rebuilds the rows;
 * saving goes from CollectData through Save_sFile. The base list works on rows while entries holds
 * the objects, so rowOrder and count must be brought up to date after each change to entries. The
 * changed, cleared, editedFile and damagedFile members together decide whether saveEdited writes
 * and whether an old file is first set aside.
 */
#include "NrvFile.h"
#include "ImagePieces.h"

#include "FileMan.h"
#include "LibraryFileFormat.h"

namespace
{
    constexpr int openMode = 98, saveMode = 99, openDialog = 9, saveDialog = 109;
    constexpr int selectedFromCode = 1215;
    /** The first column's right edge as the pop-up click tells its two codes apart. */
    constexpr int popUpSplitX = 180;
}

NrvFile::NrvFile (const juce::File& fileOfTheList)
    : ownFile (fileOfTheList), editedFile (fileOfTheList),
      bankBkgrnd (ImagePieces::decode (bankBkgrnd_png, bankBkgrnd_pngSize)),
      liveGrd (ImagePieces::decode (liveGrd_png, liveGrd_pngSize)),
      suvGridTmb (ImagePieces::decode (suvGridTmb_png, suvGridTmb_pngSize)),
      suv_bkgrnd (ImagePieces::decode (suv_bkgrnd_png, suv_bkgrnd_pngSize))
{
    selectedValue = -1;
    movedCode = selectedFromCode;
}

NrvFile::~NrvFile() = default;

//==============================================================================
void NrvFile::addItem (const juce::String& name, const juce::MemoryBlock& data)
{
    auto* entry = entries.add (new LibObj());
    entry->set_Item (data, name, 0, 0, 0);
    changed = true;
    cleared = false;
    // Only the new entry's index is added, not a full Populate, which would drop the selection and
    // scroll back to the top.
    rowOrder.add (entries.size() - 1);
    count = rowOrder.size();
    repaint();
}

void NrvFile::ClearAll()
{
    changed = true;
    cleared = true;
    entries.clear();
    Populate();
}

void NrvFile::removeItem()
{
    const auto entry = getRow();
    if (entry < 0 || entry >= entries.size())
        return;

    changed = true;
    entries.remove (entry);
    // The entries after the removed one move down by one, so the row indices must be rebuilt. The
    // cleared flag is left alone: a list emptied by removing its last entry is still written by
    // saveEdited.
    Populate();
}

//==============================================================================
juce::MemoryBlock NrvFile::CollectData() const
{
    juce::Array<juce::MemoryBlock> stored;
    for (const auto* entry : entries)
        stored.add (entry->bytes());
    return LibraryFileFormat::write (stored);
}

bool NrvFile::DistributeData (const juce::MemoryBlock& image, bool append)
{
    const auto contents = LibraryFileFormat::read (image);
    // Leaves before ClearAll, so an image without entries to take cannot empty the list.
    if (!contents.takesEntries)
        return contents.sound;

    if (!append)
        ClearAll();
    // The rows do not show these entries yet; the caller has to run Populate afterwards, as
    // Load_Lib_File does.
    for (const auto& entry : contents.entries)
        entries.add (new LibObj (entry));
    return contents.sound;
}

//==============================================================================
void NrvFile::Load_Lib_File (const juce::File& file, bool append)
{
    if (!file.existsAsFile())
        return;

    juce::MemoryBlock image;
    // A file that cannot be read counts as damaged too, and the present entries then stay.
    const auto sound = file.loadFileAsData (image) && DistributeData (image, append);

    const auto damageWords = file.getFileName() + " damaged";
    // For a sound file the bare beginning of the words goes out with gone set, which takes back an
    // earlier damage report on that file name.
    if (onFileReport != nullptr)
        onFileReport (sound ? damageWords : damageWords + ": " + juce::String (entries.size()) + " arrangements read", sound);
    damagedFile = sound ? juce::File() : file;

    editedFile = file;
    // Both flags are reset only after DistributeData, because its ClearAll sets them when the list
    // is replaced.
    changed = false;
    cleared = false;
    Populate();
}

bool NrvFile::Save_sFile (const juce::File& file)
{
    // a damaged file is kept aside before it is written over
    if (file == damagedFile && file.existsAsFile())
        file.moveFileTo (file.withFileExtension (file.getFileExtension() + ".rejected"));

    const auto failureWords = file.getFileName() + " could not be saved";
    const auto written = FileMan::SaveFileI (file, CollectData());
    // Reported on success as well, with gone set, so that an earlier failure notice for this file
    // goes away.
    if (onFileReport != nullptr)
        onFileReport (failureWords, written);
    if (!written)
        return false;

    // The damage mark goes only after a successful write; a failed one has already returned and
    // keeps it.
    if (file == damagedFile)
    {
        damagedFile = juce::File();
        if (onFileReport != nullptr)
            onFileReport (file.getFileName() + " damaged", true);
    }
    // a copy written elsewhere leaves the edited file behind the list
    if (file == editedFile)
        changed = false;
    return true;
}

bool NrvFile::saveEdited()
{
    // An unchanged list counts as success, so true does not mean that a file was written.
    if (!changed || (cleared && entries.isEmpty()))
        return true;

    return Save_sFile (editedFile);
}

void NrvFile::Load_LibFile_As (bool append)
{
    FileMan chooser;
    if (chooser.ShowMeOpen (openMode, openDialog, {}))
        Load_Lib_File (chooser.chosenFile, append);
}

void NrvFile::Load_PlugBank_As (bool append)
{
    Load_LibFile_As (append);
}

bool NrvFile::SaveFileAs()
{
    FileMan chooser;
    // The dialog comes first, so an empty list still opens it but then writes nothing.
    if (!chooser.ShowMeOpen (saveMode, saveDialog, "Untitled") || entries.isEmpty())
        return false;

    return Save_sFile (chooser.chosenFile);
}

//==============================================================================
void NrvFile::Populate (int, int)
{
    resetView();
    selectedValue = -1; // buttons must not act on an entry the user did not pick in this list
    rowOrder.clearQuick();
    for (int i = 0; i < entries.size(); ++i)
        rowOrder.add (i);
    count = rowOrder.size();
    repaint();
}

int NrvFile::getRow() const
{
    // The selected value is an entry index. Comparing it with count works because rowOrder holds
    // each entry once, in order.
    return count > 0 && selectedValue < count ? selectedValue : -1;
}

void NrvFile::Value_Changed (int row, bool notify)
{
    // Leaves before any repaint or message when the base list does not take the row.
    if (!selectRow (row))
        return;

    repaint();
    if (notify)
        Format_Message (chosen);
}

void NrvFile::setPosition (int x, int y, int w, int h)
{
    // For a list 334 wide this gives 302, and rowImage takes off 4 more, so a row picture is 298
    // wide.
    listWidth = w - 32;
    ScrollingRowList::setPosition (x, y, w, h);
}

int NrvFile::CategoryPopUp_M (juce::LookAndFeel*)
{
    return -1;
}

int NrvFile::CategoryPopUp_S (int, juce::LookAndFeel*)
{
    return -1;
}

int NrvFile::valueOfRow (int row) const
{
    // A row outside the list gives 0, which is also the first entry, so the row must be checked
    // beforehand.
    return rowOrder[row];
}

int NrvFile::popUpCode (int x) const
{
    // 179 still counts as left of the split; 180 is the first x on the other side.
    return x < popUpSplitX ? popUpElsewhere : popUpOnCategory;
}

//==============================================================================
juce::Image NrvFile::ROW_box (int row, bool selected) const
{
    const auto* entry = entries[rowOrder[row]];
    // An entry index without an object gives a row with a number and no name.
    return rowImage (listWidth, rowHeight, row, entry != nullptr ? entry->NAME() : juce::String(), selected);
}

void NrvFile::paint (juce::Graphics& g)
{
    paintRows (g, *this, suvGridTmb, [this] (int row, bool selected) { return ROW_box (row, selected); });
}
