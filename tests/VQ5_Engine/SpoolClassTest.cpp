/*
 * Checks a queue of outgoing messages, a list of byte blocks and a request that runs through a
 * range of object ids. The queue stores its messages end to end with their start offsets, reads
 * type, id, slot and index back from a message head, and is walked by Send and Contin.
 */
#include "IO_Class.h"
#include "SpoolClass.h"
#include "Spool_Mem.h"
#include "TestSupport.h"

using testsupport::bytes;
using testsupport::toVector;

TEST (SpoolClass, QueuesMessagesAndWalksThem)
{
    SpoolClass spool;
    EXPECT_EQ (spool.Next, -1);
    spool.ADD ({}, "empty", 0);
    EXPECT_EQ (spool.Count, 0);

    spool.ADD (bytes ({ 0, 0, 0, 0, 2, 8, 1, 3, 1, 4, 3, 0xF7 }), "1025 Grand Layer 5", 1);
    spool.ADD (bytes ({ 0, 0, 0, 0, 0x5A, 0x21, 0, 0x0A, 0x01, 0x01, 0x08, 0xF7 }), "save", 0);
    EXPECT_EQ (spool.Count, 2);
    EXPECT_EQ (spool.Starts, juce::Array<int> ({ 0, 12 }));
    EXPECT_EQ (toVector (spool.getMessage (1)), toVector (bytes ({ 0, 0, 0, 0, 0x5A, 0x21, 0, 0x0A, 0x01, 0x01, 0x08, 0xF7 })));

    // An id stands in two 7-bit units: 8 and 1 give 8 * 128 + 1 = 1025. The second message, with
    // 0x5A first, has the low unit in front: 0x0A, 0x01 give type 138 and 0x01, 0x08 give id 1025.
    spool.Update (0);
    EXPECT_EQ (spool.HeadType, 2);
    EXPECT_EQ (spool.HeadId, 1025);
    EXPECT_EQ (spool.HeadSlot, 3);
    EXPECT_EQ (spool.HeadIndex, 4);
    spool.Update (1);
    EXPECT_EQ (spool.HeadType, 138);
    EXPECT_EQ (spool.HeadId, 1025);

    // Flag D holds the walk back until Contin.
    spool.Next = 0;
    spool.FlagA = true;
    spool.Send();
    EXPECT_EQ (spool.Next, 0);
    spool.Contin();
    EXPECT_EQ (spool.Next, 1);
    EXPECT_EQ (spool.LastStatus, "1025 Grand Layer 5");
    spool.Send();
    EXPECT_EQ (spool.Count, 0); // finished and reset
    EXPECT_FALSE (spool.Running);

    // This message starts with F0, so its type stands at offset 5, not at 4 as in the queued ones.
    spool.VQ5ERRORMESS (bytes ({ 0xF0, 7, 0x44, 3, 0, 2, 8, 1, 32, 0, 0, 5, 0xF7 }));
    EXPECT_EQ (spool.LastStatus, "Error  ID#1025 D: 2 M: 32 S: 0 I: 0 F: 5");
}

TEST (Spool_Mem, ItemsBackToBack)
{
    Spool_Mem list;
    list.AddItem (bytes ({ 1, 2, 3 }), false, false);
    list.AddItem (bytes ({ 4, 5, 6, 7, 8 }), false, false);
    EXPECT_EQ (toVector (list.getItem (0)), (std::vector<int>{ 1, 2, 3 }));
    EXPECT_EQ (toVector (list.getItem (1)), (std::vector<int>{ 4, 5, 6, 7, 8 }));
    EXPECT_EQ (list.getItem (2).getSize(), 0u);
    // With the second argument true the earlier items are dropped first, so one item is left, not
    // three.
    list.AddItem (bytes ({ 9 }), true, false);
    EXPECT_EQ (list.size(), 1);
    list.ClearAll();
    EXPECT_EQ (list.getItem (0).getSize(), 0u);
}

TEST (IO_Class, OpensIdsUntilTheLast)
{
    IO_Class io;
    EXPECT_EQ (io.Open_Object (138, 5).getSize(), 0u);
    EXPECT_EQ (toVector (io.IOI_REQUEST_ROM_BANK (138, 1025, 1026, 0, 20)),
               (std::vector<int>{ 0x5A, 0x20, 0, 0x0A, 0x01, 0x01, 0x08, 0xF7 }));
    EXPECT_EQ (io.Mode, 786);
    // 1026 is the last id of the request and still gives a message; 1027 gives an empty block and
    // ends the run.
    EXPECT_EQ (io.Open_Object (138, 1026).getSize(), 8u);
    EXPECT_EQ (io.Open_Object (138, 1027).getSize(), 0u);
    EXPECT_FALSE (io.Active);
}
