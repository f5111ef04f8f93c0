/*
 * Declares the application object that JUCE creates and calls back at start and quit.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class HelloWorldWindow;

/** The application shell: names the program and owns the one main window. */
class JUCEHelloWorldApplication : public juce::JUCEApplication
{
public:
    JUCEHelloWorldApplication();
    ~JUCEHelloWorldApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;

private:
    /* Empty until initialise() and again after shutdown(). The type is incomplete here, so
       constructor and destructor are defined in the source file. */
    std::unique_ptr<HelloWorldWindow> helloWorldWindow;
};
