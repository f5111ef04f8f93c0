#pragma once

#include "EditrixAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The main window: a document window without title bar or buttons that owns the processor and
    shows the main view. Its own close button does nothing; the program quits from its top bar or on
    the system's request. At the end the view goes first, then the processor (which writes its files). */
class HelloWorldWindow : public juce::DocumentWindow
{
public:
    static constexpr const char* applicationName = "Quintrel ZQ8";
    static constexpr juce::uint32 backgroundColour = 0xff191919;
    /** The smallest window, the size it opens at: the pages and dialogs are laid out in fixed pixels
        for it, and a smaller window would cut them or put their lowest buttons under the footer. */
    static constexpr int minimumWidth = 1024, minimumHeight = 768;

    HelloWorldWindow();
    ~HelloWorldWindow() override;

    void closeButtonPressed() override;

    std::unique_ptr<EditrixAudioProcessor> processor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelloWorldWindow)
};
