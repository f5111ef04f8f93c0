#include "UrlOpener.h"

#if JUCE_LINUX || JUCE_BSD
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
        openInBrowser (address);
}

#if JUCE_LINUX || JUCE_BSD
juce::File UrlOpener::findBrowser()
{
    // The same browsers the framework tries, first found on the search path first.
    static const char* const browsers[]{
        "xdg-open", "/etc/alternatives/x-www-browser", "firefox", "mozilla", "google-chrome", "chromium-browser", "opera",
        "konqueror"};
    const auto path = juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {});
    for (const juce::String browser : browsers)
    {
        if (juce::File::isAbsolutePath (browser))
        {
            if (juce::File (browser).existsAsFile())
                return juce::File (browser);
            continue;
        }
        for (const auto& folder : path)
            if (const auto file = juce::File (folder).getChildFile (browser); folder.isNotEmpty() && file.existsAsFile())
                return file;
    }
    return {};
}

void UrlOpener::openInBrowser (const juce::URL& address)
{
    // The framework's own call forks the browser and never waits for it, which leaves a zombie
    // process behind. Here the browser is started by a short-lived child that exits at once and is
    // waited for; the browser itself becomes an orphan that the system reaps.
    const auto browser = findBrowser();
    if (browser == juce::File())
        return;

    const std::string program = browser.getFullPathName().toStdString();
    const std::string url = address.toString (true).toStdString();
    char* const arguments[]{const_cast<char*> (program.c_str()), const_cast<char*> (url.c_str()), nullptr};

    const auto starter = fork();
    if (starter == 0)
    {
        // Only calls that are safe after fork in a program with threads.
        if (fork() == 0)
        {
            setsid();
            execv (arguments[0], arguments);
        }
        _exit (0);
    }

    if (starter > 0)
        while (waitpid (starter, nullptr, 0) < 0 && errno == EINTR)
        {
        }
}
#else
void UrlOpener::openInBrowser (const juce::URL& address)
{
    address.launchInDefaultBrowser();
}
#endif
