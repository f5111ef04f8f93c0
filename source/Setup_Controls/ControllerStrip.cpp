/*
 * Shows one record of a zone as a row of controls described by a layout table. The constructor
 * builds the controls in table order; DisplayZone then fills them from a setup snapshot and passes
 * the Mode control's value to setMode, which sets visibility, while paint draws the label and the
 * captions of the current mode. Row, control and mask bit share one position, so reordering a
 * layout's rows means redoing its masks.
 */
#include "ControllerStrip.h"

#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int controllerStripModeDisplayId = 382;
    constexpr int setupDomain = 5;
    constexpr int captionWidth = 200, captionHeight = 12;
}

ControllerStrip::ControllerStrip (MidiCntrState& engineToUse, juce::String labelText, int recordIndex, const Layout& layoutToUse)
    : engine (engineToUse), label (labelText), index (recordIndex), layout (layoutToUse)
{
    setOpaque (true);
    InitializeMe();
    // mode starts at -2, so this call is not taken for a repeat. The layout is kept by reference
    // and must outlive the strip.
    setMode (-1);
}

ControllerStrip::~ControllerStrip() = default;

void ControllerStrip::addChordKeys (std::vector<ControlRow>& rows, int firstX, int pitch, int y)
{
    static const char* const captions[] = { "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8" };
    constexpr int keyWidth = 44, noteNameText = 363;

    for (int k = 0; k < 8; ++k)
        rows.push_back ({ 10 + k, captions[k], -1, 127, noteNameText, 21 + k, firstX + pitch * k, y, keyWidth, controlHeight });
}

void ControllerStrip::InitializeMe()
{
    std::vector<QvtContSpec> specs;
    ControlRowGroup ({ (juce::uint8) setupDomain, (juce::uint16) layout.dataSection, 0, 0, (juce::uint8) layout.section,
                       (juce::uint8) index, 0 })
        .append (specs, layout.rows);

    for (size_t i = 0; i < specs.size(); ++i)
        addChildComponent (controls.add (new QvtCont (engine)));

    // One control must exist for each spec before the table is applied.
    QvtContSpec::applyTable (specs, controls);

    controlCount = controls.size();
    for (auto* c : controls)
        c->setVisible (true);
}

void ControllerStrip::SetPosition (float, int newX, int newY, int newW, int newH)
{
    x = newX;
    y = newY;
    w = newW;
    h = newH;
    setBounds (x, y, w, h);
}

void ControllerStrip::DisplayZone (const ObjMultiClass& setup, int zone)
{
    for (auto* c : controls)
    {
        c->address.zone = (juce::uint8) zone;
        // For record 4 with factor 100, data id 7 reads code 4 x 100 + 7 = 407; data ids must stay
        // below the factor, or records would overlap.
        c->ValueChanged (setup.r_MULTI_PAR_VALUE (c->address.dataSection, zone, index * layout.recordFactor + c->controlId));

        if (c->displayId == controllerStripModeDisplayId)
            setMode (c->value);
    }
}

const ControllerStrip::ModeView* ControllerStrip::viewOf (int m) const
{
    for (const auto& view : layout.modes)
        if (view.mode == m)
            return &view;
    return nullptr;
}

void ControllerStrip::setMode (int newMode)
{
    if (newMode == mode)
        return;

    mode = newMode;

    // An unlisted mode is still stored, so paint falls back to otherCaptions while visibility
    // stays as it was.
    if (const auto* view = viewOf (mode))
        for (int i = 0; i < controls.size(); ++i)
            controls[i]->setVisible ((view->shown >> i) & 1u);

    repaint();
}

void ControllerStrip::paint (juce::Graphics& g)
{
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), getHeight(), 0x44000000);

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::bold));
    KitText::draw (g, label, 20, 34, captionWidth, captionHeight, juce::Justification::centredLeft);

    if (controls.isEmpty())
        return;

    g.setFont (juce::Font ("Arial", controls[0]->captionFontSize * scale, juce::Font::plain));
    g.setColour (juce::Colour (controls[0]->captionColour));

    const auto* view = viewOf (mode);
    const auto captions = view != nullptr ? view->captions : layout.otherCaptions;

    for (int i = 0; i < controls.size() && i < (int) layout.rows.size(); ++i)
    {
        if (((captions >> i) & 1u) == 0)
            continue;

        const auto& c = *controls[i];
        const auto cx = (int) c.design.getX(), cy = (int) c.design.getY(), cw = (int) c.design.getWidth();
        const auto captionX = layout.rows[(size_t) i].captionX;

        // Centres the 200-pixel text box on the control: at x = 191 and width 130 the centre is
        // 256 and the box starts at 156.
        if (captionX == 0)
            KitText::draw (g, c.caption, cx + cw / 2 - captionWidth / 2, cy - 17, captionWidth, captionHeight, juce::Justification::centred);
        else
            KitText::draw (g, c.caption, cx + captionX, cy + 4, captionWidth, captionHeight, juce::Justification::centredLeft);
    }
}
