// Writes the FX-algorithm tables of the sibling instrument, from the FX algorithm code table (four
// characters per algorithm number 0-1500, blanks where there is no algorithm):
//   fxalg_paramNum.bin       1500 bytes: the parameter count of algorithms 0-1499 (0: none)
//   fxalg_names.bin          1501 names of 20 characters, right-aligned, blank-padded (0 blank)
//   fxalg_parametersDat.bin  209384 bytes: a parameter record per algorithm, "<FXP" + number x 100,
//                            closed by ">FXP999"
//   fx_preset_names.bin      1501 preset names of 20 characters, right-aligned (0 blank)
//   fxalg_parOffset.bin      1500 big-endian 16-bit record numbers (1 up; 0: no record)
//   fxalgParDat.bin          212404 bytes: a 20-byte head, the record numbers and the records
#include <cstdio>
#include <string>
#include <vector>

namespace
{
    constexpr int algorithmCount = 1501;
    constexpr int nameLength = 20;
    constexpr size_t parametersSize = 209384;

    std::vector<char> readFile (const std::string& path)
    {
        std::vector<char> bytes;
        if (auto* file = std::fopen (path.c_str(), "rb"))
        {
            char buffer[4096];
            size_t n;
            while ((n = std::fread (buffer, 1, sizeof (buffer), file)) > 0)
                bytes.insert (bytes.end(), buffer, buffer + n);
            std::fclose (file);
        }
        return bytes;
    }

    bool writeFile (const std::string& path, const std::string& bytes)
    {
        auto* file = std::fopen (path.c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool written = std::fwrite (bytes.data(), 1, bytes.size(), file) == bytes.size();
        return std::fclose (file) == 0 && written;
    }

    std::string rightAligned (const std::string& text)
    {
        return std::string (nameLength - text.size(), ' ') + text;
    }

    std::string trimmed (std::string text)
    {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }

    std::string number (int value, int digits)
    {
        char text[16];
        std::snprintf (text, sizeof (text), "%0*d", digits, value);
        return text;
    }
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf (stderr, "usage: %s code-table output-folder\n", argv[0]);
        return 2;
    }

    const auto codes = readFile (argv[1]);
    if (codes.size() != (size_t)algorithmCount * 4)
    {
        std::fprintf (stderr, "%s: not a code table of %d algorithms\n", argv[1], algorithmCount);
        return 1;
    }
    auto codeOf = [&codes] (int id) { return trimmed (std::string (codes.data() + id * 4, 4)); };

    std::string counts, names, presets, offsets, records;
    int recordNumber = 0;
    for (int id = 0; id < algorithmCount; ++id)
    {
        const auto code = codeOf (id);
        const int parameters = id == 0 || code.empty() ? 0 : 4 + id % 13;
        names += id == 0 || code.empty() ? std::string (nameLength, ' ') : rightAligned (code + " " + std::to_string (id));
        presets += id == 0 ? std::string (nameLength, ' ') : rightAligned ("FX Preset " + std::to_string (id));
        if (id == algorithmCount - 1)
            break; // the counts and the record index stop at 1499

        counts += (char)parameters;
        offsets += std::string (1, (char)(parameters > 0 ? (recordNumber + 1) >> 8 : 0));
        offsets += std::string (1, (char)(parameters > 0 ? (recordNumber + 1) & 0xff : 0));
        if (parameters == 0)
            continue;

        ++recordNumber;
        records += "<FXP" + number (id * 100, 5) + "|" + code + "|" + number (parameters, 2) + "\n";
        for (int p = 0; p < parameters; ++p)
            records += "P" + number (p + 1, 2) + "|" + code + " Param " + number (p + 1, 2) + "|0|" +
                       number ((p * 37 + id) % 128, 3) + "|" + number (p % 9, 2) + "|" + number (p % 26, 2) + "\n";
    }

    const std::string close = ">FXP999";
    if (records.size() + close.size() > parametersSize)
    {
        std::fprintf (stderr, "parameter records too long: %zu bytes\n", records.size());
        return 1;
    }
    records += std::string (parametersSize - close.size() - records.size(), ' ') + close;

    const std::string head = "FXALG PARAMETERS 1.0";
    const std::string folder = argv[2];
    const bool ok =
        writeFile (folder + "/fxalg_paramNum.bin", counts) && writeFile (folder + "/fxalg_names.bin", names) &&
        writeFile (folder + "/fxalg_parametersDat.bin", records) && writeFile (folder + "/fx_preset_names.bin", presets) &&
        writeFile (folder + "/fxalg_parOffset.bin", offsets) && writeFile (folder + "/fxalgParDat.bin", head + offsets + records);
    if (!ok)
    {
        std::perror (argv[2]);
        return 1;
    }
    return 0;
}
