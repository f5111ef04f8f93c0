/*
 * Checks the number fields and entry frames that a library image is made of. NumToMem() writes a
 * number as ten digits to base 128; readNumber() reads it and says whether it could, while
 * MemToNum() gives only the value, 0 on failure. setObjData() puts such a number in front of an
 * entry as its length, and getObjData() uses it to cut the entry out again.
 */
#include "LibObj.h"
#include "LibraryNumberCodec.h"
#include "TestSupport.h"

namespace
{
    juce::MemoryBlock number (int n)
    {
        return LibraryNumberCodec::NumToMem (n);
    }

    /** A stored library entry: the 300-byte header with the name, then 330 bytes of data. */
    juce::MemoryBlock storedEntry (const juce::String& name)
    {
        juce::MemoryBlock data ((size_t)330);
        for (int i = 0; i < 330; ++i)
            data[(size_t)i] = (char)((i * 7 + 31) & 0xFF);
        LibObj entry;
        entry.set_Item (data, name, 0, 0, 0);
        return entry.bytes();
    }
} // namespace

TEST (LibraryNumberCodec, NumbersAreTenBase128DigitsLeastSignificantFirst)
{
    struct Case
    {
        const char* what;
        std::vector<int> bytes;
        bool readable;
        int value;
    };

    // 630 is 118 + 4 * 128, and 20000 is 32 + 28 * 128 + 1 * 16384. Digits are read as signed
    // bytes, so 0xFF counts as -1 and the second negative case gives 5 - 128 = -123. The sixth
    // digit alone weighs 2 to the power of 35, which a 32-bit int cannot hold.
    const Case cases[] = {
        {"3", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, 3},
        {"630", {118, 4, 0, 0, 0, 0, 0, 0, 0, 0}, true, 630},
        {"16384", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true, 16384},
        {"20000", {32, 28, 1, 0, 0, 0, 0, 0, 0, 0}, true, 20000},
        {"largest", {127, 127, 127, 127, 7, 0, 0, 0, 0, 0}, true, 2147483647},
        {"a negative digit", {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, -1},
        {"a negative digit above", {5, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}, true, 5 - 128},
        {"beyond 32 bits", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, false, 0},
        {"beyond 32 bits in the last digit", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}, false, 0},
        {"a cut field", {3, 0, 0, 0, 0}, false, 0},
        {"nothing", {}, false, 0},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::MemoryBlock block;
        for (auto b : c.bytes)
            block.append (&b, 1);

        // Starts at a value no case expects, to show that a failed read sets it to 0.
        int value = 123;
        EXPECT_EQ (LibraryNumberCodec::readNumber (block, 0, value), c.readable);
        EXPECT_EQ (value, c.value);
        EXPECT_EQ (LibraryNumberCodec::MemToNum (block, 0), c.value);
        if (c.readable && c.value >= 0)
            EXPECT_EQ (testsupport::toVector (LibraryNumberCodec::NumToMem (c.value)), c.bytes);
    }

    // a field past the end or before the start reads as 0
    int value = 0;
    EXPECT_FALSE (LibraryNumberCodec::readNumber (number (3), 1, value));
    EXPECT_FALSE (LibraryNumberCodec::readNumber (number (3), -1, value));
    EXPECT_EQ (LibraryNumberCodec::MemToNum (number (3), 20), 0);
    EXPECT_EQ (LibraryNumberCodec::MemToNum (testsupport::join ({number (9), number (630)}), 10), 630);
}

TEST (LibraryNumberCodec, EntriesCarryTheirLength)
{
    const auto entry = storedEntry ("A");
    const auto framed = LibraryNumberCodec::setObjData (entry);
    // 300 bytes of header and 330 of data make 630, plus the ten-byte length.
    ASSERT_EQ (framed.getSize(), 640u);
    EXPECT_EQ (LibraryNumberCodec::MemToNum (framed, 0), 630);
    EXPECT_EQ (LibraryNumberCodec::getObjData (framed, 0), entry);
    // An empty entry gets no frame at all, not even a length of 0.
    EXPECT_TRUE (LibraryNumberCodec::setObjData ({}).isEmpty());
    EXPECT_EQ (LibraryNumberCodec::getObjData (LibraryNumberCodec::setObjData (testsupport::bytes ({1, 2, 3})), 0),
               testsupport::bytes ({1, 2, 3}));

    // lengths of 0 or less give nothing; a length past the end gets what is there
    EXPECT_TRUE (LibraryNumberCodec::getObjData (testsupport::join ({number (0), entry}), 0).isEmpty());
    EXPECT_TRUE (LibraryNumberCodec::getObjData (testsupport::join ({number (-5), entry}), 0).isEmpty());
    // The length claims 5000 bytes but 630 follow, so 630 are given.
    EXPECT_EQ (LibraryNumberCodec::getObjData (testsupport::join ({number (5000), entry}), 0), entry);
    EXPECT_TRUE (LibraryNumberCodec::getObjData (number (7), 4).isEmpty());
}
