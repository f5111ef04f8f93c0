#pragma once

#include "InstrumentMessage.h"

/** The command byte of an object input and output message (type MSG_OBJECT_IO). */
enum ObjectIoCommand
{
    IOI_READ = 0x00,
    IOI_DATA = 0x01,
    IOI_DACK = 0x02,
    IOI_NACK = 0x03,
    IOI_DIR = 0x04,
    IOI_INFO = 0x05,
    IOI_PREPARE = 0x06,
    IOI_DELETE = 0x07,
    IOI_OPEN = 0x20,
    IOI_SAVE = 0x21,
    IOI_SAVE_AS = 0x22,
    IOI_DISPOSE = 0x23
};

/** Why the instrument refused a request (the reason byte of an IOI_NACK). */
enum NackReason
{
    NACK_UNKNOWN = -1, ///< the refusal carries no readable reason
    NACK_BAD_CHECKSUM = 2,
    NACK_BAD_TYPE_OR_ID = 3,
    NACK_OBJECT_NOT_FOUND = 4,
    NACK_OBJECT_NOT_PREPARED = 6,
    NACK_SIZE_OR_OFFSET_BAD = 7,
    NACK_NO_MEM_TO_PROCESS = 8,
    NACK_OBJECT_BEING_EDITED = 9,
    NACK_MISMATCHED_TYPE_ID = 10
};

/** The kind of object receive under way. */
enum TransferMode
{
    MODE_GET_DELETED = 783,
    MODE_GET_BANK_NAMES = 784,
    MODE_GET_CHUNK = 785,
    MODE_GET_BANK = 786,
    MODE_GET_ONE = 787,
    MODE_GET_NAME = 789
};

/** One received object input and output message, read and checked.

    Messages come as the receive slot holds them: without F0, with the F7, so the type is byte 4 and
    the command byte 5. Every field is read only when the message holds it; numbers are 7-bit groups,
    low first. Layouts after the command byte and the unread byte 6:
    - IOI_INFO: type(2) id(2) size(3), one byte not read, the name (up to 20 bytes);
    - IOI_DATA: type(2) id(2) offset(3) size(3), the packed chunk, checksum(2);
    - IOI_DACK: type(2) id(2) offset(3) size(3);
    - IOI_NACK: type(2) id(2) reason(1); a shorter refusal has no reason.
*/
struct ObjectIoMessage
{
    /** Longest object name a message carries. */
    static constexpr int nameLength = 20;
    /** Largest chunk the instrument sends or takes in one data message. */
    static constexpr int largestChunk = 2048;

    int command = -1;            ///< the ObjectIoCommand, -1 when the message is not an object message
    int type = -1;               ///< ObjTypeId, -1 when absent
    int id = -1;                 ///< object id, -1 when absent
    int offset = -1;             ///< chunk offset (data, acknowledgement), -1 when absent
    int size = -1;               ///< object size (info) or chunk size (data, acknowledgement), -1 when absent
    int reason = NACK_UNKNOWN;   ///< refusal reason
    juce::String name;           ///< info: the name, always 20 characters (blanks for other bytes)
    juce::MemoryBlock nameBytes; ///< info: the same name as 20 bytes
    juce::MemoryBlock data;      ///< data: the unpacked chunk, exactly size bytes when valid
    bool valid = false;          ///< every field the command needs is present and sound

    /** Reads a message as the receive slot holds it. A data message is valid only when its checksum
        matches, its size is 1 to largestChunk and its packed length is exactly that of size bytes;
        an info message only when its type, id and size are present; an acknowledgement only when
        its four numbers are present. */
    static ObjectIoMessage read (const juce::MemoryBlock& message);

    /** The sum of the bytes taken as 0-255, modulo 16384: the checksum of a data chunk. */
    static int checksumOf (const juce::uint8* bytes, size_t count) noexcept;

    /** The display name of a command ("Dump", "Load", ...); empty for other codes. */
    static juce::String commandName (int command);
    /** The text of a refusal reason ("Nack_bad_checksum", ...); empty for other codes. */
    static juce::String reasonText (int reason);
    /** True when a refusal says that the instrument holds no such object (so the program's own
        copy may go): not found, or a bad type or id. */
    static bool meansNoSuchObject (int reason) noexcept;
};
