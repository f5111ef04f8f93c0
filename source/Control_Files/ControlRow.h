#pragma once

#include "QvtCont.h"

#include <initializer_list>
#include <vector>

/** One row of a page's control table as every page writes it: the control's data id, caption,
    range and value text, the parameter number of its address, its place and type, and how it
    looks and sends. The other parts of the address, and an offset of the place, come from the
    ControlRowGroup the row is built in. */
struct ControlRow
{
    int id = 0;               ///< data id
    const char* caption = ""; ///< parameter name
    int minimum = 0, maximum = 0;
    int displayId = 0; ///< value-text id
    int param = 0;     ///< parameter number of the address
    int x = 0, y = 0, w = 0, h = 0;
    int type = 0;             ///< control type (-1: the control is not placed)
    bool showCaption = false; ///< the control draws its own caption (else the page draws it)
    int theme = 99;           ///< 99 as placed; 1 or 80 applied after placing
    float dragStep = 0.0f;    ///< pixels per step of a knob drag; 0 keeps the control's

    int packedCode = 0;      ///< packed-member code passed with every edit (0 plain value)
    bool secondSend = false; ///< every send is followed by the second send
    int captionX = 0;        ///< for a page that draws the caption: 0 centred above the control, else left-justified at x + this

    /** The row with a packed-member code. */
    ControlRow packed (int code) const;
    /** The row with every send followed by the second send. */
    ControlRow sentTwice() const;
    /** The row whose caption the page draws left-justified at x + offset. */
    ControlRow captionAt (int offset) const;
};

/** Rows that share every part of their address but the parameter number, and an offset of their
    place: it turns ControlRow rows into the QvtContSpec rows that QvtContSpec::applyTable applies. */
class ControlRowGroup
{
public:
    /** The group's address (its parameter number is each row's), the offset added to every row's
        place, and whether the group's controls are locked. */
    explicit ControlRowGroup (QpnAddress address, int dx = 0, int dy = 0, bool locked = false);

    /** The table row of one row of the group. */
    QvtContSpec operator() (const ControlRow& row) const;
    /** The table rows of the rows, in order, appended to specs. */
    template <typename Rows> void append (std::vector<QvtContSpec>& specs, const Rows& table) const
    {
        for (const auto& row : table)
            specs.push_back ((*this) (row));
    }
    /** The table rows of the rows, in order. */
    std::vector<QvtContSpec> rows (std::initializer_list<ControlRow> list) const;

private:
    QpnAddress address;
    int dx = 0, dy = 0;
    bool locked = false;
};
