/*
 * Fixes the byte layout of the two chunk kinds, a single arrangement and a whole bank. Each is a
 * tag, a version text and the record bytes. Reading back depends on the tag and on enough bytes
 * being there, and a refused chunk gives an empty record.
 */
#include "ArrangementBankChunk.h"
#include "ArrangementChunk.h"
#include "ArrangementTables.h"
#include "TestSupport.h"

TEST (ArrangementChunk, ChunkIsTagVersionAndRecord)
{
    const auto record = testsupport::factoryRecord ("Rock");
    const auto chunk = ArrangementChunk::make (record);

    // 20 bytes of tag, 10 of version and 300 of record.
    ASSERT_EQ (chunk.getSize(), 330u);
    EXPECT_EQ (testsupport::textAt (chunk, 0, 30), "ZQ8TonalDockSettingsVersion100");
    EXPECT_EQ (ArrangementChunk::recordOf (chunk.getData(), chunk.getSize()), record);
}

TEST (ArrangementChunk, OnlyAWholeChunkWithTheTagGivesARecord)
{
    auto chunk = ArrangementChunk::make (testsupport::factoryRecord ("EDM"));

    EXPECT_TRUE (ArrangementChunk::recordOf (chunk.getData(), 329).isEmpty());
    EXPECT_TRUE (ArrangementChunk::recordOf (nullptr, 330).isEmpty());

    // The version text is not checked; the tag is.
    chunk[25] = 'X';
    EXPECT_EQ (ArrangementChunk::recordOf (chunk.getData(), 330), testsupport::factoryRecord ("EDM"));
    // Index 3 lies in the tag, whereas 25 above falls in the version text that starts at 20.
    chunk[3] = 'x';
    EXPECT_TRUE (ArrangementChunk::recordOf (chunk.getData(), 330).isEmpty());
}

TEST (ArrangementBankChunk, HeadIsTagAndVersionAndTheTagNeedsSixteenBytes)
{
    const auto chunk = ArrangementBankChunk::make (testsupport::bytes ({ 1, 2 }));
    EXPECT_EQ (testsupport::textAt (chunk, 0, 26), "ZQ8TonalDockBankVersion100");
    EXPECT_EQ (chunk.getSize(), 28u);

    EXPECT_TRUE (ArrangementBankChunk::hasTag (chunk.getData(), 16));
    EXPECT_FALSE (ArrangementBankChunk::hasTag (chunk.getData(), 15));
    // The two tags share their first 12 characters, so a shorter comparison would mistake one for
    // the other.
    EXPECT_FALSE (ArrangementBankChunk::hasTag ("ZQ8TonalDockSettings", 20));
}
