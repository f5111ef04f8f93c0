/*
 * Builds a panel of controls from table rows, draws them over one kept picture and hands their
 * requests on to the page. buildFromTable has to come before showChannel, which writes only into
 * the controls that exist by then. A change message from a control enters changeListenerCallback,
 * which drains that control's queue into the panel's own through ControlWords.
 */
#include "ControlTablePanel.h"

#include "ControlWords.h"
#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int panelWidth = 944, panelHeight = 106;
}

ControlTablePanel::ControlTablePanel (MidiCntrState& engineToUse, juce::String titleText, int titleXToUse)
    : engine (&engineToUse), title (titleText), titleX (titleXToUse)
{
    setOpaque (true);
}

ControlTablePanel::~ControlTablePanel() = default;

void ControlTablePanel::buildFromTable (const std::vector<QvtContSpec>& rows)
{
    // Added without being shown: each control turns visible only after its row has been applied.
    for (size_t i = 0; i < rows.size(); ++i)
        addChildComponent (controls.add (new QvtCont (*engine)));

    QvtContSpec::applyTable (rows, controls);

    for (auto* c : controls)
    {
        c->addChangeListener (this);
        c->setVisible (true);
    }

    setSize (panelWidth, panelHeight);
    auto picture = keptBackdrop();
    for (auto* c : controls)
        c->SetBackground (picture);
}

const juce::Image& ControlTablePanel::keptBackdrop()
{
    return backdrop.get (panelWidth, panelHeight, 0, [this] { return makeBackdrop(); });
}

juce::Image ControlTablePanel::makeBackdrop()
{
    juce::Image image (juce::Image::ARGB, panelWidth, panelHeight, true);
    juce::Graphics g (image);
    engine->Look.MakeRackPanelCNTallum (g, 0, 0, panelWidth, panelHeight, 0xff000000);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    KitText::draw (g, title, titleX, 12, 100, 12, juce::Justification::centredLeft);

    // Runs during buildFromTable, so whatever an override reads must be set before the section's
    // constructor calls that.
    paintOnBackdrop (g);
    return image;
}

void ControlTablePanel::paint (juce::Graphics& g)
{
    g.drawImageAt (keptBackdrop(), 0, 0);
}

void ControlTablePanel::showChannel (int channelToShow)
{
    channel = channelToShow;
    for (auto* c : controls)
        c->address.channel = (juce::uint8) channel;
}

void ControlTablePanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Gives -1 for a source that is not one of the panel's controls.
    const auto index = controls.indexOf (dynamic_cast<QvtCont*> (source));
    if (index < 0)
        return;

    const auto request = ControlWords::relay (controls[index]->messages, messages, *this, [&] { SourceChanged (source); });
    // Set in time although relay has already announced the word, because sendChangeMessage
    // delivers later.
    if (ControlWords::isValueEntry (request))
        touchedIndex = index;
    if (! request.has_value())
        wordsTaken (index);
}
