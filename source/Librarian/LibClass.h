#pragma once

#include "LibraryPageFlow.h"
#include "NrvFile.h"

class EditrixAudioProcessor;

/** The LIBRARY page of the library manager window: the entries of a library file in a list, a
    preview of the selected entry and the buttons LOAD, SAVE, CLEAR ALL, APPLY, RENAME, DELETE and
    ADD CURRENT. ADD CURRENT stores the arrangement now playing under a name; APPLY hands an entry
    back to the processor, which sends it to the instrument. Questions go through the prompt box.

    The page edits one library file: the one it is built on until LOAD reads another. SAVE writes a
    copy and leaves the edited file as it was. When destroyed the page writes a changed list back
    to the edited file; a list emptied by CLEAR ALL is not written over it. Failed writes and
    damaged files are reported in the footer and the entries stay. */
class LibClass : public LibraryPageFlow
{
public:
    /** Button codes. */
    enum Code
    {
        renameCode = 1203,
        deleteCode = 1204,
        clearAllCode = 1205,
        applyCode = 1206,
        addCurrentCode = 1207,
        saveDefaultCode = 1208,
        saveCode = 1209,
        loadCode = 1211,
        previewCode = 1213,
        closeCode = 1113
    };

    /** Builds the page on the processor and reads the library file into the list. */
    LibClass (EditrixAudioProcessor* processor, const juce::File& libraryFile);
    /** Writes a changed list (Function_SaveDefault) before the children go. */
    ~LibClass() override;

    /** Shows the buttons that apply and hides the others; hides the preview unless an entry is selected. */
    void Keep_Status() override;
    void LibBut_Clicked (LibBut* button, int code) override;
    void Msg_Action (int context, int code) override;
    /** Previews the selected entry. */
    void Function_Preview() override;

    /** LOAD: asks "Save changes?" first when the list changed, else opens the library at once. */
    void Function_LoadAs();
    /** SAVE: the list's save dialog. True when a file was written. */
    bool Function_SaveAs();
    /** CLEAR ALL: clears an empty list at once, else asks "Save changes?". */
    void Function_New();
    /** APPLY: hands the selected entry to the processor when its values are in range. */
    void Function_Apply();
    void Function_Rename();
    void Function_Delete();
    void Function_AddCurrent();
    /** Reads the own file again, replacing the entries, and posts 1113. */
    void Function_Cancel();
    /** Writes the list, when it changed, to the edited file. */
    void Function_SaveDefault();

    /** Adds the processor's current arrangement under the name ("Untitled" when empty). */
    void Action_AddCurrent (const juce::String& name);
    /** Renames the selected entry to the field's text unless that is empty. */
    void Action_Rename();
    void Action_Delete();
    /** Clears the list; with save, only after the list was saved (a cancel or failure stops). */
    void Action_New (bool save);
    /** Opens another library; with save, only after the list was saved (a cancel or failure stops). */
    void Action_LoadAs (bool save);

    /** True when the arrangement's mode, setup and 16 programs lie in their parameter ranges. */
    bool arrangementInRange (const juce::MemoryBlock& chunk) const;

    void resized() override;

    EditrixAudioProcessor* processor;
    const juce::File libraryFile;
    /** The entries; the page's buttons are LOAD, SAVE, CLEAR ALL, APPLY, RENAME, DELETE, ADD CURRENT. */
    std::unique_ptr<NrvFile> list;
    /** Code of the last change message (1113). */
    int code = 0;

private:
    /** The selected entry, or nullptr. */
    LibObj* selectedEntry() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
