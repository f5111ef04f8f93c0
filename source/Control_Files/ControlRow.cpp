#include "ControlRow.h"

ControlRow ControlRow::packed (int code) const
{
    auto r = *this;
    r.packedCode = code;
    return r;
}

ControlRow ControlRow::sentTwice() const
{
    auto r = *this;
    r.secondSend = true;
    return r;
}

ControlRow ControlRow::captionAt (int offset) const
{
    auto r = *this;
    r.captionX = offset;
    return r;
}

ControlRowGroup::ControlRowGroup (QpnAddress addressToUse, int dxToUse, int dyToUse, bool lockedToUse)
    : address (addressToUse), dx (dxToUse), dy (dyToUse), locked (lockedToUse)
{
}

QvtContSpec ControlRowGroup::operator() (const ControlRow& row) const
{
    QvtContSpec spec;
    spec.id = row.id;
    spec.caption = row.caption;
    spec.minimum = row.minimum;
    spec.maximum = row.maximum;
    spec.displayId = row.displayId;
    spec.address = address;
    spec.address.param = (juce::uint8)row.param;
    spec.packedCode = row.packedCode;
    spec.x = row.x + dx;
    spec.y = row.y + dy;
    spec.w = row.w;
    spec.h = row.h;
    spec.type = row.type;
    spec.theme = row.theme;
    spec.showCaption = row.showCaption;
    spec.dragStep = row.dragStep;
    spec.locked = locked;
    spec.secondSend = row.secondSend;
    return spec;
}

std::vector<QvtContSpec> ControlRowGroup::rows (std::initializer_list<ControlRow> list) const
{
    std::vector<QvtContSpec> specs;
    append (specs, list);
    return specs;
}
