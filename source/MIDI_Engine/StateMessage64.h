#pragma once

#include <juce_core/juce_core.h>

/** The 64-bit event word by which pages and widgets report upward and the engine tells the view
    what changed: CALLTYPE bits 63-48, K_INDEX 47-32, K_EDIT 31-20, K_CHANNEL 19-16, VALUE 15-0.
    The decoders are the get_i... functions of MidiCntrState.
*/
using StateMessage64 = juce::uint64;

/** The 32-bit event word the engine posts for live MIDI and the instrument's state: code bits
    31-24, channel 19-16, first data byte 15-8, second data byte 7-0.
*/
using StateMessage32 = juce::uint32;

/** Builds a StateMessage64; each field is masked to its width so it never reaches a neighbour. */
constexpr StateMessage64 makeStateMessage64 (int callType, int index, int edit, int channel, int value) noexcept
{
    return ((StateMessage64) ((unsigned) callType & 0xFFFFu) << 48)
         | ((StateMessage64) ((unsigned) index & 0xFFFFu) << 32)
         | ((StateMessage64) ((unsigned) edit & 0xFFFu) << 20)
         | ((StateMessage64) ((unsigned) channel & 0xFu) << 16)
         | (StateMessage64) ((unsigned) value & 0xFFFFu);
}

/** The call types of StateMessage64 words (CALLTYPE, bits 63-48) that widgets and pages pass up
    toward the main view. */
struct CallType
{
    enum : int
    {
        ParameterChanged = 1, ///< the engine: a parameter row changed
        Chosen = 7,           ///< an object chosen (and sent)
        ChannelRequest = 12,  ///< the mixer: a channel's request for an object selector
        Close = 13,           ///< close this page
        Moved = 14,           ///< an object moved to (not sent)
        Edit = 15,            ///< open the editor
        Info = 16,            ///< open the virtual parameter table
        ControlEdit = 17,     ///< a control's value was edited
        ObjectPopUp = 18,     ///< a control asks for its object selector
        ValueEntry = 19,      ///< a control asks for the touch value entry
        Write = 20,           ///< open the write dialog
        WriteInfo = 21,       ///< open the write dialog for the info block
        CopyPart = 22,        ///< copy a zone or layer
        AddPart = 23,         ///< copy and add a zone or layer
        OtherFavourite = 24,  ///< a favourite of the other mode
        ProgramView = 25,     ///< open the program view
        Written = 26          ///< the write dialog wrote an object
    };
};

/** The StateMessage32 codes of the instrument's state. */
struct StateCode
{
    enum : StateMessage32
    {
        OnLine = 0x03000000,   ///< identity reply received
        OffLine = 0x04000000,  ///< identity request sent
        Refresh = 0x0B000000   ///< refresh the mode buttons, the mixer and the CONTROLS page
    };
};
