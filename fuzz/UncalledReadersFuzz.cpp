// Reads arbitrary bytes through the file readers that are built but that nothing in the program calls
// yet: a slot's one-arrangement file (PlugBank::Load_PROGRAM_file) and the file utility's text, byte
// and SysEx readers (OpenFileS, OpenFileI, GET_SYSEX_FROM_FILE, GET_DATA_FROM_FILE). The program chunk
// file reader (load_ProgramStateInformation) is fuzzed with the arrangements it applies, in
// ArrangementApplyFuzz. A slot takes a file's first 300 bytes only from a file that holds them; no
// other slot changes; the readers give the file's own bytes.
#include "FileMan.h"
#include "FuzzHome.h"
#include "PlugBank.h"

#include <cstdlib>
#include <cstring>

namespace
{
    struct Fixture
    {
        Fixture() { bank.initializeBank(); }

        PlugBank bank;
        FileMan files;
    };

    void check (bool condition)
    {
        if (!condition)
            std::abort();
    }

    /** Equal bytes (the framework's comparison hands memcmp a null pointer for two empty blocks). */
    bool same (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
    {
        return a.getSize() == b.getSize() && (a.isEmpty() || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& fixture = fuzzInstance<Fixture> ("zq8fuzz_uncalled_readers");
    auto& bank = fixture.bank;
    const juce::MemoryBlock bytes (data, size);

    const auto slot = size > 0 ? data[0] % PlugBank::numSlots : 0;
    const auto file = PlugBank::programFile (slot);
    file.getParentDirectory().createDirectory();
    check (file.replaceWithData (data, size));

    const auto before = bank.getRecords();
    const bool taken = bank.Load_PROGRAM_file (slot);
    auto expected = before;
    if (size >= 300)
        expected.copyFrom (data, slot * 300, 300);
    check (taken == (size >= 300) && bank.getRecords() == expected);

    auto& files = fixture.files;
    check (same (files.OpenFileI (file), bytes));
    const auto text = files.OpenFileS (file);
    check (text.length() <= 9 || text == "N");

    const auto sysex = files.GET_SYSEX_FROM_FILE (bytes);
    if (!sysex.isEmpty())
    {
        const auto* first = static_cast<const uint8_t*> (std::memchr (data, 0xF0, size));
        const auto* s = static_cast<const uint8_t*> (sysex.getData());
        check (first != nullptr && s[0] == 0xF0 && s[sysex.getSize() - 1] == 0xF7);
        check (std::memcmp (first, s, sysex.getSize()) == 0 && std::memchr (s, 0xF7, sysex.getSize() - 1) == nullptr);
    }

    const auto fileText = file.loadFileAsString();
    const auto between = files.GET_DATA_FROM_FILE ("<ZQ8>", "</ZQ8>", fileText);
    check (between == "N" || fileText.contains ("<ZQ8>" + between + "</ZQ8>"));
    return 0;
}
