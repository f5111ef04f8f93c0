#pragma once

#include "ParamColumns.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <vector>

/** How a row of the parameter table is sent to the instrument. */
struct ParamKind
{
    enum : int
    {
        NotSent = 0,          ///< channel solo and mute
        Qpn = 1,              ///< an instrument parameter sent as a parameter run
        Program = 2,          ///< the program of a channel
        SetupNumber = 3,      ///< global: the setup number
        Controller = 4,       ///< a controller, sent like MidiController
        PlayMode = 5,         ///< global: 1 program, 2 multi
        Aux1Override = 6,
        Aux2Override = 7,
        Aux1OverrideOn = 8,
        Aux2OverrideOn = 9,
        Aux1OverrideMod = 10,
        Aux2OverrideMod = 11,
        InsertChain = 12,     ///< FX chain of a channel's Insert slot
        Aux1Chain = 13,       ///< FX chain of a channel's AUX 1 slot
        Aux2Chain = 14,       ///< FX chain of a channel's AUX 2 slot
        MidiController = 18,  ///< a MIDI controller value
        ProgramBank = 20,     ///< program / 128
        ProgramInBank = 21,   ///< program mod 128
        SetupBank = 22,
        SetupInBank = 23
    };
};

/** The group of a parameter-table row; it chooses the caption table. */
struct ParamGroup
{
    enum : int
    {
        Channel = 15,     ///< the 16 parameters of each MIDI channel
        Eq = 16,          ///< understood by the caption readers; no row carries it
        Controller = 17,  ///< the last value of a MIDI controller on a channel
        Global = 19       ///< setup number, playing mode, AUX overrides, setup bank and number
    };
};

/** One row of the parameter table, as it is built and as a copy of it is read. */
struct ParamRow
{
    int number = 0;   ///< index inside the group: channel parameter 0-15, controller 0-127, global 0-9
    int kind = 0;     ///< a ParamKind
    int sub = 0;      ///< controller rows: the controller sent; other rows a fixed reference number
    int group = 0;    ///< a ParamGroup
    int channel = 0;  ///< MIDI channel 0-15 (0 for global rows)
    int min = 0;
    int max = 0;
    int value = 0;
    int format = 0;        ///< display code of the value text and menu
    juce::String caption;  ///< caption id as decimal digits, or a controller's assigned name
    bool flag = false;     ///< a build-time mark that nothing reads
};

/** The engine's parameter table: 2314 rows in eleven columns, built once at engine start.

    Rows 0-255 are 16 channels x 16 channel parameters, rows 256-2303 the 16 x 128 controller
    values and rows 2304-2313 the global parameters. Every reader gives 0, an empty text or false
    for a row outside the table, and every writer ignores such a row, so the table never grows or
    shrinks after the build.

    The value column is written by the MIDI input thread (incoming controllers and programs) while
    pages read it on the message thread, so each value is an atomic int. Captions of controller rows
    are replaced when a channel's controller assignments change and are guarded by their own lock.
*/
class ParamTable final : public ParamColumns
{
public:
    static constexpr int numChannelRows = 256;
    static constexpr int firstControllerRow = 256;
    static constexpr int firstGlobalRow = 2304;
    static constexpr int numRows = 2314;

    /** Row index of channel parameter k of a channel. */
    static constexpr int channelRow (int channel, int k) { return channel * 16 + k; }
    /** Row index of a controller of a channel. */
    static constexpr int controllerRow (int channel, int controller) { return firstControllerRow + channel * 128 + controller; }

    ParamTable() = default;

    /** Replaces the whole table by these rows (used once, by the build). */
    void assign (const std::vector<ParamRow>& rows);

    /** The number of rows: 0 before the build, 2314 after it. */
    int size() const noexcept { return (int) rows.size(); }
    bool contains (int row) const noexcept { return juce::isPositiveAndBelow (row, size()); }

    int number (int row) const noexcept { return contains (row) ? rows[(size_t) row].number : 0; }
    int kind (int row) const noexcept { return contains (row) ? rows[(size_t) row].kind : 0; }
    int sub (int row) const noexcept { return contains (row) ? rows[(size_t) row].sub : 0; }
    int group (int row) const noexcept { return contains (row) ? rows[(size_t) row].group : 0; }
    int channel (int row) const noexcept { return contains (row) ? rows[(size_t) row].channel : 0; }
    int min (int row) const noexcept { return contains (row) ? rows[(size_t) row].min : 0; }
    int max (int row) const noexcept { return contains (row) ? rows[(size_t) row].max : 0; }
    int format (int row) const noexcept { return contains (row) ? rows[(size_t) row].format : 0; }
    bool flag (int row) const noexcept { return contains (row) && rows[(size_t) row].flag; }

    /** The current value of a row (0 outside the table). */
    int value (int row) const noexcept;
    /** Stores a value; a row outside the table is ignored. */
    void setValue (int row, int newValue) noexcept override;

    /** The caption column: a caption id as text, or a controller's assigned name. */
    juce::String caption (int row) const;
    /** Replaces a caption; a row outside the table is ignored. */
    void setCaption (int row, const juce::String& newCaption) override;

    /** A copy of a whole row (an empty row outside the table). */
    ParamRow row (int row) const;

private:
    std::vector<ParamRow> rows;  // every column but value; captions under captionLock
    std::unique_ptr<std::atomic<int>[]> values;
    juce::CriticalSection captionLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamTable)
};
