#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Where the program's files live, the file extensions, the open and save dialogs by dialog id, and
    whole-file writes.

    Every file sits in the application folder "Library/ZQ8" beside the user's documents folder.
    Instances are short-lived and never shown; the path, extension, search and write operations need
    no instance at all. Every file dialog of the program goes through ShowMeOpen, which tests answer
    with setDialogAnswerer instead of a native dialog.
*/
class FileMan : public juce::Component
{
public:
    /** An empty object: no title, no patterns, no chosen file. */
    FileMan();
    ~FileMan() override;

    //==============================================================================
    /** What a file dialog is asked to show. */
    struct DialogRequest
    {
        /** True for a save dialog (with the warning about overwriting), false for an open dialog. */
        bool save = false;
        juce::String title;
        /** The folder (open) or the default file (save) the dialog starts at. */
        juce::File start;
        /** The file patterns, as the native dialog takes them. */
        juce::String filter;
    };

    /** Stands in for the native dialog: returns the file the user chose, or juce::File() for cancel. */
    using DialogAnswerer = std::function<juce::File (const DialogRequest&)>;

    /** Routes every dialog to the answerer until it is cleared with an empty function. */
    static void setDialogAnswerer (DialogAnswerer answerer);

    //==============================================================================
    /** The user's documents folder. */
    static juce::File InitialFolder();
    /** The folder file dialogs start in: the documents folder, or where that does not exist, the
        nearest folder above it that does (on a fresh machine, the home folder). */
    static juce::File DialogFolder();
    /** "Library/ZQ8/" with the platform's separators. */
    static juce::String AppFolder();
    /** A file of the given name in the application folder. */
    static juce::File AppFile (const juce::String& name);

    /** The settings file "quinipZQ8.dat". */
    static juce::File SettingsFile();
    static juce::File DataFileProgram();
    static juce::File DataFileSetup();
    static juce::File DataFileFXChain();
    static juce::File DataFileKeyMap();
    static juce::File DataFilePatInt();
    static juce::File DataFilePatShift();
    static juce::File DataFilePatVel();
    static juce::File DataFileSong();
    static juce::File DataFileAlg();
    static juce::File DataFileArpPreset();
    /** The favourites file "Favorites.dat". */
    static juce::File FavoiritiesFile();
    /** The arrangement bank file "ZQ8 Preset bank.arrbank". */
    static juce::File Arrangement_FXP_BANK();
    /** The default library file "Lib.zq8arrlib". */
    static juce::File ObjectLib();
    /** The drum-pad arrangement "drumpad.settings" of the inactive drum-pad code. */
    static juce::File ArrangeDrumpad();

    /** The name of the settings file. */
    static const char* const FilenameIni;

    /** Extensions, each with its leading dot. */
    static juce::String ArrExtention();
    static juce::String ArrLibExtention();
    static juce::String FXBankExtention();
    static juce::String FXPresetExtention();

    //==============================================================================
    /** Sets the dialog title and file patterns of a dialog id; an id without a dialog of this
        program empties the patterns and keeps the title. The text is not used. */
    void Set_FileDial (int dialogId, const juce::String& text);
    /** Shows the dialog of the id: mode 98 opens a file, 99 saves one (with the dialog's extension
        added to a name without one); true when a file was chosen, which is then chosenFile. Any other
        mode shows nothing and gives false. */
    bool ShowMeOpen (int mode, int dialogId, const juce::String& defaultName);

    /** A save dialog followed by a whole-file write; true when the file was written. */
    bool Save_File_Data_As (const juce::MemoryBlock& bytes, int dialogId, const juce::String& defaultName);
    bool Save_File_Text_As (const juce::String& text, int dialogId, const juce::String& defaultName);

    //==============================================================================
    /** The first position from start to start + count - 1 at which every byte of the text (one per
        character) stands in the block, the whole text inside the block; -1 when there is none. */
    static int findString (const juce::String& text, const juce::MemoryBlock& block, int start, int count);

    /** Write a whole file (missing folders created) through a temporary file beside it that is then
        moved over it; a failed write leaves the old file as it was and gives false. */
    static bool SaveFileI (const juce::File& file, const juce::MemoryBlock& bytes);
    /** The same for a text, as UTF-8 without a byte-order mark. */
    static bool SaveFileS (const juce::File& file, const juce::String& text);
    /** A whole file's bytes, read in one go into a block of the file's size; empty when the file is
        missing, is not a plain file or cannot be read whole. */
    static juce::MemoryBlock readWholeFile (const juce::File& file);

    /** The file's text when it has at most 9 characters, "N" when longer, empty when missing. */
    juce::String OpenFileS (const juce::File& file);
    /** The file's bytes (empty when missing). */
    juce::MemoryBlock OpenFileI (const juce::File& file);
    /** The text between the first start marker and the first end marker behind it, or "N". */
    juce::String GET_DATA_FROM_FILE (const juce::String& startMarker, const juce::String& endMarker, const juce::String& text);
    /** The bytes from the first F0 up to and including the next F7; empty when there are none. */
    juce::MemoryBlock GET_SYSEX_FROM_FILE (const juce::MemoryBlock& bytes);

    //==============================================================================
    /** The file the last dialog returned. */
    juce::File chosenFile;
    /** The title of the dialog last set up. */
    juce::String dialogTitle;
    /** File patterns ("*" and an extension) of the dialog last set up. */
    juce::StringArray patterns;
    /** The bytes OpenFileI read last. */
    juce::MemoryBlock fileBytes;

private:
    static bool writeWholeFile (const juce::File& file, const void* data, size_t size);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileMan)
};
