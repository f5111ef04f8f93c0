#pragma once

/** Positions in the settings list ("quinipZQ8.dat"); every slot holds a decimal number or nothing. */
struct SettingsSlot
{
    enum : int
    {
        Version = 0,            ///< program version, written and never read
        MidiInPort = 1,         ///< 1-based input port number; below 1 no port
        MidiOutPort = 2,        ///< 1-based output port number; below 1 no port
        ThirdPort = 3,          ///< handed to the MIDI set-up panel; nothing sets it
        ViewWidth = 6,          ///< main view width, set on every resize
        ViewHeight = 7,         ///< main view height, set on every resize
        PortOption = 8,
        LatencyMarker = 10,     ///< 333 once the latency block 11-18 holds its defaults
        FirstLatencyOffset = 11,
        LatencyMode = 17,
        SeventhLatencyOffset = 18,
        InstrumentChannel = 42, ///< 1-16, checked at start
        MidiOption = 43,        ///< set by the MIDI set-up panel
        NumRead = 50,           ///< slots taken from the file
        NumHeld = 82            ///< slots held after start and written at quit
    };
};
