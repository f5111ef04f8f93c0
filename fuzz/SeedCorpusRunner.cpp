// Runs one fuzz target once over every file of its seed corpus, so the corpus also runs as a test:
// zq8_seed_corpora TargetName corpus-folder-or-file...
#include "SeedTargets.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Finds the target by name, then feeds it the bytes of each corpus file in this one process, so
// static state in a target carries over between inputs, and an abort in one ends the run.
int main (int argc, char** argv)
{
    const SeedTarget* target = nullptr;
    if (argc > 1)
        for (const auto& candidate : seedTargets)
            if (std::strcmp (candidate.name, argv[1]) == 0)
                target = &candidate;

    if (target == nullptr)
    {
        std::fprintf (stderr, "usage: %s TargetName corpus...\n", argv[0]);
        return 2;
    }

    int files = 0;

    for (int i = 2; i < argc; ++i)
    {
        std::vector<std::filesystem::path> paths;
        if (std::filesystem::is_directory (argv[i]))
        {
            // Subfolders are not entered, and the order of the files is unspecified.
            for (const auto& entry : std::filesystem::directory_iterator (argv[i]))
                if (entry.is_regular_file())
                    paths.push_back (entry.path());
        }
        else
        {
            paths.emplace_back (argv[i]);
        }

        for (const auto& path : paths)
        {
            std::ifstream in (path, std::ios::binary);
            // The extra parentheses keep this from parsing as a function declaration.
            std::vector<uint8_t> bytes ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
            target->run (bytes.data(), bytes.size());
            ++files;
        }
    }

    std::printf ("ran %d seed inputs\n", files);
    // A corpus that yields no files fails, so the test can't pass without running anything.
    return files > 0 ? 0 : 1;
}
