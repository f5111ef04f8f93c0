/*
 * Lays out the top bar and turns button clicks, settings reports and drags into numeric codes.
 * Each goes through report, which queues the code with the current mouse positions and sends a
 * change message. The listener then calls handOver to take the queued reports one by one.
 */
#include "AppBar.h"

namespace
{
    struct ButtonSpec
    {
        const char* caption;
        int id;
    };

    /** In creation order: PROGRAM, MULTI, MIDI, KEYS, MIXER, CONTROLS, ABOUT. */
    constexpr ButtonSpec buttonSpecs[] = { { "PROGRAM", 301 }, { "MULTI", 302 }, { "MIDI", 77 }, { "KEYS", 967 },
                                           { "MIXER", 816 },   { "CONTROLS", 817 }, { "ABOUT", 888 } };

    /** Left to right on the bar. */
    constexpr AppBar::Role placementOrder[] = { AppBar::PROGRAM, AppBar::MULTI, AppBar::MIXER, AppBar::CONTROLS,
                                                AppBar::MIDI,    AppBar::KEYS,  AppBar::ABOUT };
}

AppBar::AppBar (MidiCntrState& engineToUse) : engine (engineToUse), settingsButton (engineToUse)
{
    addAndMakeVisible (settingsButton);
    settingsButton.setBounds (8, 18, 36, 36);
    settingsButton.addChangeListener (this);

    for (const auto& spec : buttonSpecs)
    {
        auto* b = buttons.add (new NrvBut (spec.caption, spec.id, 10, true, 13.0f));
        addChildComponent (b);
        b->textColour = 0xffeeeeee;
        b->setVisible (true);
        b->addListener (this);
    }

    int x = 50;
    for (const auto role : placementOrder)
    {
        // Each step adds the width and a gap of 5, plus 20 after MULTI and CONTROLS to separate
        // the groups: PROGRAM starts at 50, MULTI at 151, MIXER at 272.
        const auto width = role == MIDI || role == KEYS || role == ABOUT ? 66 : 96;
        button (role)->setPosition (x, 12, width, 40);
        x += width + 5 + (role == MULTI || role == CONTROLS ? 20 : 0);
    }

    addAndMakeVisible (windowButtons);
    setSize (1024, 64);
}

AppBar::~AppBar()
{
    settingsButton.removeChangeListener (this);
}

void AppBar::report (int newCode)
{
    code = newCode;
    // JUCE may merge several change messages into one callback, so the queue keeps each report
    // with its own positions.
    reports.add (newCode, dragPosition, pressPosition);
    sendChangeMessage();
}

void AppBar::handOver (const std::function<void (int)>& handler)
{
    reports.takeEach (
        [this, &handler] (const ReportQueue::Report& report)
        {
            // The positions are put back before the handler runs, so it sees those of its own
            // report rather than the latest ones.
            dragPosition = report.position;
            pressPosition = report.pressPosition;
            handler (report.code);
        });
}

void AppBar::Action_Button (NrvBut* b, int id)
{
    if (buttons.contains (b))
        report (id);
}

void AppBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Settings reports are queued again as the bar's own, so the listener needs only handOver.
    if (source == &settingsButton)
        settingsButton.reports.takeEach ([this] (const ReportQueue::Report& report) { this->report (report.code); });
}

void AppBar::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void AppBar::mouseDown (const juce::MouseEvent& e)
{
    pressPosition = e.getPosition();
}

void AppBar::mouseDrag (const juce::MouseEvent& e)
{
    // Set before report, which copies it into the queue.
    dragPosition = e.getPosition();
    report (dragCode);
}

void AppBar::paint (juce::Graphics& g)
{
    // A parent paints before its children, so the shadows lie beneath the buttons.
    for (auto* b : buttons)
        b->DropShadow (g, 0, 0, 2.0f, 3.0f);
}

void AppBar::resized()
{
    windowButtons.setBounds (2, 1, 54, 22);
}
