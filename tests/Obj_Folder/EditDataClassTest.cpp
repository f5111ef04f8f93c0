/*
 * Pins how EditDataClass treats positions at and beyond the edges of its byte buffer, along with
 * the big-endian order of its numbers. Each check fills a small object through SetData, runs one
 * operation and compares the resulting bytes or size. The edge rules differ by operation:
 * replaceSection, insertSection and GetChunk clamp to the data, while the number setters, SetChunk
 * and removeSection do nothing unless the whole range fits.
 */
#include "EditDataClass.h"
#include "TestSupport.h"

using testsupport::bytes;
using testsupport::toVector;

namespace
{
    EditDataClass objectOf (std::initializer_list<int> values)
    {
        EditDataClass object;
        object.SetData (bytes (values));
        return object;
    }

    // Byte i holds the value i, so after a splice each byte tells which position it came from.
    // This holds for sizes up to 256, after which the values repeat.
    EditDataClass countingObject (int size)
    {
        juce::MemoryBlock block ((size_t) size);
        for (int i = 0; i < size; ++i)
            block[(size_t) i] = (char) i;
        EditDataClass object;
        object.SetData (block);
        return object;
    }
}

TEST (EditDataClass, GettersReadBigEndianAndGiveZeroOutside)
{
    const auto object = objectOf ({ 0x80, 0xFF, 0xFE, 0x01, 0x02, 0x03 });

    struct Case { const char* name; std::function<int (int)> get; int position; int expected; };
    // The same bytes are read signed and unsigned: FF FE at position 1 is 65534 or -2. A number
    // needs all its bytes inside the six: Int32 fits at 2 (bytes 2 to 5) but gives 0 at 3. For
    // 0x7FFFFFFE, adding the width to the position would overflow an int, so the bounds test must
    // not depend on that sum.
    const std::vector<Case> cases {
        { "U8 signed byte",      [&] (int p) { return object.Get_IntU8 (p); }, 0, 128 },
        { "Int8 sign",           [&] (int p) { return object.Get_Int8 (p); }, 0, -128 },
        { "U8 last",             [&] (int p) { return object.Get_IntU8 (p); }, 5, 3 },
        { "U8 at size",          [&] (int p) { return object.Get_IntU8 (p); }, 6, 0 },
        { "Int8 at size",        [&] (int p) { return object.Get_Int8 (p); }, 6, 0 },
        { "U8 negative",         [&] (int p) { return object.Get_IntU8 (p); }, -1, 0 },
        { "U16 FF FE",           [&] (int p) { return object.Get_IntU16 (p); }, 1, 65534 },
        { "Int16 FF FE",         [&] (int p) { return object.Get_Int16 (p); }, 1, -2 },
        { "U16 last two",        [&] (int p) { return object.Get_IntU16 (p); }, 4, 0x0203 },
        { "U16 at size-1",       [&] (int p) { return object.Get_IntU16 (p); }, 5, 0 },
        { "Int16 at size-1",     [&] (int p) { return object.Get_Int16 (p); }, 5, 0 },
        { "Int32",               [&] (int p) { return object.Get_Int32 (p); }, 2, (int) 0xFE010203u },
        { "Int32 past end",      [&] (int p) { return object.Get_Int32 (p); }, 3, 0 },
        { "Int32 huge position", [&] (int p) { return object.Get_Int32 (p); }, 0x7FFFFFFE, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.get (c.position), c.expected) << c.name;
}

TEST (EditDataClass, SettersWriteBigEndianAndNothingOutside)
{
    struct Case { const char* name; std::function<void (EditDataClass&)> set; std::vector<int> expected; };
    // A number that only partly fits writes none of its bytes: Int16 at 4 would have room for 0x03
    // alone, yet byte 4 stays 0.
    const std::vector<Case> cases {
        { "Int16 1000",      [] (EditDataClass& o) { o.Set_Int16 (1, 1000); },        { 0, 0x03, 0xE8, 0, 0 } },
        { "Int16 at size-1", [] (EditDataClass& o) { o.Set_Int16 (4, 1000); },        { 0, 0, 0, 0, 0 } },
        { "Int32 258",       [] (EditDataClass& o) { o.Set_Int32 (1, 258); },         { 0, 0, 0, 1, 2 } },
        { "Int32 past end",  [] (EditDataClass& o) { o.Set_Int32 (2, 258); },         { 0, 0, 0, 0, 0 } },
        { "Int8 negative",   [] (EditDataClass& o) { o.Set_Int8 (0, -2); },           { 0xFE, 0, 0, 0, 0 } },
        { "Int8 at size",    [] (EditDataClass& o) { o.Set_Int8 (5, 7); },            { 0, 0, 0, 0, 0 } },
        { "Int8 negative p", [] (EditDataClass& o) { o.Set_Int8 (-1, 7); },           { 0, 0, 0, 0, 0 } },
        { "U8 200",          [] (EditDataClass& o) { o.Set_IntU8 (4, 200); },         { 0, 0, 0, 0, 200 } },
    };

    for (const auto& c : cases)
    {
        // Every case gets a new object, so a stray write cannot carry over into the next one.
        auto object = objectOf ({ 0, 0, 0, 0, 0 });
        c.set (object);
        EXPECT_EQ (toVector (object.GetData()), c.expected) << c.name;
    }
}

TEST (EditDataClass, ReplaceSectionSplicesHeadBlockAndTail)
{
    auto object = countingObject (20);
    auto block = bytes ({ 0xA0, 0xA1, 0xA2, 0xA3, 0xA4 });
    // Bytes 10, 11 and 12 give way to five new ones, so the size becomes 20 - 3 + 5 = 22 and the
    // old byte 13 moves to 15. That shift is the i - 2 in the last loop.
    object.replaceSection (block, 10, 3);

    ASSERT_EQ (object.GetSize(), 22);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (object.Get_IntU8 (i), i);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (object.Get_IntU8 (10 + i), 0xA0 + i);
    for (int i = 15; i < 22; ++i)
        EXPECT_EQ (object.Get_IntU8 (i), i - 2);
}

TEST (EditDataClass, SectionsOutsideTheObjectAreClamped)
{
    auto block = bytes ({ 0xEE, 0xEF });

    auto past = countingObject (4);
    // Only byte 3 exists of the ten to be replaced, so one byte goes and two come in.
    past.replaceSection (block, 3, 10);
    EXPECT_EQ (toVector (past.GetData()), (std::vector<int> { 0, 1, 2, 0xEE, 0xEF }));

    auto beyond = countingObject (4);
    // The start 50 is pulled back to the end at 4, where nothing is left to remove, and the block
    // is appended.
    beyond.replaceSection (block, 50, 2);
    EXPECT_EQ (toVector (beyond.GetData()), (std::vector<int> { 0, 1, 2, 3, 0xEE, 0xEF }));

    auto object = countingObject (4);
    EXPECT_EQ (toVector (object.GetChunk (2, 10)), (std::vector<int> { 2, 3 }));
    EXPECT_EQ (object.GetChunk (-5, 2).getSize(), 0u);
    // A negative start uses up part of the length: positions -1, 0 and 1 are asked for and only
    // the last two exist. With -5 and length 2 the range ends before the data, which gives an
    // empty chunk.
    EXPECT_EQ (toVector (object.GetChunk (-1, 3)), (std::vector<int> { 0, 1 }));
    EXPECT_EQ (object.GetChunk (1, -1).getSize(), 0u);
    EXPECT_EQ (EditDataClass().GetChunk (0, 5).getSize(), 0u);
}

TEST (EditDataClass, InsertRemoveAndSetChunk)
{
    auto block = bytes ({ 0xAA, 0xBB });

    auto inserted = countingObject (3);
    inserted.insertSection (block, 1);
    EXPECT_EQ (toVector (inserted.GetData()), (std::vector<int> { 0, 0xAA, 0xBB, 1, 2 }));

    auto appended = countingObject (3);
    appended.insertSection (block, 99);
    EXPECT_EQ (toVector (appended.GetData()), (std::vector<int> { 0, 1, 2, 0xAA, 0xBB }));

    auto removed = countingObject (5);
    removed.removeSection (1, 3);
    EXPECT_EQ (toVector (removed.GetData()), (std::vector<int> { 0, 4 }));
    // The object has two bytes left and the range needs bytes 1 and 2. Clamping as in
    // replaceSection would have dropped the 4.
    removed.removeSection (1, 2); // past the end: unchanged
    EXPECT_EQ (toVector (removed.GetData()), (std::vector<int> { 0, 4 }));

    auto overwritten = countingObject (4);
    // SetChunk overwrites in place and never grows the object: two bytes fit at 2 in a size of 4,
    // but not at 3.
    overwritten.SetChunk (2, block);
    EXPECT_EQ (toVector (overwritten.GetData()), (std::vector<int> { 0, 1, 0xAA, 0xBB }));
    overwritten.SetChunk (3, block); // would run past the end: unchanged
    EXPECT_EQ (toVector (overwritten.GetData()), (std::vector<int> { 0, 1, 0xAA, 0xBB }));

    EditDataClass empty;
    empty.SetChunk (0, block);
    EXPECT_EQ (empty.GetSize(), 0);
}

TEST (EditDataClass, SetDataTakesAnEmptyBlock)
{
    auto object = objectOf ({ 1, 2, 3 });
    // The old bytes must go as well as the size, so reading position 0 gives 0 and not the earlier
    // 1.
    object.SetData (juce::MemoryBlock());
    EXPECT_EQ (object.GetSize(), 0);
    EXPECT_EQ (object.Get_IntU8 (0), 0);
}
