#pragma once

#include "DataMBHolderClass.h"
#include "FIFO_Class.h"
#include "ObjAlgClass.h"
#include "ObjArpClass.h"
#include "ObjFXChainClass.h"
#include "ObjKeyMapClass.h"
#include "ObjMasterClass.h"
#include "ObjMultiClass.h"
#include "ObjPatIntClass.h"
#include "ObjPatShiftClass.h"
#include "ObjPatVelClass.h"
#include "ObjProgramBankClass.h"
#include "ObjProgramEditClass.h"
#include "ObjSampleClass.h"
#include "ObjSetupBankClass.h"
#include "ObjSongClass.h"
#include "ObjTypeId.h"
#include "ParDes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The in-memory model of the instrument: the program edit buffer of each MIDI channel, the setup
    edit buffer, the master object, one bank per object type and the value texts.

    The engine holds one by value. At start it loads each bank from the user's bank file or, where
    that file is missing or empty, from the factory bank built into the program. A component only so
    that the objects it makes can be its (invisible) children; it is never shown.
*/
class VQ5Class : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Builds every object with empty banks; loads nothing. */
    VQ5Class();
    ~VQ5Class() override;

    //==============================================================================================
    // Banks and their files

    /** Loads one bank from its user bank file or, when that is missing or empty, from the factory
        bank. A user file that is not a bank file of the type (its head tag differs) or is larger than
        any bank of the type can be is refused: the factory bank is loaded instead and the type is
        remembered with the reason (userFileRefusal). Types without a bank file do nothing. */
    void Preload_Factory_Objects (int type);

    /** The whole content of a type's user bank file when it exists as a file; else an empty block. */
    juce::MemoryBlock Load_DataFileProgram();
    juce::MemoryBlock Load_DataFileSetup();
    juce::MemoryBlock Load_DataFileFXChain();
    juce::MemoryBlock Load_DataFileSong();
    juce::MemoryBlock Load_DataFileKeyMap();
    juce::MemoryBlock Load_DataFilePatInt();
    juce::MemoryBlock Load_DataFilePatShift();
    juce::MemoryBlock Load_DataFilePatVel();
    juce::MemoryBlock Load_DataFileArpPreset();
    juce::MemoryBlock Load_DataFileAlg();

    /** The destination becomes count bytes of the source from start; only the part of the section
        that lies inside the source is copied. */
    void GetArray (juce::MemoryBlock& source, juce::MemoryBlock& destination, int start, int count);

    /** The bank of an object type, or nullptr for a type without one. */
    DataMBHolderClass* getBank (int type);
    const DataMBHolderClass* getBank (int type) const;
    /** The user bank file of a type (an invalid file for a type without one). */
    static juce::File userBankFile (int type);
    /** True when the type's user bank file was refused at load. */
    bool userFileRefused (int type) const { return refusals.contains (type); }
    /** Why the type's user bank file was refused ("is not a bank of its type", "is larger than a
        bank of its type can be"), or an empty text when it was not. */
    juce::String userFileRefusal (int type) const { return refusals[type]; }
    /** True when the type's bank holds just what its user bank file held when it was read or last
        written, and the file is still there at that size: writing it again would change nothing. */
    bool bankMatchesUserFile (int type) const;
    /** Records that the type's user bank file has just been written with the bank's image. */
    void noteUserFileWritten (int type);
    /** The last id a type's bank indexes when it is loaded (0 for a type without a bank file). */
    static int lastIdAtLoad (int type);

    //==============================================================================================
    // Value texts (display id and value to the text shown)

    /** The text of a value for a display id: up to 99 the number, 100-599 the formatter's section
        texts, 744-784 units and switch texts, 600-2000 otherwise empty, above 2000 Get_ObjName. */
    juce::String GetParDes (int displayId, int value) const;
    /** The text of an object-number value for display ids above 2000: "NONE" below 1, else the
        number and the object's name by the id's bank ("Edited Arp" for arpeggiator preset 1). */
    juce::String Get_ObjName (int displayId, int objectId) const;
    /** One item per value from minimum to maximum (id value + 1000, its text), built apart from
        showing it. Values whose text is the placeholder star-slash-star are left out. */
    juce::PopupMenu BuildParameterMenu (int displayId, int minimum, int maximum) const;
    /** Shows the value menu of a range at the mouse (modal) and returns the value chosen, or -1000
        when the menu is dismissed. */
    int ParameterMenus (int displayId, int minimum, int maximum);
    /** The name of a program modulation source; empty for other ids. */
    static juce::String GetModDescriprion (int controllerId);

    //==============================================================================================
    // Dumps the program sends (VQ5ClassDumps.cpp)

    /** The 8-byte block type, id / 128, id % 128, slot, part, index, 0, F7 (no placeholders). */
    juce::MemoryBlock Dump_Request (int id, int type, int slot, int part, int index) const;
    /** out becomes a dump payload: placeholders, type, id (2), slot, part, index, flag, the data packed,
        F7. An id outside 0-16383 or a type, slot, part, index or flag outside 0-127 leaves out empty. */
    void Dump_Print (int id, int type, int slot, int part, int index, const juce::MemoryBlock& data, int flag,
                     juce::MemoryBlock& out) const;
    /** out becomes the bytes packed into septets, with a final F7 when asked. */
    void DATA_PACK (const juce::MemoryBlock& in, juce::MemoryBlock& out, bool appendEnd) const;
    /** out becomes 364 zero septets and F7: an empty layer. */
    void Print_ZeroLayer (juce::MemoryBlock& out) const;
    /** out becomes 106 zero septets and F7: an empty organ block. */
    void Print_ZeroHW7 (juce::MemoryBlock& out) const;
    /** Does nothing. */
    void Send_PROGRAM_CHANNEL (int) {}

    /** Exporters of stored programs: out is emptied and, when the program bank holds the id, becomes
        the part of that program. The channel argument selects nothing; id 0 gives an empty block. */
    /** The 133-byte common block, followed (withName) by the 20 name bytes. */
    void PROGRAM_exportCOMMON (int id, int channel, juce::MemoryBlock& out, bool withName) const;
    /** The info block (the flag changes nothing). */
    void PROGRAM_exportINFO (int id, int channel, juce::MemoryBlock& out, bool withHeader) const;
    /** The virtual-parameter block (the flag changes nothing). */
    void PROGRAM_exportVPT (int id, int channel, juce::MemoryBlock& out, bool withHeader) const;
    /** One 318-byte layer. */
    void PROGRAM_exportLAYER (int id, int channel, int layer, juce::MemoryBlock& out) const;
    /** The 92-byte organ block. */
    void PROGRAM_exportHW7LAYER (int id, int channel, juce::MemoryBlock& out) const;
    /** Exporters of stored setups: out is emptied and, when the setup bank holds the id, becomes
        that zone, the FX block or the base. */
    void SETUP_exportZONE (int id, int zone, juce::MemoryBlock& out) const;
    void SETUP_exportSFX (int id, juce::MemoryBlock& out) const;
    void SETUP_exportBASE (int id, juce::MemoryBlock& out) const;
    /** Fills Spool with a whole stored setup as dumps (id 1 and above: to that stored object, slot
        32; id 0: to the setup edit buffer, slot 0): every zone, the FX block, the base. */
    void Spool_SETUP (int id);
    /** Fills Spool with a whole stored program as dumps (id 1 and above: to that stored object, slot
        32; id 0: to the channel's edit buffer), each with its caption and kind; sends nothing. */
    void Spool_PROGRAM (int id, int channel);
    /** The 18-byte name field of a store message: the name padded with blanks to 16 characters, each
        converted by fromASC, then two zero bytes. */
    void fixASCname (const juce::String& name, juce::MemoryBlock& out) const;
    /** The code of a printable 7-bit character (0x20-0x7E), else 32. */
    static int fromASC (const juce::String& character);

    //==============================================================================================
    // Dumps from the instrument (VQ5ClassReceive.cpp; MIDI input thread, under the engine lock)

    /** Takes one instrument message without its F0: object messages go to the receive slot, data
        dumps of edit buffers are unpacked and imported. True when a part was imported. */
    bool Receive (const juce::MemoryBlock& block);
    /** Program parts into the program edit buffer of MIDI channel slot. */
    bool ReceiveBUFR_Program (const juce::MemoryBlock& block, int slot, int type, int part, int index, int flag);
    /** Master parts into the master object. */
    bool ReceiveBUFR_Master (const juce::MemoryBlock& block, int part);
    /** Setup parts into the setup edit buffer. */
    bool ReceiveBUFR_Setup (const juce::MemoryBlock& block, int slot, int type, int part, int index, int flag);
    /** FX-chain parts: the FX chain object keeps nothing of them. */
    bool ReceiveBUFR_FX_Chain (const juce::MemoryBlock& block, int part, int index);
    /** An edit buffer's algorithm: no effect. */
    void Receive_Edit_Alg (int, int, const juce::MemoryBlock&) {}
    /** The bytes decoded from the whole 8-septet groups from start on (no tail). */
    juce::MemoryBlock Data_DeCode (juce::MemoryBlock& block, int start) const;

    //==============================================================================================
    // Members

    juce::Array<int> ChannelNumbers;                   ///< one per channel, each 1
    juce::OwnedArray<ObjProgramEditClass> ProgramEdit; ///< program edit buffer of MIDI channel 0-15

    ObjKeyMapClass KeyMap;      ///< key map bank
    ObjArpClass Arp;            ///< arpeggiator preset bank
    ObjPatIntClass PatInt;      ///< intonation table bank
    ObjPatShiftClass PatShift;  ///< shift pattern bank
    ObjPatVelClass PatVel;      ///< velocity pattern bank
    ObjAlgClass Alg;            ///< algorithm bank (stays empty)
    ObjSampleClass Sample;      ///< sample bank (stays empty)
    ObjSongClass Song;          ///< song bank (stays empty)
    SpoolClass Spool;           ///< the outgoing message queue
    ParDes Formatter;           ///< the value formatter

    std::unique_ptr<ObjProgramBankClass> ProgramBank;  ///< the program bank
    std::unique_ptr<ObjSetupBankClass> SetupBank;      ///< the setup bank
    std::unique_ptr<ObjMultiClass> SetupEdit;          ///< the setup edit buffer
    std::unique_ptr<ObjFXChainClass> FXChain;          ///< the FX chain bank and edit buffer
    std::unique_ptr<ObjMasterClass> Master;            ///< the master object
    std::unique_ptr<FIFO_Class> Fifo;                  ///< dump requests, object messages and the receive slot

private:
    juce::HashMap<int, juce::String> refusals;
    /** For each type whose bank matched its user bank file: the bank's edit count at that moment. */
    juce::HashMap<int, juce::uint32> userFileEditCounts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5Class)
};
