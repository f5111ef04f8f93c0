#pragma once

#include "KeyPlayClass.h"
#include "ReportQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The strip along the bottom of the main window: one line of status text, the computer-keyboard
    note player, and the handle by which the keyboard drawer is pulled up. Press, drag and release
    become codes 124, 125 and 126 with the drag position, each with a change message; the main view
    takes every code kept since its last callback (handOver) and moves the drawer. */
class AppFoot : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Builds the footer with its note player at (400, 0, 200 x 20). */
    explicit AppFoot (MidiCntrState& engine);
    ~AppFoot() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Hands every code reported since the last call to the handler, oldest first, with
        dragPosition set to the position that code carried. */
    void handOver (const std::function<void (int code)>& handler);

    /** Shows a status text (white, Arial 11, cut at 500 pixels). */
    void statLabel_SetCaption (const juce::String& text);

    static constexpr int pressCode = 124, dragCode = 125, releaseCode = 126;

    MidiCntrState& engine;
    /** The note player; it takes the keyboard focus in the footer. */
    std::unique_ptr<KeyPlayClass> player;
    juce::String statusText;
    int textX = 10, textY = 5, textSize = 10;
    /** The code of the last change message. */
    int code = 0;
    /** Pointer position of the last drag, relative to the footer (y negative above it). */
    juce::Point<int> dragPosition;
    /** The codes not yet handed over. */
    ReportQueue reports;

private:
    void report (int newCode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
