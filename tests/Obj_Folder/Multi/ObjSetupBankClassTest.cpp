/*
 * Checks a setup bank against the built-in factory setups and against small setups put together by
 * a builder. The factory data goes into one static bank that is loaded on first use and shared by
 * the tests, so they only read from it. A test copies a setup into an ObjMultiClass edit buffer,
 * then compares the zone table and field values with fixed numbers, with the bank's own answers or
 * with the raw payload. Renaming is tried on the hand-made bank, which belongs to a single test.
 */
#include "../BankImageFixture.h"
#include "Factory_Banks_ZQ8.h"
#include "ObjSetupBankClass.h"
#include "SetupTestData.h"
#include "TestSupport.h"

#include <set>

using setuptest::toBlock;
using testsupport::toVector;

namespace
{
    /** The setup bank loaded with the built-in factory setups, as the model store loads it. */
    ObjSetupBankClass& factoryBank()
    {
        // Statics in a function are initialised in order on the first call, so the lambda finds a
        // constructed bank and the image is loaded once per run. A change made through the
        // returned reference would be seen by later tests.
        static ObjSetupBankClass bank;
        static const bool loaded = [] {
            const juce::MemoryBlock image (Factory_Banks_ZQ8::zq8_setup_data_dat, (size_t) Factory_Banks_ZQ8::zq8_setup_data_datSize);
            bank.getBank().Set_Data (OBJ_SETUP, image, 1, 2304, true);
            return true;
        }();
        juce::ignoreUnused (loaded);
        return bank;
    }

    /** A bank of hand-made setups: 1 new layout, 2 old layout, 3 with a count byte of 0x90, 4 empty. */
    std::unique_ptr<ObjSetupBankClass> handMadeBank (SetupBuilder& newSetup, SetupBuilder& oldSetup)
    {
        // The builders are turned into bytes during this call, so later changes to them do not
        // reach the bank.
        auto bank = std::make_unique<ObjSetupBankClass>();
        SetupBuilder damaged (true, "Count 0x90");
        damaged.addZone();
        // One zone is really stored, but the count byte claims 0x90: 144 unsigned, 144 - 256 =
        // -112 as a signed byte.
        damaged.setZoneCount (0x90);
        bank->getBank().Set_Data (OBJ_SETUP,
                                 bankfixture::image (OBJ_SETUP, 4,
                                                     { { 1, toBlock (newSetup.build()) },
                                                       { 2, toBlock (oldSetup.build()) },
                                                       { 3, toBlock (damaged.build()) } }),
                                 1, 4, true);
        return bank;
    }

    // Looks up the list through the zone's walked positions, because its offset depends on the
    // sizes of the blocks before it. The uint8 cast keeps bytes from 128 up positive where char is
    // signed.
    int firstEntryController (const subObjZone& zone)
    {
        juce::MemoryBlock bytes;
        zone.Export (bytes);
        const auto entry = zone.getPositions().entryExitPosition() + SetupFields::entryFirst;
        return (int) (juce::uint8) bytes[(size_t) (entry + SetupFields::entryController)];
    }
}

TEST (ObjSetupBankClass, FactorySetupOneLoadsIntoTheEditBuffer)
{
    auto& bank = factoryBank();
    EXPECT_EQ (bank.GETNAME (1), "Arp & Pad           ");

    ObjMultiClass buffer;
    // A marker value: if the load set a change code, at once or while messages are dispatched, the
    // 7 would be gone.
    buffer.ObjChangeCode = 7;
    bank.LoadFromRomToEdit (1, &buffer);
    testsupport::dispatchPending();

    EXPECT_EQ (buffer.read_ZONE_COUNT(), 4);
    EXPECT_TRUE (buffer.Version_Multi());
    EXPECT_EQ (buffer.ObjChangeCode, 7);
    // Zones lie back to back, so each start is the previous start plus its length: 462 + 2963 =
    // 3425, 3425 + 2619 = 6044, 6044 + 2772 = 8816, and 8816 + 2772 = 11588 is the object size.
    const int starts[] = { 462, 3425, 6044, 8816 };
    const int lengths[] = { 2963, 2619, 2772, 2772 };
    for (int zone = 0; zone < 4; ++zone)
    {
        EXPECT_EQ (buffer.OF_Zone (zone), starts[zone]) << zone;
        EXPECT_EQ (buffer.Len_Zone (zone), lengths[zone]) << zone;
        EXPECT_EQ (bank.OF_Zone (1, zone), starts[zone]) << zone;
        EXPECT_EQ (bank.Len_Zone (1, zone), lengths[zone]) << zone;
    }
    EXPECT_EQ (bank.getBank().getObjectSize (1), 11588) << "the walk ends at the payload's end";

    juce::MemoryBlock zone2;
    bank.GetZone (1, 2, zone2);
    const auto payload = bank.getBank().GetItem (1);
    ASSERT_EQ (zone2.getSize(), 2772u);
    EXPECT_EQ (toVector (zone2), toVector (juce::MemoryBlock (static_cast<const char*> (payload.getData()) + 6044, 2772)));
    juce::MemoryBlock zone0;
    bank.GetZone (1, 0, zone0);
    EXPECT_EQ (zone0.getSize(), 2963u);
}

TEST (ObjSetupBankClass, FactorySetupOneValues)
{
    ObjMultiClass buffer;
    factoryBank().LoadFromRomToEdit (1, &buffer);

    struct Case { int section; int zone; int id; int expected; };
    // In section 7 the id is ten times the control number plus a field digit: 44 is field 4 of
    // control 4, and 250 asks for control 25, one past the last, so it gives 0. Section 4 still
    // answers for zones 15 and 16, although the setup has four zones.
    const std::vector<Case> cases {
        { 43, 0, 2, 2 },    { 43, 0, 3, 1 },    { 43, 0, 4, 7 },    { 43, 0, 11, 1 },  { 43, 0, 12, 58 },
        { 43, 0, 17, 0 },   { 43, 0, 18, 127 }, { 43, 0, 31, 100 }, { 43, 0, 93, 186 }, { 43, 0, 26, 115 },
        { 43, 0, 28, 64 },  { 7, 0, 40, 7 },    { 7, 0, 44, 115 },  { 7, 0, 45, 127 }, { 7, 0, 41, 0 },
        { 7, 0, 250, 0 },   { 4, 0, 100, 120 }, { 4, 3, 101, 0 },   { 4, 15, 102, 0 }, { 4, 16, 100, 120 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (buffer.r_MULTI_PAR_VALUE (c.section, c.zone, c.id), c.expected)
            << "section " << c.section << " zone " << c.zone << " id " << c.id;

    // The arpeggiator block spans 2899 - 2830 = 69 bytes, and Get_ARP adds 9 bytes around it,
    // which makes 78.
    const auto& first = buffer.getZone (0)->getPositions();
    EXPECT_EQ (first.arpPosition, 2830);
    EXPECT_EQ (first.riffPosition, 2899);
    EXPECT_EQ (buffer.getZone (0)->Get_ARP().getSize(), 78u);
}

// Sweeps the whole id range with one reused buffer. A wrong item size anywhere in a zone shifts
// what follows it, so the walk would no longer end at the payload's last byte.
TEST (ObjSetupBankClass, EveryFactorySetupWalksToItsLastByte)
{
    auto& bank = factoryBank();
    ObjMultiClass buffer;
    // The shortest length starts above any real zone length, so the first zone replaces it.
    int setups = 0, volumeFirst = 0, shortest = 100000, longest = 0, tempoOther = 0;
    std::set<int> lengths;

    for (int id = 1; id <= 2304; ++id)
    {
        if (! bank.getBank().ItemExists (id))
            continue;

        ++setups;
        bank.LoadFromRomToEdit (id, &buffer);
        const auto payload = bank.getBank().GetItem (id);
        EXPECT_EQ (juce::String ((const char*) payload.getData() + 20, 3), "VQ5") << id;
        EXPECT_EQ (bank.get_IntU8 (id, 23), 3) << id;
        EXPECT_EQ (bank.get_IntU8 (id, 24), 11) << id;
        ASSERT_TRUE (buffer.Version_Multi()) << id;
        ASSERT_EQ (buffer.read_ZONE_COUNT(), 4) << id;
        EXPECT_EQ (bank.getBank().GetObjCat_M (id), buffer.getCategory()) << id;
        EXPECT_EQ (buffer.OF_Zone (3) + buffer.Len_Zone (3), (int) payload.getSize()) << id;

        for (int zone = 0; zone < 4; ++zone)
        {
            const auto* z = buffer.getZone (zone);
            EXPECT_EQ (z->getPositions().controlCount, 25) << id << "/" << zone;
            EXPECT_EQ (z->getPositions().switchCount, 30) << id << "/" << zone;
            EXPECT_EQ (z->getPositions().length, z->getSize()) << id << "/" << zone;
            const auto length = buffer.Len_Zone (zone);
            shortest = juce::jmin (shortest, length);
            longest = juce::jmax (longest, length);
            lengths.insert (length);
            volumeFirst += firstEntryController (*z) == 7 ? 1 : 0;
            // Tempo is stored in hundredths, so 12000 is 120 BPM; values other than that and 0 are
            // counted, and none are expected.
            const auto tempo = z->read_ZONE_Arp_Tempo();
            tempoOther += tempo != 12000 && tempo != 0 ? 1 : 0;
        }
    }

    // 130 setups of four zones make 520 zones, so 515 means that five do not begin their list with
    // controller 7. Code that needs the volume therefore cannot simply take the first entry.
    EXPECT_EQ (setups, 130);
    EXPECT_EQ (volumeFirst, 515);
    EXPECT_EQ (shortest, 691);
    EXPECT_EQ (longest, 3116);
    EXPECT_EQ (lengths.count (902), 1u);
    EXPECT_EQ (lengths.count (995), 1u);
    EXPECT_EQ (tempoOther, 0);
}

// Pins the smallest factory zone, whose positions the builder's short zone shape must reproduce.
TEST (ObjSetupBankClass, FactorySetup123HasTheShortZone)
{
    ObjMultiClass buffer;
    factoryBank().LoadFromRomToEdit (123, &buffer);
    const auto* zone = buffer.getZone (3);
    ASSERT_EQ (zone->getSize(), 691);

    const auto& p = zone->getPositions();
    const std::vector<int> found { p.controlsHeader, p.controlCount, p.switchItemStart, p.switchCount,
                                   p.arpPosition, p.riffPosition, p.programPosition, p.entryExitPosition() };
    EXPECT_EQ (found, (std::vector<int> { 35, 25, 176, 30, 534, 603, 648, 652 }));
    juce::MemoryBlock bytes;
    zone->Export (bytes);
    // The list takes 4 + 3 bytes plus 4 per entry: 652 + 7 + 8 * 4 = 691, the zone's size.
    EXPECT_EQ ((int) (juce::uint8) bytes[652 + 4], 8) << "eight entries";
}

TEST (ObjSetupBankClass, HandMadeSetupsOfBothLayouts)
{
    SetupBuilder newSetup (true, "New");
    newSetup.addZone (setuptest::shortZoneShape());
    newSetup.addZone();
    // The explicit length of 4 includes the byte 0xE9. That byte is dropped rather than replaced,
    // so the name reads back with 19 characters instead of 20.
    SetupBuilder oldSetup (false, std::string ("Old\xE9", 4));
    oldSetup.addZone();
    oldSetup.set (SetupFields::BASE_Category, 9);
    const auto bankOwner = handMadeBank (newSetup, oldSetup);
    auto& bank = *bankOwner;

    EXPECT_EQ (bank.GETNAME (2), "Old" + juce::String::repeatedString (" ", 16)) << "bytes of 128 and above are left out";
    EXPECT_EQ (bank.GETNAME (4), "");
    EXPECT_EQ (bank.GETNAME (0), "");
    EXPECT_TRUE (bank.Version_Multi (1));
    EXPECT_FALSE (bank.Version_Multi (2));
    EXPECT_EQ (bank.getCategory (2), 9);
    // The first zone starts at 369 here and at 462 in the new layout. The gap of 93 bytes is the
    // growth of the two sections checked below: 394 - 319 = 75 and 45 - 27 = 18.
    EXPECT_EQ (bank.OF_Zone (2, 0), 369);
    EXPECT_EQ (bank.Len_Zone (2, 0), (int) oldSetup.zoneBytes (0).size());
    EXPECT_EQ (bank.OF_Zone (1, 1), 462 + 691);

    juce::MemoryBlock section;
    bank.GetSFX (1, section);
    EXPECT_EQ (section.getSize(), 394u);
    bank.GetSFX (2, section);
    EXPECT_EQ (section.getSize(), 319u);
    bank.GetBase (1, section);
    EXPECT_EQ (section.getSize(), 45u) << "the base of the new layout, as importBASE takes it";
    bank.GetBase (2, section);
    EXPECT_EQ (section.getSize(), 27u);
    // The block still holds 27 bytes from setup 2, so an empty setup has to clear it.
    bank.GetBase (4, section);
    EXPECT_EQ (section.getSize(), 0u);

    EXPECT_EQ (bank.FUN_Zone_Count (3), -112);
    EXPECT_EQ (bank.Len_Zone (3, 0), 0) << "a signed count below 0 walks no zone";

    // Both an empty slot and an id below the first one give -1, so callers must test the offset
    // before using it.
    EXPECT_EQ (bank.OFS_Setup (4), -1);
    EXPECT_EQ (bank.OFS_Setup (0), -1);
    EXPECT_EQ (bank.OFS_Setup (1), bank.getBank().GetOffset (1));

    // A zero byte inside the name reads back as a space, and the rest is padded with spaces.
    auto name = testsupport::bytes ({ 'Z', 0, 'Y' });
    bank.SETNAME (1, name);
    EXPECT_EQ (bank.GETNAME (1), "Z Y                 ");
}

TEST (ObjSetupBankClass, MissingSetupGivesAnEmptyBuffer)
{
    ObjMultiClass buffer;
    factoryBank().LoadFromRomToEdit (1, &buffer);
    // The buffer is filled with setup 1 first, so this shows that loading an empty slot removes
    // the old zones and name instead of leaving them.
    factoryBank().LoadFromRomToEdit (2000, &buffer);
    EXPECT_EQ (buffer.read_ZONE_COUNT(), 0);
    EXPECT_EQ (buffer.GETNAME(), "");
    EXPECT_EQ (buffer.Len_Zone (1), 0);
    // With a null target there is nothing to compare; the test needs the call to return.
    factoryBank().LoadFromRomToEdit (1, nullptr);
}
