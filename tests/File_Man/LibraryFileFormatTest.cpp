/*
 * Fixes the byte layout that LibraryFileFormat reads and writes: a ten-byte count, then a ten-byte
 * length and the bytes of each entry. read() hands back the entries with two separate answers:
 * sound says whether the whole image adds up, and takesEntries goes, in these cases, with at least
 * one entry being read. So the empty library is sound without taking entries, and a damaged one
 * can still give entries.
 */
#include "LibraryFileFormat.h"
#include "TestSupport.h"

namespace
{
    /** A library of two entries, written out byte by byte: the count 2, the length 3 and its bytes,
        the length 130 (two digits: 2, 1) and its bytes. */
    juce::MemoryBlock twoEntryFixture()
    {
        // Offsets that the tests rely on: count 0..9, first length 10..19, its bytes 20..22,
        // second length 23..32, its bytes from 33 up to the total size of 163.
        std::vector<int> bytes{2,    0,    0,    0, 0, 0, 0, 0, 0, 0, //
                               3,    0,    0,    0, 0, 0, 0, 0, 0, 0, //
                               0x41, 0x42, 0x43,                      //
                               2,    1,    0,    0, 0, 0, 0, 0, 0, 0};
        // The step of 5 repeats no value within 130 bytes, so a shifted or shortened entry cannot
        // compare equal.
        for (int i = 0; i < 130; ++i)
            bytes.push_back ((i * 5 + 1) & 0xFF);

        juce::MemoryBlock block;
        for (const auto b : bytes)
            block.append (&b, 1);
        return block;
    }

    juce::MemoryBlock part (const juce::MemoryBlock& block, int offset, int length)
    {
        return {static_cast<const char*> (block.getData()) + offset, (size_t)length};
    }
} // namespace

TEST (LibraryFileFormat, AByteFixtureReadsAndIsWrittenBackByteForByte)
{
    const auto fixture = twoEntryFixture();
    ASSERT_EQ (fixture.getSize(), 10u + 10 + 3 + 10 + 130);

    const auto contents = LibraryFileFormat::read (fixture);
    EXPECT_TRUE (contents.takesEntries);
    EXPECT_TRUE (contents.sound);
    ASSERT_EQ (contents.entries.size(), 2);
    EXPECT_EQ (contents.entries[0], testsupport::bytes ({0x41, 0x42, 0x43}));
    EXPECT_EQ (contents.entries[1], part (fixture, 33, 130));

    EXPECT_EQ (LibraryFileFormat::write (contents.entries), fixture);
}

TEST (LibraryFileFormat, EmptyEntriesAreLeftOutAndNotCounted)
{
    const auto written = LibraryFileFormat::write ({testsupport::bytes ({7}), {}, testsupport::bytes ({8, 9})});
    EXPECT_EQ (testsupport::toVector (written), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0,    //
                                                                  1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, //
                                                                  2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9}));
    EXPECT_EQ (testsupport::toVector (LibraryFileFormat::write ({})), std::vector<int> (10, 0)) << "the count 0 alone";
}

TEST (LibraryFileFormat, DamagedImagesGiveWhatIsSoundAndSaySo)
{
    const auto fixture = twoEntryFixture();
    // Changes only the lowest digit of the count; 0xff there reads as -1.
    const auto withCount = [&] (int n)
    {
        auto image = fixture;
        image[0] = (char)n;
        return image;
    };
    auto trailing = fixture;
    trailing.append ("x", 1);

    struct Case
    {
        const char* what;
        juce::MemoryBlock image;
        bool takesEntries;
        std::vector<size_t> sizes;
        bool sound;
    };

    // A count of 3 or 1 does not match the two entries, but what can be read within it is kept.
    // Cutting 30 bytes leaves 133, so the second entry gives 133 - 33 = 100 of its 130 bytes. At
    // 28 bytes the second length field has 5 of its 10, so only the first entry is given; at 11
    // the first length field is already cut and there is no entry.
    const Case cases[] = {
        {"the empty library", juce::MemoryBlock (10, true), false, {}, true},
        {"nothing", {}, false, {}, false},
        {"11 bytes", part (fixture, 0, 11), false, {}, false},
        {"the count 0 with entries after it", withCount (0), false, {}, false},
        {"a negative count", withCount (0xff), false, {}, false},
        {"a count beyond the entries", withCount (3), true, {3, 130}, false},
        {"one entry more than the count", withCount (1), true, {3}, false},
        {"the second entry cut short", part (fixture, 0, (int)fixture.getSize() - 30), true, {3, 100}, false},
        {"a length field cut by the end", part (fixture, 0, 28), true, {3}, false},
        {"a byte after the last entry", trailing, true, {3, 130}, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto contents = LibraryFileFormat::read (c.image);
        EXPECT_EQ (contents.takesEntries, c.takesEntries);
        EXPECT_EQ (contents.sound, c.sound);
        std::vector<size_t> sizes;
        for (const auto& entry : contents.entries)
            sizes.push_back (entry.getSize());
        EXPECT_EQ (sizes, c.sizes);
    }
}
