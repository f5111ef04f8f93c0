#pragma once

#include "EditDataClass.h"

#include <utility>
#include <vector>

/** Where the fields and blocks of a program payload lie.

    The static part names the fixed positions shared by the program edit buffer and the program bank.
    An instance walks one payload's variable part: the layers, a zero byte, the info block (a 4-byte
    head and items of 8 + text bytes) and the virtual-parameter (VP) block (a 4-byte head and 4-byte
    entries). Every count and length it gives is bounded by the payload: items and entries that do not
    lie wholly inside it are not there, so no reader walks or writes past the program's bytes.
*/
class ProgramLayout
{
public:
    static constexpr int nameLength = 20;
    static constexpr int commonStart = 25;
    static constexpr int commonLength = 133;
    static constexpr int categoryMain = 30;
    static constexpr int categorySub = 31;
    static constexpr int song = 32;
    static constexpr int layerCount = 60;
    static constexpr int globalByte = 61;
    static constexpr int pitchBendUp = 62;
    static constexpr int portRate = 63;
    static constexpr int drumRemap = 65;
    static constexpr int firstSlider = 66;
    static constexpr int pitchBendDown = 78;
    static constexpr int outGain = 80;
    static constexpr int outPanMode = 82;
    static constexpr int outPan = 83;
    static constexpr int fxOutputsByte = 108;
    static constexpr int insertChain = 109;
    static constexpr int aux1Byte = 111;
    static constexpr int aux2Byte = 112;
    static constexpr int aux1Mod = 115;
    static constexpr int aux2Mod = 116;
    static constexpr int aux1OutByte = 120;
    static constexpr int aux1Chain = 121;
    static constexpr int aux2OutByte = 132;
    static constexpr int aux2Chain = 133;
    static constexpr int organStart = 157;
    static constexpr int organLength = 92;
    /** Byte 157 holds this in an organ (HW7) program. */
    static constexpr int organMark = 0x78;
    static constexpr int firstLayer = 249;
    static constexpr int layerSize = 318;
    static constexpr int maxLayers = 32;
    /** Info and VP blocks shorter than this count as absent in the edit buffer. */
    static constexpr int minimumBlock = 20;
    static constexpr int infoItemHead = 8;
    static constexpr int vpEntrySize = 4;

    /** One member of a packed byte: the bits mask << shift of the byte at position. */
    struct Member
    {
        int position;
        int shift;
        int mask;
    };

    static constexpr Member monoPhonic { globalByte, 0, 1 };
    static constexpr Member portamento { globalByte, 1, 1 };
    static constexpr Member globalOn { globalByte, 2, 1 };
    static constexpr Member portamentoAttack { globalByte, 3, 1 };
    static constexpr Member legatoPlay { globalByte, 4, 1 };
    static constexpr Member insertOut { fxOutputsByte, 0, 1 };
    static constexpr Member aux1Type { fxOutputsByte, 1, 1 };
    static constexpr Member aux2Type { fxOutputsByte, 2, 1 };
    static constexpr Member aux1Send { aux1Byte, 0, 0x7f };
    static constexpr Member aux1PrePost { aux1Byte, 7, 1 };
    static constexpr Member aux2Send { aux2Byte, 0, 0x7f };
    static constexpr Member aux2PrePost { aux2Byte, 7, 1 };
    static constexpr Member aux1Out { aux1OutByte, 0, 1 };
    static constexpr Member aux2Out { aux2OutByte, 0, 1 };

    /** The member's value inside a whole byte. */
    static int memberOf (int byte, Member member) noexcept { return (byte >> member.shift) & member.mask; }
    /** The byte with the member set to value (held to the member's range) and every other bit kept. */
    static int mergeMember (int byte, Member member, int value) noexcept;
    /** Sets one member of a packed byte of the payload, leaving the byte's other bits alone. */
    static void writeMember (EditDataClass& payload, Member member, int value);

    /** Payload position of layer i: 249 + 318 i. */
    static int layerOffset (int layer) noexcept { return firstLayer + layerSize * layer; }
    /** The text of a name field: bytes 1-127 as characters, all others left out. */
    static juce::String asciiText (const juce::MemoryBlock& bytes);

    /** Walks the variable part of a payload. */
    explicit ProgramLayout (const EditDataClass& payload);

    /** The info block's start: one zero byte after the last layer (the layer count held to 0-32). */
    int infoOffset() const noexcept { return info; }
    /** The info block's length: 4 plus the items that lie wholly inside the payload. */
    int infoLength() const noexcept { return infoEnd - info; }
    /** The number of info items present (the stored count, bounded by the payload). */
    int infoItemCount() const noexcept { return (int) itemStarts.size(); }
    /** Payload position of info item i, or -1 when there is no such item. */
    int infoItemStart (int item) const noexcept;
    /** Text of info item i: its t bytes, NUL bytes skipped, every other byte the character of that
        code; "" when there is no such item. */
    juce::String infoItemText (const EditDataClass& payload, int item) const;
    /** The first info item whose control number (signed 16 bits at its byte 2) is control, or -1. */
    int firstItemOfControl (int control) const noexcept;
    /** The info block counts (is at least 20 bytes long). */
    bool infoCounts() const noexcept { return infoLength() >= minimumBlock; }

    /** The VP block's start, directly after the info block. */
    int vpOffset() const noexcept { return infoEnd; }
    /** The number of VP entries present (the stored count, bounded by the payload). */
    int vpEntryCount() const noexcept { return entries; }
    /** The VP block's length: 4 + 4 per entry present. */
    int vpLength() const noexcept { return 4 + vpEntrySize * entries; }
    /** The VP block counts (at least 4 entries). */
    bool vpCounts() const noexcept { return vpLength() >= minimumBlock; }

private:
    int info = 0;
    int infoEnd = 0;
    int entries = 0;
    std::vector<int> itemStarts;
    /** (control number, item) of every item, in that order: the descriptions of a program's
        entries are found by control number without walking the items for each. */
    std::vector<std::pair<int, int>> itemsByControl;
};
