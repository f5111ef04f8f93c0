// Writes the ten factory bank images and a header with their byte sizes into the folder given as the
// only argument. The output depends on nothing but this program, so every build makes the same bytes.
#include "BankImageWriter.h"
#include "FactoryPayloads.h"
#include "ObjTypeId.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

namespace
{
    // One row of the bank table. The layout limits which ids the payloads from make may use, and
    // writeBankImage throws when the two disagree.
    struct FactoryBank
    {
        /** Name of the image: zq8_<name>.dat, embedded as factory_bank_<name>. */
        std::string name;
        FactoryBankLayout layout;
        std::function<PayloadMap()> make;
    };

    // The ids 29 to 100 get no slot at all, so an algorithm payload with such an id would stop the
    // run.
    std::vector<int> algorithmIds()
    {
        auto ids = idRange (1, 28);
        const auto upper = idRange (101, 148);
        ids.insert (ids.end(), upper.begin(), upper.end());
        return ids;
    }

    std::vector<FactoryBank> factoryBanks()
    {
        // The inner lambda captures the type by value, because it is called later from main, after
        // this function has returned.
        auto simple = [] (int type) { return [type] { return makeSimplePayloads (type); }; };
        const int factory = lastFactoryObjectId;

        // Each layout gives type, slot ids and last object id. Where the last id equals the
        // highest slot, as with 6912, 5120 and 148, every slot may hold an object.
        return {
            { "program_data", { OBJ_PROGRAM, idRange (1, 2304), factory }, makeProgramPayloads },
            { "setup_data", { OBJ_SETUP, idRange (1, 2304), factory }, makeSetupPayloads },
            { "fx_chain_data", { OBJ_FXCHAIN, idRange (1, 6912), 6912 }, makeFXChainPayloads },
            { "keyMap_data", { OBJ_KEYMAP, idRange (1, 5120), 5120 }, simple (OBJ_KEYMAP) },
            { "pat_int_data", { OBJ_INTONATION, idRange (1, 2560), factory }, simple (OBJ_INTONATION) },
            { "pat_shift_data", { OBJ_SHIFTPATTERN, idRange (1, 2560), factory }, simple (OBJ_SHIFTPATTERN) },
            { "pat_vel_data", { OBJ_VELPATTERN, idRange (1, 2560), factory }, simple (OBJ_VELPATTERN) },
            { "arp_data", { OBJ_ARP, idRange (1, 2560), factory }, simple (OBJ_ARP) },
            { "song_data", { OBJ_SONG, idRange (1, 2560), factory }, simple (OBJ_SONG) },
            { "alg_data", { OBJ_ALG, algorithmIds(), 148 }, simple (OBJ_ALG) },
        };
    }

    void writeFile (const std::filesystem::path& path, const std::string& bytes)
    {
        // Binary mode keeps the platform from translating line ends, which would change the
        // image's bytes and size.
        std::ofstream file (path, std::ios::binary | std::ios::trunc);
        file.write (bytes.data(), (std::streamsize) bytes.size());
        // A failed open also ends here, since writing to an unopened stream leaves it in a failed
        // state.
        if (! file)
            throw std::runtime_error ("cannot write " + path.string());
    }
}

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: zq8_factory_banks <output folder>\n";
        return 2;
    }

    try
    {
        const std::filesystem::path folder (argv[1]);
        std::filesystem::create_directories (folder);

        std::ostringstream sizes;
        sizes << "// Made by tools/factory_banks: byte sizes of the embedded factory bank images.\n"
                 "#pragma once\n\nnamespace factory_bank_sizes\n{\n";

        // The bank name serves both as part of the file name and as the identifier of the size
        // constant, so it must be a valid C++ name.
        for (const auto& bank : factoryBanks())
        {
            const auto image = writeBankImage (bank.layout, bank.make());
            writeFile (folder / ("zq8_" + bank.name + ".dat"), std::string (image.begin(), image.end()));
            sizes << "    constexpr int " << bank.name << " = " << image.size() << ";\n";
        }

        sizes << "}\n";
        // The header comes last, after every image was built and written. An exception in the loop
        // therefore leaves an earlier header as it was.
        writeFile (folder / "FactoryBankSizes.h", sizes.str());
    }
    catch (const std::exception& e)
    {
        std::cerr << "zq8_factory_banks: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
