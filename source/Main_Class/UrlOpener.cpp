#include "UrlOpener.h"

std::function<void (const juce::URL&)>& UrlOpener::handler()
{
    static std::function<void (const juce::URL&)> current;
    return current;
}

void UrlOpener::setHandler (std::function<void (const juce::URL&)> newHandler)
{
    handler() = std::move (newHandler);
}

void UrlOpener::open (const juce::URL& address)
{
    if (auto& h = handler())
        h (address);
    else
        address.launchInDefaultBrowser();
}
