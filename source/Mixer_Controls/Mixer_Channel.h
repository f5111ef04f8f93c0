#pragma once

#include "NameSlot.h"
#include "NrvCont.h"
#include "NrvContListener.h"
#include "Vu_Meter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class EditrixAudioProcessor;

/** One vertical strip of the mixer page: the controls of one MIDI channel's channel parameters
    (three FX chains, two sends, pan, level and hidden switches), a level meter and the category
    tile of the channel's program. The strip only builds and places its widgets; the page binds,
    listens to and refreshes the controls. Control k shows channel parameter k. Message thread only.
*/
class Mixer_Channel : public juce::Component, public NrvContListener, public juce::ChangeBroadcaster
{
public:
    /** The strip's size, the distance between strips and the strips' top on the page. */
    static constexpr int stripWidth = 58, stripHeight = 564, stripPitch = 61, stripTop = 62;
    /** The number of controls, one per channel parameter. */
    static constexpr int controlCount = 14;

    /** Builds the strip of a channel; its background is the region of the page background that lies
        under strip `channel`, asked of pageBackground when the strip is first painted. */
    Mixer_Channel (EditrixAudioProcessor* processor, unsigned char channel, std::function<juce::Image()> pageBackground);
    ~Mixer_Channel() override;

    /** Draws the background slice. */
    void paint (juce::Graphics& g) override;
    /** The strip's region of the page background, sharing the page background's pixels. */
    const juce::Image& background();
    void resized() override {}

    /** Sets the bounds; the scale is not used. */
    void SetPosition (float scale, int x, int y, int w, int h);
    /** Scales every control, then sets the bounds. */
    void ScaleMe (float scale, int x, int y, int w, int h);
    /** Queues the word and announces it (the strip listens to no control, so the page never sees it). */
    void Value_Changed (NrvCont* control, StateMessage64 word) override;

    EditrixAudioProcessor* processor;
    unsigned char channel;  ///< 0-15; the page sets it again after construction
    Vu_Meter meter;         ///< raised by note-ons of the channel
    NameSlot categoryTile{NameSlot::categoryTile, 0};
    juce::OwnedArray<NrvCont> controls; ///< by channel parameter index; destroyed before the other children
    int count = controlCount;
    juce::Array<StateMessage64> messages;

private:
    /** Hands each knob the part of the strip's background under it. */
    void giveKnobsTheirBackground();

    std::function<juce::Image()> pageBackground;
    juce::Image slice; ///< background() once asked for

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
