/*
 * Loads bank images into a holder and checks how it finds, reads, lists, replaces and stores the
 * objects inside. An image is a head marker, tagged slots in id order and a tail; the holder
 * indexes the slots by their tags up to a given last id, and access by id goes through that index.
 * Several write tests build the wanted image with the fixture and compare whole images, so tags
 * and neighbours count as well as the stored object. Loading has to come first: a
 * default-constructed holder lists nothing and refuses to store.
 */
#include "BankImageFixture.h"
#include "DataMBHolderClass.h"

#include <algorithm>
#include <functional>

using bankfixture::payload;
using testsupport::bytes;
using testsupport::hex;
using testsupport::toVector;

namespace
{
    // Gives back a bank with ids 1 to last indexed. Callers pass temporary images and read the
    // bank afterwards, so Set_Data has to leave it with bytes of its own.
    DataMBHolderClass loaded (int type, const juce::MemoryBlock& image, int last)
    {
        DataMBHolderClass bank;
        bank.Set_Data (type, image, 1, last, true);
        return bank;
    }

    /** Programs 1..6: a 300-byte "Little Booth", an empty slot, payloads of 22, 24 and 25 bytes, and a
        300-byte program with categories 4 / 2 and known fields. */
    std::map<int, juce::MemoryBlock> programObjects()
    {
        // payload() masks its counting bytes with 0x7f, so the bytes set here are the object's
        // only ones with the high bit: 0xFF 0xFE at 40 and 41, and 0x81 to 0x84 at 42 to 45. The
        // signed and unsigned reads can be told apart on them.
        auto sixth = payload (6, "Full Organ", 300);
        sixth[30] = 4;
        sixth[31] = 2;
        sixth[40] = (char) 0xFF;
        sixth[41] = (char) 0xFE;
        for (int i = 0; i < 4; ++i)
            sixth[(size_t) (42 + i)] = (char) (0x81 + i);

        return { { 1, payload (1, "Little Booth", 300) },
                 { 3, payload (3, "Short", 22) },
                 { 4, payload (4, "", 24) },
                 { 5, payload (5, "Five", 25) },
                 { 6, sixth } };
    }
}

TEST (DataMBHolderClass, MeasuresObjectsAndReadsNames)
{
    auto objects = programObjects();
    // Byte 3 replaces the e of Five with zero and byte 4 puts a value outside ASCII behind it.
    // Neither may end the name or show in it, so Fiv is followed by the remaining spaces.
    objects[5][3] = 0;
    objects[5][4] = (char) 0xE9;
    const auto bank = loaded (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 7, objects), 7);

    struct Case { int id; int size; bool exists; int itemSize; juce::String name; };
    // Ids 3 to 5 step through the small sizes: 22 bytes exist and are measured but GetItem returns
    // nothing, 24 bytes come back whole with an empty name, and 25 bytes give a name too. Ids 0, 8
    // and -3 lie outside 1 to 7 and read like the empty slots 2 and 7.
    const std::vector<Case> cases {
        { 1, 300, true, 300, "Little Booth        " },
        { 2, 0, false, 0, "" },
        { 3, 22, true, 0, "" },
        { 4, 24, true, 24, "" },
        { 5, 25, true, 25, "Fiv               " },
        { 7, 0, false, 0, "" },
        { 0, 0, false, 0, "" },
        { 8, 0, false, 0, "" },
        { -3, 0, false, 0, "" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (bank.getObjectSize (c.id), c.size) << c.id;
        EXPECT_EQ (bank.ItemExists (c.id), c.exists) << c.id;
        EXPECT_EQ ((int) bank.GetItem (c.id).getSize(), c.itemSize) << c.id;
        EXPECT_EQ (bank.GetObjName (c.id), c.name) << c.id;
        EXPECT_EQ (bank.GetOffset (c.id) >= 0, c.exists) << c.id;
    }

    EXPECT_EQ (toVector (bank.GetItem (1)), toVector (objects[1]));
    // The payload follows the 10 byte head and 24 bytes of opening tags, so it starts at 34. The
    // empty slot has no offset, yet isOK holds for it; the test of an id without a slot expects
    // isOK to be false.
    EXPECT_EQ (bank.GetOffset (1), 10 + 24);
    EXPECT_EQ (bank.GetOffset (2), -1);
    EXPECT_TRUE (bank.isOK (2)) << "an empty program slot spans its 48 tag bytes";
    // Eight for a last id of 7, because id 0 has a place in the table.
    EXPECT_EQ (bank.getCount(), 8);
    EXPECT_EQ (bank.getObjectType(), OBJ_PROGRAM);
}

TEST (DataMBHolderClass, FieldReadsStayInsideTheObject)
{
    const auto bank = loaded (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 7, programObjects()), 7);

    struct Case { const char* name; int value; int expected; };
    // Multi-byte reads take the high byte first: 0xFF 0xFE gives 0xFFFE. A read that starts inside
    // the object but ends outside gives 0 instead of the part it has: with 300 bytes, 299 + 2 and
    // 297 + 4 both end at 301. The last byte itself is (42 + 299) & 0x7f = 85, so it cannot be
    // mistaken for the 0 of a refused read.
    const std::vector<Case> cases {
        { "U8", bank.GetIntU8 (6, 40), 0xFF },
        { "Int8 signed", bank.GetInt8 (6, 40), -1 },
        { "U16", bank.GetIntU16 (6, 40), 0xFFFE },
        { "Int16 does not sign-extend", bank.GetInt16 (6, 40), 0xFFFE },
        { "Int32", bank.GetInt32 (6, 42), (int) 0x81828384u },
        { "main category", bank.GetObjCat_M (6), 4 },
        { "sub category", bank.GetObjCat_S (6), 2 },
        { "last payload byte", bank.GetIntU8 (6, 299), (6 * 7 + 299) & 0x7f },
        { "U8 just past the payload", bank.GetIntU8 (6, 300), 0 },
        { "U16 across the payload end", bank.GetIntU16 (6, 299), 0 },
        { "Int32 across the payload end", bank.GetInt32 (6, 297), 0 },
        { "negative offset", bank.GetIntU8 (6, -1), 0 },
        { "8-bit read of an empty slot", bank.GetIntU8 (2, 0), 0 },
        { "16-bit read of an empty slot", bank.GetIntU16 (2, 0), 0 },
        { "category of an empty slot", bank.GetObjCat_M (2), 0 },
        { "id beyond the table", bank.GetIntU8 (9, 0), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.value, c.expected) << c.name;

    EXPECT_EQ (toVector (bank.GetChunk (6, 40, 2)), std::vector<int> ({ 0xFF, 0xFE }));
    EXPECT_EQ (bank.GetChunk (6, 299, 2).getSize(), 0u);
    EXPECT_EQ (bank.GetChunk (2, 0, 1).getSize(), 0u);
    // The category bytes 4 and 2 were set at offsets 30 and 31. The empty slot gives an empty
    // text, not the dashes that CategoryPrg_M returns for 0.
    EXPECT_EQ (bank.GetCategory_M (6), "ORGAN");
    EXPECT_EQ (bank.GetCategory_S (6), "Farsifa");
    EXPECT_EQ (bank.GetCategory_M (2), "");
}

TEST (DataMBHolderClass, AnIdWithoutStartTagDoesNotBorrowTheNextObject)
{
    std::map<int, juce::MemoryBlock> objects { { 1, payload (1, "One", 100) }, { 3, payload (3, "Three", 100) } };
    // Id 2 has no tags at all here, unlike an empty slot, so the next tags behind object 1 are
    // those of object 3.
    const auto bank = loaded (OBJ_SETUP, bankfixture::image (OBJ_SETUP, 4, objects, { 2 }), 4);

    EXPECT_FALSE (bank.ItemExists (2));
    EXPECT_EQ (bank.getObjectSize (2), 0);
    EXPECT_EQ (bank.GetOffset (2), -1);
    EXPECT_FALSE (bank.isOK (2));
    EXPECT_EQ (bank.GetItem (2).getSize(), 0u);
    EXPECT_EQ (bank.GetObjName (2), "");
    EXPECT_EQ (bank.GetIntU16 (2, 0), 0);

    // The object in front of the hole is measured to its own end tag.
    EXPECT_EQ (toVector (bank.GetItem (1)), toVector (objects[1]));
    EXPECT_EQ (toVector (bank.GetItem (3)), toVector (objects[3]));
}

TEST (DataMBHolderClass, TruncatedImagesLoadAsFarAsTheyAreSound)
{
    std::map<int, juce::MemoryBlock> objects;
    for (int id = 1; id <= 6; ++id)
        objects[id] = payload (id, "Map " + std::to_string (id), 30 + 10 * id);
    const auto whole = bankfixture::image (OBJ_KEYMAP, 6, objects);
    const auto* tags = BankFileTags::forType (OBJ_KEYMAP);
    const std::string text ((const char*) whole.getData(), whole.getSize());

    // The cuts go up in steps of seven bytes from an empty image, so they end inside tags and
    // payloads alike. The last id of 8192 is far above the six slots, so the table is much larger
    // than what the image can fill.
    for (size_t cut = 0; cut <= whole.getSize(); cut += 7)
    {
        const auto bank = loaded (OBJ_KEYMAP, juce::MemoryBlock (whole.getData(), cut), 8192);
        for (int id = 1; id <= 6; ++id)
        {
            const auto endTag = text.find (tags->endTag (id));
            // An object counts once its closing tag lies wholly before the cut; the tag's place is
            // looked up in the uncut text. With a shorter cut the object must be gone, with no
            // shortened payload in its place.
            const bool whole = endTag + BankFileTags::tagLength <= cut;
            EXPECT_EQ (bank.ItemExists (id), whole) << "cut " << cut << " id " << id;
            if (whole)
                EXPECT_EQ (toVector (bank.GetItem (id)), toVector (objects[id])) << "cut " << cut << " id " << id;
        }
    }
}

TEST (DataMBHolderClass, ForeignAndDamagedImagesReadAsEmpty)
{
    // 131 is odd, so the noise runs through all 256 byte values and then repeats.
    juce::MemoryBlock noise (5000);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = (char) ((i * 131) & 0xff);

    // The setup image is well formed, but loaded as a program bank its tags do not match, so
    // nothing in it may be indexed.
    const std::vector<std::pair<const char*, juce::MemoryBlock>> images {
        { "random bytes", noise },
        { "head and tail only", bytes ({ 'P', 'r', 'o', 'g', '*', 'B', 'a', 'n', 'k', '>', '<', 'P', 'r', 'o', 'g', '*', 'B', 'a', 'n', 'k' }) },
        { "setup image", bankfixture::image (OBJ_SETUP, 3, { { 1, payload (1, "Setup", 80) } }) },
        { "start tag at the very end", juce::MemoryBlock ("Prog*Bank>Prog*Dat*>0001", 24) },
        { "empty", {} },
    };

    for (const auto& [name, image] : images)
    {
        const auto bank = loaded (OBJ_PROGRAM, image, 2048);
        EXPECT_TRUE (bank.PopulateBanks (BLM_EXISTING, 0).isEmpty()) << name;
        EXPECT_EQ (bank.GetItem (1).getSize(), 0u) << name;
        EXPECT_EQ (bank.GetIntU8 (1, 0), 0) << name;
        // Nothing was indexed, yet the bytes themselves stay in the bank and come back unchanged.
        EXPECT_EQ (toVector (bank.GetImage()), toVector (image)) << name;
    }
}

TEST (DataMBHolderClass, IdsBeyondTheLastAreKeptButNotIndexed)
{
    std::map<int, juce::MemoryBlock> objects;
    for (int id = 1; id <= 4; ++id)
        objects[id] = payload (id, "Prog", 40);
    const auto image = bankfixture::image (OBJ_PROGRAM, 4, objects);
    // Last id 2 limits the table, not the image: objects 3 and 4 cannot be read by id, but their
    // bytes remain, so GetImage still returns the bank whole.
    const auto bank = loaded (OBJ_PROGRAM, image, 2);

    EXPECT_TRUE (bank.ItemExists (2));
    EXPECT_FALSE (bank.ItemExists (3));
    EXPECT_EQ (bank.GetItem (3).getSize(), 0u);
    EXPECT_EQ (bankfixture::ids (bank.PopulateBanks (BLM_ALL, 0)), std::vector<int> ({ 1, 2 }));
    EXPECT_EQ (toVector (bank.GetImage()), toVector (image));
}

TEST (DataMBHolderClass, TypesWithoutBankFormatLoadNothing)
{
    const auto image = bankfixture::image (OBJ_PROGRAM, 2, { { 1, payload (1, "Prog", 40) } });
    for (int type : { (int) OBJ_FXPRESET, 0, 999 })
    {
        // Without tags for the type the image is not even kept, unlike the damaged images above,
        // which come back from GetImage.
        const auto bank = loaded (type, image, 2);
        EXPECT_FALSE (bank.ItemExists (1)) << type;
        EXPECT_EQ (bank.GetImage().getSize(), 0u) << type;
    }
}

TEST (DataMBHolderClass, PopulateBanksListsByMode)
{
    std::map<int, juce::MemoryBlock> objects;
    // 1024 is the last id listed as factory, and 1026 lies beyond it among the user ids. Key maps
    // have their category byte at offset 50, where programs have it at 30.
    for (int id : { 1, 5, 1024, 1026 })
    {
        objects[id] = payload (id, "Obj", 60);
        objects[id][50] = (char) (id == 5 ? 7 : 3);
    }
    const auto bank = loaded (OBJ_KEYMAP, bankfixture::image (OBJ_KEYMAP, 1030, objects), 1030);

    auto range = [] (int from, int to)
    {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id)
            ids.push_back (id);
        return ids;
    };
    // Category 0 holds every slot without an object, id 0 included.
    auto emptySlots = range (0, 1030);
    for (int id : { 1, 5, 1024, 1026 })
        emptySlots.erase (std::find (emptySlots.begin(), emptySlots.end(), id));

    struct Case { const char* name; int mode; int argument; std::vector<int> expected; };
    // Bank argument 1 lists the user ids that hold an object, while 100 lists the user slots
    // filled or not, 1025 to 1030. BLM_ALL starts at 1, so among these lists id 0 appears just in
    // category 0. Unknown modes and bank arguments give an empty list.
    const std::vector<Case> cases {
        { "all", BLM_ALL, 0, range (1, 1030) },
        { "factory", BLM_BANK, 0, { 1, 5, 1024 } },
        { "user", BLM_BANK, 1, { 1026 } },
        { "user slots", BLM_BANK, 100, range (1025, 1030) },
        { "other bank argument", BLM_BANK, 2, {} },
        { "category 3", BLM_CATEGORY, 3, { 1, 1024, 1026 } },
        { "category 7", BLM_CATEGORY, 7, { 5 } },
        { "category 0 lists the empty slots", BLM_CATEGORY, 0, emptySlots },
        { "existing", BLM_EXISTING, 0, { 1, 5, 1024, 1026 } },
        { "mode 3", 3, 0, {} },
        { "mode 5", 5, 0, {} },
        { "negative mode", -1, 0, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ (bankfixture::ids (bank.PopulateBanks (c.mode, c.argument)), c.expected) << c.name;

    EXPECT_TRUE (DataMBHolderClass().PopulateBanks (BLM_ALL, 0).isEmpty());
}

TEST (DataMBHolderClass, ReplacedAndRemovedObjectsRoundTripByteForByte)
{
    std::map<int, juce::MemoryBlock> objects;
    for (int id = 1; id <= 8; ++id)
        objects[id] = payload (id, "Program " + std::to_string (id), 300);
    auto bank = loaded (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 8, objects), 8);
    const int startOfSix = bank.GetOffset (6);

    // Name and data are joined on storing: 20 + 480 = 500 bytes in place of 300, which moves the
    // objects behind by 200. The data's own first 20 bytes are x characters, so a name read from
    // the wrong part would show.
    const auto name = payload (5, "Replaced", 20);
    const auto data = payload (5, "xxxxxxxxxxxxxxxxxxxx", 480);
    ASSERT_TRUE (bank.SetItemWithName (5, data, name));

    objects[5] = name;
    objects[5].append (data.getData(), data.getSize());
    EXPECT_EQ (hex (bank.GetImage()), hex (bankfixture::image (OBJ_PROGRAM, 8, objects)));
    EXPECT_EQ (bank.GetOffset (6), startOfSix + 200);
    EXPECT_EQ (bank.GetObjName (5), "Replaced            ");
    for (int id = 6; id <= 8; ++id)
        EXPECT_EQ (toVector (bank.GetItem (id)), toVector (objects[id])) << id;

    // Removal takes the payload and leaves the tags: without object 3 the fixture still writes an
    // empty slot for it, and the two images must match.
    bank.RemoveItem (3);
    objects.erase (3);
    EXPECT_EQ (hex (bank.GetImage()), hex (bankfixture::image (OBJ_PROGRAM, 8, objects)));
    EXPECT_FALSE (bank.ItemExists (3));
    EXPECT_EQ (toVector (bank.GetItem (4)), toVector (objects[4]));

    // An emptied slot can be filled again.
    ASSERT_TRUE (bank.SetItemX (3, payload (3, "Back", 40)));
    objects[3] = payload (3, "Back", 40);
    EXPECT_EQ (hex (bank.GetImage()), hex (bankfixture::image (OBJ_PROGRAM, 8, objects)));
}

TEST (DataMBHolderClass, StoringAnIdWithoutSlotMakesOneInIdOrder)
{
    const std::map<int, juce::MemoryBlock> objects { { 1, payload (1, "One", 60) }, { 4, payload (4, "Four", 60) } };

    struct Case { const char* name; int id; std::vector<int> missing; };
    // In the last case 6 is stored while 5 is still missing, so the new slot has to follow the
    // nearest lower slot there is, which is 4.
    const std::vector<Case> cases {
        { "hole between objects", 2, { 2 } },
        { "hole before the first slot", 1, { 1 } },
        { "past the last slot", 6, { 6 } },
        { "two missing, fill the first", 5, { 5, 6 } },
        { "two missing, fill the second", 6, { 5, 6 } },
    };

    for (const auto& c : cases)
    {
        auto bank = loaded (OBJ_FXCHAIN, bankfixture::image (OBJ_FXCHAIN, 6, objects, c.missing), 6);
        const auto stored = payload (c.id, "Stored", 70);
        ASSERT_TRUE (bank.SetItemX (c.id, stored)) << c.name;

        auto expectedObjects = objects;
        // For the hole at id 1 this replaces the object that the missing list had kept out of the
        // starting image.
        expectedObjects[c.id] = stored;
        auto stillMissing = c.missing;
        stillMissing.erase (std::find (stillMissing.begin(), stillMissing.end(), c.id));
        // The fixture writes its slots in rising id order, so equal bytes prove that the new slot
        // went to its place and brought its own tags.
        EXPECT_EQ (hex (bank.GetImage()), hex (bankfixture::image (OBJ_FXCHAIN, 6, expectedObjects, stillMissing))) << c.name;
        for (const auto& [id, object] : expectedObjects)
            EXPECT_EQ (toVector (bank.GetItem (id)), toVector (object)) << c.name << " id " << id;
    }
}

TEST (DataMBHolderClass, ASlotIsNeverPutBehindAStoredObjectWithoutEndTags)
{
    // Object 1 has no end tags (its end is unknown), object 10 follows it whole. Object 1 stored again
    // is measured by its own length with no tags behind it, so a new slot for 3 must not be placed
    // where end tags would have stood: that is inside object 10.
    for (const int type : { OBJ_SETUP, OBJ_FXCHAIN })
    {
        const auto* tags = BankFileTags::forType (type);
        const auto tenth = payload (10, "Tenth", 40);
        juce::MemoryBlock image;
        auto add = [&] (const std::string& text) { image.append (text.data(), text.size()); };
        add (tags->head());
        add (tags->startTag (1) + tags->innerStart());
        add (std::string (5, 'x'));
        add (tags->startTag (10) + tags->innerStart());
        image.append (tenth.getData(), tenth.getSize());
        add (tags->innerEnd() + tags->endTag (10));
        add (tags->tail());

        auto bank = loaded (type, image, 40);
        ASSERT_EQ (toVector (bank.GetItem (10)), toVector (tenth)) << type;
        const auto first = payload (1, "First", 37), third = payload (3, "Third", 52);
        // Storing 1 first gives it a known length; the new slot for 3 then has to land behind it
        // and before 10.
        ASSERT_TRUE (bank.SetItemX (1, first)) << type;
        ASSERT_TRUE (bank.SetItemX (3, third)) << type;

        // These reads go through the index as the two stores left it; the reload below builds one
        // afresh from the tags.
        EXPECT_EQ (toVector (bank.GetItem (1)), toVector (first)) << type;
        EXPECT_EQ (toVector (bank.GetItem (3)), toVector (third)) << type;
        EXPECT_EQ (toVector (bank.GetItem (10)), toVector (tenth)) << type;
        // Read again from the stored image, every object is where it was stored.
        auto reloaded = loaded (type, bank.GetImage(), 40);
        EXPECT_EQ (toVector (reloaded.GetItem (3)), toVector (third)) << type;
        EXPECT_EQ (toVector (reloaded.GetItem (10)), toVector (tenth)) << type;
    }
}

TEST (DataMBHolderClass, StoringOutsideTheTableChangesNothing)
{
    const auto image = bankfixture::image (OBJ_SETUP, 3, { { 1, payload (1, "One", 60) } });
    auto bank = loaded (OBJ_SETUP, image, 3);

    // The table ends at 3, so 4 is the first id too high; storing does not stretch the table to
    // take it.
    for (int id : { 0, -1, 4, 5, 10000 })
        EXPECT_FALSE (bank.SetItemX (id, payload (id, "No", 60))) << id;
    EXPECT_EQ (hex (bank.GetImage()), hex (image));

    // A bank that was given neither type nor image has no table to store into, and the refusal
    // must not start an image.
    DataMBHolderClass empty;
    EXPECT_FALSE (empty.SetItemX (1, payload (1, "No", 60)));
    EXPECT_EQ (empty.GetImage().getSize(), 0u);
}

TEST (DataMBHolderClass, AlgorithmBankReadsItsLastObjectsBeforeEachGap)
{
    std::map<int, juce::MemoryBlock> objects;
    std::vector<int> missing;
    for (int id = 1; id <= 148; ++id)
    {
        // Ids 29 to 100 get no slot, which leaves 28 + 48 = 76 objects.
        if (id > 28 && id < 101)
            missing.push_back (id);
        else
            objects[id] = payload (id, "", 24);
    }
    const auto bank = loaded (OBJ_ALG, bankfixture::image (OBJ_ALG, 148, objects, missing), 148);

    EXPECT_EQ ((int) bank.PopulateBanks (BLM_EXISTING, 0).size(), 76);
    // 28 is followed by the tags of 101 and 148 by the tail, so neither can be measured by looking
    // for the next id. Their 24 bytes begin with a blank name, which reads as empty.
    for (int id : { 28, 148 })
    {
        EXPECT_EQ (toVector (bank.GetItem (id)), toVector (objects[id])) << id;
        EXPECT_EQ (bank.GetObjName (id), "") << id;
    }
}

TEST (DataMBHolderClass, ArpeggiatorKinds)
{
    auto classic = payload (1, "Up", 80);
    // Byte 61 selects the text: 0 for classic, 1 for the step sequencer, whose step count is byte
    // 71, and no text for the value 2. Id 4 is an empty slot and gives an empty text too.
    classic[61] = 0;
    auto step = payload (2, "Groove", 80);
    step[61] = 1;
    step[71] = 16;
    auto other = payload (3, "Odd", 80);
    other[61] = 2;
    const auto bank = loaded (OBJ_ARP, bankfixture::image (OBJ_ARP, 4, { { 1, classic }, { 2, step }, { 3, other } }), 4);

    EXPECT_EQ (bank.GetArpType (1), "CLASSIC");
    EXPECT_EQ (bank.GetArpType (2), "STEP. SEQ: 16");
    EXPECT_EQ (bank.GetArpType (3), "");
    EXPECT_EQ (bank.GetArpType (4), "");
}

TEST (DataMBHolderClass, CategoryAndBankTexts)
{
    // Main categories outside the table turn into their number, as 11 and -2 do, but unknown sub
    // categories give an empty text. The effect categories have unnamed entries before their end:
    // 18 and 20 are empty, while 21 is already shown as a number.
    const std::vector<std::pair<juce::String, juce::String>> cases {
        { DataMBHolderClass::CategoryPrg_M (0), "-----------" },
        { DataMBHolderClass::CategoryPrg_M (5), "STRINGS / PADS" },
        { DataMBHolderClass::CategoryPrg_M (10), "DRUMS / PERC" },
        { DataMBHolderClass::CategoryPrg_M (11), "11" },
        { DataMBHolderClass::CategoryPrg_M (-2), "-2" },
        { DataMBHolderClass::CategoryPrg_S (1, 3), "Triple" },
        { DataMBHolderClass::CategoryPrg_S (2, 1), "77 Rhodes" },
        { DataMBHolderClass::CategoryPrg_S (3, 2), "Harpsichord" },
        { DataMBHolderClass::CategoryPrg_S (4, 4), "Pipe" },
        { DataMBHolderClass::CategoryPrg_S (14, 2), "Electric" },
        { DataMBHolderClass::CategoryPrg_S (13, 3), "" },
        { DataMBHolderClass::CategoryPrg_S (1, 0), "" },
        { DataMBHolderClass::CategoryPrg_S (5, 1), "" },
        { DataMBHolderClass::CategoryFXC (0), "------" },
        { DataMBHolderClass::CategoryFXC (10), "Distortion" },
        { DataMBHolderClass::CategoryFXC (17), "EQ" },
        { DataMBHolderClass::CategoryFXC (18), "" },
        { DataMBHolderClass::CategoryFXC (20), "" },
        { DataMBHolderClass::CategoryFXC (21), "21" },
        { DataMBHolderClass::ProgramBankNames (0), "ROM 1" },
        { DataMBHolderClass::ProgramBankNames (3), "USER 2" },
        { DataMBHolderClass::ProgramBankNames (25), "" },
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ (cases[i].first, cases[i].second) << i;
}

TEST (DataMBHolderClass, PayloadWritersStayInsideTheObject)
{
    const auto image = bankfixture::image (OBJ_SETUP, 3, { { 1, payload (1, "One", 60) }, { 2, payload (2, "Two", 60) } });
    auto bank = loaded (OBJ_SETUP, image, 3);

    bank.SetInt16 (1, 30, 1000);
    // The category must not disturb the 1000 just stored at offsets 30 and 31, so for setups its
    // byte lies elsewhere than the program's offset 30.
    bank.SetObjCat_M (1, 9);
    bank.SetChunk (1, 40, bytes ({ 1, 2, 3 }));
    EXPECT_EQ (bank.GetIntU16 (1, 30), 1000);
    EXPECT_EQ (bank.GetObjCat_M (1), 9);
    EXPECT_EQ (toVector (bank.GetChunk (1, 40, 3)), std::vector<int> ({ 1, 2, 3 }));

    // The object has 60 bytes, offsets 0 to 59. The first three writes below end one byte too far:
    // 60 + 1, 59 + 2 and 58 + 3 all make 61, and slot 3 has no payload to write into. A write that
    // does not fit is dropped whole, so the bytes from 58 on stay as well.
    const auto before = toVector (bank.GetImage());
    bank.SetInt8 (1, 60, 5);
    bank.SetInt16 (1, 59, 5);
    bank.SetChunk (1, 58, bytes ({ 1, 2, 3 }));
    bank.SetInt8 (3, 0, 5);
    bank.SetObjName (1, "Renamed");
    EXPECT_EQ (toVector (bank.GetImage()), before);
    const auto two = toVector (payload (2, "Two", 60));
    // GetItemNoName leaves out the 20 name bytes, so 40 of the 60 remain.
    EXPECT_EQ (toVector (bank.GetItemNoName (2)), std::vector<int> (two.begin() + 20, two.end()));
}

TEST (DataMBHolderClass, StoringBesideAnObjectWithoutEndIsRefused)
{
    auto image = bankfixture::image (OBJ_KEYMAP, 3, { { 1, payload (1, "One", 60) }, { 3, payload (3, "Three", 60) } }, { 2 });
    const auto text = std::string ((const char*) image.getData(), image.getSize());
    // Spoils one character of object 1's closing tag, so its end can no longer be found and it
    // reads as missing. The change is made before loading, so the later comparison is with the
    // spoilt image.
    image[text.find ("<KeyM*Dat*0001")] = 'x';
    auto bank = loaded (OBJ_KEYMAP, image, 3);
    ASSERT_FALSE (bank.ItemExists (1));

    // The new slot for 2 belongs right behind object 1, whose end is unknown, so there is no place
    // to put it and the bank must stay as it was.
    EXPECT_FALSE (bank.SetItemX (2, payload (2, "Two", 60)));
    EXPECT_EQ (hex (bank.GetImage()), hex (image));
    EXPECT_FALSE (bank.ItemExists (1));
    EXPECT_TRUE (bank.ItemExists (3));
}

TEST (DataMBHolderClass, ReadsABuiltInImageInPlaceAndCopiesItOnTheFirstWrite)
{
    const auto image = bankfixture::image (OBJ_PROGRAM, 7, programObjects());
    // A separate copy, taken before any bank sees the image, so that a write into the shared
    // memory would be noticed.
    const auto original = toVector (image);

    struct Writer { const char* name; std::function<void (DataMBHolderClass&)> write; };
    const std::vector<Writer> writers {
        { "SetItemWithName", [] (DataMBHolderClass& b) { b.SetItemWithName (5, payload (5, "New", 80), {}); } },
        { "RemoveItem", [] (DataMBHolderClass& b) { b.RemoveItem (1); } },
        { "SetInt8", [] (DataMBHolderClass& b) { b.SetInt8 (6, 30, 9); } },
        { "SetInt16", [] (DataMBHolderClass& b) { b.SetInt16 (6, 40, 0x1234); } },
        { "SetChunk", [] (DataMBHolderClass& b) { b.SetChunk (1, 2, bytes ({ 1, 2, 3 })); } },
        { "ReplaceSector", [] (DataMBHolderClass& b) { b.ReplaceSector (1, 40, 3, bytes ({ 7 })); } },
    };

    for (const auto& w : writers)
    {
        DataMBHolderClass inPlace;
        // The bank reads straight from image's memory until its first write, so image has to
        // outlive that use.
        inPlace.loadInPlace (OBJ_PROGRAM, image.getData(), image.getSize(), 7);
        auto copied = loaded (OBJ_PROGRAM, image, 7);

        // Reads see the built-in bytes themselves, and the same objects as a loaded copy.
        EXPECT_EQ (inPlace.getImageData(), image.getData()) << w.name;
        // 0 and 8 lie on either side of the ids 1 to 7, so the two banks are also compared just
        // outside the table.
        for (int id = 0; id <= 8; ++id)
        {
            EXPECT_EQ (inPlace.getObjectSize (id), copied.getObjectSize (id)) << w.name << id;
            EXPECT_EQ (inPlace.GetObjName (id), copied.GetObjName (id)) << w.name << id;
            EXPECT_EQ (toVector (inPlace.GetItem (id)), toVector (copied.GetItem (id))) << w.name << id;
        }

        const auto editsBefore = inPlace.getEditCount();
        // The same edit runs on both banks. The one in place must first move to memory of its own,
        // which the changed data pointer shows, and then end with the same bytes as the copy.
        w.write (inPlace);
        w.write (copied);
        EXPECT_NE (inPlace.getEditCount(), editsBefore) << w.name;
        EXPECT_NE (inPlace.getImageData(), image.getData()) << w.name;
        EXPECT_EQ (hex (inPlace.GetImage()), hex (copied.GetImage())) << w.name;
        EXPECT_NE (toVector (inPlace.GetImage()), original) << w.name;
        EXPECT_EQ (toVector (image), original) << w.name << ": the built-in bytes changed";
    }

    // Unchanged, the bank's image is the built-in one, byte for byte.
    DataMBHolderClass untouched;
    untouched.loadInPlace (OBJ_PROGRAM, image.getData(), image.getSize(), 7);
    EXPECT_EQ (toVector (untouched.GetImage()), original);
    // Loading again with a type that has no bank format drops the image the bank had before.
    untouched.loadInPlace (OBJ_FXPRESET, image.getData(), image.getSize(), 7);
    EXPECT_EQ (untouched.getImageSize(), 0u);
}

TEST (DataMBHolderClass, ABankTakesNoObjectItsFileCouldNotGiveBack)
{
    // Key maps indexed up to 3, the image holding two largest key maps beyond that id as well: its
    // file may be at most the head and tail and 3 slots of the largest key map with their tags.
    const auto largest = (int)BankFileTags::forType (OBJ_KEYMAP)->largestObject;
    const auto fileLimit = 2 * BankFileTags::markerLength + 3 * (2 * BankFileTags::tagLength + largest);
    const auto start =
        bankfixture::image (OBJ_KEYMAP, 5, {{4, payload (4, "Far", largest)}, {5, payload (5, "Farther", largest)}});
    // The limit counts three slots with three largest objects, the start five slots with two, so
    // room is one largest object less the tags of two slots. It is therefore smaller than largest,
    // and a store of room + 1 bytes is refused for the file's size and not for the object's.
    const auto room = fileLimit - (int)start.getSize(); // what slots 1-3 may still take together

    struct Case
    {
        const char* what;
        int id, size;
        bool taken;
    };
    // The cases run in order on one bank and build on each other. Once slot 1 has taken all the
    // room, 24 bytes for slot 2 are refused; when slot 1 shrinks by 24, the same 24 bytes fit
    // exactly.
    const Case cases[]{
        {"larger than any key map", 1, largest + 1, false},
        {"past the file's limit", 1, room + 1, false},
        {"up to the file's limit", 1, room, true},
        {"nothing left for another", 2, 24, false},
        {"the first made smaller again", 1, room - 24, true},
        {"then the room it left", 2, 24, true},
    };
    auto bank = loaded (OBJ_KEYMAP, start, 3);
    for (const auto& c : cases)
    {
        const auto before = bank.GetImage();
        EXPECT_EQ (bank.SetItemX (c.id, payload (c.id, "Map", c.size)), c.taken) << c.what;
        if (c.taken)
            EXPECT_EQ (bank.GetItem (c.id).getSize(), (size_t)c.size) << c.what;
        else
            EXPECT_EQ (toVector (bank.GetImage()), toVector (before)) << c.what;
        // The limit is checked after refusals as well as after stores.
        EXPECT_LE ((int)bank.GetImage().getSize(), fileLimit) << c.what;
    }
}

TEST (DataMBHolderClass, ListingsAndOffsetsFollowTheTagsThroughRewrites)
{
    // What the image's own tags say of every id: the payload between its start header and its end
    // marker; ids without a start tag are empty.
    struct Slot { int size; int offset; };
    // An independent reading of the image by plain text search, against which the bank's index is
    // held. A slot that is present but empty keeps its payload position here; the check turns that
    // into -1, as GetOffset does. Id 0 has no start tag in these images and comes out as empty.
    auto slotsFromTags = [] (int type, const juce::MemoryBlock& image, int count)
    {
        const auto* tags = BankFileTags::forType (type);
        const auto* begin = static_cast<const char*> (image.getData());
        const auto* end = begin + image.getSize();
        auto find = [&] (const char* from, const std::string& text) { return std::search (from, end, text.begin(), text.end()); };

        std::vector<Slot> slots;
        for (int id = 0; id < count; ++id)
        {
            const auto header = tags->startTag (id) + tags->innerStart();
            const auto* found = find (begin, header);
            if (found == end)
            {
                slots.push_back ({ 0, -1 });
                continue;
            }
            const auto* payloadStart = found + header.size();
            const auto* payloadEnd = find (payloadStart, tags->innerEnd() + tags->endTag (id));
            slots.push_back ({ (int) (payloadEnd - payloadStart), (int) (payloadStart - begin) });
        }
        return slots;
    };

    struct Rewrite { int id; int size; }; // size < 0 removes the payload
    struct Case
    {
        const char* name;
        int type;
        int last;
        std::map<int, int> sizes;
        std::vector<int> missing;
        std::vector<Rewrite> rewrites;
    };
    // Sizes around 20 cross the limit for an existing object: key map 8 goes from 20 to 21 bytes
    // and appears, 7 goes from 21 to 20 and disappears. Other steps make slots for missing ids,
    // such as 3 and 1028, or change a payload's length so that the offsets behind it move.
    const std::vector<Case> cases {
        { "keymaps across both banks", OBJ_KEYMAP, 1030, { { 1, 60 }, { 5, 60 }, { 7, 21 }, { 8, 20 }, { 1024, 60 }, { 1026, 60 } }, { 3, 1025, 1028 },
          { { 5, 200 }, { 1024, 22 }, { 1, -1 }, { 3, 30 }, { 1028, 100 }, { 8, 21 }, { 7, 20 }, { 1026, 0 } } },
        { "programs with holes at the end", OBJ_PROGRAM, 8, { { 1, 300 }, { 3, 40 }, { 7, 60 } }, { 2, 8 },
          { { 7, 400 }, { 2, 25 }, { 8, 24 }, { 3, -1 }, { 7, 21 }, { 1, 20 } } },
        { "fx chains, every slot empty", OBJ_FXCHAIN, 6, {}, {}, { { 4, 70 }, { 1, 50 }, { 4, 10 }, { 6, 90 } } },
        { "programs far apart, runs of empty ids between", OBJ_PROGRAM, 100, { { 9, 300 }, { 17, 40 }, { 40, 60 }, { 41, 30 }, { 99, 50 } }, { 10, 42, 100 },
          { { 40, -1 }, { 64, 80 }, { 9, 21 }, { 98, 30 }, { 41, 300 }, { 17, -1 }, { 2, 25 } } },
    };

    for (const auto& c : cases)
    {
        std::map<int, juce::MemoryBlock> objects;
        for (const auto& [id, size] : c.sizes)
            objects[id] = payload (id, "Obj " + std::to_string (id), size);
        const auto image = bankfixture::image (c.type, c.last, objects, c.missing);
        auto bank = loaded (c.type, image, c.last);
        // A bank loaded before at a larger size reads the image as a fresh one does.
        DataMBHolderClass reloaded;
        // 8192 comes first and the real last id second: entries of the larger table must not show
        // through after the second load.
        reloaded.Set_Data (c.type, image, 1, 8192, true);
        reloaded.Set_Data (c.type, image, 1, c.last, true);

        // Runs after loading and after each rewrite, since an edit can move the offsets of later
        // ids and change several lists at once. It holds bank by reference and reads the tags
        // afresh from the current image.
        auto check = [&] (const std::string& step)
        {
            const auto slots = slotsFromTags (c.type, bank.GetImage(), bank.getCount());
            std::vector<int> existing, factory, user;
            for (int id = 0; id < (int) slots.size(); ++id)
            {
                // More than the 20 name bytes are needed: an object of exactly 20 bytes keeps its
                // size in getObjectSize but has no offset and stands in neither bank list.
                const bool exists = slots[(size_t) id].size > 20;
                EXPECT_EQ (bank.getObjectSize (id), slots[(size_t) id].size) << c.name << step << " id " << id;
                EXPECT_EQ (bank.GetOffset (id), exists ? slots[(size_t) id].offset : -1) << c.name << step << " id " << id;
                if (exists && id >= 1)
                    existing.push_back (id);
                if (exists)
                    (id <= lastFactoryObjectId ? factory : user).push_back (id);
            }
            EXPECT_EQ (bankfixture::ids (bank.PopulateBanks (BLM_EXISTING, 0)), existing) << c.name << step;
            EXPECT_EQ (bankfixture::ids (bank.PopulateBanks (BLM_BANK, 0)), factory) << c.name << step;
            EXPECT_EQ (bankfixture::ids (bank.PopulateBanks (BLM_BANK, 1)), user) << c.name << step;
            // The category lists hold the ids whose category byte reads so; an empty slot reads 0.
            for (int category : { 0, 1, 2 })
            {
                std::vector<int> listed;
                // The expected ids come from the bank's own category reader, so this compares
                // listing with reading. Id 0 takes part because it reads as category 0.
                for (int id = 0; id < (int) slots.size(); ++id)
                    if (bank.GetObjCat_M (id) == category)
                        listed.push_back (id);
                EXPECT_EQ (bankfixture::ids (bank.PopulateBanks (BLM_CATEGORY, category)), listed) << c.name << step << " category " << category;
            }
        };

        check (" as loaded");
        EXPECT_EQ (toVector (reloaded.GetImage()), toVector (bank.GetImage())) << c.name;
        // Goes one past the last id, where both banks must give the same answer although one of
        // them once had a larger table.
        for (int id = 0; id <= c.last + 1; ++id)
            EXPECT_EQ (reloaded.GetOffset (id), bank.GetOffset (id)) << c.name << " reloaded, id " << id;
        EXPECT_EQ (reloaded.PopulateBanks (BLM_EXISTING, 0), bank.PopulateBanks (BLM_EXISTING, 0)) << c.name;
        for (const auto& r : c.rewrites)
        {
            const auto step = " after rewriting " + std::to_string (r.id) + " to " + std::to_string (r.size);
            // A negative size stands for removal, while size 0 is a store of an empty payload,
            // which has to succeed too, as for key map 1026.
            if (r.size < 0)
                bank.RemoveItem (r.id);
            else
                ASSERT_TRUE (bank.SetItemX (r.id, payload (r.id, "New", r.size))) << c.name << step;
            check (step);
        }
    }
}
