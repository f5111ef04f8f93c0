#pragma once

#include "AppSetBarBut.h"
#include "NrvBut.h"
#include "WinMovCan.h"

#include <array>

class MidiCntrState;

/** The bar across the top of the main window: seven rubber-key buttons (PROGRAM 301, MULTI 302,
    MIXER 816, CONTROLS 817, MIDI 77, KEYS 967, ABOUT 888), the settings button (128) and the
    window-button strip. Each action becomes a code, kept in the bar's queue until the main view
    takes it (handOver), and a change message; dragging the bar's own background reports 123 with
    the press and drag positions. The bar decides nothing. */
class AppBar : public juce::Component,
               public juce::ChangeBroadcaster,
               public nrvbutListener,
               public juce::ChangeListener
{
public:
    explicit AppBar (MidiCntrState& engine);
    ~AppBar() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** A button of the bar acted: its id becomes the code. */
    void Action_Button (NrvBut* button, int id) override;
    /** The settings button reported: code 128. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Indexes into buttons by role. */
    enum Role
    {
        PROGRAM = 0,
        MULTI,
        MIDI,
        KEYS,
        MIXER,
        CONTROLS,
        ABOUT
    };

    static constexpr int dragCode = 123;

    /** Hands every code reported since the last call to the handler, oldest first, with the press
        and drag positions set to those the code carried. */
    void handOver (const std::function<void (int code)>& handler);

    /** The button of a role. */
    NrvBut* button (Role role) const { return buttons[roles[(size_t) role]]; }

    MidiCntrState& engine;
    AppSetBarBut settingsButton;
    WinMovCan windowButtons { true, true, true };
    juce::OwnedArray<NrvBut> buttons;
    std::array<int, 7> roles { 0, 1, 2, 3, 4, 5, 6 };
    /** The code of the last change message. */
    int code = 0;
    juce::Point<int> dragPosition, pressPosition;
    /** The codes not yet handed over. */
    ReportQueue reports;

private:
    void report (int newCode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
