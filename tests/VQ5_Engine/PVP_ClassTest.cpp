/*
 * Checks a table that lists a program's controller entries and gives each one a long and a short
 * text. Small program and FX chain banks are built in memory and loaded into a model; Set_Program
 * then fills the rows from one program and joins its texts with those of its chains. Texts are
 * matched by control id, while the two lookups search by controller number. Only the first
 * RowCount rows count as filled, and rows after them keep what they held.
 */
#include "../Obj_Folder/BankImageFixture.h"
#include "../Obj_Folder/FXChains/ChainFixture.h"
#include "../Obj_Folder/Programs/ProgramFixture.h"
#include "PVP_Class.h"
#include "VQ5Class.h"

namespace
{
    /** A program with the given texts and entries whose Insert, AUX 1 and AUX 2 chains are 3, 1
        and 2 (or none). */
    juce::MemoryBlock program (std::vector<programfixture::InfoItem> info, std::vector<programfixture::VpEntry> vp, bool chains)
    {
        // Everything except the texts, entries and chain numbers keeps the values of the typical
        // fixture, so the programs built here differ in those parts alone.
        auto p = programfixture::typical();
        p.info = std::move (info);
        p.vp = std::move (vp);
        auto payload = p.build();
        // The chain numbers go into the finished payload as 16-bit values 12 bytes apart (109,
        // 121, 133); 0 stands for no chain.
        chainfixture::put16 (payload, 109, chains ? 3 : 0);
        chainfixture::put16 (payload, 121, chains ? 1 : 0);
        chainfixture::put16 (payload, 133, chains ? 2 : 0);
        return payload;
    }

    // The first argument is the same for each chain, so the chains differ in their text items
    // alone.
    juce::MemoryBlock chain (const std::vector<chainfixture::ItemSpec>& items)
    {
        return chainfixture::chainPayload ({{4, 2}}, chainfixture::infoBlock (items));
    }

    /** Program 1 with five entries over three texts and three chains; program 2 with no texts and
        entries; chains 1 (AUX 1), 2 (AUX 2) and 3 (Insert). */
    struct DescribedModel
    {
        // The ids overlap on purpose: 28 has a text in program 1 and chain 1, 71 in program 1 and
        // chain 3, 50 in chains 1 and 2, and 12 in the program alone.
        DescribedModel()
        {
            const std::map<int, juce::MemoryBlock> programs{
                {1, program ({{28, 64, "Reverb Amount"}, {12, 0xFFFF, "Filter"}, {71, 100, "Drive"}},
                             {{2, 28, 40, 28}, {1, 28, 3, 29}, {4, 71, 0xFF, 71}, {1, 12, 0, 12}, {3, 50, 0, 28}}, true)},
                {2, program ({}, {}, true)},
            };
            model.ProgramBank->Holder.Set_Data (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 2, programs), 1, 2, true);

            // Chain 1 has two items, chain 2 three and chain 3 one, so the item count left after a
            // fill tells which chain was described last.
            const std::map<int, juce::MemoryBlock> chains{
                {1, chain ({{28, 7, "Wet Level"}, {50, 7, "Aux One Sweep"}})},
                {2, chain ({{40, 7, "Rate"}, {50, 7, "Sweep"}, {51, 7, "Depth"}})},
                {3, chain ({{71, 7, "Ins Drive"}})},
            };
            model.FXChain->Holder.Set_Data (OBJ_FXCHAIN, bankfixture::image (OBJ_FXCHAIN, 3, chains), 1, 3, true);
        }

        VQ5Class model;
    };
} // namespace

TEST (PVP_Class, StartsWithThirtyNineEmptyRows)
{
    PVP_Class table;
    EXPECT_EQ (table.LongDescriptions.size(), 39);
    EXPECT_EQ (table.ShortDescriptions.size(), 39);
    for (const auto* list : {&table.ControlIds, &table.Controllers, &table.Subsystems, &table.Values})
        EXPECT_EQ (std::vector<int> (list->begin(), list->end()), std::vector<int> (39, 0));
    EXPECT_EQ (table.RowCount, 0);
    EXPECT_EQ (table.VP_DestinationLG (0), "") << "no row below the row count";
}

TEST (PVP_Class, RowsJoinTheProgramAndChainTexts)
{
    DescribedModel described;
    PVP_Class table;
    // Row 20 lies past the five entries, so this mark shows whether a fill touches rows it does
    // not need.
    table.LongDescriptions.set (20, "kept");
    table.Set_Program (described.model, 1);

    EXPECT_EQ (table.RowCount, 5);
    EXPECT_EQ (table.ProgramItemCount, 3);
    EXPECT_EQ (table.VpEntryCount, 5);
    EXPECT_EQ (table.ProgramVersion, 0x0102);
    EXPECT_EQ (table.VpVersion, 3);
    EXPECT_EQ (table.InsertChain, 3);
    EXPECT_EQ (table.Aux1Chain, 1);
    EXPECT_EQ (table.Aux2Chain, 2);
    EXPECT_EQ (table.FxItemCount, 3) << "the AUX 2 chain is described last";
    EXPECT_EQ (table.FxVersion, 0x0102);

    // One expected row, its numbers in the same order as the entries given to program 1.
    struct Row
    {
        int subsystem, controlId, value, controller;
        const char* longText;
        const char* shortText;
    };
    // The short text follows the subsystem: 1 takes the program's text, 2 the AUX 1 chain's, 3 the
    // AUX 2 chain's and 4 the Insert chain's. Rows 0 and 1 share control id 28 and so the long
    // text, but their subsystems 2 and 1 give different short ones. The value 0xFF of the third
    // entry reads back as -1.
    const Row rows[] = {
        {2, 28, 40, 28, "Reverb Amount + Wet Level", "Wet Level"}, {1, 28, 3, 29, "Reverb Amount + Wet Level", "Reverb Amount"},
        {4, 71, -1, 71, "Drive + Ins Drive", "Ins Drive"},         {1, 12, 0, 12, "Filter", "Filter"},
        {3, 50, 0, 28, "Aux One Sweep + Sweep", "Sweep"},
    };
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE (i);
        const auto& r = rows[i];
        EXPECT_EQ (table.Subsystems[i], r.subsystem);
        EXPECT_EQ (table.ControlIds[i], r.controlId);
        EXPECT_EQ (table.Values[i], r.value);
        EXPECT_EQ (table.Controllers[i], r.controller);
        EXPECT_EQ (table.LongDescriptions[i], r.longText);
        EXPECT_EQ (table.ShortDescriptions[i], r.shortText);
    }
    EXPECT_EQ (table.LongDescriptions[20], "kept") << "rows past the row count stay";

    EXPECT_EQ (table.VP_DestinationLG (28), "Reverb Amount + Wet Level") << "the first of two rows with controller 28";
    EXPECT_EQ (table.VP_DestinationSH (28), "Wet Level");
    // Controller 29 belongs to row 1, whose control id is 28; a search by control id would find
    // nothing for 29.
    EXPECT_EQ (table.VP_DestinationSH (29), "Reverb Amount");
    EXPECT_EQ (table.VP_DestinationLG (71), "Drive + Ins Drive");
    EXPECT_EQ (table.VP_DestinationLG (99), "");
    EXPECT_EQ (table.VP_DestinationSH (0), "") << "rows past the row count are not searched";

    // Describing again gives the same texts, not doubled ones.
    table.Description_Infos (described.model, 1);
    EXPECT_EQ (table.LongDescriptions[0], "Reverb Amount + Wet Level");

    // A program without texts or entries has no rows: nothing is found, though the old rows remain.
    table.Set_Program (described.model, 2);
    EXPECT_EQ (table.RowCount, 0);
    EXPECT_EQ (table.VP_DestinationLG (28), "");
    EXPECT_EQ (table.VP_DestinationSH (71), "");
    EXPECT_EQ (table.LongDescriptions[0], "Reverb Amount + Wet Level");
}

TEST (PVP_Class, RowsPastTheListsAreAdded)
{
    // 41 entries are two more than the 39 rows of a new table, so the lists must grow. The
    // controllers run from 60 to 100, which puts controller 100 in an added row, at index 40.
    std::vector<programfixture::VpEntry> entries;
    for (int i = 0; i < 41; ++i)
        entries.push_back ({1, 12, i, 60 + i});

    VQ5Class model;
    const std::map<int, juce::MemoryBlock> programs{{1, program ({{12, 0xFFFF, "Filter"}}, entries, false)}};
    model.ProgramBank->Holder.Set_Data (OBJ_PROGRAM, bankfixture::image (OBJ_PROGRAM, 1, programs), 1, 1, true);

    PVP_Class table;
    table.Set_Program (model, 1);
    EXPECT_EQ (table.RowCount, 41);
    EXPECT_EQ (table.Controllers.size(), 41);
    EXPECT_EQ (table.LongDescriptions.size(), 41);
    EXPECT_EQ (table.Values[40], 40);
    EXPECT_EQ (table.VP_DestinationSH (100), "Filter");
    EXPECT_EQ (table.FxItemCount, 0) << "no chain is described";
}
