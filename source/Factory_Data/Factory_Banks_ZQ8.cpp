/*
 * Defines the pointer and length pair of each factory bank, one macro use per bank. The pointer
 * comes from a symbol the assembler places and the length from a generated header, so image and
 * header must be generated together.
 */
#include "Factory_Banks_ZQ8.h"

#include "factory_banks/FactoryBankSizes.h"

// The images are placed by the assembler (.incbin) from the files the factory-bank generator writes.
#define ZQ8_FACTORY_BANK(name)                                                                         \
    extern "C" const char factory_bank_##name[];                                                       \
    const char* const Factory_Banks_ZQ8::zq8_##name##_dat = factory_bank_##name;                       \
    const int Factory_Banks_ZQ8::zq8_##name##_datSize = factory_bank_sizes::name;

// This line gives zq8_program_data_dat the address of factory_bank_program_data, and its Size
// partner the value factory_bank_sizes::program_data.
ZQ8_FACTORY_BANK (program_data)
ZQ8_FACTORY_BANK (setup_data)
ZQ8_FACTORY_BANK (fx_chain_data)
ZQ8_FACTORY_BANK (keyMap_data)
ZQ8_FACTORY_BANK (pat_int_data)
ZQ8_FACTORY_BANK (pat_shift_data)
ZQ8_FACTORY_BANK (pat_vel_data)
ZQ8_FACTORY_BANK (arp_data)
ZQ8_FACTORY_BANK (song_data)
ZQ8_FACTORY_BANK (alg_data)

#undef ZQ8_FACTORY_BANK

Factory_Banks_ZQ8::Factory_Banks_ZQ8() { setSize (600, 400); }

Factory_Banks_ZQ8::~Factory_Banks_ZQ8() = default;

void Factory_Banks_ZQ8::paint (juce::Graphics& g) { g.fillAll (juce::Colours::white); }

void Factory_Banks_ZQ8::resized() {}
