/*
 * Checks an entry block made of a 300-byte header and the arrangement data behind it. The tests
 * build entries either from parts with set_Item or from a raw block, then read them back through
 * the accessors and compare bytes. Name, category and data are read from the same block, so a
 * rename is followed by checks that the other two did not move.
 */
#include "LibObj.h"
#include "TestSupport.h"

namespace
{
    juce::MemoryBlock arrangement (int seed, int size = 330)
    {
        juce::MemoryBlock block ((size_t) size);
        // The block starts uninitialised, so the loop must write each byte. With seed 5 the bytes
        // run 5, 18, 31 and wrap at i = 20 (265 becomes 9); 330 bytes cover all 256 values, zero
        // included.
        for (int i = 0; i < size; ++i)
            block[(size_t) i] = (char) ((i * 13 + seed) & 0xFF);
        return block;
    }
}

TEST (LibObj, LaysOutItsHeaderAndKeepsTheDataUnchanged)
{
    LibObj entry;
    const auto data = arrangement (5);
    entry.set_Item (data, "Live Set", 1, -2, 0x1FF);

    const auto& bytes = entry.bytes();
    // 300 header bytes plus 330 data bytes.
    ASSERT_EQ (bytes.getSize(), 630u);
    EXPECT_EQ (juce::String (static_cast<const char*> (bytes.getData()), 8), "Live Set");
    for (int i = 8; i < 256; ++i)
        ASSERT_EQ (bytes[(size_t) i], 0) << i;
    EXPECT_EQ ((juce::uint8) bytes[256], 1);
    // -2 is stored as one byte, 0xFE. The cast is needed because a signed char would compare as
    // -2.
    EXPECT_EQ ((juce::uint8) bytes[257], 0xFE);
    EXPECT_EQ ((juce::uint8) bytes[258], 0xFF); // low 8 bits
    for (int i = 259; i < 300; ++i)
        ASSERT_EQ (bytes[(size_t) i], 0) << i;

    EXPECT_EQ (entry.get_DATA(), data);
    EXPECT_EQ (entry.CAT(), -2);
    EXPECT_EQ (entry.NAME(), "Live Set");
    EXPECT_EQ (entry.get_Item(), bytes);

    entry.Rename ("Encore");
    EXPECT_EQ (entry.NAME(), "Encore");
    EXPECT_EQ (entry.get_DATA(), data) << "renaming leaves the data";
    EXPECT_EQ (entry.CAT(), -2);
}

TEST (LibObj, NamesRoundTripAsLatin1)
{
    struct Case
    {
        const char* what;
        juce::String given, readBack;
    };

    const auto longName = juce::String::repeatedString ("abcdefghij", 30); // 300 characters
    // The euro sign is three UTF-8 bytes but one character, so it comes back as a single question
    // mark.
    const Case cases[] = {
        { "plain", "Ballad", "Ballad" },
        { "trailing space trimmed", "Ballad   ", "Ballad" },
        { "Latin-1 letters kept", juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 M\xc3\xbcller \xc2\xb0")),
          juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 M\xc3\xbcller \xc2\xb0")) },
        { "outside Latin-1", juce::String (juce::CharPointer_UTF8 ("Euro \xe2\x82\xac")), "Euro ?" },
        { "inner control characters kept", "A\tB", "A\tB" },
        { "300 characters keep 256", longName, longName.substring (0, 256) },
        { "empty", "", "" },
    };

    for (const auto& c : cases)
    {
        LibObj entry;
        entry.set_Item (arrangement (1), c.given, 0, 0, 0);
        EXPECT_EQ (entry.NAME(), c.readBack) << c.what;
    }
}

TEST (LibObj, ShortOrDamagedBlocksReadAsEmpty)
{
    struct Case
    {
        int size;
        const char* name;
        bool hasData;
        int category;
    };

    // blocks of the sizes a damaged file can give; the bytes are "x" throughout, category byte 'x' = 120
    const Case cases[] = { { 0, "", false, 0 },        { 100, "", false, 0 },   { 257, "", false, 0 },
                           { 258, "", false, 120 },    { 299, "", false, 120 }, { 300, nullptr, false, 120 },
                           { 301, nullptr, true, 120 } };

    // Each field appears once the block reaches it: 257 bytes end just before the category at
    // index 257, 258 include it, 300 complete the header and 301 leave one data byte.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.size);
        juce::MemoryBlock block ((size_t) c.size);
        if (c.size > 0)
            block.fillWith ('x');
        LibObj entry (block);

        if (c.name != nullptr)
            EXPECT_EQ (entry.NAME(), c.name);
        else
            EXPECT_EQ (entry.NAME(), juce::String::repeatedString ("x", 256));
        EXPECT_EQ (entry.get_DATA().getSize(), c.hasData ? 1u : 0u);
        EXPECT_EQ (entry.CAT(), c.category);

        entry.Rename ("New");
        if (c.size < 300)
            EXPECT_EQ (testsupport::toVector (entry.bytes()), testsupport::toVector (block))
                << "too short to hold a name: unchanged";
        else
            EXPECT_EQ (entry.NAME(), "New");
    }

    // zero bytes inside the name are skipped, they do not end it
    juce::MemoryBlock gaps ((size_t) 300, true);
    // The letters sit at both ends of the 256-byte name field, so the reader must scan all of it.
    gaps[0] = 'A';
    gaps[5] = 'B';
    gaps[255] = 'C';
    EXPECT_EQ (LibObj (gaps).NAME(), "ABC");
}
