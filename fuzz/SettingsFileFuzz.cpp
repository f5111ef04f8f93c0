// Reads arbitrary bytes as the settings file and checks the list that results.
#include "MidiCntrState.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = MidiCntrState::FileBytesToText (reinterpret_cast<const char*> (data), size);
    const auto list = MidiCntrState::SettingsFromText (text.length() >= 6 ? text : juce::String());
    if (list.size() != SettingsSlot::NumRead)
        std::abort();

    bool plain = true;
    for (const auto& value : list)
    {
        MidiCntrState::settingsValueToInt (value);
        plain = plain && ! value.containsAnyOf ("|^");
    }

    // Values without markers come back unchanged from the file text they are written as.
    if (plain && MidiCntrState::StringToArray (MidiCntrState::ArrayToString (list)) != list)
        std::abort();
    return 0;
}
