// Reads arbitrary bytes as an identity reply from the instrument and checks what is taken from it.
#include "IdentityReply.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto reply = IdentityReply::read (data, size);
    if (! reply.has_value())
        return 0;

    // Only the reply form is read, and its name is one of the known texts or left unset.
    if (size < 11 || data[0] != 0xF0 || data[1] != 0x7E || data[3] != 0x06 || data[4] != 0x02 || data[size - 1] != 0xF7)
        std::abort();

    static const juce::StringArray names { "", "Connected - Device Unknown", "QUINTREL VQ5DX", "QUINTREL ZQ2", "QUINTREL VQ5W",
                                           "QUINTREL ZQ3", "QUINTREL ODRIN", "QUINTREL VQ5", "QUINTREL LUMAR",
                                           "QUINTREL LUMAR SE", "QUINTREL ZQ8" };
    if (! names.contains (reply->modelName) || reply->hasZQ8Member != (data[8] == 3))
        std::abort();

    // The whole identity is the ZQ8's only for maker 07, family 44 00 and member 03 00.
    const uint8_t zq8[] = { 0x07, 0x44, 0x00, 0x03, 0x00 };
    if (reply->isZQ8 != (std::memcmp (data + 5, zq8, sizeof (zq8)) == 0) || (reply->isZQ8 && ! reply->hasZQ8Member))
        std::abort();
    return 0;
}
