/*
 * Edits a table of delays one entry at a time, the entry being the one RateIndex points to. SetMe
 * loads the table and picks the entry; the slider then changes it, and the menus change the logic
 * or move to another rate. Slider edits and logic choices end in sendChangeMessage, after which
 * listeners read the public fields, while a rate choice only refreshes the label and the slider.
 * Single delays are read and written only after entryValid has agreed.
 */
#include "MIDI_Sync.h"

#include "KitText.h"
#include "ParDes.h"

#include <cmath>

namespace
{
    constexpr int userEntry = 6, userLogic = 400;

    void setUpLabel (NrvLabel& label, int x)
    {
        label.InitializeMe ({}, "Arial", 12.0f, 0xffffffff, juce::Font::plain, juce::Justification::centred);
        label.SetStyle (2, 0xff282828, 0xff575757);
        label.setBounds (x, 30, 60, 14);
    }
} // namespace

MIDI_Sync::MIDI_Sync()
{
    setUpLabel (LogicLabel, 216);
    addChildComponent (LogicLabel);
    setUpLabel (RateLabel, 76);
    addAndMakeVisible (RateLabel);

    DelayCaption.setText ("Delay:", juce::dontSendNotification);
    DelayCaption.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    DelayCaption.setJustificationType (juce::Justification::centredLeft);
    DelayCaption.setEditable (false, false, false);
    DelayCaption.setColour (juce::Label::textColourId, juce::Colour (0xfff3f3f3));
    DelayCaption.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    DelayCaption.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    DelayCaption.setBounds (26, 48, 150, 24);
    addAndMakeVisible (DelayCaption);

    Slider.setBounds (76, 50, 200, 18);
    addAndMakeVisible (Slider);

    LogicLabel.addChangeListener (this);
    RateLabel.addChangeListener (this);
    Slider.addChangeListener (this);
    setSize (400, 200);
}

MIDI_Sync::~MIDI_Sync()
{
    LogicLabel.removeChangeListener (this);
    RateLabel.removeChangeListener (this);
    Slider.removeChangeListener (this);
}

juce::String MIDI_Sync::RateSet (int index)
{
    static const char* const rates[] = {"44100 Hz", "48000 Hz", "88200 Hz", "96000 Hz", "176400 Hz", "192000 Hz"};
    return juce::isPositiveAndBelow (index, 6) ? juce::String (rates[index]) : juce::String();
}

juce::String MIDI_Sync::LogicSet (int logic)
{
    static const char* const logics[] = {"USER", "SMALL", "MEDIUM", "LARGE"};
    // Logic 402 becomes index 2, "MEDIUM"; 399 becomes -1 and gives an empty text, which
    // chooseLogic takes as a sign of an invalid choice.
    return juce::isPositiveAndBelow (logic - userLogic, 4) ? juce::String (logics[logic - userLogic]) : juce::String();
}

bool MIDI_Sync::entryValid() const
{
    // Per-rate mode works on the entries of the six rates only; buffer-range mode on the USER entry.
    const bool known = Mode == 1 ? RateIndex == userEntry : juce::isPositiveAndBelow (RateIndex, 6);
    // The table may be shorter than seven entries. With six delays the USER entry 6 is not valid:
    // it reads as 0 and writes are dropped, whereas Array::set would append the value at the end.
    return known && RateIndex < Delays.size();
}

int MIDI_Sync::currentDelay() const
{
    return entryValid() ? Delays[RateIndex] : 0;
}

void MIDI_Sync::showDelayControls (bool visible)
{
    Slider.setVisible (visible);
    DelayCaption.setVisible (visible);
}

void MIDI_Sync::SetMe (int mode, int logic, double rate, const juce::Array<int>& delays)
{
    Mode = mode;
    Logic = logic;
    // The number is limited before the cast, because converting a double outside the int range is
    // undefined. 2.9 gives 2, while 44100.0 gives 7 and NaN gives -1, neither of which names a
    // rate.
    RateIndex = std::isfinite (rate) ? (int)juce::jlimit (-1.0, 7.0, rate) : -1;
    Delays = delays;
    // The label is set before mode 1 replaces RateIndex by the USER entry, so it still shows the
    // rate that was passed in.
    RateLabel.Caption (RateSet (RateIndex));

    if (Mode == 1)
    {
        RateIndex = userEntry;
        LogicLabel.Caption (LogicSet (Logic));
        LogicLabel.setVisible (true);
        // Only the USER logic has a delay the user can set, so the slider and its caption are
        // hidden for the others.
        showDelayControls (Logic == userLogic);
    }
    Slider.SetValue (currentDelay());
}

void MIDI_Sync::ShowMe (int x, int y, int w, int h)
{
    Width = w;
    Height = h;
    setBounds (x, y, w, h);
    setVisible (true);
}

void MIDI_Sync::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &LogicLabel)
    {
        PopLogic();
        return;
    }
    if (source != &Slider)
        return;

    if (entryValid())
        Delays.set (RateIndex, (int)Slider.value);
    // In mode 1 the slider edits the USER entry, so the logic follows it.
    if (Mode == 1)
        Logic = userLogic;
    sendChangeMessage();
}

juce::PopupMenu MIDI_Sync::logicMenu() const
{
    juce::PopupMenu menu;
    for (int logic = 400; logic <= 403; ++logic)
        menu.addItem (logic, LogicSet (logic));
    return menu;
}

juce::PopupMenu MIDI_Sync::sampleRateMenu() const
{
    juce::PopupMenu menu;
    for (int item = 1; item <= 6; ++item)
        menu.addItem (item, RateSet (item - 1));
    return menu;
}

void MIDI_Sync::chooseLogic (int logic)
{
    // A dismissed menu returns 0, which has no text, so the panel stays as it was and nothing is
    // announced.
    if (LogicSet (logic).isEmpty())
        return;
    const bool user = logic == userLogic;
    showDelayControls (user);
    if (user && entryValid())
        Delays.set (RateIndex, 0);
    LogicLabel.Caption (LogicSet (logic));
    Logic = logic;
    sendChangeMessage();
}

void MIDI_Sync::chooseSampleRate (int item)
{
    // Items are numbered one above the rate index because 0 means a dismissed menu: item 1 is
    // index 0, and item 0 becomes -1 and stops here.
    if (RateSet (item - 1).isEmpty())
        return;
    RateIndex = item - 1;
    RateLabel.Caption (RateSet (RateIndex));
    Slider.SetValue (currentDelay());
}

void MIDI_Sync::PopLogic()
{
    // The menu does not own its look, so look is declared first and outlives both the menu and the
    // show call.
    const auto look = ParDes::setLAF();
    auto menu = logicMenu();
    menu.setLookAndFeel (look.get());
    chooseLogic (menu.show());
}

void MIDI_Sync::PopSampleRate()
{
    const auto look = ParDes::setLAF();
    auto menu = sampleRateMenu();
    menu.setLookAndFeel (look.get());
    chooseSampleRate (menu.show());
}

void MIDI_Sync::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xfff3f3f3));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    KitText::drawAtBaseline (g, "Latency settings:", 20, 14, getWidth() - 20);
    KitText::drawAtBaseline (g, "S.Rate: ", 30, 41, getWidth() - 30);
    // This caption belongs to LogicLabel, which SetMe shows in the same mode.
    if (Mode == 1)
        KitText::drawAtBaseline (g, "Buffer Range: ", 145, 41, getWidth() - 145);
}
