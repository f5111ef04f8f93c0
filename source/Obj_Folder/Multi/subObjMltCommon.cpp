/*
 * Keeps the bytes of a setup's common part and turns the codes of the setup pages into reads and
 * writes of single fields. SetCommon stores the bytes together with a layout flag, and field
 * positions are worked out from that flag at each access, so the two must belong together. A code
 * is looked up in the tables below, whose member pointers lead to readField and writeField, or to
 * read_FX_Allocation, which reads its two bytes itself. Whole sections go in through SetBase,
 * SetName and SetFX, which leave the layout as it is.
 */
#include "subObjMltCommon.h"

namespace
{
    using ChannelRead = int (subObjMltCommon::*) (int) const;
    using ChannelWrite = void (subObjMltCommon::*) (int, int);
    using PlainRead = int (subObjMltCommon::*)() const;
    using PlainWrite = void (subObjMltCommon::*) (int);

    /** FX codes first .. first + 15 name one field per channel. */
    struct ChannelCodes
    {
        int first;
        ChannelRead read;
        ChannelWrite write; ///< nullptr: the FX writer does not handle these codes
    };

    // The ranges do not overlap, as each covers 16 codes and the starts are 100 apart. The
    // allocation row has a writer, but an empty one, so a write to 3000-3015 stores nothing.
    const ChannelCodes channelCodes[] = {
        { 3000, &subObjMltCommon::read_FX_Allocation, &subObjMltCommon::write_FX_Allocation },
        { 3100, &subObjMltCommon::read_FX_AUX_1_Rt, nullptr },
        { 3200, &subObjMltCommon::read_FX_AUX_2_Rt, nullptr },
        { 3300, &subObjMltCommon::read_FX_AUX_1_Lev, &subObjMltCommon::write_FX_AUX_1_Lev },
        { 3400, &subObjMltCommon::read_FX_AUX_2_Lev, &subObjMltCommon::write_FX_AUX_2_Lev },
    };

    struct PlainCode
    {
        int code;
        PlainRead read;
        PlainWrite write;
    };

    // Single fields without a channel. Their codes lie above 3115 and below 3200, outside the
    // channel ranges, so it makes no difference which table is searched first.
    const PlainCode overrideCodes[] = {
        { 3162, &subObjMltCommon::read_FX_Override_1_Chain, &subObjMltCommon::write_FX_Override_1_Chain },
        { 3164, &subObjMltCommon::read_FX_Override_2_Chain, &subObjMltCommon::write_FX_Override_2_Chain },
        { 3167, &subObjMltCommon::read_FX_Override_1_Yes, &subObjMltCommon::write_FX_Override_1_Yes },
        { 3169, &subObjMltCommon::read_FX_Override_2_Yes, &subObjMltCommon::write_FX_Override_2_Yes },
        { 3171, &subObjMltCommon::read_FX_Override_1_Output, &subObjMltCommon::write_FX_Override_1_Output },
        { 3173, &subObjMltCommon::read_FX_Override_2_Output, &subObjMltCommon::write_FX_Override_2_Output },
        { 3174, &subObjMltCommon::read_FX_Override_1_Mod, &subObjMltCommon::write_FX_Override_1_Mod },
        { 3175, &subObjMltCommon::read_FX_Override_2_Mod, &subObjMltCommon::write_FX_Override_2_Mod },
    };

    // Every row has a writer, which w_MULTI_PAR_VALUE_base relies on: it calls the pointer without
    // a test.
    const PlainCode baseCodes[] = {
        { 16, &subObjMltCommon::read_BASE_Mutes, &subObjMltCommon::write_BASE_Mutes },
        { 22, &subObjMltCommon::read_BASE_AUX_FX_Channel, &subObjMltCommon::write_BASE_AUX_FX_Channel },
        { 24, &subObjMltCommon::read_BASE_HW7_Channel, &subObjMltCommon::write_BASE_HW7_Channel },
    };

    /** Data sections of the setup pages and what they add to the data id for an FX code. */
    const std::pair<int, int> fxSections[] = { { 13, 3000 }, { 19, 3100 }, { 25, 3200 }, { 17, 3300 },
                                               { 23, 3400 }, { 15, 0 },    { 21, 0 },    { 46, 0 } };

    /** Override data sections and the FX code of their field. */
    const std::pair<int, int> overrideSections[] = { { 27, 3167 },  { 29, 3171 },  { 31, 3169 },  { 33, 3173 },
                                                     { 271, 3174 }, { 272, 3162 }, { 311, 3175 }, { 312, 3164 } };

    // Gives the range that holds the code, or nullptr. The channel is then code minus first: 3415
    // is channel 15 of the range at 3400, while 3416 belongs to none.
    const ChannelCodes* findChannelCodes (int code)
    {
        for (const auto& range : channelCodes)
            if (code >= range.first && code < range.first + 16)
                return &range;
        return nullptr;
    }

    template <size_t N>
    const PlainCode* findPlainCode (const PlainCode (&table)[N], int code)
    {
        for (const auto& entry : table)
            if (entry.code == code)
                return &entry;
        return nullptr;
    }

    /** A table of (key, value) pairs laid out by key, so that a look-up is one read: data sections
        are looked up for every value a page reads. */
    class KeyedTable
    {
    public:
        // Keys must not be negative, since they index the vector directly here; only the look-up
        // checks its key.
        template <size_t N>
        KeyedTable (const std::pair<int, int> (&pairs)[N], int missingValue) : missing (missingValue)
        {
            int largest = 0;
            for (const auto& entry : pairs)
                largest = juce::jmax (largest, entry.first);
            // One slot for each number from 0 to the largest key, with the gaps holding the
            // missing value: the override sections, up to 312, take 313 slots.
            values.assign ((size_t) largest + 1, missing);
            // From the last pair to the first, so that the first of a key is the one kept.
            for (size_t i = N; i-- > 0;)
                values[(size_t) pairs[i].first] = pairs[i].second;
        }

        int operator() (int key) const { return juce::isPositiveAndBelow (key, (int) values.size()) ? values[(size_t) key] : missing; }

    private:
        std::vector<int> values;
        int missing;
    };

    constexpr int subObjMltCommonBaseSection = 3;
}

//==============================================================================
void subObjMltCommon::SetCommon (const juce::MemoryBlock& bytes, bool newLayoutFlag)
{
    common.SetData (bytes);
    newLayout = newLayoutFlag;
}

void subObjMltCommon::Export (juce::MemoryBlock& out) const { out = common.GetData(); }

void subObjMltCommon::PrepareName (juce::MemoryBlock& name)
{
    // The added bytes must be zero, as the loop below finds the padding by that: a 4-byte name
    // ends up with 16 spaces.
    name.setSize (SetupLayout::nameLength, true);
    for (int i = 0; i < SetupLayout::nameLength; ++i)
        if (name[i] == 0)
            name[i] = ' ';
}

void subObjMltCommon::SetName (juce::MemoryBlock& name)
{
    PrepareName (name);
    for (int i = 0; i < SetupLayout::nameLength; ++i)
        common.Set_IntU8 (i, (juce::uint8) name[i]);
}

void subObjMltCommon::SetBase (juce::MemoryBlock& name, const juce::MemoryBlock& base)
{
    SetName (name);

    if (base.getSize() != (size_t) SetupLayout::baseSizeNew)
        return;

    // The copy runs up to and including the zone count byte (23 + 44 = 67 new, 23 + 26 = 49 old),
    // so a stored base replaces the count too.
    const auto count = newLayout ? SetupLayout::baseSizeNew : SetupLayout::baseSizeOld;
    for (int i = 0; i < count; ++i)
        common.Set_IntU8 (SetupLayout::baseStart + i, (juce::uint8) base[i]);
}

void subObjMltCommon::SetFX (const juce::MemoryBlock& fx)
{
    // A block of the other layout's size is refused as well: 394 bytes would run past the old
    // layout's 319-byte section.
    if (fx.getSize() != (size_t) SetupLayout::fxSize (newLayout))
        return;

    const auto start = SetupLayout::fxStart (newLayout);
    for (int i = 0; i < (int) fx.getSize(); ++i)
        common.Set_IntU8 (start + i, (juce::uint8) fx[i]);
}

juce::String subObjMltCommon::GETNAME() const
{
    juce::String name;
    // Stops at the first position past the bytes, but merely skips a zero byte: 65, 0, 66 gives
    // "AB".
    for (int i = 0; i < SetupLayout::nameLength && common.contains (i, 1); ++i)
        if (const auto code = common.Get_IntU8 (i); code != 0)
            name += juce::String::charToString ((juce::juce_wchar) code);
    return name;
}

//==============================================================================
int subObjMltCommon::readField (const SetupField& field, int channel) const
{
    // A stride of 0 marks a field that exists once, so only channel 0 is valid for it; any other
    // would reach that same field again.
    if (channel < 0 || channel >= 16 || (field.stride == 0 && channel != 0))
        return 0;

    const auto position = field.offset (newLayout) + field.stride * channel;
    switch (field.width (newLayout))
    {
        case 1: return field.isSigned ? common.Get_Int8 (position) : common.Get_IntU8 (position);
        case 2: return field.isSigned ? common.Get_Int16 (position) : common.Get_IntU16 (position);
        default: return common.Get_Int32 (position);
    }
}

void subObjMltCommon::writeField (const SetupField& field, int channel, int value)
{
    if (channel < 0 || channel >= 16 || (field.stride == 0 && channel != 0))
        return;

    const auto position = field.offset (newLayout) + field.stride * channel;
    if (field.width (newLayout) == 1)
        common.Set_Int8 (position, value);
    else
        common.Set_Int16 (position, value & 0xffff);
}

int subObjMltCommon::read_FX_Allocation (int channel) const
{
    if (channel < 0 || channel >= 16)
        return 0;

    const auto fx = SetupLayout::fxStart (newLayout);
    // Two bytes 16 apart make one value: 2 and 3 give 5, but 0 and 3 give 0, as a first byte of 0
    // blanks the second.
    const auto allocation = common.Get_IntU8 (fx + 2 + channel);
    return allocation != 0 ? allocation + common.Get_IntU8 (fx + 18 + channel) : 0;
}

//==============================================================================
int subObjMltCommon::r_MULTI_PAR_VALUE_base (int code) const
{
    const auto* entry = findPlainCode (baseCodes, code);
    return entry != nullptr ? (this->*entry->read)() : 0;
}

int subObjMltCommon::r_MULTI_PAR_VALUE_fx (int code) const
{
    if (const auto* range = findChannelCodes (code))
        return (this->*range->read) (code - range->first);

    const auto* entry = findPlainCode (overrideCodes, code);
    return entry != nullptr ? (this->*entry->read)() : 0;
}

void subObjMltCommon::w_MULTI_PAR_VALUE_base (int code, int value)
{
    if (const auto* entry = findPlainCode (baseCodes, code))
        (this->*entry->write) (value);
}

void subObjMltCommon::w_MULTI_PAR_VALUE_fx (int code, int value)
{
    // Keeps the low eight bits with their sign, so 200 is passed on as -56 and 255 as -1.
    const auto byteValue = (int) (juce::int8) value;

    if (const auto* range = findChannelCodes (code))
    {
        // A send point code ends here without a write; it does not go on to the override table.
        if (range->write != nullptr)
            (this->*range->write) (code - range->first, byteValue);
    }
    else if (const auto* entry = findPlainCode (overrideCodes, code))
    {
        (this->*entry->write) (byteValue);
    }
}

// An override section names its field by itself, so the code is ignored and the value goes on
// without the 8-bit cut of w_MULTI_PAR_VALUE_fx: section 27 gives code 3167 and so writes
// Override_1_Yes. For other sections overrideCode gives 0, which no row has, and control falls
// through to the FX test.
void subObjMltCommon::w_MULTI_PAR_VALUE (int dataSection, int code, int value)
{
    if (dataSection == subObjMltCommonBaseSection)
        w_MULTI_PAR_VALUE_base (code, value);
    else if (const auto* entry = findPlainCode (overrideCodes, overrideCode (dataSection)))
        (this->*entry->write) (value);
    else if (fxCodeBase (dataSection) >= 0)
        w_MULTI_PAR_VALUE_fx (code, value);
}

// Here -1 rather than 0 marks an unknown section, because 0 is a real base for 15, 21 and 46. The
// table is built at the first call and kept.
int subObjMltCommon::fxCodeBase (int dataSection)
{
    static const KeyedTable table (fxSections, -1);
    return table (dataSection);
}

int subObjMltCommon::overrideCode (int dataSection)
{
    static const KeyedTable table (overrideSections, 0);
    return table (dataSection);
}
