/*
 * Carries one page through showing, hiding and coming back. hide stores the bounds and parks the
 * page, and restore reads them back, so restore belongs after a hide. Both showing and restore end
 * up in recordCode, which keeps the engine's current and previous panel codes.
 */
#include "SelectorPage.h"

#include <utility>

SelectorPage::SelectorPage (juce::Component& pageToShow, MidiCntrState& engineToUse, int code, juce::Rectangle<int> parkingPlace)
    : panelCode (code), parking (parkingPlace), page (pageToShow), engine (engineToUse)
{
}

void SelectorPage::relayListAndWheel (juce::ChangeBroadcaster* source, ScrollingRowList* list, const BigKnob& wheel,
                                      juce::Array<StateMessage64>& messages, juce::ChangeBroadcaster& page)
{
    if (list == nullptr)
        return;

    if (source == list)
    {
        // The words are cleared once copied, or the next change message would queue them again.
        messages.addArray (list->messages);
        list->messages.clear();
        page.sendChangeMessage();
    }
    else if (source == &wheel)
    {
        list->Increment (wheel.direction);
    }
}

void SelectorPage::bringToFront (juce::Component& component)
{
    // JUCE acts on setAlwaysOnTop only when the flag changes, hence off before on.
    component.setAlwaysOnTop (false);
    component.setAlwaysOnTop (true);
    component.toFront (false);
}

void SelectorPage::showing()
{
    shown = true;
    bringToFront (page);
    recordCode();
}

void SelectorPage::recordCode()
{
    // With 122 current, a page of code 123 leaves 123 current and 122 previous.
    if (panelCode != 0)
        engine.PreviousPanelCode = std::exchange (engine.CurrentPanelCode, panelCode);
}

void SelectorPage::hide()
{
    savedBounds = page.getBounds();
    shown = false;
    page.setVisible (false);
    page.setBounds (parking);
}

void SelectorPage::restore()
{
    page.setBounds (savedBounds);
    showing();
    page.setVisible (true);
}
