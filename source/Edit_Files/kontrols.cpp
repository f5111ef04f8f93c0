/*
 * Runs a panel of two wheels, a grid of knobs, sixteen channel buttons and sixteen channel strips,
 * where the wheels and knobs show one current channel. Gestures go outward: knobs through
 * Value_Changed to the processor, wheels through changeListenerCallback to the engine. Outside
 * changes come in through Kontrol_Change and liveMidi, which update the strip of the channel
 * concerned and touch the knobs or wheels only if that channel is current. ChangeChannel binds the
 * knobs to another channel and reloads what they show. Channel numbers are 0..15 inside the panel.
 */
#include "kontrols.h"
#include "ImagePieces.h"
#include "EditrixAudioProcessor.h"

namespace
{
    constexpr int knobOriginX = 240, knobOriginY = 50, knobWidth = 74, knobHeight = 78, knobPitch = 94;
    constexpr int buttonOriginX = 660, buttonOriginY = 40;
    constexpr int stripRowY[] = {260, 356, 452, 544};
    constexpr int wheelSize[] = {33, 130};
} // namespace

kontrols::kontrols (EditrixAudioProcessor* processorToUse)
    : processor (processorToUse), visibility (*this, processorToUse->engine, panelCode, { -2000, -2000, 50, 50 })
{
    setOpaque (false);
    wheelWell = ImagePieces::decode (WheelCnt::wheelShadow_bevel_png, WheelCnt::wheelShadow_bevel_pngSize);

    pitchWheel = std::make_unique<WheelCnt> (0, 127, 64, true);
    modWheel = std::make_unique<WheelCnt> (0, 127, 0, false);
    for (auto* wheel : {pitchWheel.get(), modWheel.get()})
    {
        // These places are provisional; SetPosition later adds the panel's offset to the same
        // coordinates.
        addAndMakeVisible (*wheel);
        wheel->addChangeListener (this);
    }
    pitchWheel->setPosition (60, 90, wheelSize[0], wheelSize[1]);
    modWheel->setPosition (120, 90, wheelSize[0], wheelSize[1]);

    for (int k = 0; k < knobCount; ++k)
    {
        auto* knob = fields.add (new NrvCont (processor));
        // Added hidden, because the knob gets its background only in the next loop and is shown
        // after that.
        addChildComponent (knob);
        // Four knobs to a row: knob 5 is in column 1, row 1, at x 240 + 94 = 334 and y 50 + 94 =
        // 144.
        knob->InitializeMe (k, Knob_Marks (k), knobOriginX + knobPitch * (k % 4), knobOriginY + knobPitch * (k / 4), knobWidth,
                            knobHeight, 0, 127, 3);
    }
    // The channel buttons do not exist yet, so this picture holds none of their shadows. Their
    // number is part of what keptBackdrop passes on, so the contents value differs once they are
    // added.
    auto picture = keptBackdrop();
    for (auto* knob : fields)
    {
        knob->SetBackground (picture);
        knob->setVisible (true);
        knob->addListener (this);
    }
    for (int k = 0; k < knobCount; ++k)
        fields[k]->setDomainParam (knobRow (0, k), ParamGroup::Controller, 0);

    for (int n = 0; n < 16; ++n)
    {
        // The label counts from 1 while the position in the list, which Action_Button uses as the
        // channel, counts from 0.
        auto* button = channelButtons.add (new NrvBut (juce::String (n + 1), 0, 10, false, 12.0f));
        addAndMakeVisible (button);
        button->addListener (this);
        button->textColour = 0xffffffff;
        button->setPosition (54 * (n % 4), 44 * (n / 4), 44, 40);
    }

    for (int n = 0; n < 16; ++n)
    {
        auto* strip = strips.add (new ChannelCntrClass (n));
        addAndMakeVisible (strip);
        strip->addChangeListener (this);
    }
}

kontrols::~kontrols()
{
    // The lists are emptied here, while the panel's other members still exist; members are
    // destroyed only after this body ends.
    strips.clear();
    channelButtons.clear();
    fields.clear();
}

juce::String kontrols::Knob_Marks (int k)
{
    static const char* const marks[] = {"ZN1 VOL/P1", "ZN2 VOL/P2", "ZN2 VOL/P3", "ZN4 VOL/P4", "FILTER 1", "FILTER 2",
                                        "ATTACK",     "RELEASE",    "KNOB 9",     "KNOB 10",    "KNOB 11",  "KNOB 12"};
    return juce::isPositiveAndBelow (k, (int)std::size (marks)) ? marks[k] : "";
}

int kontrols::knobRow (int channelIndex, int k)
{
    // k is not checked here, so callers keep it within 0..knobCount - 1.
    return ParamTable::controllerRow (channelIndex, knobControllers[k]);
}

int kontrols::GetPANELcntIndex (int channelIndex, int row)
{
    // The reverse of knobRow, found by trying each knob of the channel. The result -1 means a row
    // that no knob on this panel controls, and Kontrol_Change relies on it to skip such rows.
    for (int k = 0; k < knobCount; ++k)
        if (knobRow (channelIndex, k) == row)
            return k;
    return -1;
}

//==================================================================================================
// Layout and showing

void kontrols::SetPosition (int x, int y, int w, int h)
{
    // Centres the content; a panel narrower than contentWidth gets a negative offset and loses the
    // same amount on both sides.
    offsetX = (w - contentWidth) / 2;
    offsetY = 20;
    width = w;
    height = h;

    for (auto* field : fields)
        field->MoveMeBy (offsetX, offsetY);
    for (int n = 0; n < channelButtons.size(); ++n)
        channelButtons[n]->Place (offsetX + buttonOriginX + 54 * (n % 4), offsetY + buttonOriginY + 44 * (n / 4));
    setBounds (x, y, w, h);
    pitchWheel->setPosition (offsetX + 60, offsetY + 90, wheelSize[0], wheelSize[1]);
    modWheel->setPosition (offsetX + 120, offsetY + 90, wheelSize[0], wheelSize[1]);
    // Strip 5 is in column 1, row 1, so it goes to offsetX + 239 and offsetY + 356.
    for (int n = 0; n < strips.size(); ++n)
        strips[n]->SetPosition (1.0f, offsetX + 239 * (n % 4), offsetY + stripRowY[n / 4]);
}

void kontrols::ShowMe()
{
    visibility.recordCode();
    setVisible (true);
}

void kontrols::HideMe()
{
    visibility.hide();
}

void kontrols::RestoreMe()
{
    setBounds (visibility.savedBounds);
    ShowMe();
}

//==================================================================================================
// Channel and values

void kontrols::ChangeChannel (int newChannel)
{
    // The number indexes the button and strip lists below, so it has to be within 0..15.
    if (!juce::isPositiveAndBelow (newChannel, 16))
        return;

    // The old button is reached through channel, so it goes off before channel changes. Choosing
    // the current channel again switches its button off and straight on.
    channelButtons[channel]->SetValue (false);
    channel = newChannel;
    channelButtons[channel]->SetValue (true);

    auto& engine = processor->engine;
    for (int k = 0; k < knobCount; ++k)
    {
        const auto row = knobRow (channel, k);
        // The knob is bound to the new channel's row before it is given that row's value.
        fields[k]->setDomainParam (row, ParamGroup::Controller, channel);
        const auto v = engine.Params.value (row);
        fields[k]->ValueHasChanged (v, juce::String (v));
    }

    const auto& strip = *strips[channel];
    // Wheel positions are read from the strip, while knob values come from engine.Params. Passing
    // false matters: a notification would end in changeListenerCallback and send wheel messages
    // just because the channel was switched.
    pitchWheel->SetValue (strip.values[ChannelCntrClass::pitchPlace], false);
    modWheel->SetValue (strip.values[ChannelCntrClass::modPlace], false);
}

void kontrols::Kontrol_Change (int row, int value)
{
    auto& engine = processor->engine;
    const auto rowChannel = engine.Params.channel (row);
    // Rows of other groups are ignored, and the channel is checked because it indexes strips
    // below.
    if (engine.Params.group (row) != ParamGroup::Controller || !juce::isPositiveAndBelow (rowChannel, 16))
        return;

    const auto k = GetPANELcntIndex (rowChannel, row);
    if (k < 0)
        return;

    // The knobs show one channel only, but the strip below is updated for whichever channel the
    // row belongs to.
    if (rowChannel == channel)
        for (auto* field : fields)
            if (field->index == row)
                field->ValueHasChanged (value, engine.GetParDesCnt (row, value));
    strips[rowChannel]->ChanCnt_Change (k, value);
}

void kontrols::Wheel_Pb_Change (int channelIndex, int value)
{
    if (!juce::isPositiveAndBelow (channelIndex, 16))
        return;
    // Set without a message, so an incoming bend is not sent out again as if the wheel had been
    // turned.
    if (channelIndex == channel)
        pitchWheel->SetValue (value, false);
    strips[channelIndex]->ChanCnt_Change (ChannelCntrClass::pitchPlace, value);
}

void kontrols::Wheel_Md_Change (int channelIndex, int value)
{
    if (!juce::isPositiveAndBelow (channelIndex, 16))
        return;
    if (channelIndex == channel)
        modWheel->SetValue (value, false);
    strips[channelIndex]->ChanCnt_Change (ChannelCntrClass::modPlace, value);
}

// Reloads the knob values of all channels by passing each stored row through Kontrol_Change, so
// strips and visible knobs are refreshed together. The wheels are left as they are.
void kontrols::Get_GUI()
{
    auto& engine = processor->engine;
    for (int c = 0; c < 16; ++c)
        for (int k = 0; k < knobCount; ++k)
            Kontrol_Change (knobRow (c, k), engine.Params.value (knobRow (c, k)));
}

void kontrols::Wheel_Pb_Action (int channelIndex, int value)
{
    auto& engine = processor->engine;
    // Pitch bend has 14 bits and the wheel 7, hence the factor: the centre 64 becomes 8192 and 127
    // becomes 16256. The sending call takes the channel counted from 1, the internal update
    // counted from 0.
    engine.Send_PchBn_Message (channelIndex + 1, value * 128, true, false);
    engine.Internal_Update_MIDI_controls (0xE0, (juce::uint8)channelIndex, 0, value * 128);
}

void kontrols::Wheel_Md_Action (int channelIndex, int value)
{
    auto& engine = processor->engine;
    // Controller 1 is the MIDI modulation wheel; its 7-bit value needs no scaling.
    engine.Send_CC_Message (channelIndex + 1, 1, value, true, false);
    engine.Internal_Update_MIDI_controls (0xB0, (juce::uint8)channelIndex, 1, value);
}

//==================================================================================================
// Gestures

void kontrols::Value_Changed (NrvCont*, StateMessage64 word)
{
    // Words of other call types are dropped here, before anything is shown or passed to the
    // processor.
    if (MidiCntrState::get_iCALLTYPE (word) != dragged)
        return;

    const auto row = MidiCntrState::get_iK_INDEX (word);
    const auto value = MidiCntrState::get_iVALUE (word);
    // Only the display depends on the current channel; the processor is given the value either
    // way.
    if (MidiCntrState::get_iK_CHANNEL (word) == channel)
        Kontrol_Change (row, value);
    processor->PARAM_CHANGE (row, value, true, false, false, true);
}

void kontrols::Action_Button (NrvBut* button, int)
{
    // indexOf gives -1 for a button outside the list, and the channel then stays as it is.
    const auto n = channelButtons.indexOf (button);
    if (n >= 0)
        ChangeChannel (n);
}

void kontrols::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Change messages arrive later on the message thread and may be merged, so the wheel's value
    // is read now: a quick turn from 64 to 70 may send 70 alone. The current channel is also the
    // one at this moment.
    if (source == pitchWheel.get())
        Wheel_Pb_Action (channel, (int)pitchWheel->value);
    else if (source == modWheel.get())
        Wheel_Md_Action (channel, (int)modWheel->value);
    else
        for (int n = 0; n < strips.size(); ++n)
            if (source == strips[n])
                ChangeChannel (n);
}

//==================================================================================================
// Painting

void kontrols::MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h)
{
    processor->engine.Look.MakeRackPanelCNTallum (g, x, y, w, h, 0xff000000);
    // Each well begins 1 pixel left of and 2 pixels above its wheel, which stands at x 60 or 120
    // and y 90, and is larger than the wheel, so its rim stays visible.
    for (const auto wellX : {59, 119})
        g.drawImage (wheelWell, (int)((float)(x + wellX) * scale), (int)((float)(y + 88) * scale), (int)(45 * scale),
                     (int)(134 * scale), 0, 0, 81, 206);
}

juce::Image kontrols::BackDrop()
{
    // Drawn without the panel's offset, which paint adds when it places the finished image.
    juce::Image image (juce::Image::ARGB, contentWidth, contentHeight, true);
    juce::Graphics g (image);
    MakeRackPanel (g, 0, 0, contentWidth, contentHeight);
    processor->engine.Resor.FrameIt (g, 237, 20, 370, 210, "KNOBS");
    processor->engine.Resor.FrameIt (g, 640, 20, 244, 210, "CHANNEL");
    for (auto* button : channelButtons)
        button->DropShadow (g, 740, 60, 2.0f, 3.0f);
    return image;
}

const juce::Image& kontrols::keptBackdrop()
{
    // The buttons' shadows follow the buttons, which move with the panel's offset.
    const auto contents = offsetX * 64 + channelButtons.size();
    // Multiplying the offset by 64 keeps it apart from the button count while that is below 64:
    // offset 10 with 16 buttons gives 656, a number no other such pair gives.
    return backdrop.get (contentWidth, contentHeight, contents, [this] { return BackDrop(); });
}

void kontrols::paint (juce::Graphics& g)
{
    // Covers the margins that the centred backdrop leaves free.
    g.fillAll (juce::Colour (0xff191919));
    g.drawImageAt (keptBackdrop(), offsetX, offsetY);
}

void kontrols::showPage (const PageCall& call)
{
    const auto& a = call.area;
    SetPosition (a.getX(), a.getY(), a.getWidth(), a.getHeight());
    ShowMe();
}

void kontrols::liveMidi (int status, int channel, int value)
{
    // The argument channel hides the member of that name and counts from 0. The value is passed on
    // unscaled, so a bend has to arrive in the wheel's range 0..127, not as 14 bits. Other status
    // values are ignored.
    if (status == 0xE0)
        Wheel_Pb_Change (channel, value);
    else if (status == 0xB0)
        Wheel_Md_Change (channel, value);
}
