/*
 * Configures a page's controls from its table, pairing row i with control i, so the order in which
 * the controls were created decides which row each one gets.
 */
#include "QvtContSpec.h"
#include "QvtCont.h"

void QvtContSpec::applyTable (const std::vector<QvtContSpec>& rows, juce::OwnedArray<QvtCont>& controls)
{
    jassert ((int) rows.size() == controls.size());

    // The assertion reports a mismatch in debug builds only; the smaller count keeps the loop
    // inside both containers, so 5 rows and 3 controls configure 3.
    const auto count = juce::jmin ((int) rows.size(), controls.size());

    for (int i = 0; i < count; ++i)
    {
        const auto& row = rows[(size_t) i];
        auto& control = *controls[i];
        const auto& a = row.address;

        control.InitParams (row.id, row.caption, row.minimum, row.maximum, row.displayId);
        control.setDomainQPN (a.domain, a.dataSection, a.channel, a.zone, a.section, a.index, a.param);
        control.packedCode = row.packedCode;
        control.InitBounds (row.x, row.y, row.w, row.h, row.type);

        if (row.theme != 99)
            control.SetTheme (row.theme);
        if (row.showCaption)
            control.captionHidden = false;
        if (row.dragStep > 0.0f)
            control.dragStep = row.dragStep;
        control.locked = row.locked;
        if (row.captionColour != 0)
            control.captionColour = row.captionColour;
        control.secondSend = row.secondSend;
    }
}
