/*
 * Ties the main window's life to JUCE's start and quit callbacks.
 */
#include "JUCEHelloWorldApplication.h"
#include "HelloWorldWindow.h"

JUCEHelloWorldApplication::JUCEHelloWorldApplication() = default;
// Defined here, where HelloWorldWindow is a complete type that the unique_ptr can delete.
JUCEHelloWorldApplication::~JUCEHelloWorldApplication() = default;

const juce::String JUCEHelloWorldApplication::getApplicationName() { return HelloWorldWindow::applicationName; }
const juce::String JUCEHelloWorldApplication::getApplicationVersion() { return "1.0.9"; }
bool JUCEHelloWorldApplication::moreThanOneInstanceAllowed() { return true; }

void JUCEHelloWorldApplication::initialise (const juce::String&)
{
    helloWorldWindow = std::make_unique<HelloWorldWindow>();
}

void JUCEHelloWorldApplication::shutdown()
{
    // Destroys the window, and the processor with it, while JUCE is still running.
    helloWorldWindow = nullptr;
}

void JUCEHelloWorldApplication::anotherInstanceStarted (const juce::String&) {}
