#pragma once

#include "../MIDI_Engine/EngineTestSupport.h"

#include <array>
#include <vector>

namespace selectortest
{
    /** The fields of one selector word, for comparing whole words in one assertion. */
    struct Word
    {
        int callType, kEdit, kIndex, channel, value;
        bool operator== (const Word& other) const
        {
            return callType == other.callType && kEdit == other.kEdit && kIndex == other.kIndex
                && channel == other.channel && value == other.value;
        }
    };

    inline Word fieldsOf (StateMessage64 word)
    {
        return { MidiCntrState::get_iCALLTYPE (word), MidiCntrState::get_iK_EDIT (word),
                 MidiCntrState::get_iK_INDEX (word), MidiCntrState::get_iK_CHANNEL (word),
                 MidiCntrState::get_iVALUE (word) };
    }

    inline std::ostream& operator<< (std::ostream& out, const Word& w)
    {
        return out << "{" << w.callType << ", " << w.kEdit << ", " << w.kIndex << ", " << w.channel << ", " << w.value
                   << "}";
    }

    /** A freshly started engine (factory banks) in an empty temporary HOME, with the favourites file
        at hand. */
    class EngineFixture : public EngineHomeTest
    {
    protected:
        /** The favourites file as numbers (empty when it is missing). */
        static std::vector<int> favouritesFileBytes();
        /** Writes the favourites file with the given slots (slot, kind, id); the others empty. */
        static void writeFavourites (std::initializer_list<std::array<int, 3>> slots);
    };
}
