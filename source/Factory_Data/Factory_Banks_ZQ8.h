#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The built-in factory banks: one bank-file image per object type, reached through static pairs
    (the image's first byte and its length) without any instance. An instance is made only by a user
    that wants one while it reads a bank; it is a component nothing shows. */
class Factory_Banks_ZQ8 : public juce::Component
{
public:
    Factory_Banks_ZQ8();
    ~Factory_Banks_ZQ8() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Programs (138). */
    static const char* const zq8_program_data_dat;
    static const int zq8_program_data_datSize;
    /** Setups (155). */
    static const char* const zq8_setup_data_dat;
    static const int zq8_setup_data_datSize;
    /** FX chains (156). */
    static const char* const zq8_fx_chain_data_dat;
    static const int zq8_fx_chain_data_datSize;
    /** Key maps (133). */
    static const char* const zq8_keyMap_data_dat;
    static const int zq8_keyMap_data_datSize;
    /** Intonation tables (103). */
    static const char* const zq8_pat_int_data_dat;
    static const int zq8_pat_int_data_datSize;
    /** Shift patterns (163). */
    static const char* const zq8_pat_shift_data_dat;
    static const int zq8_pat_shift_data_datSize;
    /** Velocity patterns (164). */
    static const char* const zq8_pat_vel_data_dat;
    static const int zq8_pat_vel_data_datSize;
    /** Arpeggiator presets (168). */
    static const char* const zq8_arp_data_dat;
    static const int zq8_arp_data_datSize;
    /** Songs (112); never loaded at start. */
    static const char* const zq8_song_data_dat;
    static const int zq8_song_data_datSize;
    /** Algorithms (149); never loaded at start. */
    static const char* const zq8_alg_data_dat;
    static const int zq8_alg_data_datSize;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Factory_Banks_ZQ8)
};
