/*
 * Gives table-built pages their shared machinery: it makes the controls, points them at a zone and
 * sorts their words into edits for the subclass and requests for the setup editor. buildControls
 * has to run first, because the other methods work on the controls that exist at that moment.
 */
#include "SetupTablePage.h"

#include "ControlWords.h"
#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
}

SetupTablePage::SetupTablePage (MidiCntrState& engineToUse) : engine (engineToUse) {}

SetupTablePage::~SetupTablePage() = default;

void SetupTablePage::SetPosition (float, int x, int y, int width, int height)
{
    setBounds (x, y, width, height);
}

void SetupTablePage::buildControls (const std::vector<QvtContSpec>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        addChildComponent (controls.add (new QvtCont (engine)));

    // Applied once the array is full, since the table is matched against all the controls
    // together.
    QvtContSpec::applyTable (rows, controls);

    for (auto* c : controls)
        c->addChangeListener (this);
}

void SetupTablePage::readdress (int zone)
{
    shownZone = zone;
    for (auto* c : controls)
        c->address.zone = (juce::uint8)zone;
}

void SetupTablePage::giveBackgrounds (juce::Image& backdrop)
{
    for (auto* c : controls)
        c->SetBackground (backdrop);
}

int SetupTablePage::zoneCountOf (const ObjMultiClass& setup)
{
    return juce::jmin (setup.read_ZONE_COUNT(), 16);
}

void SetupTablePage::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A source that is no QvtCont casts to null, which is not in the array, so it gives -1 just as
    // a foreign control does.
    const auto index = controls.indexOf (dynamic_cast<QvtCont*> (source));
    if (index < 0)
        return;

    const auto request = ControlWords::relay (controls[index]->messages, messages, *this, [&] { SourceChanged (source); });
    // Recorded for value entry alone; the setup editor reads this index to find the control to
    // bind.
    if (ControlWords::isValueEntry (request))
        touchedIndex = index;
    if (! request.has_value())
        wordsTaken (index);
}

void SetupTablePage::drawCaptionAbove (juce::Graphics& g, const QvtCont& control, juce::Colour colour, float fontSize) const
{
    const auto b = control.design.toNearestInt();
    g.setColour (colour);
    g.setFont (juce::Font ("Arial", fontSize * scale, juce::Font::plain));
    // The box is centred on the control: at x 300, y 200 and 60 wide, it starts at 230, 184 and
    // ends 4 pixels above the control.
    KitText::draw (g, control.caption, b.getX() + b.getWidth() / 2 - 100, b.getY() - 16, 200, 12, juce::Justification::centred);
}

void SetupTablePage::drawFrame (juce::Graphics& g, float x, float y, float w, float h)
{
    g.setColour (juce::Colour (0x33aaaaaa));
    g.drawRoundedRectangle (x, y, w, h, 10.0f, 2.0f);
}

void SetupTablePage::drawTitle (juce::Graphics& g, const juce::String& text, int x, int y, int w, int h,
                                juce::Justification j) const
{
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    KitText::draw (g, text, x, y, w, h, j);
}
