#pragma once

#include "DataMBHolderClass.h"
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
        bank. A user file that is not a bank file of the type (its head tag differs) is refused: the
        factory bank is loaded instead and the type is remembered (userFileRefused). Types without a
        bank file do nothing. */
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
    /** True when the type's user bank file was refused at load (not a bank of the type). */
    bool userFileRefused (int type) const { return refusedTypes.contains (type); }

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
    ParDes Formatter;           ///< the value formatter

    std::unique_ptr<ObjProgramBankClass> ProgramBank;  ///< the program bank
    std::unique_ptr<ObjSetupBankClass> SetupBank;      ///< the setup bank
    std::unique_ptr<ObjMultiClass> SetupEdit;          ///< the setup edit buffer
    std::unique_ptr<ObjFXChainClass> FXChain;          ///< the FX chain bank and edit buffer
    std::unique_ptr<ObjMasterClass> Master;            ///< the master object

private:
    juce::Array<int> refusedTypes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VQ5Class)
};
