/*
 * Pins how text becomes one character code: the first character counts, so "xy" gives 120, while
 * empty text and codes outside 20 to 159 give 32, the space.
 */
#include "PlugBank.h"
#include "TestSupport.h"

TEST (PlugBank, FromAscKeepsCodesTwentyToOneFiftyNine)
{
    struct Case { juce::String text; int code; };
    const std::vector<Case> cases {
        { "A", 65 }, { " ", 32 }, { juce::String::charToString (20), 20 }, { juce::String::charToString (19), 32 },
        { juce::String::charToString (159), 159 }, { juce::String::charToString (160), 32 }, { "", 32 }, { "xy", 120 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PlugBank::fromASC (c.text), c.code) << c.text;
}
