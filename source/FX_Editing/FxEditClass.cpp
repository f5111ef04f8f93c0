/*
 * Draws the frame of the FX-chain editor and fills its display for one channel, slot and chain.
 * showPage unpacks the call into FxEditShowMe, which stores what is shown and sizes the frame.
 * UpdateMe fills the display later, and only when its channel and slot match the stored ones.
 * CLOSE hides nothing itself: it queues a word and broadcasts, and hiding comes through hidePage.
 */
#include "FxEditClass.h"
#include "MidiCntrState.h"

#include <map>

namespace
{
    constexpr int closeId = 0;

    /** The text of an FX slot on the display's channel line. */
    juce::String slotName (int slot)
    {
        // A slot number that is not listed gives an empty text, so the channel line then ends
        // after the channel number.
        static const std::map<int, const char*> names{{0, "   Insert"}, {3, "   AUX 1"}, {6, "   AUX 2"}};
        const auto name = names.find (slot);
        return name == names.end() ? juce::String() : juce::String (name->second);
    }
} // namespace

FxEditClass::FxEditClass (MidiCntrState& engineToUse) : engine (&engineToUse), display (-1, 216, 48)
{
    addAndMakeVisible (display);
    display.line3X = 140;
    display.Set_LCD (0, 0, 0, {}, {}, {}, {});
    display.ScaleMe (0, 0, 1.0f);

    InitFunctionButtons();
}

FxEditClass::~FxEditClass() = default;

void FxEditClass::InitFunctionButtons()
{
    // This is the place of CLOSE in the array, so it must stay the first button added: resized and
    // Action_Button find it by this index.
    closeIndex = 0;
    auto* close = buttons.add (new NrvBut ("CLOSE", closeId, 7, false, 12.0f));
    addAndMakeVisible (close);
    for (auto* b : buttons)
    {
        b->addListener (this);
        b->setPosition (0, 0, 60, 20);
        b->textColour = 0xffffffff;
        b->ledFlag = false;
        b->setVisible (true);
    }
}

void FxEditClass::FxEditShowMe (int channelToShow, int slotToShow, int x, int y, int w, int h, int chainToShow)
{
    channel = channelToShow;
    slot = slotToShow;
    chain = chainToShow;

    visibility.showing();
    setVisible (true);
    setBounds (x, y, w, h);
}

void FxEditClass::HideMe()
{
    visibility.hide();
}

void FxEditClass::UpdateMe (int channelShown, int slotShown, int chainToShow)
{
    chain = chainToShow;
    if (channelShown != channel || slotShown != slot)
        return;

    // The banks change only on the message thread (at a transfer's end), so they are read directly.
    int main = 0, sub = 0;
    juce::String name;
    // Without a bank the categories stay 0 and the name empty, but the display is still filled.
    if (const auto* bank = engine->VQ5.getBank (OBJ_FXCHAIN))
    {
        main = bank->GetObjCat_M (chain);
        sub = bank->GetObjCat_S (chain);
        name = bank->GetObjName (chain);
    }
    // Channels count from 0 inside and from 1 on the display: channel 0 with slot 3 reads "Ch. 1
    // AUX 1".
    display.Set_LCD (chain, main, sub, name, DataMBHolderClass::CategoryFXC (main),
                     "Ch. " + juce::String (channel + 1) + slotName (slot), {});
}

void FxEditClass::paint (juce::Graphics& g)
{
    if (visibility.shown)
        g.fillAll (juce::Colour (0xff191919));
}

void FxEditClass::resized()
{
    // CLOSE sits in the frame's own bottom-right corner.
    if (auto* close = buttons[closeIndex])
        close->setPosition (getWidth() - 70, getHeight() - 50, 60, 36);
}

void FxEditClass::Action_Button (NrvBut* button, int)
{
    if (button != buttons[closeIndex])
        return;

    messages.add (makeStateMessage64 (CallType::Close, 0, 0, 0, 0));
    sendChangeMessage();
}

void FxEditClass::showPage (const PageCall& call)
{
    const auto& a = call.area;
    FxEditShowMe (call.channel, call.kind, a.getX(), a.getY(), a.getWidth(), a.getHeight(), call.item);
}
