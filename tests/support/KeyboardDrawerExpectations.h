#pragma once

#include "KeyBrd.h"

#include <vector>

namespace testsupport
{
    /** A note-off for every note 0-127 on a MIDI channel (1-16), as bytes in order. */
    inline std::vector<std::vector<int>> allNotesOff (int channel)
    {
        std::vector<std::vector<int>> result;
        for (int note = 0; note < 128; ++note)
            result.push_back ({ 0x80 + channel - 1, note, 0 });
        return result;
    }

    /** The texts of the drawer's 14 note labels. */
    inline std::vector<juce::String> labelTexts (KeyBrd& drawer)
    {
        std::vector<juce::String> texts;
        for (auto* label : drawer.noteLabels)
            texts.push_back (label->text);
        return texts;
    }

    /** The note labels of the two octaves from an octave: "C-3" .. "B-3", "C-4" .. "B-4". */
    inline std::vector<juce::String> labelsFrom (int octave)
    {
        std::vector<juce::String> texts;
        for (int i = 0; i < 14; ++i)
            texts.push_back (juce::String::charToString ("CDEFGAB"[i % 7]) + "-" + juce::String (octave + i / 7));
        return texts;
    }
}
