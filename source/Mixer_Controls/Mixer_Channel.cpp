#include "Mixer_Channel.h"

namespace
{
    /** How one control of the strip is set up. */
    struct ControlSetup
    {
        int id;
        const char* caption;
        int x, y, w, h, min, max, type;
        bool panKnob;
    };

    /** In set-up order: the pan knob takes its filmstrip before it is set up, the program control
        comes last. Controls at x -100 lie outside the strip: never seen, they only take values. */
    constexpr ControlSetup setups[] = {
        {0, "Insert", 2, 6, 54, 26, 1, 2048, 202, false},  {1, "", -100, 44, 34, 11, 0, 1, 203, false},
        {2, "", -100, 68, 14, 8, 0, 1, 101, false},        {3, "Aux 1", 2, 48, 54, 26, 1, 2048, 202, false},
        {4, "", 2, 84, 54, 60, 0, 120, 3, false},          {5, "", -100, 144, 34, 11, 0, 1, 203, false},
        {6, "Aux 2", 2, 156, 54, 26, 1, 2048, 202, false}, {7, "", 2, 192, 54, 60, 0, 120, 3, false},
        {8, "", -100, 252, 34, 11, 0, 1, 203, false},      {9, "Pan", 2, 264, 54, 76, -64, 64, 3, true},
        {10, "", 12, 370, 40, 180, -96, 24, 4, false},     {12, "", -100, 334, 30, 14, 0, 1, 1, false},
        {13, "", -100, 354, 30, 14, 0, 1, 1, false},       {11, "", -100, -100, 10, 10, 0, 2560, 0, false},
    };

    constexpr juce::uint32 captionColour = 0xffdddddd;
} // namespace

Mixer_Channel::Mixer_Channel (EditrixAudioProcessor* owner, unsigned char stripChannel, std::function<juce::Image()> page)
    : processor (owner), channel (stripChannel), pageBackground (std::move (page))
{
    setOpaque (true);

    addChildComponent (meter);
    for (int k = 0; k < controlCount; ++k)
        addChildComponent (controls.add (new NrvCont (processor)));
    meter.setPosition (8, 392, 5, 109);

    for (const auto& s : setups)
    {
        auto& control = *controls[s.id];
        control.panKnob = s.panKnob;
        control.InitializeMe (s.id, s.caption, s.x, s.y, s.w, s.h, s.min, s.max, s.type);
    }
    for (auto* control : controls)
        control->captionColour = captionColour;

    addAndMakeVisible (categoryTile);
    categoryTile.setBounds (0, 547, stripWidth, 16);
}

Mixer_Channel::~Mixer_Channel()
{
    controls.clear();
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    g.drawImageAt (background(), 0, 0);
}

const juce::Image& Mixer_Channel::background()
{
    if (!slice.isValid())
    {
        slice = pageBackground().getClippedImage ({stripPitch * channel, stripTop, stripWidth, stripHeight});
        giveKnobsTheirBackground();
    }
    return slice;
}

void Mixer_Channel::giveKnobsTheirBackground()
{
    // A knob that holds the strip under it keeps itself drawn on it, so showing the page again copies it.
    for (auto* control : controls)
        if (control->type == 3 && slice.getBounds().contains (control->getBounds()))
            control->ShareBackground (slice.getClippedImage (control->getBounds()));
}

void Mixer_Channel::SetPosition (float, int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
}

void Mixer_Channel::ScaleMe (float scale, int x, int y, int w, int h)
{
    for (auto* control : controls)
        control->ScaleMe (scale);
    if (slice.isValid())
        giveKnobsTheirBackground(); // the part under each knob moved with it
    setBounds (x, y, w, h);
}

void Mixer_Channel::Value_Changed (NrvCont*, StateMessage64 word)
{
    messages.add (word);
    sendChangeMessage();
}
