/*
 * Runs a mixer page of sixteen strips whose parameter rows are numbered channel x 16 + parameter.
 * A gesture enters at Value_Changed and goes through Action, which shows the value and passes it
 * to the processor; a value from elsewhere enters at Parameter_Change and only moves what is on
 * screen. Words for the main view gather in one queue, and a change message tells it to look
 * there.
 */
#include "ChMixerComp.h"

#include "DataMBHolderClass.h"
#include "EditrixAudioProcessor.h"
#include "KitText.h"
#include "ObjProgramEditClass.h"

namespace
{
    constexpr juce::uint32 lineColour = 0xff5b5b5b;

    /** The frame boxes of a strip: the Insert slot, the two AUX blocks and pan. */
    constexpr int frameBoxes[][4] = {{0, 0, 58, 42}, {0, 41, 58, 108}, {0, 148, 58, 108}, {0, 255, 58, 94}};

    bool isFxSlot (int k)
    {
        return k == 0 || k == 3 || k == 6;
    }
} // namespace

ChMixerComp::ChMixerComp (EditrixAudioProcessor* owner) : processor (owner)
{
    SetInitial();
    setSize (builtWidth, builtHeight);
}

ChMixerComp::~ChMixerComp()
{
    // Deleted here because each strip holds a callback into this page, and the background it asks
    // for is declared after the strips and would otherwise be destroyed before them.
    strips.clear();
}

juce::Image ChMixerComp::backdrop()
{
    if (!background.isValid())
        SetBackGround();
    return background;
}

// Draws one frame on a transparent image and stamps it sixteen times, 61 pixels apart; the last
// spans 915 to 973, inside the 984 wide page.
void ChMixerComp::SetBackGround()
{
    juce::Image stripFrame (juce::Image::ARGB, Mixer_Channel::stripWidth, Mixer_Channel::stripHeight, true);
    {
        juce::Graphics g (stripFrame);
        g.setColour (juce::Colour (lineColour));
        g.drawRoundedRectangle (0.0f, 0.0f, 58.0f, 564.0f, 4.0f, 1.0f);
        for (const auto& box : frameBoxes)
            g.drawRect (box[0], box[1], box[2], box[3], 1);
        g.setColour (juce::Colour (0xffdddddd));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        KitText::draw (g, "Level", 0, 354, 58, 16, juce::Justification::centred);
    }

    background = juce::Image (juce::Image::RGB, 984, builtHeight, true);
    juce::Graphics g (background);
    processor->engine.Look.MakeRackPanelCNTallum (g, 0, 0, 984, builtHeight, 0x44000000);
    for (int i = 0; i < 16; ++i)
        g.drawImageAt (stripFrame, Mixer_Channel::stripPitch * i, Mixer_Channel::stripTop);
    g.setGradientFill (
        juce::ColourGradient (juce::Colour (0x1ac3c3c3), 40.0f, 232.0f, juce::Colour (0x68030403), 1168.0f, 616.0f, false));
    // 626 is the strips' bottom edge, 62 + 564; filled last, the gradient also tints the frames.
    g.fillRect (0, 0, 984, 626);
}

void ChMixerComp::SetInitial()
{
    addAndMakeVisible (nameRow);
    for (int j = 0; j < 16; ++j)
    {
        auto* strip = strips.add (new Mixer_Channel (processor, (unsigned char)j, [this] { return backdrop(); }));
        addAndMakeVisible (strip);
        nameRow.tiles[j]->addChangeListener (this);
    }

    controlCount = strips[0]->count;
    auto& params = processor->engine.Params;
    for (int j = 0; j < strips.size(); ++j)
        for (int k = 0; k < controlCount; ++k)
        {
            auto* control = strips[j]->controls[k];
            control->addListener (this);
            control->setDomainParam (k, params.group (k), j);
            control->setVisible (true);
        }
}

void ChMixerComp::ShowMe()
{
    shown = true;
    setVisible (true);
    auto& engine = processor->engine;
    engine.PreviousPanelCode = engine.CurrentPanelCode;
    engine.CurrentPanelCode = panelCode;
}

void ChMixerComp::HideMe()
{
    // Saved before the page is parked, otherwise RestoreMe would put back the parking rectangle.
    savedBounds = getBounds();
    shown = false;
    setBounds (-4000, 50, 50, 50);
    setVisible (false);
}

void ChMixerComp::RestoreMe()
{
    setBounds (savedBounds);
    ShowMe();
}

void ChMixerComp::SetPosition (int x, int y, int w, int h)
{
    // A width of 1200 gives 113; a width of 900 would give -37 and is held at 0.
    x0 = juce::jmax (0, (w - layoutWidth) / 2);
    layoutY = y;
    layoutW = w;
    layoutH = h;
    setBounds (x, y, w, h);
    // The row starts at x0 like the strips, and both step by 61, so tile j stands over strip j.
    nameRow.SetPosition (x0, 0, w, MixButt::rowHeight);
    for (int j = 0; j < strips.size(); ++j)
        strips[j]->SetPosition (scale, x0 + Mixer_Channel::stripPitch * j, Mixer_Channel::stripTop, Mixer_Channel::stripWidth,
                                Mixer_Channel::stripHeight);
}

void ChMixerComp::Value_Changed (NrvCont* control, StateMessage64 word)
{
    for (int j = 0; j < strips.size(); ++j)
    {
        const auto k = strips[j]->controls.indexOf (control);
        if (k < 0 || k >= controlCount)
            continue;
        Action (word, true);
        if (isFxSlot (k))
            Format_Select (k, j);
        return;
    }
}

void ChMixerComp::Action (StateMessage64 word, bool apply)
{
    const auto callType = MidiCntrState::get_iCALLTYPE (word);
    // Index 3 on channel 2 gives row 35.
    const auto row = MidiCntrState::get_iK_INDEX (word) + 16 * MidiCntrState::get_iK_CHANNEL (word);
    const auto value = MidiCntrState::get_iVALUE (word);
    if (!apply || (callType != dragged && callType != stepped) || row >= channelRows)
        return;
    Parameter_Change (row, value);
    // Rows of parameters 14 and 15 are passed on here too, although Parameter_Change shows nothing
    // for them.
    processor->PARAM_CHANGE (row, value, true, false, false, true);
}

void ChMixerComp::Format_Select (int slot, int channel)
{
    // Queued before the message goes out: change messages arrive later and may be merged, so the
    // words, not the messages, carry each request.
    messages.add (makeStateMessage64 (CallType::ChannelRequest, 0, slot, channel, 0));
    sendChangeMessage();
}

void ChMixerComp::Parameter_Change (int row, int value)
{
    if (row < 0 || row >= channelRows)
        return;
    const auto k = processor->engine.Params.number (row);
    if (k >= 14)
        return;
    if (k == 11)
        Program_Changing (row, value);
    else
        Parameter_Changing (row, value);
}

// Has no range check: the row must have passed Parameter_Change, since a strip has controls only
// for parameters 0 to 13.
void ChMixerComp::Parameter_Changing (int row, int value)
{
    auto& engine = processor->engine;
    const auto channel = engine.Params.channel (row), k = engine.Params.number (row);
    strips[channel]->controls[k]->ValueHasChanged (value, engine.GetParDesCnt (row, value));
}

void ChMixerComp::Program_Changing (int row, int value)
{
    const auto channel = processor->engine.Params.channel (row);

    const auto program = processor->engine.programSnapshot (channel);
    nameRow.tiles[channel]->SetMe (juce::String (value).paddedLeft ('0', 4), program->GETNAME());
    strips[channel]->categoryTile.SetCatName (DataMBHolderClass::CategoryPrg_M (program->getCategory_M()));
    Get_GUI_Channel (channel);
}

// Asks only for row 11 of each channel, such as 43 for channel 2; Program_Changing then refreshes
// the other parameters.
void ChMixerComp::Get_GUI()
{
    for (int c = 0; c < 16; ++c)
        Parameter_Change (c * 16 + 11, processor->engine.Params.value (c * 16 + 11));
}

void ChMixerComp::Get_GUI_Channel (int channel)
{
    // 11 is left out because its row leads to Program_Changing, which calls this method again and
    // would never end.
    for (const int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
        Parameter_Change (channel * 16 + k, processor->engine.Params.value (channel * 16 + k));
}

void ChMixerComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto* tile : nameRow.tiles)
        if (tile == source)
        {
            messages.addArray (tile->messages);
            tile->messages.clear();
            sendChangeMessage();
            return;
        }
}

void ChMixerComp::showPage (const PageCall& call)
{
    const auto& a = call.area;
    SetPosition (a.getX(), a.getY(), a.getWidth(), a.getHeight());
    ShowMe();
}

void ChMixerComp::liveMidi (int status, int channel, int value)
{
    // Compares the whole status byte, so the channel must come separately, counted from 0; 0x91
    // would be ignored.
    if (status == 0x90 && juce::isPositiveAndBelow (channel, strips.size()))
        strips[channel]->meter.setValue (value);
}
