#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

/** Finds every start tag of one type in a bank image in a single pass: the 10 bytes of the tag's
    text followed by 4 decimal digits. A bank of thousands of small objects has as many tags, and
    most of its bytes are payload, so the pass first tests two bytes of the text at a time over wide
    runs of the image and checks the whole tag only where both stand. */
class StartTagScanner
{
public:
    /** Bytes of a start tag before its digits. */
    static constexpr int textLength = 10;

    /** text is the tag's first 10 bytes; distinctOffset a position in it whose byte tells the tag
        from the type's other markers (any position 0..8 gives the same result, only faster or
        slower). Appends (id, position) of every tag standing wholly inside the image, in position
        order. */
    static void scan (const juce::uint8* data, size_t size, const char* text, int distinctOffset,
                      std::vector<std::pair<int, int>>& found);

    /** The same with the byte-by-byte method that runs everywhere (the wide method is used only
        where the processor has it). */
    static void scanPortable (const juce::uint8* data, size_t size, const char* text,
                              std::vector<std::pair<int, int>>& found);
};
