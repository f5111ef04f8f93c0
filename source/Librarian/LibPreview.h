#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class ObjProgramBankClass;

/** Shows what one arrangement holds: its name and, for each of the 16 MIDI channels, the number,
    name and category icon of the program it puts there. The page that owns it decodes the channel
    programs, looks up names and categories and fills the public fields; the preview paints. */
class LibPreview : public juce::Component
{
public:
    static constexpr int channels = 16;

    /** A hidden preview with empty rows. */
    LibPreview();
    ~LibPreview() override;

    /** With hide set the preview becomes invisible; otherwise it takes the title and shows (or
        repaints) itself. */
    void ShowMe (const juce::String& newTitle, bool hide);
    /** The 16 channel programs of an arrangement chunk; empty for data under 330 bytes or without
        the chunk's tag. */
    static juce::Array<int> setCurrentProgramStateInformation (const juce::MemoryBlock& data, size_t size);
    /** Appends the 16 channel programs of a 300-byte record. */
    static void UnPack_Patch (const juce::MemoryBlock& record, juce::Array<int>& programs);
    /** Fills the 16 rows from channel programs (0 where the list has no element) with their
        numbers, and the names and categories the program bank gives. */
    void fillRows (const juce::Array<int>& programs, const ObjProgramBankClass& bank);
    /** A program number with leading zeros to four digits. */
    static juce::String numberText (int program);
    /** The sheet cell (column, row) of a main and sub category. */
    static juce::Point<int> iconCell (int mainCategory, int subCategory);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Draws the icon of the categories at (x, y), clipped to the sheet. */
    void drawPRG (juce::Graphics& g, int x, int y, int mainCategory, int subCategory);

    juce::String title;
    std::array<juce::String, channels> channelLabels, numbers, names;
    std::array<juce::uint8, channels> mainCategories{}, subCategories{};
    juce::Image sheet;
    /** While set, only the background is painted. */
    bool hidden = true;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
