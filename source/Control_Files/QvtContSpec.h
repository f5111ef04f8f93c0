#pragma once

#include "QpnAddress.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class QvtCont;

/** One row of an edit page's control table: everything a page says about one parameter control,
    so that a page is a table and a call instead of code.

    A page makes its controls (hidden children, in its owned array), applies its table with
    applyTable, then registers as listener of every control, shows them and gives them their
    background.
*/
struct QvtContSpec
{
    int id = 0;                ///< data id
    const char* caption = "";  ///< parameter name
    int minimum = 0, maximum = 0;
    int displayId = 0;  ///< value-text id
    QpnAddress address;  ///< domain, data section, channel, zone, section, index, parameter (domain 0: no address)
    int packedCode = 0;  ///< packed-member code (0 plain value)
    int x = 0, y = 0, w = 0, h = 0;
    int type = 0;  ///< control type

    // Look and behaviour after placing; the defaults leave the control as InitBounds made it.
    int theme = 99;                   ///< 99 as placed; 1 or 80 applied after placing
    bool showCaption = false;         ///< the control draws its own caption
    float dragStep = 0.0f;            ///< pixels per step of a knob drag; 0 keeps the control's
    bool locked = false;              ///< gestures change nothing
    juce::uint32 captionColour = 0;   ///< 0 keeps the theme's caption colour
    bool secondSend = false;          ///< every send is followed by the second send

    /** Applies row i to control i, row by row: InitParams, setDomainQPN, the packed-member code,
        InitBounds, then the theme and the other look and behaviour settings. Rows beyond the
        controls (and controls beyond the rows) are left alone. */
    static void applyTable (const std::vector<QvtContSpec>& rows, juce::OwnedArray<QvtCont>& controls);
};
