/*
 * Checks that SysexReassembler joins system exclusive messages arriving in pieces and hands on
 * just the complete ones, from F0 to F7. A helper feeds the pieces through take and gathers what
 * the callback receives. Small cases come first, then the size bound, and last a comparison with
 * ByteModel over generated streams. The model sees a stream uncut and the reassembler sees it in
 * pieces, so agreement also means that the places of the cuts make no difference.
 */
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

    // A drop is counted once, when the message is torn: in F0 1, 90 60 100, 2 F7 the status byte
    // 90 ends the gathering, and the 2 and F7 after it belong to no message and add no count.
    // Bytes from F8 up do not tear a message and are left out of what is handed on.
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
    // Abandoning has already counted the one drop; the late end of that message yields nothing and
    // is not counted again.
    EXPECT_TRUE (gather (reassembler, { { 3, 0xF7 } }).empty());
    EXPECT_EQ (reassembler.droppedCount(), 1);

    // A message longer than the bound is dropped whole, with the rest of it.
    Bytes huge (SysexReassembler::maxMessageSize + 10, 0x11);
    huge.front() = 0xF0;
    EXPECT_TRUE (gather (reassembler, { huge, { 0x22, 0xF7 } }).empty());
    EXPECT_EQ (reassembler.droppedCount(), 2);

    // One byte less than the bound, so that the closing F7 makes exactly maxMessageSize, the
    // largest size handed on. It also shows that gathering works again after an oversized message.
    Bytes largest (SysexReassembler::maxMessageSize - 1, 0x11);
    largest.front() = 0xF0;
    const auto whole = gather (reassembler, { largest, { 0xF7 } });
    ASSERT_EQ (whole.size(), 1u);
    EXPECT_EQ ((int) whole[0].size(), SysexReassembler::maxMessageSize);
}

namespace
{
    /** The rules taken one byte at a time: what the reassembler must hand on and drop for any bytes. */
    struct ByteModel
    {
        std::vector<Bytes> whole;
        Bytes message;
        // Never both true: skipping begins when an oversized message is given up, and the next
        // status byte below F8 ends it.
        bool gathering = false, skipping = false;
        int dropped = 0;

        void take (int b)
        {
            if (b >= 0xF8)
                return;
            if (b < 0x80)
            {
                // The last place is kept for F7, so the message is given up at the data byte that
                // would take it.
                if (gathering && (int) message.size() == SysexReassembler::maxMessageSize - 1)
                {
                    ++dropped;
                    gathering = false;
                    skipping = true;
                    message.clear();
                }
                if (gathering)
                    message.push_back (b);
                return;
            }
            // A status byte below F8 ends what is being gathered, and only F7 completes it. A
            // message given up at the bound has been counted there; an F0 that arrives while its
            // rest is skipped adds one more drop, an F7 does not.
            if (b == 0xF7 && gathering)
            {
                message.push_back (b);
                whole.push_back (message);
            }
            else if (gathering || (skipping && b == 0xF0))
                ++dropped;
            message.clear();
            gathering = b == 0xF0;
            skipping = false;
            if (gathering)
                message.push_back (b);
        }
    };
}

TEST (SysexReassembler, AgreesWithTheRulesTakenByteByByte)
{
    // Pieces of data runs, real-time bytes inside them, tearing status bytes and message ends, some
    // long enough to pass the bound, cut at places of a seeded random choice. The bodies are either
    // counting runs with a rare other byte, or a short pattern of data, real-time and (rarely)
    // tearing bytes repeated, as a long message of the fuzzer is.
    const std::vector<int> fills{ 0x11, 0xF8, 0xFE, 0x90, 0xF0, 0xF7, 0x00, 0x7F };
    const std::vector<int> patternBytes{ 0x00, 0x05, 0x7F, 0xF8, 0xF9, 0xFA, 0xFE, 0xFF };
    for (const bool patterned : { false, true })
        for (int seed = 1; seed <= 40; ++seed)
        {
            juce::Random random (seed);
            Bytes stream;
            for (int part = 0; part < 12; ++part)
            {
                // About one part in four starts with a real-time byte in place of F0, so its data
                // falls to whatever state the part before has left.
                stream.push_back (random.nextInt (4) == 0 ? 0xF8 : 0xF0);
                Bytes pattern ((size_t) 1 + (size_t) random.nextInt (12));
                for (auto& b : pattern)
                    b = random.nextInt (300) == 0 ? fills[(size_t) random.nextInt ((int) fills.size())]
                                                  : patternBytes[(size_t) random.nextInt ((int) patternBytes.size())];
                const auto bound = SysexReassembler::maxMessageSize;
                // With F0 in front and F7 behind, bound - 2 data bytes just fit, and the long
                // counting runs have bound - 3 to bound + 2 bytes. Patterned runs are about twice
                // as long because real-time bytes take no room: a pattern that is half real-time
                // comes close to the bound again.
                const auto length = random.nextInt (4) == 0 ? (patterned ? 2 * bound - 9 : bound - 3) + random.nextInt (6) : random.nextInt (80);
                for (int k = 0; k < length; ++k)
                    stream.push_back (patterned ? pattern[(size_t) k % pattern.size()]
                                      : random.nextInt (40) == 0 ? fills[(size_t) random.nextInt ((int) fills.size())]
                                                                 : k % 0x80);
                if (random.nextBool())
                    stream.push_back (0xF7);
            }

            std::vector<Bytes> pieces;
            for (size_t at = 0; at < stream.size();)
            {
                // Cuts are either 1 to 5 bytes long or anything up to 70000; the least length of 1
                // keeps the loop moving.
                const auto length = juce::jmin (stream.size() - at, (size_t) 1 + (size_t) random.nextInt (random.nextBool() ? 5 : 70000));
                pieces.emplace_back (stream.begin() + (long) at, stream.begin() + (long) (at + length));
                at += length;
            }

            ByteModel model;
            for (const auto b : stream)
                model.take (b);
            SysexReassembler reassembler;
            const auto what = juce::String (patterned ? "patterned" : "counting") + " seed " + juce::String (seed);
            EXPECT_EQ (gather (reassembler, pieces), model.whole) << what;
            EXPECT_EQ (reassembler.droppedCount(), model.dropped) << what;
            EXPECT_EQ (reassembler.isGathering(), model.gathering) << what;
        }
}
