/*
 * Shows a splash picture with a version label and a web link, and asks its listener to be closed.
 * Timer expiry and mouse presses on the panel only send a change message; the panel stays up until
 * CloseMe is called.
 */
#include "AboutPanel.h"
#include "ImagePieces.h"

#include "MidiCntrState.h"
#include "UrlOpener.h"

AboutPanel::AboutPanel (int ms) : splash (ImagePieces::decode (splash_png, splash_pngSize))
{
    // An opaque component must paint its whole area, which the black fill in paint ensures.
    setOpaque (true);

    versionLabel.setText ("Version: " + MidiCntrState::SoftVersion(), juce::dontSendNotification);
    versionLabel.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    versionLabel.setEditable (false);
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xfffffbfb));
    versionLabel.setBounds (50, 32, 150, 24);
    addAndMakeVisible (versionLabel);

    webLink.setButtonText ("Visit Webpage");
    webLink.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xbbffffff));
    webLink.setFont (juce::Font ("Arial", 20.0f, juce::Font::bold | juce::Font::underlined), false,
                     juce::Justification::centredLeft);
    webLink.setBounds (50, 50, 150, 30);
    webLink.onClick = [] { UrlOpener::open (productPage()); };
    addAndMakeVisible (webLink);

    // With 0 or less no timer starts, and the panel waits for a click.
    if (ms > 0)
        EngageTimer (ms);
}

AboutPanel::~AboutPanel()
{
    stopTimer();
}

juce::URL AboutPanel::productPage()
{
    return juce::URL ("https://www.quintrel.example/zq8-editor");
}

void AboutPanel::EngageTimer (int ms)
{
    timerRunning = true;
    startTimer (ms);
}

void AboutPanel::timerCallback()
{
    timerRunning = false;
    // JUCE timers repeat, so stopping here makes this one-shot.
    stopTimer();
    sendChangeMessage();
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void AboutPanel::CloseMe()
{
    // A click can arrive before the time is up, so a running timer is stopped before it can report
    // again.
    if (timerRunning)
    {
        stopTimer();
        timerRunning = false;
    }
    setVisible (false);
    exitModalState (0);
}

void AboutPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // The picture is stretched to the panel's size without keeping its proportions.
    g.drawImage (splash, 0, 0, getWidth(), getHeight(), 0, 0, splash.getWidth(), splash.getHeight());
}
