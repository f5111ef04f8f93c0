#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The one way the program opens a web page in the system's browser. Tests set a handler that
    takes the address instead, so no browser starts. */
class UrlOpener
{
public:
    /** Opens the address (or hands it to the handler when one is set). */
    static void open (const juce::URL& address);

    /** Replaces the browser by a handler (an empty function restores the browser). */
    static void setHandler (std::function<void (const juce::URL&)> handler);

private:
    static std::function<void (const juce::URL&)>& handler();
    /** Starts the system's browser on the address and leaves no child process behind. */
    static void openInBrowser (const juce::URL& address);
#if JUCE_LINUX || JUCE_BSD
    /** The first browser program found, or no file. */
    static juce::File findBrowser();
#endif
};
