// Writes arbitrary bytes as a user bank file and loads that bank as the program does at start. Input:
// a byte that picks the type (bits 0-2) and, with bit 7 set, puts the type's bank head in front of
// the rest, then the file's bytes. A file that is a bank of its type is taken as it is, any other is
// refused; every object the bank then lists reads within the image, and the first program or setup
// goes into its edit buffer the way the program starts.
#include "BankFileTags.h"
#include "VQ5Class.h"

#include "FuzzHome.h"

#include <cstdlib>
#include <cstring>

namespace
{
    VQ5Class& store()
    {
        return fuzzInstance<VQ5Class> ("zq8-user-bank-file-fuzz");
    }

    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    // The banks loaded at start.
    static const int types[] = { OBJ_PROGRAM, OBJ_SETUP, OBJ_FXCHAIN, OBJ_KEYMAP, OBJ_INTONATION, OBJ_SHIFTPATTERN, OBJ_VELPATTERN, OBJ_ARP };
    const int type = types[data[0] & 7];
    const auto head = BankFileTags::forType (type)->head();

    juce::MemoryBlock content;
    if ((data[0] & 0x80) != 0)
        content.append (head.data(), head.size());
    content.append (data + 1, size - 1);

    auto& vq5 = store();
    const auto file = VQ5Class::userBankFile (type);
    file.getParentDirectory().createDirectory();
    check (file.replaceWithData (content.getData(), content.getSize()));
    vq5.Preload_Factory_Objects (type);

    const auto& bank = *vq5.getBank (type);
    const bool isBank = content.getSize() >= head.size() && std::memcmp (content.getData(), head.data(), head.size()) == 0;
    check (vq5.userFileRefused (type) == (! content.isEmpty() && ! isBank));
    // The image is compared where it lies: asking for a copy of a factory image read in place
    // would copy the whole built-in bank for every input.
    const auto imageSize = (int) bank.getImageSize();
    if (isBank)
        check (imageSize == (int) content.getSize() && std::memcmp (bank.getImageData(), content.getData(), content.getSize()) == 0);

    // Every listed object lies inside the image; the first and last 32 are also read (the factory
    // objects between them are read alike and add only time).
    const auto listed = bank.PopulateBanks (BLM_EXISTING, 0);
    for (int n = 0; n < listed.size(); ++n)
    {
        const auto id = listed[n];
        check (id >= 1 && id < bank.getCount());
        check (bank.GetOffset (id) >= 0 && bank.GetOffset (id) + bank.getObjectSize (id) <= imageSize);
        if (n >= 32 && n < listed.size() - 32)
            continue;
        const auto item = bank.GetItem (id);
        check (item.isEmpty() || (int) item.getSize() == bank.getObjectSize (id));
        bank.GetObjName (id);
        bank.GetCategory_M (id);
        bank.GetArpType (id);
    }

    // As at start: the first setup into the setup edit buffer, the first program into a channel's.
    if (type == OBJ_SETUP)
        vq5.SetupBank->LoadFromRomToEdit (1, vq5.SetupEdit.get());
    if (type == OBJ_PROGRAM)
        vq5.ProgramEdit[0]->SetProgram (bank.GetItem (1));
    return 0;
}
