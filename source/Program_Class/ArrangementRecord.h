#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The layout of one arrangement: a 300-byte record holding a 24-character name, the program of each
    of the 16 MIDI channels and the global rows 2304-2311 of the parameter table, big-endian. Bytes
    67-299 are carried along unchanged; nothing here reads them. */
struct ArrangementRecord
{
    static constexpr int size = 300;
    static constexpr int nameLength = 24;
    /** First of the carried bytes. */
    static constexpr int carriedStart = 67;

    /** One parameter-table row stored in the record: its offset and its width (1 or 2 bytes). */
    struct Field
    {
        int row;
        int offset;
        int width;
    };

    /** The rows a record holds, in record order: the 16 channel programs, then rows 2304-2311. */
    static const std::array<Field, 24> fields;

    /** A field's value in a record of at least 300 bytes, unsigned. */
    static int read (const juce::MemoryBlock& record, const Field& field);
    /** Writes a value into a field: its low 16 bits or its value modulo 256. */
    static void write (juce::MemoryBlock& record, const Field& field, int value);
};
