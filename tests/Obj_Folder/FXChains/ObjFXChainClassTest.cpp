/*
 * Runs the chain reader over hand-built bank images and over the factory bank. A bank goes into
 * the holder, then walking one chain fills shared state (box offsets, algorithms, sizes and the
 * info offset) that the checks read afterwards, so the walk has to come before them. The category
 * lists are derived from the loaded bank and kept until it changes. Received chains and boxes go
 * into a separate edit payload instead of the bank.
 */
#include "../BankImageFixture.h"
#include "ChainFixture.h"
#include "Factory_Banks_ZQ8.h"
#include "ObjFXChainClass.h"

using testsupport::hex;
using testsupport::toVector;

using namespace chainfixture;

namespace
{
    // 0xFFFF is the bit pattern of -1, which the signed value reader returns. The explicit length
    // of 5 keeps the zero byte in the second text; a plain literal would end before it.
    const std::vector<ItemSpec> twoItems { { 28, 34, " Wet/Dry" }, { 40, 0xFFFF, std::string ("Rate\0", 5) } };

    /** A two-box chain (algorithms 4 and 200, 13 and 2 words) with two info items and three FX-mod
        entries: base 34, boxes at 384 and 418, info block at 430. */
    juce::MemoryBlock twoBoxChain()
    {
        // The positions follow from the sizes. The base is 26 + 4 * 2 = 34 and the first box
        // starts 350 bytes later, at 384. A box takes 8 bytes plus 2 per word, so 13 words make 34
        // bytes and put the second box at 418, whose 12 bytes end at 430.
        return chainPayload ({ { 4, 13 }, { 200, 2 } }, infoBlock (twoItems),
                             { { 0, 5, 64, 11, 100 }, { 1, 1, 0, 200, 50 }, { 127, 2, 0, 7, 10 } });
    }

    // Ids up to last that the map leaves out are missing objects; some tests read them on purpose
    // to see what a reader returns.
    void load (ObjFXChainClass& chains, const std::map<int, juce::MemoryBlock>& objects, int last)
    {
        chains.Holder.Set_Data (OBJ_FXCHAIN, bankfixture::image (OBJ_FXCHAIN, last, objects), 1, last, true);
    }

    void loadFactoryChains (ObjFXChainClass& chains)
    {
        chains.Holder.Set_Data (OBJ_FXCHAIN,
                                juce::MemoryBlock (Factory_Banks_ZQ8::zq8_fx_chain_data_dat, (size_t) Factory_Banks_ZQ8::zq8_fx_chain_data_datSize),
                                1, ObjFXChainClass::lastId, true);
    }

    // BoxOffset keeps 32 places even for a two-box chain, so comparisons take just the first count
    // entries. count must not exceed the list's size, as the iterators are not checked.
    std::vector<int> walkList (const juce::Array<int>& list, int count) { return std::vector<int> (list.begin(), list.begin() + count); }
}

TEST (ObjFXChainClass, WalksBoxesAndReadsTheInfoBlock)
{
    ObjFXChainClass chains;
    const auto chain = twoBoxChain();
    load (chains, { { 1, chain } }, 2);

    EXPECT_EQ (chains.OFS_BASE (1), 34);
    // BoxCount, the box lists and InfoOffset describe the chain walked last, so they are read
    // after this call.
    chains.Set_Par_Obj (1);
    EXPECT_EQ (chains.BoxCount, 2);
    EXPECT_EQ (walkList (chains.BoxOffset, 2), (std::vector<int> { 384, 418 }));
    EXPECT_EQ (walkList (chains.BoxAlg, 2), (std::vector<int> { 4, 200 }));
    EXPECT_EQ (walkList (chains.BoxSize, 2), (std::vector<int> { 34, 12 }));
    EXPECT_EQ (chains.BoxOffset.size(), 32);
    EXPECT_EQ (chains.InfoOffset, 430);
    // A 4-byte header, 2 * 8 bytes of item entries and 8 + 5 bytes of text, with the stored zero
    // byte counted, make 33.
    EXPECT_EQ (chains.Len_Info (1, 0), 4 + 16 + 13);

    const auto info = chains.GET_INFO (1, 7);
    EXPECT_EQ (hex (info), hex (infoBlock (twoItems)));
    EXPECT_EQ (430 + (int) info.getSize(), chains.Holder.getObjectSize (1));

    EXPECT_EQ (chains.OFS_FxChain (1), chains.Holder.GetOffset (1));
    EXPECT_EQ (chains.OFS_FxChain (0), 0);
}

TEST (ObjFXChainClass, ReadsInfoItemsAndFxModEntries)
{
    ObjFXChainClass chains;
    load (chains, { { 1, twoBoxChain() } }, 2);

    EXPECT_EQ (chains.VP_Version (1), 0x0102);
    EXPECT_EQ (chains.VP_Item_Count_FX (1), 2);
    EXPECT_EQ (chains.VP_fx_Cnt_No (1, 0), 28);
    EXPECT_EQ (chains.VP_fx_Cnt_No (1, 1), 40);
    // Item 2 does not exist: its number reads as 0 and its text as empty, and a negative index
    // gives an empty text too.
    EXPECT_EQ (chains.VP_fx_Cnt_No (1, 2), 0);
    EXPECT_EQ (chains.VP_fx_Cnt_Val (1, 0), 34);
    EXPECT_EQ (chains.VP_fx_Cnt_Val (1, 1), -1);
    EXPECT_EQ (chains.VP_fx_String (1, 0), " Wet/Dry");
    EXPECT_EQ (chains.VP_fx_String (1, 1), "Rate");
    EXPECT_EQ (chains.VP_fx_String (1, 2), "");
    EXPECT_EQ (chains.VP_fx_String (1, -1), "");

    chains.Set_Par_Obj (1);
    EXPECT_EQ (chains.get_ItemOffset_IP (1, 0, 1), 16);
    // The length is the stored 5, zero byte included, although the text read above stops before
    // that byte.
    EXPECT_EQ (chains.get_ip_StrLen (1, 0, 1), 5);
    EXPECT_EQ (chains.get_ip_Cnt_No (1, 0, 1), 40);
    EXPECT_EQ (chains.get_InfoParamU16 (1, 0, 2), 2);

    juce::StringArray texts;
    juce::Array<int> controls;
    chains.Get_FP_Descr_and_ID (1, 0, texts, controls);
    EXPECT_EQ (texts, juce::StringArray ({ " Wet/Dry", "Rate" }));
    EXPECT_EQ (std::vector<int> (controls.begin(), controls.end()), (std::vector<int> { 28, 40 }));

    EXPECT_EQ (chains.get_FX_Mod_box (1, 0, 0), 0);
    EXPECT_EQ (chains.get_FX_Mod_ParInx (1, 0, 0), 5);
    EXPECT_EQ (chains.get_FX_Mod_Adjust (1, 0, 0), 64);
    EXPECT_EQ (chains.get_FX_Mod_Source (1, 0, 1), 200);
    EXPECT_EQ (chains.get_FX_Mod_Depth (1, 0, 2), 10);
    // Entry 3 was not given and has 0xFFFF as its box, whereas a missing object gives -1, so the
    // two cases can be told apart.
    EXPECT_EQ (chains.get_FX_Mod_box (1, 0, 3), 0xFFFF);
    EXPECT_EQ (chains.get_FX_Mod_box (2, 0, 0), -1);
    EXPECT_EQ (chains.get_FX_Mod_Source (2, 0, 0), 0);

    // Entry 1's source (200) and entry 2's box (127) are out of range: only entry 0 counts.
    juce::MemoryBlock sources;
    EXPECT_EQ (chains.Avail_FX_Mod_Sources (1, 0, sources), 1);
    // The block is 15 bytes long with a single hit, so the returned count, not the block's size,
    // tells how many sources were found.
    ASSERT_EQ (sources.getSize(), 15u);
    EXPECT_EQ (sources[0], 11);

    EXPECT_TRUE (chains.exportCHAIN (1, 0).isEmpty());
    EXPECT_TRUE (chains.exportCHAINBOX (1, 0, 0).isEmpty());
}

TEST (ObjFXChainClass, ChainsWithoutAnInfoBlock)
{
    // Nine boxes would put the base at 26 + 4 * 9 = 62, one place past the 58 of an eight-box
    // chain, and no base is reported.
    auto ninePlaces = chainPayload (std::vector<BoxSpec> (9, { 4, 2 }), infoBlock (twoItems));
    // 0x80 is negative as a signed byte. The base is still found at 26 + 4 * 1 = 30, but no box is
    // walked.
    auto negativeCount = chainPayload ({ { 4, 2 } }, infoBlock (twoItems), {}, -1, 0x80);
    auto noMarker = twoBoxChain();
    // Offset 34 is where a two-box chain has its marker byte, 0x14. With another value there the
    // base cannot be found.
    noMarker[34] = 0x15;
    // Base 46 is 26 + 4 * 5, so it follows the five declared places, while the walk ends after the
    // two boxes that are there and sets no info offset.
    auto countPastEnd = chainPayload ({ { 4, 2 }, { 3, 2 } }, {}, {}, 5, 5); // two boxes where five are declared
    auto wordsPastEnd = chainPayload ({ { 4, 0x7FFF } }, infoBlock (twoItems));
    // The box declares 0x7FFF * 2 = 65534 bytes of words but the payload ends long before that, so
    // the box must not be counted.
    wordsPastEnd.setSize (wordsPastEnd.getSize() - 0x7FFF * 2 + 10); // the box is cut off
    // Three items are declared over two stored ones. The item count still reads 3, but the block
    // comes back empty and so does the text of item 2.
    auto itemsPastEnd = chainPayload ({ { 4, 2 } }, infoBlock (twoItems, 3));

    struct Case { const char* name; int id; int base; int boxCount; bool hasInfo; };
    const std::vector<Case> cases {
        { "missing object", 9, -1, 0, false },
        { "nine boxes: marker at 60..62", 1, -1, 0, false },
        { "negative box count", 2, 30, 0, false },
        { "no marker", 3, -1, 0, false },
        { "declared boxes past the end", 4, 46, 2, false },
        { "words past the end", 5, 30, 0, false },
        { "items past the end", 6, 30, 1, true },
    };

    ObjFXChainClass chains;
    load (chains, { { 1, ninePlaces }, { 2, negativeCount }, { 3, noMarker }, { 4, countPastEnd }, { 5, wordsPastEnd }, { 6, itemsPastEnd } }, 9);

    for (const auto& c : cases)
    {
        EXPECT_EQ (chains.OFS_BASE (c.id), c.base) << c.name;
        chains.Set_Par_Obj (c.id);
        EXPECT_EQ (chains.BoxCount, c.boxCount) << c.name;
        EXPECT_EQ (chains.InfoOffset != 0, c.hasInfo) << c.name;
        EXPECT_TRUE (chains.GET_INFO (c.id, 0).isEmpty()) << c.name;
        EXPECT_EQ (chains.VP_Item_Count_FX (c.id), c.hasInfo ? 3 : 0) << c.name;
        EXPECT_EQ (chains.VP_fx_String (c.id, 2), "") << c.name;
    }
}

TEST (ObjFXChainClass, AlgorithmCodesComeFromTheBuiltInTable)
{
    ObjFXChainClass chains;
    EXPECT_EQ (ObjFXChainClass::fxalg_categories_binSize, 6004);
    // 1501 codes of 4 bytes make 6004, so 1500 is the last number with an entry. The cases -1,
    // 1501 and 100000 fall outside the table and read as four blanks.
    EXPECT_EQ (chains.CatTable.getSize(), 6004u);

    struct Case { int algorithm; const char* code; };
    for (const auto& c : std::vector<Case> { { 0, "    " }, { 1, "Rvrb" }, { 3, "GRvb" }, { 15, "Rvrb" }, { 16, "    " },
                                             { 150, "Dly " }, { 252, "    " }, { 253, "Phsr" }, { 350, "EQ  " }, { 580, "HW7a" },
                                             { 600, "Reso" }, { 1500, "    " }, { 1501, "    " }, { -1, "    " }, { 100000, "    " } })
        EXPECT_EQ (chains.AlgCategory (c.algorithm), c.code) << c.algorithm;

    int coded = 0;
    for (int n = 0; n <= 1500; ++n)
        coded += chains.AlgCategory (n) != "    " ? 1 : 0;
    EXPECT_EQ (coded, 211); // the numbers the 55 codes name

    using C = FxCategory;
    EXPECT_EQ (ObjFXChainClass::categoriesOfCode ("DlyR"), juce::Array<FxCategory> ({ C::Reverb, C::Delay }));
    EXPECT_EQ (ObjFXChainClass::categoriesOfCode ("PchC"), juce::Array<FxCategory> ({ C::Pitcher, C::Chorus }));
    EXPECT_EQ (ObjFXChainClass::categoriesOfCode ("GLvb"), juce::Array<FxCategory> ({ C::Guitar }));
    // A code without a category, a blank one and one in the wrong case all give an empty list, so
    // codes are matched with their case.
    EXPECT_TRUE (ObjFXChainClass::categoriesOfCode ("Stim").isEmpty());
    EXPECT_TRUE (ObjFXChainClass::categoriesOfCode ("    ").isEmpty());
    EXPECT_TRUE (ObjFXChainClass::categoriesOfCode ("rvrb").isEmpty());
}

TEST (ObjFXChainClass, FilesChainsUnderEffectCategoriesOncePerCategory)
{
    ObjFXChainClass chains;
    const auto info = infoBlock ({});
    // Chain 8 has 15 boxes with the same code and must be listed once, while chain 3 has 16 and
    // must not be listed, which puts the limit for filing at 15 boxes. Chain 6 has a single box
    // whose code counts for both Reverb and Flanger.
    load (chains,
          {
              { 1, chainPayload ({ { 1, 2 }, { 3, 2 } }, info) },            // Rvrb, GRvb
              { 2, chainPayload ({ { 400, 2 } }, info) },                    // CDly
              { 3, chainPayload (std::vector<BoxSpec> (16, { 1, 1 }), info, {}, 2) }, // 16 boxes
              { 4, chainPayload (std::vector<BoxSpec> (9, { 1, 1 }), info) }, // no base
              { 5, chainPayload ({ { 372, 2 }, { 0, 2 }, { 2000, 2 } }, info) }, // Stim, blank, outside
              { 6, chainPayload ({ { 453, 2 } }, info) },                    // FDRv
              { 7, chainPayload ({ { 250, 2 }, { 387, 2 }, { 150, 2 } }, info) }, // Phsr, PLFO, Dly
              { 8, chainPayload (std::vector<BoxSpec> (15, { 350, 1 }), info, {}, 2) }, // 15 boxes: EQ
          },
          9);

    struct Case { const char* name; std::vector<int> ids; };
    const std::vector<Case> cases {
        { "Reverb", { 1, 6 } }, { "Chorus", { 2 } }, { "Flanger", { 6 } }, { "Phaser", { 7 } }, { "Tremolo", {} },
        { "Panner", {} },       { "Organ", {} },     { "Delay", { 2, 7 } }, { "Echo", {} },      { "Distortion", {} },
        { "Compressor", {} },   { "Enhancer", {} },  { "Filter", {} },      { "Drums", {} },     { "Pitcher", {} },
        { "Guitar", {} },       { "EQ", { 8 } },     { "------", {} },      { "reverb", {} },    { "", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ (bankfixture::ids (chains.Get_FXBoxType (c.name)), c.ids) << c.name;
    EXPECT_TRUE (chains.Sorted);

    // The lists are kept while the bank is unchanged ...
    chains.CatIds[0].clear();
    // The list emptied by hand stays empty, which shows that the lookup returns the stored list; a
    // rebuild would have brought back 1 and 6.
    EXPECT_TRUE (chains.Get_FXBoxType ("Reverb").isEmpty());

    // ... and rebuilt once it has changed.
    EXPECT_TRUE (chains.Holder.SetItemX (5, chainPayload ({ { 330, 2 } }, info)));
    // Algorithm 330 moves chain 5 into Compressor, and Reverb gets its ids back because the
    // rebuild covers that list as well.
    EXPECT_EQ (bankfixture::ids (chains.Get_FXBoxType ("Compressor")), std::vector<int> { 5 });
    EXPECT_EQ (bankfixture::ids (chains.Get_FXBoxType ("Reverb")), (std::vector<int> { 1, 6 }));
}

TEST (ObjFXChainClass, ReceivedChainsAndBoxesGoIntoTheEditBuffer)
{
    ObjFXChainClass chains;
    auto received = twoBoxChain();
    // No bank has been loaded at this point, so the imports depend on the edit payload alone.
    chains.importCHAIN (received, 0, 0);
    EXPECT_EQ (hex (chains.Payload.GetData()), hex (received));

    // Box 1 (12 bytes at 418) is replaced by a box of 4 words.
    juce::MemoryBlock box;
    // Eight 16-bit values make 16 bytes, an 8-byte box header and 4 words. The box being replaced
    // has 12, so the info block behind it must move up by 4 bytes.
    for (int value : { 330, 3, 2, 4, 9, 9, 9, 9 })
        append16 (box, value);
    chains.importCHAINBOX (box, 0, 0, 1);

    auto expected = twoBoxChain();
    expected.removeSection (418, 12);
    expected.insert (box.getData(), box.getSize(), 418);
    EXPECT_EQ (hex (chains.Payload.GetData()), hex (expected));

    // A box the edit buffer's chain does not have changes nothing.
    chains.importCHAINBOX (box, 0, 0, 2);
    chains.importCHAINBOX (box, 0, 0, -1);
    EXPECT_EQ (hex (chains.Payload.GetData()), hex (expected));

    load (chains, { { 3, received } }, 3);
    // The payload still holds the altered chain here, so equality shows that loading replaces it
    // whole.
    chains.LoadFromRomToEdit (3);
    EXPECT_EQ (hex (chains.Payload.GetData()), hex (received));
}

TEST (ObjFXChainClass, FactoryChainsAreValidForTheModel)
{
    ObjFXChainClass chains;
    loadFactoryChains (chains);

    // The first chain: one box (algorithm 4) at 380, base 30, a 20-byte info block at 414.
    EXPECT_EQ (chains.Holder.getObjectSize (1), 434);
    EXPECT_EQ (chains.OFS_BASE (1), 30);
    chains.Set_Par_Obj (1);
    EXPECT_EQ (chains.BoxCount, 1);
    EXPECT_EQ (chains.BoxOffset[0], 380);
    EXPECT_EQ (chains.BoxAlg[0], 4);
    EXPECT_EQ (chains.InfoOffset, 414);
    EXPECT_EQ (hex (chains.GET_INFO (1, 0)), hex (infoBlock ({ { 28, 34, " Wet/Dry" } })));

    const auto existing = chains.Holder.PopulateBanks (BLM_EXISTING, 0);
    EXPECT_EQ (existing.size(), 2247);
    for (const auto id : existing)
    {
        const int size = chains.Holder.getObjectSize (id);
        // These two chains have nine boxes. Their marker lies at 26 + 4 * 9 = 62 and the box count
        // 348 bytes after it, but a base is found for at most eight boxes, so they read as having
        // none.
        if (id == 4533 || id == 4534)
        {
            EXPECT_EQ (chains.OFS_BASE (id), -1);
            EXPECT_EQ (chains.Holder.GetIntU8 (id, 62), 0x14);
            EXPECT_EQ (chains.Holder.GetIntU16 (id, 62 + 348), 9);
            EXPECT_TRUE (chains.GET_INFO (id, 0).isEmpty());
            continue;
        }

        // GET_INFO has to come first: it walks the chain, and the BoxCount and InfoOffset checked
        // below are the state that walk leaves behind.
        const auto info = chains.GET_INFO (id, 0);
        ASSERT_TRUE (chains.BoxCount >= 1 && chains.BoxCount <= 8) << id;
        EXPECT_EQ (chains.OFS_BASE (id), 26 + 4 * chains.BoxCount) << id;
        EXPECT_EQ (chains.Holder.GetIntU16 (id, 20), 10) << id;
        EXPECT_EQ (chains.InfoOffset + (int) info.getSize(), size) << id; // the info block ends the payload
        EXPECT_EQ (chains.VP_Version (id), 0x0102) << id;
        EXPECT_EQ (chains.Holder.GetObjCat_M (id) >= 1 && chains.Holder.GetObjCat_M (id) <= 17, true) << id;
    }

    for (int category = 1; category <= ObjFXChainClass::categoryCount; ++category)
    {
        const auto name = DataMBHolderClass::CategoryFXC (category);
        // Echo and Drums have no chain in the factory bank; the other categories must hold at
        // least one.
        const bool expectEmpty = name == "Echo" || name == "Drums";
        EXPECT_EQ (chains.Get_FXBoxType (name).isEmpty(), expectEmpty) << name;
    }
    EXPECT_FALSE (chains.Get_FXBoxType ("Reverb").contains (4533));
}
