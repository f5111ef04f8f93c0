/*
 * Checks byte for byte what FIFO_Class builds for the wire and what ObjectIoMessage reads back,
 * with no engine or simulator behind it. Many builders leave four zero bytes in front for the
 * header: afterPlaceholders checks and strips them, while slotForm overwrites them with the
 * header, so that a message built here can be handed to the reader as if it had been received. The
 * tests go from short requests through object messages and spooling to reading, damage and
 * refusals, and end with the receive queue. No FIFO_Class outlives its test, so the tests do not
 * depend on their order.
 */
#include "FIFO_Class.h"
#include "ObjTypeId.h"
#include "TestSupport.h"
#include "nrvclass.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    /** The payload's bytes after the four placeholders, which must be zero. */
    Bytes afterPlaceholders (const juce::MemoryBlock& payload)
    {
        const auto all = toVector (payload);
        // The size is checked first, so that an empty block is not read past its end. The expected
        // lists hold byte values only, so { -1 } matches none of them and the comparison fails
        // with a readable message.
        if (all.size() < 4 || ! std::all_of (all.begin(), all.begin() + 4, [] (int b) { return b == 0; }))
            return { -1 };
        return Bytes (all.begin() + 4, all.end());
    }

    juce::MemoryBlock filled (int count, int value)
    {
        juce::MemoryBlock block ((size_t) count);
        block.fillWith ((juce::uint8) value);
        return block;
    }

    // Test data that uses the high bit: byte 17 is 17 * 7 + 3 = 122, byte 18 is 129. Values wrap
    // at 256, and because 7 is odd the pattern repeats only after 256 bytes. Bytes above 127
    // cannot travel as they are, so they exercise the packing into septets.
    juce::MemoryBlock counting (int count)
    {
        juce::MemoryBlock block ((size_t) count);
        for (int i = 0; i < count; ++i)
            block[(size_t) i] = (char) (i * 7 + 3);
        return block;
    }

    /** A received message as the slot holds it: the wire message without its F0. */
    juce::MemoryBlock slotForm (const juce::MemoryBlock& payload)
    {
        // Works on a copy, so the caller can still compare its own message. The header takes the
        // place of the placeholders and the length stays the same; a payload built without
        // placeholders would lose its first four real bytes here.
        auto message = payload;
        const juce::uint8 header[] = { 0x07, 0x44, 0x03, 0x00 };
        message.copyFrom (header, 0, 4);
        return message;
    }
}

// Ids travel here as two seven-bit bytes, high one first: 200 is 1 * 128 + 72, so 0x01, 0x48, and
// 1025 is 8 * 128 + 1, so 8, 1. In the builders that take both an id and a channel, id 0 addresses
// the edit buffer and the slot byte carries the channel; another id puts 32 there and the channel
// is ignored.
TEST (FIFO_ClassRequests, EveryBuilderGivesItsHead)
{
    FIFO_Class fifo;
    struct Case
    {
        const char* name;
        juce::MemoryBlock payload;
        Bytes expected; // type, id high, id low, slot, part, index, flag, F7
    };

    // The rows come in pairs where the id changes more than the slot. A stored algorithm also
    // drops its part and index to 0, while a stored setup zone keeps its index 3. A chain box adds
    // 16 to the box number, so box 4 becomes part 20 in both forms.
    const std::vector<Case> cases{
        { "setup zone, edit buffer", fifo.ASK_SETUP_ZONE (0, 3), { 0x0B, 0, 0, 0, 2, 3, 0, 0xF7 } },
        { "setup zone, stored", fifo.ASK_SETUP_ZONE (7, 3), { 0x0B, 0, 7, 32, 2, 3, 0, 0xF7 } },
        { "program common, channel 15", fifo.ASK_PROGRAM_COMM (0, 15), { 2, 0, 0, 15, 0, 0, 0, 0xF7 } },
        { "program common, stored 200", fifo.ASK_PROGRAM_COMM (200, 15), { 2, 0x01, 0x48, 32, 0, 0, 0, 0xF7 } },
        { "program layer", fifo.ASK_PROGRAM_LAYER (0, 4, 31), { 2, 0, 0, 4, 1, 31, 0, 0xF7 } },
        { "program organ", fifo.ASK_PROGRAM_HW7 (0, 2), { 2, 0, 0, 2, 2, 0, 0, 0xF7 } },
        { "program summary", fifo.ASK_SUMMARY_PROGRAM (0, 2), { 2, 0, 0, 2, 3, 0, 0, 0xF7 } },
        { "program info", fifo.ASK_PROGRAM_INFO (0, 2), { 2, 0, 0, 2, 4, 0, 0, 0xF7 } },
        { "program arpeggiator", fifo.ASK_PROGRAM_ARP (0, 9), { 2, 0, 0, 9, 6, 0, 0, 0xF7 } },
        { "master MIDI", fifo.ASK_MASTER_MIDI(), { 4, 0, 0, 0, 0, 0, 0, 0xF7 } },
        { "master FX", fifo.ASK_MASTER_FX(), { 4, 0, 0, 0, 1, 0, 0, 0xF7 } },
        { "master edit", fifo.ASK_MASTER_EDIT(), { 4, 0, 0, 0, 2, 0, 0, 0xF7 } },
        { "master VOLP", fifo.ASK_MASTER_VOLP(), { 4, 0, 0, 0, 3, 0, 0, 0xF7 } },
        { "alg, edit buffer", fifo.ASK_ALG (0, 5, 2), { 5, 0, 0, 5, 1, 2, 0, 0xF7 } },
        { "alg, stored", fifo.ASK_ALG (101, 5, 2), { 5, 0, 101, 32, 0, 0, 0, 0xF7 } },
        { "setup base", fifo.ASK_SETUP_BASE (0), { 0x0B, 0, 0, 0, 0, 0, 0, 0xF7 } },
        { "setup FX, stored", fifo.ASK_SETUP_FX (1025), { 0x0B, 8, 1, 32, 1, 0, 0, 0xF7 } },
        { "setup summary", fifo.ASK_SUMMARY_SETUP (0), { 0x0B, 0, 0, 0, 3, 0, 0, 0xF7 } },
        { "FX preset", fifo.ASK_FX_PRESET (3, 9, 9), { 12, 0, 3, 32, 2, 0, 0, 0xF7 } },
        { "FX chain, edit buffer", fifo.ASK_FX_CHAIN (0, 2, 7), { 13, 0, 0, 2, 0, 7, 0, 0xF7 } },
        { "FX chain box, edit buffer", fifo.ASK_FX_CHAINBOX (0, 2, 4, 7), { 13, 0, 0, 2, 20, 7, 0, 0xF7 } },
        { "FX chain box, stored", fifo.ASK_FX_CHAINBOX (5, 2, 4, 7), { 13, 0, 5, 32, 20, 0, 0, 0xF7 } },
        { "song", fifo.ASK_SONG (1), { 8, 0, 1, 32, 0, 0, 0, 0xF7 } },
        { "shift pattern", fifo.ASK_PATTERN_SHIFT (2), { 9, 0, 2, 32, 0, 0, 0, 0xF7 } },
        { "velocity pattern", fifo.ASK_PATTERN_VEL (3), { 10, 0, 3, 32, 0, 0, 0, 0xF7 } },
        { "intonation", fifo.ASK_PATTERN_INT (4), { 14, 0, 4, 32, 0, 0, 0, 0xF7 } },
        { "largest id", fifo.ASK_SONG (16383), { 8, 0x7F, 0x7F, 32, 0, 0, 0, 0xF7 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (afterPlaceholders (c.payload), c.expected) << c.name;
}

// A refusal is an empty block, never a message with a cut number. 16384 is 128 * 128, one more
// than the two bytes 0x7F, 0x7F can hold.
TEST (FIFO_ClassRequests, NumbersThatDoNotFitSevenBitBytesAreRefused)
{
    FIFO_Class fifo;
    EXPECT_EQ (fifo.ASK_SONG (16384).getSize(), 0u);
    EXPECT_EQ (fifo.ASK_PROGRAM_COMM (-1, 0).getSize(), 0u);
    EXPECT_EQ (fifo.ASK_PROGRAM_LAYER (0, 0, 128).getSize(), 0u);
    EXPECT_EQ (fifo.ASK_PROGRAM_COMM (0, 200).getSize(), 0u);
    // Box 112 fits seven bits by itself, but the part byte is 16 + 112 = 128, which does not.
    EXPECT_EQ (fifo.ASK_FX_CHAINBOX (0, 0, 112, 0).getSize(), 0u);
    EXPECT_EQ (fifo.ASK_ROM_PROGRAM (5).getSize(), 0u);
    // This builder leaves no placeholders, so the whole block is compared, starting at the type
    // byte.
    EXPECT_EQ (toVector (fifo.WRITE_MASTER()), (Bytes{ 4, 0, 0, 0, 0, 0, 0x11, 0xF7 }));
}

TEST (FIFO_ClassObjects, OpenReadSaveAndDeleteLayouts)
{
    FIFO_Class fifo;
    // Object messages put the low seven bits first, the other way round from the requests above.
    // Type 138 is 10 + 1 * 128, so 0x0A, 0x01, and id 1025 is 1 + 8 * 128, so 0x01, 0x08.
    EXPECT_EQ (afterPlaceholders (fifo.OPEN_OBJECT (OBJ_PROGRAM, 1025)), (Bytes{ 0x5A, 0x20, 0, 0x0A, 0x01, 0x01, 0x08, 0xF7 }));
    EXPECT_EQ (afterPlaceholders (fifo.OPEN_OBJECT (OBJ_SETUP, 7)), (Bytes{ 0x5A, 0x20, 0, 0x1B, 0x01, 0x07, 0x00, 0xF7 }));
    // Offset and size take three bytes each, low one first: 4096 is 32 * 128, so 0x00, 0x20, 0x00,
    // and 2048 is 16 * 128, so 0x00, 0x10, 0x00.
    EXPECT_EQ (afterPlaceholders (fifo.READ_OBJECT (OBJ_PROGRAM, 1025, 4096, 2048)),
               (Bytes{ 0x5A, 0, 0, 0x0A, 0x01, 0x01, 0x08, 0x00, 0x20, 0x00, 0x00, 0x10, 0x00, 0xF7 }));
    EXPECT_EQ (afterPlaceholders (fifo.SAVE_OBJECT (OBJ_PROGRAM, 1025)), (Bytes{ 0x5A, 0x21, 0, 0x0A, 0x01, 0x01, 0x08, 0xF7 }));
    EXPECT_EQ (fifo.SAVE_OBJECT (OBJ_PROGRAM, 1025).getSize(), 12u);
    // The delete message is expected without placeholders. Id 300 is 44 + 2 * 128, so 0x2C, 0x02.
    EXPECT_EQ (toVector (fifo.DELETE_OBJECT (OBJ_SETUP, 300)), (Bytes{ 0x5A, 0x07, 0, 0x1B, 0x01, 0x2C, 0x02, 0xF7 }));
    // The mode is state of the same FIFO, so this check has to follow DELETE_OBJECT before another
    // call could change it.
    EXPECT_EQ (fifo.TransferMode, MODE_GET_DELETED);
    EXPECT_EQ (fifo.OPEN_OBJECT (OBJ_PROGRAM, 16384).getSize(), 0u);
}

TEST (FIFO_ClassObjects, NameFieldsAreSevenBitAndCut)
{
    struct Case
    {
        juce::String name;
        Bytes expected;
    };
    // The field is 18 bytes long and holds at most 16 characters, so at least two zeros follow the
    // name: 20 letters are cut after P. A character outside the printable seven-bit range becomes
    // one blank, even if it takes two bytes in UTF-8.
    const std::vector<Case> cases{
        { "", Bytes (18, 0) },
        { "ABCDEFGHIJKLMNOPQRST", { 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0, 0 } },
        { juce::String::fromUTF8 ("Pi\xc3\xa4no\tX"), { 'P', 'i', ' ', 'n', 'o', ' ', 'X', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (toVector (FIFO_Class::FixName (c.name)), c.expected) << c.name;

    FIFO_Class fifo;
    const auto prepare = fifo.PREPARE_OBJECT (OBJ_PROGRAM, 1025, 2500, "Grand");
    // 33 bytes are 4 placeholders, 7 of command, type and id, 3 of size, 18 of name and the F7.
    // Size 2500 is 68 + 19 * 128, so 0x44, 0x13, 0x00.
    ASSERT_EQ (prepare.getSize(), 33u);
    EXPECT_EQ (afterPlaceholders (prepare), (Bytes{ 0x5A, 0x06, 0, 0x0A, 0x01, 0x01, 0x08, 0x44, 0x13, 0x00, 'G', 'r', 'a', 'n', 'd',
                                                    0,    0,    0, 0,    0,    0,    0,    0,    0,    0,    0,   0,   0,   0xF7 }));

    // An algorithm is sent under the fixed name Alg whatever name is passed in. The name starts at
    // byte 14, after 4 + 7 + 3 bytes.
    const auto alg = toVector (fifo.PREPARE_OBJECT (OBJ_ALG, 3, 10, "Anything"));
    EXPECT_EQ (Bytes (alg.begin() + 14, alg.begin() + 18), (Bytes{ 'A', 'l', 'g', 0 }));

    // There is no size field in this message, so the name already starts at byte 11.
    const auto saveAs = toVector (fifo.SAVE_OBJECT_as (OBJ_PROGRAM, 5, "Name\xff"));
    EXPECT_EQ (saveAs.size(), 4u + 7 + 18 + 1);
    EXPECT_EQ (Bytes (saveAs.begin() + 11, saveAs.begin() + 16), (Bytes{ 'N', 'a', 'm', 'e', ' ' }));
}

TEST (FIFO_ClassObjects, DataMessagesCarryTheChunkAndItsChecksum)
{
    FIFO_Class fifo;
    // The sum is kept to 14 bits so that it fits two seven-bit bytes: 200 * 127 = 25400, and 25400
    // - 16384 = 9016.
    EXPECT_EQ (FIFO_Class::MakeCheckSum (filled (200, 0x7F)), 9016);

    // 200 bytes of 0x7F packed are not 200 septets of 0x7F; the checksum is over the packed bytes.
    const auto chunk = counting (1024);
    // Every seven bytes, and a shorter rest, cost one more septet: 1024 + 147 = 1171. The 17 bytes
    // in front are 4 placeholders, 7 of command, type and id, 3 of offset and 3 of size, which
    // counts the bytes before packing.
    const auto message = fifo.Format_Object (chunk, 2048, OBJ_PROGRAM, 1025);
    ASSERT_EQ (message.getSize(), 1191u); // 17 + 1171 + 3
    const auto all = toVector (message);
    EXPECT_EQ (Bytes (all.begin() + 4, all.begin() + 17),
               (Bytes{ 0x5A, 0x01, 0, 0x0A, 0x01, 0x01, 0x08, 0x00, 0x10, 0x00, 0x00, 0x08, 0x00 }));

    juce::MemoryBlock packed;
    nrvclass::packInto (static_cast<const juce::uint8*> (chunk.getData()), chunk.getSize(), packed);
    EXPECT_EQ (Bytes (all.begin() + 17, all.begin() + 17 + 1171), toVector (packed));
    const auto sum = FIFO_Class::MakeCheckSum (packed);
    // The checksum goes out low seven bits first, directly before the F7.
    EXPECT_EQ (Bytes (all.end() - 3, all.end()), (Bytes{ sum % 128, sum / 128, 0xF7 }));

    // Read back as the slot holds a received data message.
    const auto read = ObjectIoMessage::read (slotForm (message));
    ASSERT_TRUE (read.valid);
    EXPECT_EQ (read.command, IOI_DATA);
    EXPECT_EQ (read.offset, 2048);
    EXPECT_EQ (read.size, 1024);
    EXPECT_EQ (toVector (read.data), toVector (chunk));
}

TEST (FIFO_ClassObjects, SpoolsWholeChunksThenTheRest)
{
    FIFO_Class fifo;
    struct Case
    {
        int size;
        std::vector<std::pair<int, int>> chunks; // offset, length
    };
    // A size that is a whole multiple of 1024 gets no empty chunk at its end, but an object of
    // size 0 still gets one empty chunk between its prepare and save messages.
    const std::vector<Case> cases{
        { 2500, { { 0, 1024 }, { 1024, 1024 }, { 2048, 452 } } },
        { 2048, { { 0, 1024 }, { 1024, 1024 } } },
        { 300, { { 0, 300 } } },
        { 0, { { 0, 0 } } },
    };

    for (const auto& c : cases)
    {
        juce::MemoryBlock out;
        juce::Array<int> ends;
        fifo.SPOOL_OBJECT (counting (c.size), "Obj", OBJ_SETUP, 1030, out, ends);

        // One end offset is kept for each message, and the prepare and save messages add two to
        // the chunks: 2500 bytes give 3 + 2 = 5.
        ASSERT_EQ (ends.size(), (int) c.chunks.size() + 2) << c.size;
        EXPECT_EQ (ends.getLast(), (int) out.getSize());
        // All messages lie in one block without gaps, so message k runs from the end of the one
        // before it up to its own end.
        const auto message = [&] (int k) { return fifo.GetArray (out, k == 0 ? 0 : ends[k - 1], ends[k]); };

        EXPECT_EQ (toVector (message (0)), toVector (fifo.PREPARE_OBJECT (OBJ_SETUP, 1030, c.size, "Obj")));
        for (size_t k = 0; k < c.chunks.size(); ++k)
        {
            const auto [offset, length] = c.chunks[k];
            const auto expected = fifo.Format_Object (fifo.GetArray (counting (c.size), offset, offset + length), offset, OBJ_SETUP, 1030);
            EXPECT_EQ (toVector (message ((int) k + 1)), toVector (expected)) << c.size << " chunk " << k;
        }
        EXPECT_EQ (toVector (message (ends.size() - 1)), toVector (fifo.SAVE_OBJECT (OBJ_SETUP, 1030)));
    }
}

// The end is exclusive, so 11 to 29 gives 18 bytes. An end beyond the block is clipped, and an end
// before the start gives an empty block.
TEST (FIFO_ClassObjects, GetArrayTakesFromUpToTo)
{
    FIFO_Class fifo;
    juce::MemoryBlock block = counting (40);
    const auto part = toVector (fifo.GetArray (block, 11, 29));
    ASSERT_EQ (part.size(), 18u);
    EXPECT_EQ (part.front(), (11 * 7 + 3) & 0xFF);
    EXPECT_EQ (fifo.GetArray (block, 30, 100).getSize(), 10u);
    EXPECT_EQ (fifo.GetArray (block, 20, 10).getSize(), 0u);
}

TEST (ObjectIoMessageRead, InfoNamesKeepPrintableSevenBitCharactersOnly)
{
    // 07 44 03 00 5A 05 00, type 138, id 1025, size 5000, one byte not read, the name, F7.
    auto info = bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x05, 0x00, 0x0A, 0x01, 0x01, 0x08, 0x08, 0x27, 0x00, 0x00 });
    // A control character and a byte above 127 stand between the words; each must come back as one
    // blank. The 16 characters are then padded to 20, and the F7 must not end up in the name.
    info.append ("Warm\x0dPad\x85Strings", 16);
    info.append ("\xf7", 1);

    const auto m = ObjectIoMessage::read (info);
    ASSERT_TRUE (m.valid);
    EXPECT_EQ (m.type, OBJ_PROGRAM);
    EXPECT_EQ (m.id, 1025);
    EXPECT_EQ (m.size, 5000);
    EXPECT_EQ (m.name, "Warm Pad Strings    ");
    EXPECT_EQ (m.nameBytes.getSize(), 20u);

    // Cut short before the size: not valid; a name cut short is padded.
    EXPECT_FALSE (ObjectIoMessage::read (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x05, 0x00, 0x0A, 0x01, 0x01, 0xF7 })).valid);
    const auto shortName =
        ObjectIoMessage::read (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x05, 0x00, 0x0A, 0x01, 0x01, 0x08, 1, 0, 0, 0, 'A', 'b', 0xF7 }));
    ASSERT_TRUE (shortName.valid);
    EXPECT_EQ (shortName.name, "Ab                  ");
}

TEST (ObjectIoMessageRead, DamagedDataMessagesAreNotValid)
{
    FIFO_Class fifo;
    const auto good = slotForm (fifo.Format_Object (counting (100), 0, OBJ_PROGRAM, 1025));
    ASSERT_TRUE (ObjectIoMessage::read (good).valid);

    struct Case
    {
        const char* what;
        std::function<void (juce::MemoryBlock&)> damage;
    };
    // In this message the size field is at bytes 14 to 16 and the packed data starts at byte 17.
    // The 100 bytes travel as 115 septets; a size of 101 would need 116, and setting byte 16 to 1
    // adds 16384. Changed bytes are masked to seven bits, so only the checksum can give them away.
    const std::vector<Case> cases{
        { "a data byte changed", [] (juce::MemoryBlock& m) { m[30] = (char) (((juce::uint8) m[30] + 1) & 0x7F); } },
        { "checksum changed", [] (juce::MemoryBlock& m) { m[m.getSize() - 3] = (char) (((juce::uint8) m[m.getSize() - 3] + 1) & 0x7F); } },
        { "size larger than the data", [] (juce::MemoryBlock& m) { m[14] = 101; } },
        { "size zero", [] (juce::MemoryBlock& m) { m[14] = 0; } },
        { "a septet cut out", [] (juce::MemoryBlock& m) { m.removeSection (40, 1); } },
        { "cut before the checksum",
          [] (juce::MemoryBlock& m)
          {
              m.setSize (18);
              m[17] = (char) 0xF7;
          } },
        { "no F7", [] (juce::MemoryBlock& m) { m.setSize (m.getSize() - 1); } },
        { "size above 2048", [] (juce::MemoryBlock& m) { m[16] = 1; } },
    };

    for (const auto& c : cases)
    {
        // Each case starts from a fresh copy, so that one kind of damage cannot hide behind
        // another.
        auto message = good;
        c.damage (message);
        EXPECT_FALSE (ObjectIoMessage::read (message).valid) << c.what;
    }
}

TEST (ObjectIoMessageRead, RefusalsAndAcknowledgements)
{
    const auto nack = ObjectIoMessage::read (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x03, 0x00, 0x0A, 0x01, 0x06, 0x08, 0x04, 0xF7 }));
    EXPECT_TRUE (nack.valid);
    EXPECT_EQ (nack.id, 1030);
    EXPECT_EQ (nack.reason, NACK_OBJECT_NOT_FOUND);
    EXPECT_TRUE (ObjectIoMessage::meansNoSuchObject (nack.reason));

    // A refusal cut off right after its command still counts as a refusal, only with an unknown
    // reason. It must not read as a missing object, because a receive removes the program's copy
    // on that answer.
    const auto bare = ObjectIoMessage::read (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x03, 0xF7 }));
    EXPECT_TRUE (bare.valid);
    EXPECT_EQ (bare.reason, NACK_UNKNOWN);
    EXPECT_FALSE (ObjectIoMessage::meansNoSuchObject (bare.reason));
    EXPECT_FALSE (ObjectIoMessage::meansNoSuchObject (NACK_OBJECT_BEING_EDITED));

    // Offset and size are both 0, 8, 0, which is 8 * 128 = 1024. Unlike a bare refusal, an
    // acknowledgement cut short is not valid.
    const auto dack =
        ObjectIoMessage::read (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x01, 0x08, 0, 8, 0, 0, 8, 0, 0xF7 }));
    ASSERT_TRUE (dack.valid);
    EXPECT_EQ (dack.offset, 1024);
    EXPECT_EQ (dack.size, 1024);
    EXPECT_FALSE (ObjectIoMessage::read (bytes ({ 0x07, 0x44, 0x03, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0xF7 })).valid);

    EXPECT_EQ (ObjectIoMessage::reasonText (2), "Nack_bad_checksum");
    EXPECT_EQ (ObjectIoMessage::reasonText (5), "");
    EXPECT_EQ (ObjectIoMessage::commandName (0x20), "Open Object");
    EXPECT_EQ (ObjectIoMessage::commandName (0x24), "");
}

TEST (FIFO_ClassSlot, EveryMessageWaitsInOrderUntilTaken)
{
    FIFO_Class fifo;
    fifo.RECEIVE_DATA (bytes ({ 1, 0xF7 }));
    fifo.RECEIVE_DATA (bytes ({ 2, 0xF7 }));
    EXPECT_EQ (fifo.SlotEvent.load(), FIFO_Class::slotMessageWaits);
    // The slot shows the newest message, while takeReceived hands out the oldest first. Looking at
    // the slot takes nothing from the queue.
    EXPECT_EQ (toVector (fifo.getRecvSlot()), (Bytes{ 2, 0xF7 }));

    juce::MemoryBlock message;
    ASSERT_TRUE (fifo.takeReceived (message));
    EXPECT_EQ (toVector (message), (Bytes{ 1, 0xF7 }));
    ASSERT_TRUE (fifo.takeReceived (message));
    EXPECT_EQ (toVector (message), (Bytes{ 2, 0xF7 }));
    EXPECT_FALSE (fifo.takeReceived (message));

    // A flood nobody takes is bounded; the newest messages stay.
    for (int i = 0; i < FIFO_Class::maxQueued + 5; ++i)
        fifo.RECEIVE_DATA (bytes ({ i & 0x7F, 0xF7 }));
    // Messages 0 to 4 were pushed out by the last five, so the oldest one left is number 5.
    EXPECT_EQ (fifo.droppedMessages(), 5);
    ASSERT_TRUE (fifo.takeReceived (message));
    EXPECT_EQ (toVector (message), (Bytes{ 5, 0xF7 }));

    fifo.TransferOn = true;
    fifo.ObjectSize = 10;
    fifo.STOP_RECEIVE();
    EXPECT_FALSE (fifo.TransferOn);
    EXPECT_EQ (fifo.ObjectSize, 0);
    EXPECT_EQ (fifo.SlotEvent.load(), FIFO_Class::slotReceiveStopped);
}

TEST (FIFO_ClassSlot, ReceivedFlagsIgnoreIdsTheyDoNotCover)
{
    FIFO_Class fifo;
    juce::MemoryBlock alg (40, true);
    fifo.ReceiveROM (alg, 5, 5, 0, 0, 1);
    // An id the flags do not cover must neither set a flag nor make the array grow.
    fifo.ReceiveROM (alg, 16000, 5, 0, 0, 1);
    EXPECT_TRUE (fifo.ReceivedFlags[5]);
    EXPECT_EQ (fifo.ReceivedFlags.size(), FIFO_Class::receivedFlagCount);
    // The count is far larger than the array; the reset still has to clear the flag set above.
    fifo.Reset_Data_ON (100000);
    EXPECT_FALSE (fifo.ReceivedFlags[5]);
}
