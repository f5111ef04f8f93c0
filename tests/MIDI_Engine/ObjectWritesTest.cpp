/*
 * Compares the exact SysEx bytes the engine sends when it stores objects, asks for them back,
 * dumps program data or receives an identity reply. Each check wraps an engine call in sentBy,
 * which returns the messages sent meanwhile; an empty result means that the call sent nothing.
 * Expected program dumps are built by dumpOf from data read out of the program bank or the edit
 * buffer, so they follow the program's content and not fixed bytes.
 */
#include "LinkedEngineTest.h"
#include "nrvclass.h"

using testsupport::toVector;

namespace
{
    using Bytes = std::vector<int>;

    class ObjectWrites : public testsupport::LinkedEngineTest
    {
    protected:
        /** The wire form of a dump to channel's program edit buffer of these data bytes. */
        static Bytes dumpOf (int channel, int part, int flag, const juce::MemoryBlock& data)
        {
            Bytes message{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x00, 0x00, channel, part, 0x00, flag };
            juce::MemoryBlock packed;
            nrvclass::packInto (static_cast<const juce::uint8*> (data.getData()), data.getSize(), packed);
            for (auto b : toVector (packed))
                message.push_back (b);
            message.push_back (0xF7);
            return message;
        }
    };
}

TEST_F (ObjectWrites, StoreMessagesCarrySevenBitNames)
{
    // The id goes out as two seven-bit bytes, high one first: 1025 = 8 * 128 + 1 gives 08 01. The
    // 0x11 counts 17 bytes of name: 16 characters, padded with spaces, and a zero.
    const Bytes grand{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x02, 0x08, 0x01, 0x03, 0x00, 0x00, 0x11, 'G',  'r',  'a', 'n',
                       'd',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  0x00, 0x00, 0xF7 };
    EXPECT_EQ (sentBy ([this] { engine->Write_Obj (2, 1025, 3, 0, 0, "Grand"); }), (std::vector<Bytes>{ grand }));

    const auto setup = sentBy ([this] { engine->Write_Obj (11, 7, 0, 0, 0, juce::String::fromUTF8 ("Caf\xc3\xa9 Stage Setup Twenty")); });
    ASSERT_EQ (setup.size(), 1u);
    ASSERT_EQ (setup[0].size(), 31u);
    EXPECT_EQ (Bytes (setup[0].begin() + 5, setup[0].begin() + 12), (Bytes{ 0x0B, 0x00, 0x07, 0x00, 0x00, 0x00, 0x11 }));
    // The accented letter, two bytes in UTF-8, becomes one space, and the name is cut after 16
    // characters.
    EXPECT_EQ (juce::String (juce::CharPointer_ASCII (std::string (setup[0].begin() + 12, setup[0].begin() + 28).c_str())),
               "Caf  Stage Setup");

    // Id 0 is refused, and so is 16384 = 128 * 128, the first number that two seven-bit bytes
    // can't hold.
    EXPECT_TRUE (sentBy ([this] { engine->Write_Obj (2, 0, 3, 0, 0, "X"); }).empty());
    EXPECT_TRUE (sentBy ([this] { engine->Write_Obj (2, 16384, 3, 0, 0, "X"); }).empty());
}

TEST_F (ObjectWrites, TheReadBackOpensTheStoredObject)
{
    // Here the low byte comes first, unlike in the store message: 1B 01 is 27 + 128 = 155, the
    // type the fifo then holds, and 07 00 is id 7.
    EXPECT_EQ (sentBy ([this] { engine->Get_Written_Obj (11, 7, 0, 0, 0); }),
               (std::vector<Bytes>{ { 0xF0, 0x07, 0x44, 0x03, 0x00, 0x5A, 0x20, 0x00, 0x1B, 0x01, 0x07, 0x00, 0xF7 } }));
    const auto& fifo = *engine->VQ5.Fifo;
    EXPECT_TRUE (fifo.TransferOn);
    EXPECT_EQ (fifo.TransferMode, MODE_GET_ONE);
    EXPECT_EQ (fifo.CurrentType, 155);
    EXPECT_EQ (fifo.CurrentId, 7);
    EXPECT_EQ (fifo.FirstId, 7);
    EXPECT_EQ (fifo.LastId, 7);

    EXPECT_TRUE (sentBy ([this] { engine->Get_Written_Obj (4, 7, 0, 0, 0); }).empty());
    EXPECT_TRUE (sentBy ([this] { engine->Get_Written_Obj (2, 0, 0, 0, 0); }).empty());
}

TEST_F (ObjectWrites, ProgramInfoDumps)
{
    juce::MemoryBlock info, vp, common, name;
    engine->VQ5.ProgramBank->GetINFO (1, 0, info, true);
    engine->VQ5.ProgramBank->GetVPT (1, 0, vp, true);
    engine->VQ5.ProgramBank->GetCommon (1, 0, common);
    engine->VQ5.ProgramBank->getObjName (1, 0, name);
    // The last dump carries the common block with the bank's own name behind it; the name argument
    // has no effect on it.
    common.append (name.getData(), name.getSize());
    ASSERT_GT (info.getSize(), 0u);
    ASSERT_EQ (common.getSize(), 153u);

    const auto sent = sentBy ([this] { engine->Write_PROGRAM_INFOVPT (1, 4, "ignored"); });
    EXPECT_EQ (sent, (std::vector<Bytes>{ dumpOf (4, 4, 3, info), dumpOf (4, 5, 3, vp), dumpOf (4, 0, 1, common) }));
    ASSERT_EQ (sent.size(), 3u);
    // 153 data bytes pack into 175, one extra for each started group of seven: 21 full groups and
    // one of six. The header adds 12 bytes and F7 one.
    EXPECT_EQ (sent[2].size(), 12u + 175 + 1);

    // A program the bank does not hold: three dumps without data.
    const auto empty = sentBy ([this] { engine->Write_PROGRAM_INFOVPT (3000, 4, ""); });
    EXPECT_EQ (empty, (std::vector<Bytes>{ dumpOf (4, 4, 3, {}), dumpOf (4, 5, 3, {}), dumpOf (4, 0, 1, {}) }));

    // The window's write sends the info block of the channel's edit buffer, not an empty dump.
    engine->EDIT_Program_Load (2, 1);
    juce::MemoryBlock edited;
    engine->VQ5.ProgramEdit[2]->GetINFO (edited, true);
    ASSERT_GT (edited.getSize(), 0u);
    EXPECT_EQ (sentBy ([this] { engine->Send_PROGRAM_INFO (0, 2, 3); }), (std::vector<Bytes>{ dumpOf (2, 4, 3, edited) }));
    EXPECT_TRUE (sentBy ([this] { engine->Send_PROGRAM_INFO (5, 2, 3); }).empty());
}

TEST_F (ObjectWrites, AnIdentityReplyIsFollowedByTheMasterProgramsRequest)
{
    const std::vector<juce::uint8> reply{ 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x44, 0x00, 0x03, 0x00, 0x01, 0x00, 0x09, 0x00, 0xF7 };
    const auto sent = sentBy ([&] { engine->handleIncomingMidiMessage (nullptr, juce::MidiMessage (reply.data(), (int) reply.size())); });
    ASSERT_FALSE (sent.empty());
    // The check is on the last message, which leaves room for others before it.
    EXPECT_EQ (sent.back(), (Bytes{ 0xF0, 0x07, 0x44, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 }));
    EXPECT_TRUE (engine->AnsweredFlag);

    // The program's own request heard back is no reply and asks for nothing.
    const std::vector<juce::uint8> request{ 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };
    EXPECT_TRUE (
        sentBy ([&] { engine->handleIncomingMidiMessage (nullptr, juce::MidiMessage (request.data(), (int) request.size())); }).empty());
}
