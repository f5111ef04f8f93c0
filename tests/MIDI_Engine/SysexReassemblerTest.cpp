#include "SysexReassembler.h"
#include "TestSupport.h"

using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    /** Feeds pieces one after the other and collects the whole messages handed on. */
    std::vector<Bytes> gather (SysexReassembler& reassembler, const std::vector<Bytes>& pieces)
    {
        std::vector<Bytes> whole;
        for (const auto& piece : pieces)
        {
            std::vector<juce::uint8> raw (piece.begin(), piece.end());
            reassembler.take (raw.data(), (int) raw.size(), [&whole] (const juce::MemoryBlock& m) { whole.push_back (toVector (m)); });
        }
        return whole;
    }
}

TEST (SysexReassembler, HandsOnOnlyWholeMessages)
{
    struct Case
    {
        const char* what;
        std::vector<Bytes> pieces;
        std::vector<Bytes> expected;
        int dropped;
    };

    const std::vector<Case> cases{
        { "whole at once", { { 0xF0, 1, 2, 0xF7 } }, { { 0xF0, 1, 2, 0xF7 } }, 0 },
        { "in pieces", { { 0xF0, 1 }, { 2, 3 }, { 4, 0xF7 } }, { { 0xF0, 1, 2, 3, 4, 0xF7 } }, 0 },
        { "real-time bytes between pieces and inside one",
          { { 0xF0, 1 }, { 0xF8 }, { 2, 0xFE, 3, 0xF7 } },
          { { 0xF0, 1, 2, 3, 0xF7 } },
          0 },
        { "a channel message tears it", { { 0xF0, 1 }, { 0x90, 60, 100 }, { 2, 0xF7 } }, {}, 1 },
        { "aftertouch tears it", { { 0xF0, 1 }, { 0xD0, 5 }, { 2, 0xF7 } }, {}, 1 },
        { "a new message drops the old", { { 0xF0, 1 }, { 0xF0, 9, 0xF7 } }, { { 0xF0, 9, 0xF7 } }, 1 },
        { "data with no message begun", { { 1, 2, 0xF7 }, { 0x90, 60, 100 } }, {}, 0 },
        { "two messages in one piece", { { 0xF0, 1, 0xF7, 0xF0, 2, 0xF7 } }, { { 0xF0, 1, 0xF7 }, { 0xF0, 2, 0xF7 } }, 0 },
    };

    for (const auto& c : cases)
    {
        SysexReassembler reassembler;
        EXPECT_EQ (gather (reassembler, c.pieces), c.expected) << c.what;
        EXPECT_EQ (reassembler.droppedCount(), c.dropped) << c.what;
        EXPECT_FALSE (reassembler.isGathering()) << c.what;
    }
}

TEST (SysexReassembler, AbandonAndTheSizeBound)
{
    SysexReassembler reassembler;
    EXPECT_TRUE (gather (reassembler, { { 0xF0, 1, 2 } }).empty());
    EXPECT_TRUE (reassembler.isGathering());
    reassembler.abandon();
    EXPECT_TRUE (gather (reassembler, { { 3, 0xF7 } }).empty());
    EXPECT_EQ (reassembler.droppedCount(), 1);

    // A message longer than the bound is dropped whole, with the rest of it.
    Bytes huge (SysexReassembler::maxMessageSize + 10, 0x11);
    huge.front() = 0xF0;
    EXPECT_TRUE (gather (reassembler, { huge, { 0x22, 0xF7 } }).empty());
    EXPECT_EQ (reassembler.droppedCount(), 2);

    Bytes largest (SysexReassembler::maxMessageSize - 1, 0x11);
    largest.front() = 0xF0;
    const auto whole = gather (reassembler, { largest, { 0xF7 } });
    ASSERT_EQ (whole.size(), 1u);
    EXPECT_EQ ((int) whole[0].size(), SysexReassembler::maxMessageSize);
}
