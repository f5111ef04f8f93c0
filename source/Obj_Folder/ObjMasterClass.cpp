/*
 * Keeps four raw sections of master data and decodes single fields from them on request. The
 * import methods all go through importSection, which replaces the bytes first and then, if asked,
 * tells listeners which section changed. The getters cache nothing, so they reflect the latest
 * import at once.
 */
#include "ObjMasterClass.h"

namespace
{
    constexpr int initialSectionSize = 200;
    constexpr int tempoPosition = 23;
    constexpr int clockSourcePosition = 26;
    constexpr int volpRecordSize = 8;
    constexpr int volpProgram = 2;
    constexpr int volpEnable = 4;
    constexpr int volpPan = 5;
    constexpr int volpVolume = 6;
}

ObjMasterClass::ObjMasterClass()
{
    juce::MemoryBlock zeros ((size_t) initialSectionSize, true);
    for (auto* section : { &EDIT, &FX, &MIDI, &VOLP })
        section->SetData (zeros);
}

ObjMasterClass::~ObjMasterClass() = default;

void ObjMasterClass::importSection (EditDataClass& target, const juce::MemoryBlock& section, bool notify, int code)
{
    target.SetData (section);

    if (notify)
    {
        // Set before the message because listeners read it on delivery; JUCE merges pending change
        // messages, so two quick imports may show only the second code.
        ObjChangeCode = code;
        sendChangeMessage();
    }
}

void ObjMasterClass::import_EDIT (juce::MemoryBlock& section, bool notify) { importSection (EDIT, section, notify, CHG_MST_EDIT); }
void ObjMasterClass::import_FX (juce::MemoryBlock& section, bool notify) { importSection (FX, section, notify, CHG_MST_FX); }
void ObjMasterClass::import_MIDI (juce::MemoryBlock& section, bool notify) { importSection (MIDI, section, notify, CHG_MST_MIDI); }
void ObjMasterClass::import_VOLP (juce::MemoryBlock& section, bool notify) { importSection (VOLP, section, notify, CHG_MST_VOLP); }

// A stored 12050 gives 120 here and 50 from Setup_Base_Fraction.
int ObjMasterClass::Setup_Base_Tempo() const { return MIDI.Get_IntU16 (tempoPosition) / 100; }

int ObjMasterClass::Setup_Base_Fraction() const { return MIDI.Get_IntU16 (tempoPosition) % 100; }

int ObjMasterClass::Setup_Base_Clock_source() const { return MIDI.Get_IntU8 (clockSourcePosition); }

int ObjMasterClass::volpPosition (int channel, int field)
{
    // Channel 3's program sits at 8 * 3 + 2 = 26.
    return juce::isPositiveAndBelow (channel, 16) ? volpRecordSize * channel + field : -1;
}

int ObjMasterClass::getMasterProgram (int channel) const { return VOLP.Get_IntU16 (volpPosition (channel, volpProgram)); }

int ObjMasterClass::getMasterEnable (int channel) const { return VOLP.Get_IntU8 (volpPosition (channel, volpEnable)); }

int ObjMasterClass::getMasterPan (int channel) const { return VOLP.Get_IntU8 (volpPosition (channel, volpPan)); }

int ObjMasterClass::getMasterVolume (int channel) const
{
    const auto volume = VOLP.Get_IntU8 (volpPosition (channel, volpVolume));
    // A byte of 200 gives 0 here but -56 from getMasterVolumedB.
    return volume <= 127 ? volume : 0;
}

int ObjMasterClass::getMasterVolumedB (int channel) const { return VOLP.Get_Int8 (volpPosition (channel, volpVolume)); }
