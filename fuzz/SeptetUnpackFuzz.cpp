// Unpacks arbitrary bytes as septet data and checks that a repack of the result unpacks the same.
#include "nrvclass.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    nrvclass codec;
    juce::MemoryBlock septets (data, size);
    const auto unpacked = codec.DATA_UN_PACK (septets);

    auto repacked = codec.DATA_PACK (unpacked, false);
    const auto again = codec.DATA_UN_PACK (repacked);
    if (again.getSize() != unpacked.getSize()
        || (unpacked.getSize() > 0 && std::memcmp (again.getData(), unpacked.getData(), unpacked.getSize()) != 0))
        std::abort();

    codec.memTrimLeft (size > 0 ? data[0] : 0, septets);
    codec.memToUint8 (size > 1 ? data[1] : 0, septets);
    return 0;
}
