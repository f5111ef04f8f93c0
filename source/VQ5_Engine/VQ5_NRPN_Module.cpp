/*
 * Turns parameter changes into 8-byte address records. Most operations fix the domain, adjust the
 * value or map the parameter number, then pass the fields to record, which does the splitting and
 * packing. The master common, MIDI and EQ operations return an empty block for a parameter they
 * cannot map, so callers must check the size. Set_HW7_NRPN stands apart: it gives a two-byte
 * address, not a record. No state is kept between calls, so their order is free.
 */
#include "VQ5_NRPN_Module.h"

#include <algorithm>
#include <initializer_list>

namespace
{
    /** The record of seven fields; the value + 8192 is split by truncating division by 128. */
    juce::MemoryBlock record (int channel, int domain, int zone, int section, int index, int parameter, int value)
    {
        // Widened to 64 bits so that adding 8192 cannot overflow for a large value. A value of 100
        // gives 8292, split into 64 and 100; -1 gives 8191, split into 63 and 127. Both parts stay
        // within 0-127 only for values from -8192 to 8191.
        const juce::int64 sum = (juce::int64)value + 8192;
        const juce::int64 high = sum / 128;
        const juce::int64 low = sum - 128 * high;
        const juce::int64 fields[] = {channel, domain, zone, section, index, parameter, high, low};

        juce::MemoryBlock block (8, true);
        for (size_t i = 0; i < 8; ++i)
            block[i] = (char)(juce::uint8) (fields[i] & 0xff);
        return block;
    }

    bool listed (std::initializer_list<int> list, int value)
    {
        return std::find (list.begin(), list.end(), value) != list.end();
    }

    /** Layer parameters whose values are signed bytes: above 127 a value is sent less 256. */
    int signedLayerValue (int parameter, int value)
    {
        // Parameter 136 with 200 becomes -56, which record splits into 63 and 72; 127 and below
        // pass unchanged.
        if (listed ({136, 137, 138, 139, 168, 170, 173, 190, 192, 195, 234, 236, 239, 256, 258, 261}, parameter) && value > 127)
            return value - 256;
        return value;
    }

    /** Parameter 5 of a layer is a switch whose on state the older scheme writes as 32. */
    int layerSwitchValue (int parameter, int value)
    {
        // Only the value 1 is replaced; 0 and other values pass through.
        return parameter == 5 && value == 1 ? 32 : value;
    }

    /** A parameter number and the byte it is written as. */
    struct Mapped
    {
        int parameter, place;
    };

    /** The place of a parameter in a map, or -1. */
    int placeOf (std::initializer_list<Mapped> map, int parameter)
    {
        for (const auto& m : map)
            if (m.parameter == parameter)
                return m.place;
        // A negative number marks a missing entry, since 0 is a valid place.
        return -1;
    }
} // namespace

VQ5_NRPN_Module::~VQ5_NRPN_Module()
{
    deleteAllChildren();
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_Any (int channel, int domain, int zone, int section, int index, int parameter,
                                                  int value)
{
    return record (channel, domain, zone, section, index, parameter, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_FXP (int channel, int domain, int zone, int section, int index, int parameter,
                                                  int value)
{
    return record (channel, domain, zone, section, index, parameter, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_FXC (int, int, int, int)
{
    return {};
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_Prg (int, int zone, int parameter, int value)
{
    // Parameter 53 with 5 is sent as -5, giving the bytes 63 and 123.
    return record (0, 1, zone, 0, 0, 0, parameter == 53 ? -value : value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_Layer (int channel, int layer, int parameter, int value)
{
    // The parameter number only chooses how the value is converted; the record's parameter byte
    // stays 0. Parameter 5 is not in the signed list, so the two conversions never both change a
    // value.
    return record (channel, 2, layer, 0, 0, 0, signedLayerValue (parameter, layerSwitchValue (parameter, value)));
}

// Unlike Send_NRPN_Layer, this applies no signed conversion: parameter 136 with 200 goes out as
// 200.
juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_LayerSTHW7 (int channel, int layer, int parameter, int value)
{
    // The organ-mode ranges of parameters 19 and 20 are judged on 0, not on the value: the first
    // range that holds 0 decides, so 19 always adds 192 and 20 always adds 129.
    auto v = layerSwitchValue (parameter, value);
    if (parameter == 19)
        v += 192;
    else if (parameter == 20)
        v += 129;
    return record (channel, 2, layer, 0, 0, 0, v);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_HW7 (int channel, int, int value)
{
    return record (channel, 3, 0, 0, 0, 0, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_Setup_Zone (int channel, int zone, int parameter, int value)
{
    // The division drops the remainder, so 1050 becomes 10, while exactly 1000 is sent as it is.
    return record (channel, 5, zone, 0, 0, 0, parameter == 276 && value > 1000 ? value / 100 : value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_SetB (int section, int index, int parameter, int value)
{
    return record (0, 4, 0, section, index, parameter, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_SetFX (int section, int index, int parameter, int value)
{
    return record (0, 6, 0, section, index, parameter, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_MstFX (int section, int index, int parameter, int value)
{
    return record (0, 15, 0, section, index, parameter, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_MstComm (int parameter, int value)
{
    // The places cannot be computed from the numbers: the gaps vary, and place 14 is skipped
    // between parameters 26 and 29.
    const auto place =
        placeOf ({{2, 0},   {4, 1},   {6, 2},   {8, 3},   {10, 4},  {12, 5},  {14, 6},  {16, 7},  {18, 8},  {20, 9},  {21, 10},
                  {22, 11}, {24, 12}, {26, 13}, {29, 15}, {30, 16}, {32, 17}, {33, 18}, {34, 19}, {36, 20}, {40, 21}, {70, 22}},
                 parameter);
    // The test is for below 0, not for 0, because parameter 2 maps to place 0.
    return place < 0 ? juce::MemoryBlock() : record (0, 14, 0, 0, 0, place, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_MstMIDI (int parameter, int value)
{
    const auto place = placeOf ({{42, 0},
                                 {43, 1},
                                 {45, 2},
                                 {47, 3},
                                 {48, 4},
                                 {49, 5},
                                 {50, 6},
                                 {51, 7},
                                 {52, 8},
                                 {53, 9},
                                 {55, 10},
                                 {57, 11},
                                 {58, 12},
                                 {59, 13},
                                 {60, 14},
                                 {62, 15}},
                                parameter);
    // Section 1 keeps these places apart from those of Send_NRPN_MstComm, which uses the same
    // domain and also counts from 0.
    return place < 0 ? juce::MemoryBlock() : record (0, 14, 0, 1, 0, place, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_MstEQ (int parameter, int value)
{
    // Even numbers must be refused here, because the division below would give 190 the same place
    // as 189, namely 3.
    if (parameter < 189 || parameter > 217 || parameter % 2 == 0)
        return {};
    return record (0, 15, 0, 3, 0, (parameter - 183) / 2, value);
}

juce::MemoryBlock VQ5_NRPN_Module::Send_NRPN_MstCERoute (int parameter, int value)
{
    // The -1 of an unmapped parameter is raised to 0, so a record is returned in every case.
    return record (0, 15, 0, 0, 0, juce::jmax (0, placeOf ({{282, 8}, {283, 9}}, parameter)), value);
}

juce::MemoryBlock VQ5_NRPN_Module::Set_HW7_NRPN (int organParameter)
{
    // Ranges of organ parameter numbers: the first byte is the number less an offset.
    struct Range
    {
        int first, last, offset, second;
    };
    // Within each second byte the results are unique and run without gaps: 0-36 for 0 and 0-44 for
    // 1. For example, 64 gives 27, 0 and 40 gives 1, 1. A changed offset can make two parameters
    // share an address.
    static const Range ranges[] = {{1, 25, 1, 0},   {28, 29, 3, 0},  {30, 37, 2, 0},  {38, 38, 38, 1}, {40, 63, 39, 1},
                                   {64, 64, 37, 0}, {65, 65, 29, 0}, {66, 70, 41, 1}, {72, 85, 42, 1}, {87, 87, 43, 1}};

    juce::MemoryBlock block (2, true);
    // The ranges do not overlap, so at most one matches and no early exit is needed. The numbers
    // 26, 27, 39, 71 and 86 fall between ranges and leave both bytes 0, which is also the address
    // of parameter 1.
    for (const auto& r : ranges)
        if (organParameter >= r.first && organParameter <= r.last)
        {
            block[0] = (char)(organParameter - r.offset);
            block[1] = (char)r.second;
        }
    return block;
}
