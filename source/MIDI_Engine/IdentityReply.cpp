#include "IdentityReply.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
    /** One step of naming the model: when the family byte holds the value, the member byte picks
        the name ("Connected - Device Unknown" for members not listed). */
    struct ModelNameRule
    {
        int familyByte, familyValue, memberByte;
        std::vector<std::pair<int, const char*>> members;
    };

    // In this order: each step that matches overwrites the text of an earlier one.
    const ModelNameRule modelNameRules[] = {
        { 7, 0x40, 9, { { 0x0A, "QUINTREL VQ5DX" }, { 0x0B, "QUINTREL ZQ2" }, { 0x0F, "QUINTREL VQ5W" },
                        { 0x10, "QUINTREL ZQ3" }, { 0x13, "QUINTREL ODRIN" }, { 0x40, "QUINTREL VQ5" } } },
        { 6, 0x41, 8, { { 0x01, "QUINTREL LUMAR" } } },
        { 6, 0x42, 8, { { 0x01, "QUINTREL LUMAR SE" } } },
        { 6, 0x44, 8, { { 0x03, "QUINTREL ZQ8" } } },
    };

    constexpr int zq8MemberCode = 3;
    /** Bytes 5 to 9 of the ZQ8's reply: maker, family code (low, high), member code (low, high). */
    constexpr juce::uint8 zq8Identity[] = { 0x07, 0x44, 0x00, 0x03, 0x00 };
    constexpr size_t identityStart = 5;
    constexpr size_t shortestReply = 11;  // up to the member code's high byte, then F7
}

std::optional<IdentityReply> IdentityReply::read (const juce::uint8* data, size_t size)
{
    if (data == nullptr || size < shortestReply || data[0] != 0xF0 || data[1] != 0x7E || data[3] != 0x06 || data[4] != 0x02
        || data[size - 1] != 0xF7)
        return std::nullopt;

    IdentityReply reply;
    for (const auto& rule : modelNameRules)
    {
        if (data[rule.familyByte] != rule.familyValue)
            continue;

        reply.modelName = "Connected - Device Unknown";
        for (const auto& [member, name] : rule.members)
            if (data[rule.memberByte] == member)
                reply.modelName = name;
    }

    reply.hasZQ8Member = data[8] == zq8MemberCode;
    reply.isZQ8 = std::equal (std::begin (zq8Identity), std::end (zq8Identity), data + identityStart);
    return reply;
}
