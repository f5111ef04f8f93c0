/*
 * Names the program's data files, asks the user for a file and moves whole files between disk and
 * memory. A save runs as one chain: Save_File_Data_As or Save_File_Text_As calls ShowMeOpen, which
 * takes title and patterns from Set_FileDial, asks the answerer or the native chooser and leaves
 * the choice in chosenFile; writeWholeFile then replaces the target through a temporary file. The
 * answerer is a single one for the whole program.
 */
#include "FileMan.h"

#include <cstring>
#include <limits>

namespace
{
    FileMan::DialogAnswerer& dialogAnswerer()
    {
        // Built on first use, so an answerer can be set even while other static objects are still
        // being built.
        static FileMan::DialogAnswerer answerer;
        return answerer;
    }

    // Blocks until the user decides. A cancelled dialog gives an empty File, which ShowMeOpen
    // takes as no choice.
    juce::File nativeDialog (const FileMan::DialogRequest& request)
    {
        juce::FileChooser chooser (request.title, request.start, request.filter, true);
        const bool chosen = request.save ? chooser.browseForFileToSave (true) : chooser.browseForFileToOpen();
        return chosen ? chooser.getResult() : juce::File();
    }

    struct DialogSetup
    {
        int id;
        const char* title;
        /** The pattern after its "*". */
        juce::String (*extension)();
    };

    juce::String textFiles() { return ".txt"; }
    juce::String instrumentFiles() { return ".ins"; }

    // A load and its matching save are 100 apart and share an extension, such as 8 and 108; 200
    // and 201 have no load partner.
    const DialogSetup dialogSetups[] = {
        { 8, "Load Arrangement", FileMan::ArrExtention },
        { 9, "Load Arrangements", FileMan::ArrLibExtention },
        { 10, "Load Arrangement Bank", FileMan::FXBankExtention },
        { 11, "Load VST Program", FileMan::FXPresetExtention },
        { 108, "Save Arrangement", FileMan::ArrExtention },
        { 109, "Save Arrangements", FileMan::ArrLibExtention },
        { 110, "Save Arrangement Bank", FileMan::FXBankExtention },
        { 111, "Save VST Program", FileMan::FXPresetExtention },
        { 200, "Create Cubase Patchname File", textFiles },
        { 201, "Create Cakewalk Instrument", instrumentFiles },
    };
}

const char* const FileMan::FilenameIni = "quinipZQ8.dat";

FileMan::FileMan() = default;

FileMan::~FileMan() = default;

// An empty answerer brings the native dialog back.
void FileMan::setDialogAnswerer (DialogAnswerer answerer) { dialogAnswerer() = std::move (answerer); }

//==============================================================================
juce::File FileMan::InitialFolder() { return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory); }

juce::File FileMan::DialogFolder()
{
    auto folder = InitialFolder();
    // Climbs to the nearest folder that exists. The second test ends the climb at the root, which
    // is its own parent.
    while (!folder.isDirectory() && folder.getParentDirectory() != folder)
        folder = folder.getParentDirectory();
    return folder;
}

juce::String FileMan::AppFolder()
{
    const juce::String separator (juce::File::getSeparatorString());
    return "Library" + separator + "ZQ8" + separator;
}

// The folder lies beside the documents folder, not inside it: with /home/user/Documents, the
// settings file is /home/user/Library/ZQ8/quinipZQ8.dat.
juce::File FileMan::AppFile (const juce::String& name) { return InitialFolder().getSiblingFile (AppFolder() + name); }

juce::File FileMan::SettingsFile() { return AppFile (FilenameIni); }
juce::File FileMan::DataFileProgram() { return AppFile ("ZQ8_ProgramData.dat"); }
juce::File FileMan::DataFileSetup() { return AppFile ("ZQ8_SetupData.dat"); }
juce::File FileMan::DataFileFXChain() { return AppFile ("ZQ8_FX_Chain_Data.dat"); }
juce::File FileMan::DataFileKeyMap() { return AppFile ("ZQ8_KeyMap_Data.dat"); }
juce::File FileMan::DataFilePatInt() { return AppFile ("ZQ8_Pat_Int_Data.dat"); }
juce::File FileMan::DataFilePatShift() { return AppFile ("ZQ8_Pat_Shift_Data.dat"); }
juce::File FileMan::DataFilePatVel() { return AppFile ("ZQ8_Pat_Vel_Data.dat"); }
juce::File FileMan::DataFileSong() { return AppFile ("ZQ8_Song_Data.dat"); }
juce::File FileMan::DataFileAlg() { return AppFile ("ZQ8_Alg_Data.dat"); }
juce::File FileMan::DataFileArpPreset() { return AppFile ("ZQ8_Arp_Data.dat"); }
juce::File FileMan::FavoiritiesFile() { return AppFile ("Favorites.dat"); }
juce::File FileMan::Arrangement_FXP_BANK() { return AppFile ("ZQ8 Preset bank.arrbank"); }
juce::File FileMan::ObjectLib() { return AppFile ("Lib" + ArrLibExtention()); }
juce::File FileMan::ArrangeDrumpad() { return AppFile ("drumpad.settings"); }

juce::String FileMan::ArrExtention() { return ".zq8arr"; }
juce::String FileMan::ArrLibExtention() { return ".zq8arrlib"; }
juce::String FileMan::FXBankExtention() { return ".fxb"; }
juce::String FileMan::FXPresetExtention() { return ".fxp"; }

//==============================================================================
void FileMan::Set_FileDial (int dialogId, const juce::String&)
{
    // An unknown id leaves the patterns empty and the title unchanged.
    patterns.clear();
    for (const auto& setup : dialogSetups)
    {
        if (setup.id == dialogId)
        {
            dialogTitle = setup.title;
            patterns.add ("*" + setup.extension());
        }
    }
}

// Mode 98 opens and 99 saves; any other mode returns before anything changes. After a cancel,
// chosenFile still holds the earlier choice.
bool FileMan::ShowMeOpen (int mode, int dialogId, const juce::String& defaultName)
{
    if (mode != 98 && mode != 99)
        return false;

    Set_FileDial (dialogId, {});

    DialogRequest request;
    request.save = mode == 99;
    request.title = dialogTitle;
    if (request.save)
    {
        request.start = DialogFolder().getChildFile (defaultName);
        request.filter = patterns.joinIntoString (";");
    }
    else
    {
        request.start = DialogFolder();
        // Here each pattern gets a closing separator: id 11 gives "*.fxp;", while the save id 111
        // gives "*.fxp".
        for (const auto& pattern : patterns)
            request.filter << pattern << ";";
    }

    const auto& answerer = dialogAnswerer();
    const auto result = answerer ? answerer (request) : nativeDialog (request);
    if (result == juce::File())
        return false;

    // The extension length below includes the dot. With id 111, "song" (0) becomes "song.fxp" and
    // "take.1" (2) becomes "take.1.fxp", while "song.txt" (4) stays.
    chosenFile = result;
    // A name saved without a proper extension gets the dialog's own.
    if (request.save && chosenFile.getFileExtension().length() < 3 && ! patterns.isEmpty())
        chosenFile = juce::File (chosenFile.getFullPathName() + patterns[0].substring (1));

    return true;
}

bool FileMan::Save_File_Data_As (const juce::MemoryBlock& bytes, int dialogId, const juce::String& defaultName)
{
    // Nothing is written without a choice; false can mean a cancel or a failed write.
    return ShowMeOpen (99, dialogId, defaultName) && SaveFileI (chosenFile, bytes);
}

bool FileMan::Save_File_Text_As (const juce::String& text, int dialogId, const juce::String& defaultName)
{
    return ShowMeOpen (99, dialogId, defaultName) && SaveFileS (chosenFile, text);
}

//==============================================================================
int FileMan::findString (const juce::String& text, const juce::MemoryBlock& block, int start, int count)
{
    // The text is cut to one byte per character, to be compared with raw file bytes that may
    // include zeros.
    juce::MemoryBlock tag;
    for (auto character : text)
    {
        const auto byte = (char) character;
        tag.append (&byte, 1);
    }

    const auto size = (juce::int64) block.getSize();
    const auto length = (juce::int64) tag.getSize();
    if (length == 0 || count <= 0)
        return -1;

    // count limits the start positions, not the end of a match: start 10 and count 4 try 10 to 13.
    // The other bound keeps the comparison inside the block and is negative for a text longer than
    // the block, so the loop does not run. The 64-bit sum cannot overflow.
    const auto last = juce::jmin ((juce::int64) start + count - 1, size - length);
    for (auto p = (juce::int64) juce::jmax (0, start); p <= last; ++p)
        if (std::memcmp (static_cast<const char*> (block.getData()) + p, tag.getData(), (size_t) length) == 0)
            return (int) p;

    return -1;
}

// Gives the complete file or an empty block; a missing, empty or partly read file looks the same
// to the caller.
juce::MemoryBlock FileMan::readWholeFile (const juce::File& file)
{
    juce::FileInputStream in (file);
    const auto size = in.openedOk() && file.existsAsFile() ? in.getTotalLength() : 0;
    if (size <= 0 || (juce::uint64) size > std::numeric_limits<size_t>::max() / 2)
        return {};

    juce::MemoryBlock bytes ((size_t) size);
    auto* destination = static_cast<char*> (bytes.getData());
    for (juce::int64 done = 0; done < size;)
    {
        // read takes an int count, so a file of 3,000,000,000 bytes is read as 2,147,483,647 and
        // then 852,516,353.
        const auto chunk = (int) juce::jmin (size - done, (juce::int64) std::numeric_limits<int>::max());
        if (in.read (destination + done, chunk) != chunk)
            return {};
        done += chunk;
    }
    return bytes;
}

bool FileMan::writeWholeFile (const juce::File& file, const void* data, size_t size)
{
    if (file == juce::File() || file.isDirectory() || ! file.getParentDirectory().createDirectory())
        return false;

    // The target is touched only by the last step, so a failure before it leaves the old file as
    // it was. The temporary file is deleted when this object goes.
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    {
        // The inner scope closes the stream before the size is measured and the file is moved into
        // place.
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk() || (size > 0 && ! out.write (data, size)))
            return false;

        // Buffered bytes are pushed out first, so that an error in writing them shows in the
        // status.
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    // a short write (a full disc, a size limit) is no error of the stream: the size tells
    if (temporary.getFile().getSize() != (juce::int64) size)
        return false;

    return temporary.overwriteTargetFileWithTemporary();
}

bool FileMan::SaveFileI (const juce::File& file, const juce::MemoryBlock& bytes)
{
    return writeWholeFile (file, bytes.getData(), bytes.getSize());
}

bool FileMan::SaveFileS (const juce::File& file, const juce::String& text)
{
    // The bytes the text holds, counted as stored (a count of the decoded characters' shortest
    // form could be shorter).
    const auto utf8 = text.toRawUTF8();
    return writeWholeFile (file, utf8, std::strlen (utf8));
}

//==============================================================================
juce::String FileMan::OpenFileS (const juce::File& file)
{
    if (! file.existsAsFile())
        return {};

    const auto text = file.loadFileAsString();
    // Up to 9 characters come back unchanged and a longer text gives "N"; a missing file gives an
    // empty string.
    return text.length() <= 9 ? text : juce::String ("N");
}

juce::MemoryBlock FileMan::OpenFileI (const juce::File& file)
{
    // loadFileAsData appends to its block, so without the reset a second load would follow the
    // first one's bytes.
    fileBytes.reset();
    if (file.existsAsFile())
        file.loadFileAsData (fileBytes);
    return fileBytes;
}

juce::String FileMan::GET_DATA_FROM_FILE (const juce::String& startMarker, const juce::String& endMarker, const juce::String& text)
{
    const int start = text.indexOf (startMarker);
    const int end = text.indexOf (endMarker);
    // Also covers a missing end marker, whose index is -1. With markers "A=" and ";", the text
    // "A=12;" has start 0 and end 4 and gives "12"; "A=;" gives an empty string, not "N".
    if (start < 0 || end < start + startMarker.length())
        return "N";

    return text.substring (start + startMarker.length(), end);
}

// Returns the first message with both its framing bytes: 00 F0 18 F7 55 gives F0 18 F7.
juce::MemoryBlock FileMan::GET_SYSEX_FROM_FILE (const juce::MemoryBlock& bytes)
{
    const auto* data = static_cast<const juce::uint8*> (bytes.getData());
    const auto size = bytes.getSize();
    for (size_t first = 0; first < size; ++first)
    {
        if (data[first] != 0xF0)
            continue;

        for (size_t last = first + 1; last < size; ++last)
            if (data[last] == 0xF7)
                return juce::MemoryBlock (data + first, last - first + 1);

        // No F7 follows this F0, so none can follow a later one either.
        break;
    }
    return {};
}
