/*
 * Decodes one object message into a struct that says whether it can be acted on, and turns command
 * and refusal codes into display text. read() checks the frame, takes the type and id, then lets
 * the command decide which further fields matter. A field that does not fit stays -1, and valid
 * stays false unless the command's own test passes, so a chunk or size may be used only when valid
 * is set.
 */
#include "ObjectIoMessage.h"

#include "nrvclass.h"

namespace
{
    // Positions in a message without its F0.
    constexpr int typeAt = 7, idAt = 9, offsetAt = 11, infoSizeAt = 11, chunkSizeAt = 14, reasonAt = 11;
    constexpr int infoNameAt = 15, dataAt = 17;
    constexpr int checksumBytes = 2;

    juce::uint8 byteAt (const juce::MemoryBlock& block, int i) { return (juce::uint8) block[(size_t) i]; }
}

// Masking after each addition gives the same result as reducing the final sum, and keeps it within
// two 7-bit groups, the width of the checksum field. A running sum of 16383 plus a byte of 2
// becomes 1.
int ObjectIoMessage::checksumOf (const juce::uint8* bytes, size_t count) noexcept
{
    int sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum = (sum + bytes[i]) & 0x3FFF;
    return sum;
}

ObjectIoMessage ObjectIoMessage::read (const juce::MemoryBlock& message)
{
    ObjectIoMessage m;
    const auto size = (int) message.getSize();

    // Seven bytes are the least that hold the type at 4, the command at 5 and a separate final F7.
    // The length is tested first so that the byte reads stay inside the block.
    if (size < 7 || byteAt (message, 4) != MSG_OBJECT_IO || byteAt (message, size - 1) != 0xF7)
        return m;

    m.command = byteAt (message, 5);
    // Fields must lie before the final F7.
    const auto body = [&message, size] (int position, int count)
    { return position + count <= size - 1 ? SevenBit::readLowFirst (message, position, count) : -1; };

    m.type = body (typeAt, 2);
    m.id = body (idAt, 2);

    switch (m.command)
    {
        case IOI_INFO:
        {
            m.size = body (infoSizeAt, 3);
            m.valid = m.type >= 0 && m.id >= 0 && m.size >= 0;

            // Printable 7-bit characters only; anything else, and what the message lacks, a blank.
            char text[nameLength];
            for (int i = 0; i < nameLength; ++i)
            {
                const auto p = infoNameAt + i;
                const auto b = p < size - 1 ? byteAt (message, p) : (juce::uint8) ' ';
                text[i] = (b >= 0x20 && b <= 0x7E) ? (char) b : ' ';
            }
            m.name = juce::String (text, (size_t) nameLength);
            m.nameBytes.replaceAll (text, (size_t) nameLength);
            break;
        }

        case IOI_DACK:
            m.offset = body (offsetAt, 3);
            m.size = body (chunkSizeAt, 3);
            m.valid = m.type >= 0 && m.id >= 0 && m.offset >= 0 && m.size >= 0;
            break;

        case IOI_NACK:
            if (const auto r = body (reasonAt, 1); r >= 0)
                m.reason = r;
            // A refusal counts even without a type, id or reason, so the transfer can still end
            // the object it is waiting on.
            m.valid = true;
            break;

        case IOI_DATA:
        {
            m.offset = body (offsetAt, 3);
            m.size = body (chunkSizeAt, 3);
            // What remains between the fields and the checksum: a 25-byte message leaves 25 - 1 -
            // 2 - 17 = 5 packed bytes. The count can be negative for a short message, so the test
            // below rules that out before its cast to size_t.
            const auto packedCount = size - 1 - checksumBytes - dataAt;
            if (m.type < 0 || m.id < 0 || m.offset < 0 || m.size < 1 || m.size > largestChunk || packedCount < 0 ||
                (size_t) packedCount != nrvclass::packedSize ((size_t) m.size))
                break;

            const auto* packed = static_cast<const juce::uint8*> (message.getData()) + dataAt;
            const auto sent = body (size - 1 - checksumBytes, checksumBytes);
            // An unreadable checksum is -1, which no computed sum can equal, so it is rejected
            // here too.
            if (sent != checksumOf (packed, (size_t) packedCount))
                break;

            // The checksum adds whole bytes, so a byte above 0x7F can still match it. This check
            // keeps such bytes from the unpacking and leaves data empty.
            for (int i = 0; i < packedCount; ++i)
                if (packed[i] > 0x7F)
                    return m;

            nrvclass::unpackInto (packed, (size_t) packedCount, m.data);
            m.valid = (int) m.data.getSize() == m.size;
            break;
        }

        default: break;
    }

    return m;
}

juce::String ObjectIoMessage::commandName (int command)
{
    static const std::pair<int, const char*> names[] = {
        { IOI_READ, "Dump" },        { IOI_DATA, "Load" }, { IOI_DACK, "Dack" },       { IOI_NACK, "Nack" },
        { IOI_DIR, "Dir" },          { IOI_INFO, "Info" }, { IOI_PREPARE, "New" },     { IOI_DELETE, "Delete" },
        { IOI_OPEN, "Open Object" }, { IOI_SAVE, "Save" }, { IOI_SAVE_AS, "Save As" }, { IOI_DISPOSE, "Dispose" },
    };
    for (const auto& [code, text] : names)
        if (code == command)
            return text;
    return {};
}

juce::String ObjectIoMessage::reasonText (int reason)
{
    static const std::pair<int, const char*> texts[] = {
        { NACK_BAD_CHECKSUM, "Nack_bad_checksum" },
        { NACK_BAD_TYPE_OR_ID, "Nack_bad_type_or_id" },
        { NACK_OBJECT_NOT_FOUND, "Nack_object_not_found" },
        { NACK_OBJECT_NOT_PREPARED, "Nack_object_not_prepared" },
        { NACK_SIZE_OR_OFFSET_BAD, "Nack_size_or_offset_bad" },
        { NACK_NO_MEM_TO_PROCESS, "Nack_no_mem_to_process" },
        { NACK_OBJECT_BEING_EDITED, "Nack_object_being_edited" },
        { NACK_MISMATCHED_TYPE_ID, "Nack_mismatched_type_id" },
    };
    for (const auto& [code, text] : texts)
        if (code == reason)
            return text;
    return {};
}

bool ObjectIoMessage::meansNoSuchObject (int reason) noexcept { return reason == NACK_OBJECT_NOT_FOUND || reason == NACK_BAD_TYPE_OR_ID; }
