/*
 * Checks the built-in effect algorithm tables against one another. Sizes and sample bytes come
 * first; then a walk over the algorithm ids compares parameter count, name and record with the
 * chain object's code table, whose non-blank codes mark the ids in use.
 */
#include "FXAlg_Class.h"
#include "Lumar_FXALG.h"
#include "ObjFXChainClass.h"

#include <gtest/gtest.h>

#include <set>

TEST (FXAlg_Class, HoldsTheTablesAtTheirSizes)
{
    const FXAlg_Class tables;
    EXPECT_EQ (tables.ParamNum.getSize(), 1500u);
    EXPECT_EQ (tables.AlgNames.getSize(), 30020u);
    EXPECT_EQ (tables.ParametersDat.getSize(), 209384u);
    EXPECT_EQ (tables.PresetNames.getSize(), 30020u);
    EXPECT_EQ (Lumar_FXALG::fxalg_parOffset_binSize, 3000);
    EXPECT_EQ (Lumar_FXALG::fxalgParDat_datSize, 212404);

    const auto records = tables.ParametersDat.toString();
    EXPECT_TRUE (records.startsWith ("<FXP00100"));
    EXPECT_TRUE (records.endsWith (">FXP999"));
    EXPECT_EQ (juce::String (static_cast<const char*> (tables.AlgNames.getData()), 20), juce::String::repeatedString (" ", 20))
        << "algorithm 0 has no name";
    EXPECT_EQ (juce::String (static_cast<const char*> (tables.PresetNames.getData()) + 20 * 7, 20), "         FX Preset 7");
}

TEST (FXAlg_Class, CountsAndNamesFollowTheAlgorithmCodes)
{
    // Every algorithm with a code in the chain object's table has parameters and a name ending in
    // its number; every other id has neither.
    const FXAlg_Class tables;
    const auto* codes = ObjFXChainClass::fxalg_categories_bin;

    std::set<int> recordIds;
    const auto records = tables.ParametersDat.toString();
    // The six characters after a tag are read as a number whose last two digits are dropped, so
    // 412 gives algorithm 4. The search resumes one character on, or it would find the same tag
    // again.
    for (int at = records.indexOf ("<FXP"); at >= 0; at = records.indexOf (at + 1, "<FXP"))
        recordIds.insert (records.substring (at + 4, at + 10).getIntValue() / 100);

    for (int id = 1; id < 1500; ++id)
    {
        const bool hasCode = juce::String (codes + id * 4, 4).trim().isNotEmpty();
        // Going through uint8 keeps a count above 127 from turning negative and failing the check
        // for more than zero.
        const auto count = (int)(juce::uint8)tables.ParamNum[(size_t)id];
        const juce::String name (static_cast<const char*> (tables.AlgNames.getData()) + 20 * id, 20);
        EXPECT_EQ (count > 0, hasCode) << id;
        // The leading space stops id 12 from matching a name that ends in 112.
        EXPECT_EQ (name.endsWith (" " + juce::String (id)), hasCode) << id;
        EXPECT_EQ (recordIds.count (id) == 1, hasCode) << id;
    }
}
