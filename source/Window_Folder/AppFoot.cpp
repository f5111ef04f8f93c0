/*
 * Turns mouse presses, drags and releases on the footer into queued codes, and draws the status
 * text beside a transparent note player. The three handlers end in report, which queues the code
 * with the current drag position before it sends the change message. JUCE may merge several change
 * messages into one callback, so the receiver has to drain the queue through handOver and not rely
 * on the code field, which holds just the latest.
 */
#include "AppFoot.h"

#include "KitText.h"

AppFoot::AppFoot (MidiCntrState& engineToUse) : engine (engineToUse)
{
    player = std::make_unique<KeyPlayClass> (engine);
    // Fully transparent, so that the footer shows through.
    player->backgroundColour = 0x000a0a0a;
    player->textColour = 0xffffffff;
    player->setBounds (400, 0, 200, 20);
    addAndMakeVisible (*player);
}

AppFoot::~AppFoot() = default;

void AppFoot::report (int newCode)
{
    code = newCode;
    reports.add (newCode, dragPosition);
    sendChangeMessage();
}

void AppFoot::handOver (const std::function<void (int)>& handler)
{
    reports.takeEach (
        [this, &handler] (const ReportQueue::Report& report)
        {
            // The member is set back to the report's own position first, because the handler gets
            // nothing but the code as argument.
            dragPosition = report.position;
            handler (report.code);
        });
}

void AppFoot::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void AppFoot::mouseDown (const juce::MouseEvent&)
{
    // A press starts a new pull: a release without a drag is judged from the footer itself, never
    // by an earlier drag.
    dragPosition = {};
    report (pressCode);
}

void AppFoot::mouseDrag (const juce::MouseEvent& e)
{
    dragPosition = e.getPosition();
    report (dragCode);
}

void AppFoot::mouseUp (const juce::MouseEvent&)
{
    report (releaseCode);
}

void AppFoot::statLabel_SetCaption (const juce::String& text)
{
    statusText = text;
    repaint (textX, 0, 800, getHeight());
}

void AppFoot::paint (juce::Graphics& g)
{
    if (statusText.isEmpty())
        return;

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", (float) (textSize + 1), juce::Font::plain));
    KitText::draw (g, statusText, textX, textY - 2, 500, textSize + 4, juce::Justification::centredLeft);
}
