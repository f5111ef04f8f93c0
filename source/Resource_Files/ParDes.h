#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class DataMBHolderClass;

/** The parameter value formatter: turns a display id and a value into the text the instrument
    would show, names MIDI notes, captions parameter-table rows and makes the pop-up menu look.
    It keeps no state; every instance (and every static call) gives the same answers.

    The engine's model store reaches it as
        GetParDes (id, v) = id > 2000 ? objectValueText (id, v, bank of objectTypeOfDisplayId (id))
                                      : valueText (id, v). */
class ParDes : public juce::Component
{
public:
    ParDes() = default;
    ~ParDes() override;

    //==============================================================================
    /** Text of a value for display ids up to 2000: below 100 the number, 100-599 by range
        (program common, layer, setup, system, arpeggiator), 744 and 777-784 unit and special
        texts, every other id an empty text (a value without a name). */
    static juce::String valueText (int displayId, int value);

    /** ObjTypeId of the bank whose objects name the values of a display id above 2000, or 0. */
    static int objectTypeOfDisplayId (int displayId);

    /** Text of object number `value` for a display id above 2000: "NONE" below 1; the number, a
        space and the name for 2100, 2102, 2200, ..., 2900 (2900 with 1: "Edited Arp"); the name
        alone for those ids plus 1; the number and a space for any other id. bank may be null. */
    static juce::String objectValueText (int displayId, int value, const DataMBHolderClass* bank);

    //==============================================================================
    /** Texts of display ids 100-199 (program common). */
    static juce::String Let_PrgCommon_Label (int displayId, int value);
    /** Texts of display ids 200-299 (layer). */
    static juce::String Let_Layer_Label (int displayId, int value);
    /** Texts of display ids 300-399 (setup). */
    static juce::String Let_Setup_Label (int displayId, int value);
    /** Texts of display ids 400-499 (system). */
    static juce::String Let_System_Label (int displayId, int value);
    /** Texts of display ids 500-599 (arpeggiator). */
    static juce::String Let_Arp_Label (int displayId, int value);

    //==============================================================================
    /** Shared scales: OFF/ON; portamento rate in Key/s; cents; controller names. */
    static juce::String PEPOFFON (int value);
    static juce::String PEPPORTO (int value);
    static juce::String PEP1VelTrk (int value);
    static juce::String SEP_ModDest (int value);
    /** Arpeggiator scales: latch, play order, limit option, velocity, duration pattern. */
    static juce::String SEP_ArpLatch (int value);
    static juce::String SEP_ArpOrder (int value);
    static juce::String SEP_ArpLimit (int value);
    static juce::String SEP_ArpVel (int value);
    static juce::String SEP_DurationPattern (int value);

    /** Setup scales: short and long times, EQ width, frequency, ratio, gain, control sources,
        zone status, destination, bank mode, note map, velocity curve, riff source, sync type,
        source track, tempo source, FX routing, input channel. */
    static juce::String SCE_228ms (int value);
    static juce::String SCE_3000ms (int value);
    static juce::String SCE_EQWidth (int value);
    static juce::String SCE_25088_Frq (int value);
    static juce::String SCE_EQRatio (int value);
    static juce::String FXF_Gain (int value);
    static juce::String PEPModControl (int value);
    static juce::String SEP_Status (int value);
    static juce::String MSF_Destin (int value);
    static juce::String SEP_BankMode (int value);
    static juce::String SEP_NoteMap (int value);
    static juce::String SEP_VelCurve (int value);
    static juce::String SEP_RSyncZone (int value);
    static juce::String SEP_RSyncType (int value);
    static juce::String SEP_RSrcTrack (int value);
    static juce::String SEP_Rtempo (int value);
    static juce::String SEP_FXChnRT (int value);
    static juce::String SEP_InpCh (int value);

    /** Parameters whose values have no texts: an empty text for every value. */
    static juce::String PEP1Xpose (int) { return {}; }
    static juce::String PEP1KeyTrk (int) { return {}; }
    static juce::String PEP1AltMethod (int) { return {}; }
    static juce::String PEP1PlayBack (int) { return {}; }
    static juce::String PEP2PBMode (int) { return {}; }
    static juce::String PEP2MinMax (int) { return {}; }
    static juce::String PEP2S (int) { return {}; }
    static juce::String PEP2AltInput (int) { return {}; }
    static juce::String PEPASR (int) { return {}; }
    static juce::String PEPPERCENT (int) { return {}; }
    static juce::String PEPDB (int) { return {}; }
    static juce::String PEPLevKeyTrk (int) { return {}; }
    static juce::String PEPOutPanMode (int) { return {}; }
    static juce::String PEPPANT (int) { return {}; }
    static juce::String PEPEnvMode (int) { return {}; }
    static juce::String PEPLoopSeg (int) { return {}; }
    static juce::String PEPLoopX (int) { return {}; }
    static juce::String PEPLASRMODE (int) { return {}; }
    static juce::String PEPLFOMINMAX (int) { return {}; }
    static juce::String PEPLFOShape (int) { return {}; }
    static juce::String PEPLFOPhase (int) { return {}; }
    static juce::String PEPDBFX (int) { return {}; }
    static juce::String PEPFXMODE (int) { return {}; }
    static juce::String PEPUSEFX (int) { return {}; }
    static juce::String PEPDBPERCENT (int) { return {}; }
    static juce::String PEPModFunControl (int) { return {}; }
    static juce::String PEPFunFun (int) { return {}; }
    static juce::String PEPEnvCntAdj (int) { return {}; }
    static juce::String PEPEnvDBAdj (int) { return {}; }
    static juce::String PEPEnvDBKey (int) { return {}; }
    static juce::String PEP_L10Hz (int) { return {}; }
    static juce::String PEPINSERTclean (int) { return {}; }
    static juce::String PEPFXCHAINclean (int) { return {}; }
    static juce::String PEPSONGNAMEclean (int) { return {}; }
    static juce::String PEPFXOUT (int) { return {}; }
    static juce::String BANKNOPROGNO (int) { return {}; }
    static juce::String SEP_EnEx (int) { return {}; }
    static juce::String SEP_SwType (int) { return {}; }
    static juce::String SEP_EState (int) { return {}; }
    static juce::String SEP_BMP (int) { return {}; }
    static juce::String SEP_ShiftPat (int) { return {}; }
    static juce::String SEP_VelPat (int) { return {}; }
    static juce::String SEP_DrumPadMode (int) { return {}; }

    //==============================================================================
    /** Note name with sharps and octave n div 12 - 1 (60 gives "C4"); below 0 the same rule
        counted downwards (-1 gives "B-2"). */
    static juce::String KeyListCol (int note);
    /** Caption of a mixer row 200-217; any other id "Index " and the id. */
    static juce::String Captions_MIX (int id);
    /** Caption of an EQ or compressor row 500-542; any other id an empty text. */
    static juce::String Captions_EQC (int id);
    /** Caption of a system row 400-410; any other id an empty text. */
    static juce::String Captions_SYS (int id);
    /** Caption of a controller row: 300-308 "Slider A" .. "Slider I", 310 "Arp Sw", 311 "Sw Sw";
        any other id "Index " and the id. */
    static juce::String Captions_KON (int id);

    /** A new pop-up menu look: black background, white text, highlight 0xff808080. The caller
        owns it and keeps it alive until its menu has closed. */
    static std::unique_ptr<juce::LookAndFeel_V2> setLAF();

private:
    JUCE_LEAK_DETECTOR (ParDes)
};
