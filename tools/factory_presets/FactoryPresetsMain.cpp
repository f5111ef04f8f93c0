// Writes the factory arrangements and the preset and bank templates into the folder given as the only
// argument, one file per embedded array, and a header with their byte sizes. The stored presets use the
// sibling edition's layout: a 29-byte chunk head (19-byte tag and "Version100") in front of the
// 300-byte arrangement record, so that the record starts at byte 89 of each 389-byte preset.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using Bytes = std::vector<std::uint8_t>;

    constexpr int recordSize = 300;
    constexpr int nameLength = 24;
    constexpr int programCount = 2314;  // parameter rows offered to a host
    constexpr int pluginVersion = 105;
    constexpr int bankSlots = 64;

    // Tags of the sibling edition: deliberately not this program's chunk tags.
    const std::string siblingPresetTag = "LMZTonalDockPresets";  // 19 bytes
    const std::string siblingBankTag = "LMZTonalDockBnk";        // 15 bytes
    const std::string versionText = "Version100";

    void put (Bytes& bytes, size_t offset, const std::string& text)
    {
        for (size_t i = 0; i < text.size(); ++i)
            bytes[offset + i] = (std::uint8_t) text[i];
    }

    void put16 (Bytes& bytes, size_t offset, int value)
    {
        bytes[offset] = (std::uint8_t) (value >> 8);
        bytes[offset + 1] = (std::uint8_t) value;
    }

    void put32 (Bytes& bytes, size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[offset + (size_t) i] = (std::uint8_t) (value >> (24 - 8 * i));
    }

    void append (Bytes& bytes, const Bytes& more) { bytes.insert (bytes.end(), more.begin(), more.end()); }

    void append (Bytes& bytes, const std::string& text) { bytes.insert (bytes.end(), text.begin(), text.end()); }

    struct ByteAt
    {
        int offset, value;
    };

    /** The carried bytes (67 and on) shared by most records. */
    const std::vector<ByteAt> commonCarried { { 69, 64 },  { 78, 111 }, { 79, 34 },  { 80, 101 },
                                              { 82, 31 },  { 84, 20 },  { 191, 127 }, { 194, 64 },
                                              { 207, 2 },  { 210, 45 }, { 212, 49 } };

    std::vector<ByteAt> edmCarried()
    {
        std::vector<ByteAt> bytes;
        for (int i = 67; i <= 83; ++i)
            bytes.push_back ({ i, 32 });
        for (int i = 85; i <= 117; i += 2)
            bytes.push_back ({ i, 1 });
        for (const auto& b : std::vector<ByteAt> { { 118, 1 },   { 129, 64 }, { 138, 111 }, { 139, 34 },  { 140, 101 },
                                                    { 142, 31 },  { 144, 20 }, { 251, 127 }, { 254, 64 },  { 267, 2 },
                                                    { 270, 45 },  { 272, 49 } })
            bytes.push_back (b);
        return bytes;
    }

    struct RecordSpec
    {
        std::string name;
        std::array<int, 16> programs;
        std::array<int, 11> globals;  // bytes 56-66
        std::vector<ByteAt> carried;
    };

    Bytes makeRecord (const RecordSpec& spec)
    {
        Bytes record ((size_t) recordSize, 0);
        put (record, 0, (spec.name + std::string ((size_t) nameLength, ' ')).substr (0, (size_t) nameLength));
        for (size_t k = 0; k < 16; ++k)
            put16 (record, 24 + 2 * k, spec.programs[k]);
        for (size_t i = 0; i < spec.globals.size(); ++i)
            record[56 + i] = (std::uint8_t) spec.globals[i];
        for (const auto& b : spec.carried)
            record[(size_t) b.offset] = (std::uint8_t) b.value;
        return record;
    }

    const std::array<int, 11> programModeGlobals { 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0 };

    Bytes edmRecord()
    {
        return makeRecord ({ "EDM", { 261, 99, 375, 330, 327, 124, 354, 112, 449, 239, 331, 182, 492, 102, 68, 74 },
                             programModeGlobals, edmCarried() });
    }

    Bytes hipHopRecord()
    {
        return makeRecord ({ "Hip Hop", { 17, 206, 115, 69, 341, 135, 148, 193, 354, 229, 233, 11, 239, 289, 132, 244 },
                             programModeGlobals, commonCarried });
    }

    Bytes rockRecord()
    {
        return makeRecord ({ "Rock", { 3, 277, 201, 449, 454, 56, 146, 300, 273, 225, 511, 195, 466, 141, 130, 331 },
                             programModeGlobals, commonCarried });
    }

    /** The sibling edition's fourth factory arrangement: one program on every channel. */
    Bytes omniRecord()
    {
        std::array<int, 16> programs {};
        programs.fill (1);
        return makeRecord ({ "Omni", programs, programModeGlobals, commonCarried });
    }

    Bytes blankRecord()
    {
        std::array<int, 16> programs {};
        programs.fill (1);
        return makeRecord ({ std::string ((size_t) nameLength, '-'), programs, { 0, 0, 0, 0, 0, 0, 0, 0x7f, 0, 0, 0x40 },
                             commonCarried });
    }

    /** The fixed head of a preset or bank file: magic, byte count of the rest, kind, format version,
        plug-in id and version, then the parameter or program count; zeros up to its size. */
    Bytes fileHead (size_t size, const std::string& kind, std::uint32_t restOfFile, std::uint32_t count)
    {
        Bytes head (size, 0);
        put (head, 0, "CcnK");
        put32 (head, 4, restOfFile);
        put (head, 8, kind);
        put32 (head, 12, 1);
        put (head, 16, "Qmvd");
        put32 (head, 20, pluginVersion);
        put32 (head, 24, count);
        return head;
    }

    /** A preset file in the sibling layout; the name field holds 24 blanks for the template, otherwise
        the name padded to 23 characters and five zero bytes. */
    Bytes makePreset (const Bytes& record, const std::string* name)
    {
        auto head = fileHead (60, "FPCh", 389 - 8, programCount);
        put (head, 28, name == nullptr ? std::string ((size_t) nameLength, ' ') : (*name + std::string (23, ' ')).substr (0, 23));
        put32 (head, 56, (std::uint32_t) (siblingPresetTag.size() + versionText.size() + recordSize));

        Bytes preset = head;
        append (preset, siblingPresetTag);
        append (preset, versionText);
        append (preset, record);
        return preset;
    }

    Bytes makeBankTemplate()
    {
        auto head = fileHead (160, "FBCh", 19385 - 8, bankSlots);
        put32 (head, 156, (std::uint32_t) (siblingBankTag.size() + versionText.size() + bankSlots * recordSize));

        Bytes bank = head;
        append (bank, siblingBankTag);
        append (bank, versionText);
        append (bank, edmRecord());
        append (bank, hipHopRecord());
        append (bank, rockRecord());
        append (bank, omniRecord());
        for (int slot = 4; slot < bankSlots; ++slot)
            append (bank, blankRecord());
        return bank;
    }

    struct Output
    {
        std::string name;
        Bytes bytes;
    };

    std::vector<Output> outputs()
    {
        const std::string edm = "EDM", hipHop = "Hip Hop", rock = "Rock";
        return {
            { "FX_Preset_template_lmz", makePreset (edmRecord(), nullptr) },
            { "fxbank_lmz_fxb", makeBankTemplate() },
            { "adm_lmz_fxp", makePreset (edmRecord(), &edm) },
            { "hipHop_lmz_fxp", makePreset (hipHopRecord(), &hipHop) },
            { "rock_lmz_fxp", makePreset (rockRecord(), &rock) },
            { "oneProgram_dat", blankRecord() },
        };
    }
}

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: zq8_factory_presets <output folder>\n";
        return 2;
    }

    const std::filesystem::path folder (argv[1]);
    std::filesystem::create_directories (folder);

    std::ostringstream sizes;
    sizes << "// Made by tools/factory_presets: byte sizes of the embedded arrangement data.\n"
             "#pragma once\n\nnamespace factory_preset_sizes\n{\n";

    for (const auto& output : outputs())
    {
        std::ofstream file (folder / (output.name + ".bin"), std::ios::binary | std::ios::trunc);
        file.write ((const char*) output.bytes.data(), (std::streamsize) output.bytes.size());
        if (! file)
        {
            std::cerr << "cannot write " << output.name << "\n";
            return 1;
        }
        sizes << "    constexpr int " << output.name << " = " << output.bytes.size() << ";\n";
    }

    sizes << "}\n";
    std::ofstream header (folder / "FactoryPresetSizes.h", std::ios::trunc);
    header << sizes.str();
    return header ? 0 : 1;
}
