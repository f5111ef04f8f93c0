/*
 * Searches a bank image for one type's start tags and appends each as a pair of id and position,
 * keeping what the list already holds. A scan picks the 64-byte vector method when the processor
 * has it and the memchr method otherwise. Both merely propose candidate positions; takeTagAt makes
 * the full check, so they find the same tags in the same ascending order. No state is kept between
 * scans except the cached processor test.
 */
#include "StartTagScanner.h"

#include "BankFileTags.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZQ8_HAS_WIDE_TAG_SCAN 1
#else
#define ZQ8_HAS_WIDE_TAG_SCAN 0
#endif

namespace
{
    constexpr int tagLength = BankFileTags::tagLength;
    static_assert (StartTagScanner::textLength + 4 == tagLength, "a start tag is its text and 4 digits");

    /** Adds the tag at position when its text and 4 digits stand there. */
    inline void takeTagAt (const juce::uint8* data, size_t position, const char* text, std::vector<std::pair<int, int>>& found)
    {
        const auto* at = data + position;
        if (std::memcmp (at, text, StartTagScanner::textLength) != 0)
            return;

        // Leading zeros count as digits, so "0042" runs through 0, 0, 4 and ends as 42; a
        // non-digit drops the candidate before anything is appended.
        int id = 0;
        for (int i = StartTagScanner::textLength; i < tagLength; ++i)
        {
            const auto c = at[i];
            if (c < '0' || c > '9')
                return;
            id = id * 10 + (c - '0');
        }
        found.emplace_back (id, (int) position);
    }

#if ZQ8_HAS_WIDE_TAG_SCAN
    /** Bits set for the bytes where a holds the byte of first and b that of second. */
    __attribute__ ((target ("avx512f,avx512bw"))) inline __mmask64 bothMatch (const juce::uint8* a, __m512i first, const juce::uint8* b,
                                                                           __m512i second)
    {
        // The second comparison is masked by the first, so a bit survives only where both bytes
        // match at the same position.
        return _mm512_mask_cmpeq_epi8_mask (_mm512_cmpeq_epi8_mask (_mm512_loadu_si512 (a), first), _mm512_loadu_si512 (b), second);
    }

    /** 128 positions a round: where the distinct byte and the text's last byte both stand, the
        whole tag is checked. Returns the first position the rounds did not reach. */
    __attribute__ ((target ("avx512f,avx512bw"))) size_t scanWide (const juce::uint8* data, size_t positions, const char* text,
                                                                 int distinctOffset, std::vector<std::pair<int, int>>& found)
    {
        const auto distinct = _mm512_set1_epi8 (text[distinctOffset]);
        const auto last = _mm512_set1_epi8 (text[StartTagScanner::textLength - 1]);
        const auto* distinctBytes = data + distinctOffset;
        const auto* lastBytes = data + StartTagScanner::textLength - 1;

        size_t p = 0;
        // A round needs 128 full positions. Its furthest read is at p + 136, which is at most
        // positions + 8 and so still inside the image, because positions is the size less 13.
        for (; p + 128 <= positions; p += 128)
        {
            const auto low = bothMatch (distinctBytes + p, distinct, lastBytes + p, last);
            const auto high = bothMatch (distinctBytes + p + 64, distinct, lastBytes + p + 64, last);
            if ((low | high) == 0)
                continue;

            // The low half goes first and each mask gives up its lowest set bit first, which keeps
            // the tags in position order.
            for (auto [mask, base] : { std::pair (low, p), std::pair (high, p + 64) })
                for (; mask != 0; mask &= mask - 1)
                    takeTagAt (data, base + (size_t) __builtin_ctzll (mask), text, found);
        }
        return p;
    }

    bool hasWideScan()
    {
        // Tested once and remembered. Both features are needed before scanWide may run, since its
        // instructions would fault on a processor without them.
        static const bool wide = __builtin_cpu_supports ("avx512f") && __builtin_cpu_supports ("avx512bw");
        return wide;
    }
#endif
} // namespace

void StartTagScanner::scan (const juce::uint8* data, size_t size, const char* text, int distinctOffset,
                            std::vector<std::pair<int, int>>& found)
{
    if (data == nullptr || size < (size_t) tagLength)
        return;

#if ZQ8_HAS_WIDE_TAG_SCAN
    if (hasWideScan() && distinctOffset >= 0 && distinctOffset < textLength)
    {
        // Every position p with p + tagLength <= size may hold a tag.
        const auto positions = size - (size_t) tagLength + 1;
        // Takes the positions left after the last full round: an image of 200 bytes has 187
        // positions, so one round covers 0 to 127 and this loop 128 to 186.
        for (auto p = scanWide (data, positions, text, distinctOffset, found); p < positions; ++p)
            takeTagAt (data, p, text, found);
        return;
    }
#else
    juce::ignoreUnused (distinctOffset);
#endif
    scanPortable (data, size, text, found);
}

void StartTagScanner::scanPortable (const juce::uint8* data, size_t size, const char* text,
                                    std::vector<std::pair<int, int>>& found)
{
    if (data == nullptr || size < (size_t) tagLength)
        return;

    const auto positions = size - (size_t) tagLength + 1;
    for (size_t p = 0; p < positions;)
    {
        // The search length ends at the last position where a whole tag fits, so takeTagAt never
        // reads past the image.
        const auto* hit = static_cast<const juce::uint8*> (std::memchr (data + p, text[0], positions - p));
        if (hit == nullptr)
            break;

        p = (size_t) (hit - data);
        takeTagAt (data, p, text, found);
        ++p;
    }
}
