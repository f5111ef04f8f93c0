/*
 * Limits character codes to 20..159; an empty text yields 32 too.
 */
#include "PlugBank.h"

PlugBank::PlugBank() = default;

PlugBank::~PlugBank() = default;

int PlugBank::fromASC (const juce::String& character)
{
    const auto code = (int) character[0];
    return code >= 20 && code <= 159 ? code : 32;
}
