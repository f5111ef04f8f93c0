#pragma once

#include "ScrollingRowList.h"

#include <functional>

/** The look the library's two lists share (the library list and the arrangement slot list): the
    background, colour set 0, the row picture of number and name, and the painting of the visible
    rows and the scroll bar. A list mixes it in beside its ScrollingRowList core. */
class LibraryRowLook
{
public:
    virtual ~LibraryRowLook() = default;

    /** Loads colour set 0; other sets change nothing. */
    void LoadColorSet (int set);

    /** The picture of one row, (listWidth - 4) x rowHeight: its rounded box, the row number
        (row + 1) and the name as given; a selected row lit and bold. */
    juce::Image rowImage (int listWidth, int rowHeight, int row, const juce::String& name, bool selected) const;

    /** Fills the list with the background, draws the pictures of its visible rows and, when the rows
        do not all fit, its scroll bar with the thumb picture. */
    void paintRows (juce::Graphics& g, ScrollingRowList& list, const juce::Image& thumb,
                    const std::function<juce::Image (int row, bool selected)>& rowPicture) const;

    juce::uint32 backgroundColour = 0xff191919;
    /** Colour set: track fill (0 = none), then row number and name, plain and selected. */
    juce::uint32 trackFill = 0, numberColour = 0, nameColour = 0, selectedNumberColour = 0, selectedNameColour = 0;
};
