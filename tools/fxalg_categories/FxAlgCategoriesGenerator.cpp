// Writes the FX algorithm code table: one four-character code per algorithm number 0 to 1500 at
// byte number x 4, ASCII and space padded; four spaces where an algorithm has no code.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
    // Numbers run from 0 to 1500, so the table is 1501 x 4 = 6004 bytes. The FX algorithm
    // resources generator rejects a code table of another size, so its own count must change
    // together with this one.
    constexpr int algorithmCount = 1501;
    constexpr int codeLength = 4;

    struct AlgCodeRanges
    {
        const char* code;
        const char* ranges; // comma-separated numbers and "first-last" ranges
    };

    // Every code needs exactly four characters, padded with spaces as in "Pan ", and a number may
    // stand under one code only; main stops without writing when an entry breaks either rule.
    const AlgCodeRanges codeTable[] = {
        { "Rvrb", "1-2,4-15" },
        { "GRvb", "3" },
        { "RvCm", "50-52,56" },
        { "Vocl", "53-55" },
        { "Lvrb", "100-103" },
        { "GLvb", "104" },
        { "DlyR", "105-106" },
        { "Dly ", "150-156,170-174,190-192" },
        { "Chor", "200-203" },
        { "Flng", "225-227" },
        { "Phsr", "250-251,253-259" },
        { "Trem", "270-272" },
        { "Pan ", "275-278" },
        { "Ster", "280-282" },
        { "Filt", "284,360-368" },
        { "Guit", "285,310-316,327" },
        { "HW7 ", "290-296" },
        { "Roto", "297" },
        { "HW7a", "298,580" },
        { "HW7b", "299" },
        { "Dist", "300-305,323" },
        { "Shpr", "306-307" },
        { "QntA", "308" },
        { "QntF", "309" },
        { "DstC", "317,319" },
        { "DstF", "318,320" },
        { "FShp", "321" },
        { "ShpR", "322" },
        { "Cmpr", "330-337,345,347-348" },
        { "Expd", "340,374-375" },
        { "CmpX", "341-342" },
        { "Gate", "343-344" },
        { "EQ  ", "350-354" },
        { "Enhc", "370-371" },
        { "Stim", "372-373" },
        { "RMod", "380" },
        { "Pchr", "381-382" },
        { "PchR", "383" },
        { "FPch", "384" },
        { "Freq", "385-386" },
        { "PLFO", "387" },
        { "Mod ", "388-389" },
        { "Kaos", "390" },
        { "Snth", "392-396" },
        { "CDly", "400-402,405-407,420-422,425-427" },
        { "CDRv", "403,408,423,428" },
        { "CRvb", "404" },
        { "PchC", "409-412,429-430" },
        { "FDly", "450-452,455-457,470-472,475-477" },
        { "FDRv", "453,458,473,478" },
        { "FRvb", "454" },
        { "PchF", "459-461,479-480" },
        { "Util", "498-499" },
        { "TDst", "500-502" },
        { "Reso", "600" },
    };

    /** Calls assign(number) for every number the range list names; false on a malformed list. */
    template <typename Assign>
    bool forEachNumber (const std::string& ranges, Assign assign)
    {
        size_t position = 0;
        while (position < ranges.size())
        {
            auto end = ranges.find (',', position);
            if (end == std::string::npos)
                end = ranges.size();

            const auto item = ranges.substr (position, end - position);
            const auto dash = item.find ('-');
            const int first = std::stoi (item.substr (0, dash));
            // Without a dash, substr (0, npos) above took the whole item, so "3" gives 3 to 3,
            // while "4-15" gives 4 to 15.
            const int last = dash == std::string::npos ? first : std::stoi (item.substr (dash + 1));

            // The range is checked before the first assign, because the callback in main indexes
            // its arrays with the number unchecked.
            if (first < 0 || last < first || last >= algorithmCount)
                return false;

            for (int number = first; number <= last; ++number)
                assign (number);

            // This steps over the comma. After the last item end equals the list's size, so
            // position becomes size + 1 and the loop ends.
            position = end + 1;
        }
        return true;
    }
}

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: %s output-file\n", argv[0]);
        return 2;
    }

    // Filling with spaces first is what makes a number outside all ranges, such as 0 or 16, read
    // as four blanks.
    std::vector<char> table ((size_t) algorithmCount * codeLength, ' ');
    // Remembers which code took a number, so that a second claim is noticed and both codes can be
    // named.
    std::vector<const char*> owner ((size_t) algorithmCount, nullptr);

    for (const auto& entry : codeTable)
    {
        bool clash = false;
        const bool ok = forEachNumber (entry.ranges, [&] (int number)
        {
            if (owner[(size_t) number] != nullptr)
            {
                std::fprintf (stderr, "algorithm %d has two codes: %s and %s\n", number, owner[(size_t) number], entry.code);
                // The loop carries on after a clash, so all the clashes of this entry are reported
                // before main gives up.
                clash = true;
            }
            owner[(size_t) number] = entry.code;
            std::memcpy (table.data() + (size_t) number * codeLength, entry.code, codeLength);
        });

        if (! ok || clash || std::strlen (entry.code) != codeLength)
        {
            std::fprintf (stderr, "bad entry for code %s\n", entry.code);
            return 1;
        }
    }

    // The output is opened after the whole table has passed, so a bad entry leaves an existing
    // file as it was.
    auto* file = std::fopen (argv[1], "wb");
    if (file == nullptr)
    {
        std::perror (argv[1]);
        return 1;
    }

    const bool written = std::fwrite (table.data(), 1, table.size(), file) == table.size();
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also reports errors that show up when buffered bytes are flushed.
    if (std::fclose (file) != 0 || ! written)
    {
        std::perror (argv[1]);
        return 1;
    }
    return 0;
}
