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
    // Texts of FX algorithm parameters (ParDesFX.cpp)

    /** Text of an FX parameter value by its display format code and unit code: the format's rule for
        the unit; the plain number for a format outside 0-126 or without rules; an empty text for a
        unit the format has no rule for or a value past a list. */
    static juce::String Let_FX_nValxLAB (int format, int unit, int value);
    /** The number rounded to as many decimals as the pattern has digits after its point ("0.00": two). */
    static juce::String FORMAT (float number, const juce::String& pattern);
    /** The note name of MIDI note v (60 gives "C4"). */
    static juce::String KEYLIST (int value);

    /** Linear scales: the value times a factor, with a unit. */
    static juce::String FXF_DB (int value);
    static juce::String FXF_PerCent (int value);
    static juce::String FXF_WetDry (int value);
    static juce::String FXF_Scale1X (int value);
    static juce::String FXF_CT01_1 (int value);
    static juce::String FXF_D500ms (int value);
    static juce::String FXF_D5000mS (int value);
    static juce::String FXF_ScaleBy5X (int value);
    static juce::String FXF_RoomSize4m (int value);
    static juce::String FXF_RoomSize16m (int value);
    static juce::String FXF_D20mS (int value);
    static juce::String FXF_CompRatioM (int value);
    static juce::String FXF_25mS (int value);
    static juce::String FXF_Phase360 (int value);
    static juce::String FXF_180deg (int value);
    static juce::String FXF_Phase360A (int value);
    static juce::String FXF_510Hz (int value);
    static juce::String FXF_Scaleby2X (int value);
    static juce::String FXF_1020ct (int value);
    static juce::String FXF_Scale01X (int value);

    /** Piecewise scales: times, depths, rates, ratios and frequencies in ranges of the value. A value
        outside every range gives an empty text. */
    static juce::String FXF_D230mS (int value);
    static juce::String FXF_LFODepth (int value);
    static juce::String FXF_D230dbs (int value);
    static juce::String FXF_D100s (int value);
    static juce::String FXF_CT100100 (int value);
    static juce::String FXF_D100AS (int value);
    static juce::String FXF_DphB (int value);
    static juce::String FXF_L10Hz (int value);
    static juce::String FXF_10x (int value);
    static juce::String FXF_2150sec (int value);
    static juce::String FXF_12x (int value);
    static juce::String FXF_D720mS (int value);
    static juce::String FXF_300db (int value);
    static juce::String FXF_1000 (int value);
    static juce::String FXF_D720AmS (int value);
    static juce::String FXF_D300DBS (int value);
    static juce::String FXF_D22msd (int value);
    static juce::String FXF_34x (int value);
    static juce::String FXF_D620ms (int value);
    static juce::String FXF_D620Ams (int value);
    static juce::String FXF_CompRatio (int value);
    static juce::String FXF_R30inf (int value);
    static juce::String FXF_CT5 (int value);
    static juce::String FXF_CmpSCMidW (int value);
    /** Scales of the magnitude with one "-" in front for a negative value ("-" alone past the scale). */
    static juce::String FXF_S200mS (int value);
    static juce::String FXF_R60S (int value);
    /** Frequency tables: 0-294 Hz in steps; note frequencies up to 25088 Hz; cents up to 5400. */
    static juce::String FXF_294Hz (int value);
    static juce::String FXF_25088HZ (int value);
    static juce::String FXF_5400ct (int value);
    /** Beat lengths: in 24ths of a beat ("1 12/24 bts") and in twelfths ("4 1/12"). */
    static juce::String FXF_DlyTime (int value);
    static juce::String FXF_DphA (int value);

    /** Named values; a value past a list gives an empty text. */
    static juce::String FXF_OffOn (int value);
    static juce::String FXF_BMP (int value);
    static juce::String FXF_VibChor (int value);
    static juce::String FXF_DlySel (int value);
    static juce::String FXF_LFOShape (int value);
    static juce::String FXF_LFOCfg (int value);
    static juce::String FXF_LFOMode (int value);
    static juce::String FXF_CabPst (int value);
    static juce::String FXF_FiltType (int value);
    static juce::String FXF_GateSC (int value);
    static juce::String FXF_RevEnv (int value);
    /** Room types: a group word and a number ("Hall 3"), or "Delay". */
    static juce::String FXF_BoothLarge (int value);
    static juce::String FXF_RoomDelay (int value);
    static juce::String FXF_RoomDelay2 (int value);
    static juce::String FXF_BoothGate (int value);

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
