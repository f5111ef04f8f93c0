#include "StartTagScanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
    using Found = std::vector<std::pair<int, int>>;

    Found wide (const std::string& image, const char* text, int distinct)
    {
        Found found;
        StartTagScanner::scan (reinterpret_cast<const juce::uint8*> (image.data()), image.size(), text, distinct, found);
        return found;
    }

    Found portable (const std::string& image, const char* text)
    {
        Found found;
        StartTagScanner::scanPortable (reinterpret_cast<const juce::uint8*> (image.data()), image.size(), text, found);
        return found;
    }
} // namespace

TEST (StartTagScanner, FindsWholeTagsOnlyInPositionOrder)
{
    // Tags at the image's start and end, one cut short by the end, inner markers, end tags,
    // letters in place of digits, and overlapping texts; a long run in front puts them past the
    // first wide rounds.
    const std::string run (150, '\0');
    const struct
    {
        std::string image;
        Found expected;
    } cases[] = {
        { "Prog*Dat*>0001", { { 1, 0 } } },
        { "Prog*Dat*>000", {} },
        { "Prog_Dat*>0001<Prog*Dat*0001Prog*Dat*>12a4", {} },
        { "Prog*Prog*Dat*>9999Prog*Dat*>0002", { { 9999, 5 }, { 2, 19 } } },
        { run + "xProg*Dat*>0042" + run + "Prog*Dat*>0007Prog*Dat*>000", { { 42, 151 }, { 7, 315 } } },
        { run + run + "Prog*Dat*>0003", { { 3, 300 } } },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (wide (c.image, "Prog*Dat*>", 4), c.expected) << c.image.size();
        EXPECT_EQ (portable (c.image, "Prog*Dat*>"), c.expected) << c.image.size();
    }
}

TEST (StartTagScanner, TheWideScanFindsWhatTheByteByByteScanFinds)
{
    // Images of tag characters at every length and alignment, so that tags and near-tags fall on
    // and across the wide rounds' edges; every distinct position gives the same tags.
    std::mt19937 random (7);
    const std::string alphabet = "FX*-Data>0123456789";
    for (int length = 0; length < 400; ++length)
    {
        std::string image;
        while ((int) image.size() < length)
        {
            if (random() % 4 == 0)
            {
                image += random() % 2 == 0 ? "FX***Data>" : "FX*-*Data>";
                for (int digits = (int) (random() % 5); digits > 0; --digits)
                    image += (char) ('0' + random() % 10);
            }
            image += alphabet[random() % alphabet.size()];
        }
        image.resize ((size_t) length);

        const auto expected = portable (image, "FX***Data>");
        for (int distinct = 0; distinct < StartTagScanner::textLength; ++distinct)
            ASSERT_EQ (wide (image, "FX***Data>", distinct), expected) << length << " " << distinct;
    }
}
