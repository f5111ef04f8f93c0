/*
 * Drives PlugBank through its 300-byte records: what a new bank holds, how row values are packed
 * into a record and unpacked again, how names are stored, and which slots and sizes are refused.
 * Values plays the part of the live parameters, giving Pack_Patch a reader and UnPack_Patch a
 * writer over one map, and the fixture hands each of its tests a bank already filled by
 * initializeBank. Call order matters, because an UnPack_Patch changes the bytes that a later
 * Pack_Patch writes from offset 67 on.
 */
#include "ArrangementTables.h"
#include "PlugBank.h"
#include "TestSupport.h"

#include <map>

using testsupport::bigEndian16;
using testsupport::factoryRecord;

namespace
{
    /** Parameter values kept in a map: what a record is packed from and unpacked into. */
    struct Values
    {
        PlugBank::RowReader reader() const
        {
            // A row that was not set reads as 0 and is not added to the map, so a test sets just
            // the rows it needs and packing leaves rows unchanged for later comparison. The
            // function holds this, so the Values must outlive it.
            return [this] (int row) { const auto it = rows.find (row); return it == rows.end() ? 0 : it->second; };
        }
        PlugBank::RowWriter writer()
        {
            return [this] (int row, int value) { rows[row] = value; };
        }
        std::map<int, int> rows;
    };

    // The 24 rows a record carries: one program row for each of 16 channels, 16 apart (11, 27, up
    // to 251), and then rows 2304 to 2311.
    std::vector<int> recordRows()
    {
        std::vector<int> rows;
        for (int k = 0; k < 16; ++k)
            rows.push_back (k * 16 + 11);
        for (int row = 2304; row <= 2311; ++row)
            rows.push_back (row);
        return rows;
    }

    juce::MemoryBlock recordOf (const PlugBank& bank, int slot)
    {
        juce::MemoryBlock record;
        bank.get_Program_MB (slot, record);
        return record;
    }

    class PlugBankTest : public ::testing::Test
    {
    protected:
        void SetUp() override { bank.initializeBank(); }
        PlugBank bank;
    };
}

TEST (PlugBank, FromAscKeepsCodesTwentyToOneFiftyNine)
{
    struct Case { juce::String text; int code; };
    // The pairs 20/19 and 159/160 sit on both sides of the kept range: inside it the code is
    // returned, outside it the result is 32, a blank. Longer text counts by its first character,
    // so "xy" gives 120.
    const std::vector<Case> cases {
        { "A", 65 }, { " ", 32 }, { juce::String::charToString (20), 20 }, { juce::String::charToString (19), 32 },
        { juce::String::charToString (159), 159 }, { juce::String::charToString (160), 32 }, { "", 32 }, { "xy", 120 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PlugBank::fromASC (c.text), c.code) << c.text;
}

TEST_F (PlugBankTest, StartsWithThreeFactoryArrangementsAndSixtyOneBlanks)
{
    EXPECT_EQ (bank.numRecords(), 64);
    EXPECT_EQ (recordOf (bank, 0), factoryRecord ("EDM"));
    EXPECT_EQ (recordOf (bank, 1), factoryRecord ("Hip Hop"));
    EXPECT_EQ (recordOf (bank, 2), factoryRecord ("Rock"));
    for (int slot = 3; slot < 64; ++slot)
        EXPECT_EQ (recordOf (bank, slot), factoryRecord ("blank")) << slot;
    EXPECT_EQ (bank.Get_Program_Name (0), "EDM" + juce::String::repeatedString (" ", 21));
}

TEST_F (PlugBankTest, PackThenUnpackRestoresEveryRowAcrossItsWholeRange)
{
    // Two-byte fields carry 0..65535, one-byte fields 0..255 (the FX-chain rows 2306 and 2309 above 255).
    const auto oneByte = [] (int row) { return row == 2305 || row == 2307 || row == 2308 || row == 2310 || row == 2311; };
    for (const int probe : { 0, 1, 127, 255, 256, 4660, 65535 })
    {
        Values live;
        // Row 11 takes the probe itself, so the extremes 0 and 65535 are really packed. Other
        // two-byte rows add their row number, which makes swapped rows show: for 65535, row 27
        // holds 65562 % 65536 = 26. One-byte rows take the remainder, 4660 % 256 = 52.
        for (const auto row : recordRows())
            live.rows[row] = oneByte (row) ? probe % 256 : (row == 11 ? probe : (probe + row) % 65536);

        juce::MemoryBlock record;
        bank.Pack_Patch (record, live.reader(), "Probe", 5);
        ASSERT_EQ (record.getSize(), 300u);

        Values restored;
        bank.UnPack_Patch (record, restored.writer());
        // The restored map starts empty, so equality also proves that unpacking wrote each of the
        // 24 rows and no other.
        EXPECT_EQ (restored.rows, live.rows) << probe;
    }
}

TEST_F (PlugBankTest, PackedFieldsAreBigEndianAndOneByteFieldsTakeTheValueModulo256)
{
    Values live;
    live.rows[11] = 0x1234;      // channel 1's program
    live.rows[15 * 16 + 11] = 2;  // channel 16's program
    live.rows[2306] = 2048;
    live.rows[2305] = 258;        // one byte: 2
    // 70000 - 65536 = 4464 is what the field keeps.
    live.rows[2304] = 70000;      // two bytes: the low 16 bits

    juce::MemoryBlock record;
    bank.Pack_Patch (record, live.reader(), "X", 0);
    EXPECT_EQ (bigEndian16 (record, 24), 0x1234);
    // Programs follow the 24-byte name, two bytes per channel, so channel 16 is at 24 + 15 x 2 =
    // 54. Rows 2304, 2305 and 2306 come next at 56, 58 and 59.
    EXPECT_EQ (bigEndian16 (record, 54), 2);
    EXPECT_EQ (bigEndian16 (record, 59), 2048);
    EXPECT_EQ ((int) (juce::uint8) record[58], 2);
    EXPECT_EQ (bigEndian16 (record, 56), 70000 % 65536);
}

TEST_F (PlugBankTest, CarriedBytesComeFromTheLastUnpackedRecordOrElseFromTheSlot)
{
    Values live;

    // Before any unpack the carried bytes are the packed slot's own (Rock's).
    juce::MemoryBlock first;
    bank.Pack_Patch (first, live.reader(), "A", 2);
    // Offset 67 is where the packed part ends: 24 name bytes, 32 program bytes, then 11 bytes for
    // rows 2304 to 2311 (three of two bytes, five of one).
    for (int i = 67; i < 300; ++i)
        ASSERT_EQ (first[i], factoryRecord ("Rock")[i]) << i;

    // After an unpack they are the unpacked record's, whatever slot is packed.
    juce::MemoryBlock odd (300, true);
    for (int i = 67; i < 300; ++i)
        odd[i] = (char) (i * 7);
    bank.UnPack_Patch (odd, live.writer());

    juce::MemoryBlock second;
    bank.Pack_Patch (second, live.reader(), "B", 0);
    for (int i = 67; i < 300; ++i)
        ASSERT_EQ (second[i], odd[i]) << i;
}

TEST_F (PlugBankTest, NamesAreCutOrPaddedToTwentyFourAndOddCharactersBecomeBlanks)
{
    struct Case { juce::String name; juce::String stored; };
    const std::vector<Case> cases {
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", "ABCDEFGHIJKLMNOPQRSTUVWX" },
        { "Pop", "Pop" + juce::String::repeatedString (" ", 21) },
        { "", juce::String::repeatedString (" ", 24) },
        { juce::String::fromUTF8 ("Caf\xc3\xa9"), "Caf " + juce::String::repeatedString (" ", 20) },
        { juce::String::charToString (20) + "a", juce::String::charToString (20) + "a" + juce::String::repeatedString (" ", 22) },
    };

    for (const auto& c : cases)
    {
        // The cases share slot 7 and the longest name goes first, so a shorter name that failed to
        // overwrite the rest of the field would leave old letters behind. The accented letter is
        // one character above code 159 and becomes one blank, not two.
        bank.Set_Program_Name (7, c.name);
        EXPECT_EQ (bank.Get_Program_Name (7), c.stored) << c.name;
        EXPECT_EQ (recordOf (bank, 7).getSize(), 300u);
    }
}

TEST_F (PlugBankTest, PackingAnEmptyNameOnlyBlanksTheScratchName)
{
    Values live;
    juce::MemoryBlock out = testsupport::bytes ({ 1, 2, 3 });
    bank.Pack_Patch (out, live.reader(), "", 0);

    // With an empty name the caller's block keeps its three bytes, so a caller can't count on
    // getting a record back.
    EXPECT_EQ (testsupport::toVector (out), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ (testsupport::textAt (bank.getScratch(), 0, 24), juce::String::repeatedString (" ", 24));
    EXPECT_EQ (bigEndian16 (bank.getScratch(), 24), 261);  // EDM's values, not the live ones
}

TEST_F (PlugBankTest, SlotsOutsideTheBankReadNothingAndTakeNothing)
{
    const auto before = bank.getRecords();
    // The slots are one below the first, one above the last (63) and one far outside.
    for (const int slot : { -1, 64, 1000 })
    {
        EXPECT_TRUE (recordOf (bank, slot).isEmpty()) << slot;
        EXPECT_EQ (bank.Get_Program_Name (slot), "") << slot;
        bank.Set_Program_MB (slot, factoryRecord ("Rock"));
        bank.Set_Program_Name (slot, "Nope");
        EXPECT_TRUE (PlugBank::Get_Factory_Preset (slot).isEmpty());
    }
    EXPECT_EQ (bank.getRecords(), before);

    // A record shorter than 300 bytes changes no slot either.
    bank.Set_Program_MB (4, testsupport::bytes ({ 65, 66 }));
    EXPECT_EQ (bank.getRecords(), before);
}

TEST (PlugBank, RecordsBeyondSixtyFourAreNotTakenAndAShortBankIsCompletedFromTheFactory)
{
    // Made without the fixture because takeRecords has to run before initializeBank, which then
    // fills up what the loaded data left open.
    PlugBank bank;

    // Ten and a half records: the half record keeps its start, the rest comes from the factory.
    juce::MemoryBlock records (3150, false);
    records.fillWith (0x41);
    EXPECT_EQ (bank.takeRecords (records.getData(), records.getSize()), 10);
    EXPECT_EQ (bank.numRecords(), 10);
    bank.initializeBank();
    ASSERT_EQ (bank.numRecords(), 64);

    const auto slot10 = recordOf (bank, 10);
    // 3150 bytes are ten records and 150 bytes over. Slot 10 begins at 3000, so its first 150
    // bytes are loaded ones and the rest is the blank record's, although the half record is not
    // counted in the 10 returned.
    for (int i = 0; i < 150; ++i)
        ASSERT_EQ (slot10[i], 0x41) << i;
    for (int i = 150; i < 300; ++i)
        ASSERT_EQ (slot10[i], factoryRecord ("blank")[i]) << i;
    EXPECT_EQ (recordOf (bank, 11), factoryRecord ("blank"));

    // Seventy records fill the 64 slots and no more.
    juce::MemoryBlock many (70 * 300, false);
    many.fillWith (0x42);
    EXPECT_EQ (bank.takeRecords (many.getData(), many.getSize()), 64);
    EXPECT_EQ (bank.getRecords().getSize(), 19200u);
    EXPECT_EQ (recordOf (bank, 63)[299], 0x42);
}
