/*
 * Supplies the default page behaviour by casting across from MainPage to the juce::Component that
 * the same object also is; without one, showing and hiding do nothing and the page counts as
 * closed.
 */
#include "MainPage.h"

juce::Component* MainPage::component()
{
    return dynamic_cast<juce::Component*> (this);
}

const juce::Component* MainPage::component() const
{
    return dynamic_cast<const juce::Component*> (this);
}

void MainPage::showPage (const PageCall& call)
{
    if (auto* page = component())
    {
        page->setBounds (call.area);
        page->setVisible (true);
    }
}

void MainPage::hidePage()
{
    if (auto* page = component())
        page->setVisible (false);
}

bool MainPage::isPageOpen() const
{
    const auto* page = component();
    // Reads the component's own flag only; a hidden parent does not count.
    return page != nullptr && page->isVisible();
}

juce::ChangeBroadcaster* MainPage::pageSender()
{
    return dynamic_cast<juce::ChangeBroadcaster*> (this);
}
