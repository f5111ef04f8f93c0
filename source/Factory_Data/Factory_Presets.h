#pragma once

#include <juce_core/juce_core.h>

/** The built-in arrangement data: the factory arrangements the arrangement bank starts from and the
    templates of the preset and bank files. A plain holder reached only through its static pairs (the
    first byte and the length); nothing makes an instance.

    The three factory presets and the preset template are preset files of the sibling edition's
    layout: 389 bytes with the arrangement record at byte 89. */
class Factory_Presets
{
public:
    /** Byte offset of the arrangement record inside a stored preset. */
    static constexpr int presetRecordOffset = 89;

    /** A preset file holding the EDM arrangement, its name field blank (389 bytes). */
    static const char* const FX_Preset_template_lmz;
    static const int FX_Preset_template_lmzSize;
    /** A bank file of the sibling edition: EDM, Hip Hop, Rock, Omni and 60 blank records (19385 bytes). */
    static const char* const fxbank_lmz_fxb;
    static const int fxbank_lmz_fxbSize;
    /** Factory preset "EDM" (389 bytes). */
    static const char* const adm_lmz_fxp;
    static const int adm_lmz_fxpSize;
    /** Factory preset "Hip Hop" (389 bytes). */
    static const char* const hipHop_lmz_fxp;
    static const int hipHop_lmz_fxpSize;
    /** Factory preset "Rock" (389 bytes). */
    static const char* const rock_lmz_fxp;
    static const int rock_lmz_fxpSize;
    /** A bare blank arrangement record: 24 dashes, program 1 on every channel (300 bytes). */
    static const char* const oneProgram_dat;
    static const int oneProgram_datSize;

private:
    Factory_Presets() = delete;

    JUCE_LEAK_DETECTOR (Factory_Presets)
};
