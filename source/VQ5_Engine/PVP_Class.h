#pragma once

#include <juce_core/juce_core.h>

class VQ5Class;

/** The virtual parameters of one program of the program bank, as rows: each row is an entry of the
    program's virtual-parameter block (subsystem, control id, value, MIDI controller) with a long and
    a short description gathered from the info texts of the program and of its Insert, AUX 1 and
    AUX 2 chains. Answers which description belongs to a MIDI controller. Kept from an older build;
    nothing in this program uses it.

    Subsystems: 1 program, 2 AUX 1 chain, 3 AUX 2 chain, 4 Insert chain.
*/
class PVP_Class
{
public:
    /** 39 rows of empty descriptions and zeros. */
    PVP_Class();

    /** Appends 39 rows of empty descriptions and zeros. */
    void Initialize();
    /** Reads the counts, versions and chain numbers of program id from the model's program bank,
        loads every row below the row count from the program's virtual-parameter entries (rows past
        the lists are added) and describes them. Rows at and past the row count stay as they were. */
    void Set_Program (VQ5Class& model, int programId);
    /** Describes every row below the row count afresh: the program's texts, then the Insert, AUX 1
        and AUX 2 chains' texts. */
    void Description_Infos (VQ5Class& model, int programId);
    /** For each info item of the program whose control number is the row's control id: the text
        becomes the row's short description and is added to its long description. */
    void Description_PRG (VQ5Class& model, int programId, int row);
    /** For each info item of chain (none below 1) whose control number is the row's control id: the
        text is added to the row's long description and, when the row's subsystem is the given one,
        becomes its short description. */
    void Description_FX (VQ5Class& model, int chain, int row, int subsystem);

    /** The long description of the first row below the row count whose MIDI controller is cc;
        empty when none. */
    juce::String VP_DestinationLG (int cc) const;
    /** The short description of that row; empty when none. */
    juce::String VP_DestinationSH (int cc) const;

    int FxItemCount = 0;      ///< info item count of the chain described last
    int ProgramItemCount = 0; ///< the program's info item count
    int VpEntryCount = 0;     ///< the program's virtual-parameter entry count
    int RowCount = 0;         ///< the larger of the two counts
    int FxVersion = 0;        ///< info version of the chain described last
    int ProgramVersion = 0;   ///< the program's info version
    int VpVersion = 0;        ///< the program's virtual-parameter version

    juce::StringArray LongDescriptions, ShortDescriptions;        ///< one per row
    juce::Array<int> ControlIds, Controllers, Subsystems, Values; ///< one per row

    int InsertChain = 0, Aux1Chain = 0, Aux2Chain = 0; ///< the program's chain numbers

private:
    /** The row of the first match of cc below the row count, or -1. */
    int rowOfController (int cc) const;

    JUCE_LEAK_DETECTOR (PVP_Class)
};
