#pragma once

#include "LibBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The layout and background the library manager's two pages share: the list's height in whole
    rows, the column of buttons at the right edge and the page's fill with its dark top line. */
class LibraryPageLook
{
public:
    static constexpr int rowHeight = 34;
    static constexpr juce::uint32 pageColour = 0xff373535;

    /** The list's height on a page of the given height: 20 pixels less, in whole rows. */
    static int listHeight (int pageHeight);
    /** Places the buttons (100 x 34) 120 pixels from the right edge of a w x h page, each at its
        y: from the top when above 0, from the bottom otherwise. */
    static void placeButtons (juce::OwnedArray<LibBut>& buttons, const juce::Array<int>& ys, int w, int h);
    /** Lays out a w x h page: the list at (20, 10), 334 wide and listHeight high, the buttons by the
        y of their places (each place has a member y), and a shown preview beside the list, 520 high. */
    template <typename List, typename Places>
    static void layOut (List& list, juce::OwnedArray<LibBut>& buttons, const Places& places, juce::Component& preview,
                        int previewWidth, int w, int h)
    {
        list.setPosition (20, 10, 334, listHeight (h));

        juce::Array<int> ys;
        for (const auto& place : places)
            ys.add (place.y);
        placeButtons (buttons, ys, w, h);

        if (preview.isVisible())
            preview.setBounds (list.getRight() + 10, list.getY(), previewWidth, 520);
    }

    /** Fills the page and draws the 2-pixel dark line across it at y 4. */
    static void paintPage (juce::Graphics& g, int width);
};
