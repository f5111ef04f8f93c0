#pragma once

#include "EmbeddedImages.h"
#include "NrvResor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** A miniature of the front-panel controls as they stand on one MIDI channel: the eight
    assignable knobs with their values, the pitch wheel and the modulation wheel. It only shows
    values (set by its owner with ChanCnt_Change); a press anywhere sends a change message, by
    which the owner learns that this channel was picked. */
class ChannelCntrClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Places of the values block: knobs 0-7, the pitch wheel and the modulation wheel. */
    static constexpr int knobCount = 8, pitchPlace = 11, modPlace = 12, valueCount = 13;

    /** A view of channel 0-15: knobs at 0, the pitch wheel centred, the modulation wheel down. */
    explicit ChannelCntrClass (int channel);
    ~ChannelCntrClass() override;

    /** Sets the drawing scale to factor x 0.5 and places the view at (x, y), 460 x 160 times it. */
    void SetPosition (float factor, int x, int y);
    /** Stores the low byte of value for a knob (0-7) or a wheel (11 pitch, 12 modulation) and
        repaints that control; other control numbers change nothing. */
    void ChanCnt_Change (int control, int value);
    /** The small-knob filmstrip frame for a knob's value (values are signed bytes). */
    int GetValueK (int knob) const;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The controls' values as signed bytes. */
    std::array<juce::int8, valueCount> values {};
    /** The channel shown, 0-15 (drawn as channel + 1). */
    const int channel;
    /** The view's own image set, for the small knobs. */
    NrvResor images;
    /** The drawing scale. */
    float scale = 1.0f;
    /** The panel background and the wheels' thumb. */
    juce::Image panelImage, wheelThumb;
    /** The bounds set by SetPosition. */
    int x = 0, y = 0, width = 0, height = 0;

    /** Built-in pictures. */
    ZQ8_PNG_RESOURCE (controlsPanelsmall)
    ZQ8_PNG_RESOURCE (wheel_thumb)

private:
    /** Where the thumb of the wheel at a value place stands for a value. */
    juce::Rectangle<int> thumbBounds (int place, int value) const;
    /** Where knob k and its value text are drawn. */
    static juce::Rectangle<int> knobBounds (int knob);
    static juce::Rectangle<int> knobTextBounds (int knob);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};
