#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The full-window splash and about panel: the splash picture, the program's version and a link to
    the product's web page. With a time above 0 it reports once (change message) when the time runs
    out; a click anywhere but on the link reports at once. The main view closes it on the report. */
class AboutPanel : public juce::Component, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** Builds the panel; ms above 0 starts the one-shot timer. */
    explicit AboutPanel (int ms);
    ~AboutPanel() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    /** Starts the one-shot timer. */
    void EngageTimer (int ms);
    /** Stops the timer, hides the panel and ends its modal state. */
    void CloseMe();

    /** The product's web page behind the link. */
    static juce::URL productPage();

    bool timerRunning = false;
    /** Set by the main view on the start-up splash. */
    bool SplashFlag = false;
    juce::Label versionLabel;
    juce::HyperlinkButton webLink;
    juce::Image splash;

    ZQ8_PNG_RESOURCE (splash)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
