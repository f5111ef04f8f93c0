#include "Arp_Cont.h"

#include "KitText.h"
#include "MidiCntrState.h"
#include "nrvclass.h"

#include <algorithm>
#include <iterator>

namespace
{
    /** One control of the page: range, value text, parameter, type (-1: never placed) and bounds in
        the program and in the setup context. */
    struct ArpControlRow
    {
        int id;
        const char* caption;
        int minimum, maximum, displayId, param, type;
        juce::Rectangle<int> programBounds, setupBounds;
    };

    constexpr int dataSection = 470;

    const ArpControlRow controlRows[] = {
        {Arp_Cont::Beats, "Beats", 1, 384, 504, 8, 0, {700, 66, 110, 40}, {700, 66, 110, 40}},
        {Arp_Cont::Duration, "Duration", 1, 100, 509, 9, 0, {162, 226, 60, 40}, {162, 226, 60, 40}},
        {Arp_Cont::DurationMode, "Duration Mode", 0, 1, 507, 26, 0, {40, 226, 110, 40}, {40, 226, 110, 40}},
        {Arp_Cont::DurationPattern, "Duration Pattern", -1, 100, 513, 27, 0, {162, 226, 130, 40}, {162, 226, 130, 40}},
        {Arp_Cont::KeyZoneHigh, "Key Zone High", 0, 127, 518, 1, 50, {605, 82, 60, 40}, {605, 82, 60, 40}},
        {Arp_Cont::KeyZoneLow, "Key Zone Low", 0, 127, 518, 0, 50, {40, 82, 60, 40}, {40, 82, 60, 40}},
        {Arp_Cont::Latch, "Latch", 0, 9, 501, 3, 0, {700, 16, 110, 40}, {700, 16, 110, 40}},
        {Arp_Cont::LimitOption, "Limit Option", 0, 6, 506, 16, 0, {840, 16, 110, 40}, {840, 16, 110, 40}},
        {Arp_Cont::Mode, "Mode", -1, 1, 505, 28, 0, {360, 16, 110, 40}, {360, 16, 110, 40}},
        {Arp_Cont::NumberSteps, "Number Steps", 1, 48, 0, 33, 0, {700, 66, 110, 40}, {700, 66, 110, 40}},
        {Arp_Cont::PlayOrder, "Play Order", 0, 8, 502, 4, 0, {460, 226, 110, 40}, {460, 226, 110, 40}},
        {Arp_Cont::Amount, "Amount", -88, 88, 512, 14, 0, {162, 126, 60, 40}, {162, 126, 60, 40}},
        {Arp_Cont::ShiftLimit, "Shift Limit", 0, 60, 0, 15, 0, {460, 176, 110, 40}, {460, 176, 110, 40}},
        {Arp_Cont::ShiftMode, "Shift Mode", 0, 1, 508, 18, 0, {40, 126, 110, 40}, {40, 126, 110, 40}},
        {Arp_Cont::ShiftPattern, "Shift Pattern", 0, 2560, 2400, 29, 0, {162, 126, 130, 40}, {162, 126, 130, 40}},
        {Arp_Cont::State, "State", 0, 1, 500, 2, 1, {74, 3, 80, 40}, {74, 3, 80, 40}},
        {Arp_Cont::Tempo, "Tempo", 19, 320, 515, 24, 0, {490, 16, 110, 40}, {460, -984, 110, 40}},
        {Arp_Cont::Fraction, "Fraction", 0, 99, 516, 25, 0, {600, 16, 70, 40}, {-540, 16, 110, 40}},
        {Arp_Cont::Velocity, "Velocity", 0, 23, 511, 11, 0, {40, 176, 110, 40}, {40, 176, 110, 40}},
        {Arp_Cont::FixedVelocity, "Fixed Velocity", 1, 127, 0, 12, 0, {162, 176, 110, 40}, {162, 176, 110, 40}},
        {Arp_Cont::VelocityPattern, "Velocity Pattern", 0, 2560, 2500, 7, 0, {162, 176, 130, 40}, {162, 176, 130, 40}},
        {Arp_Cont::ArpPreset, "Arp Preset", 1, 2047, 2900, 0, -1, {}, {}},
        {Arp_Cont::SyncType, "Sync Type", 0, 2, 519, 19, 0, {-500, 16, 110, 40}, {540, 16, 110, 40}},
    };

    /** The preset control's parameter number in each context. */
    constexpr int presetParamProgram = 2, presetParamSetup = 37;

    /** Single-byte fields of the block, in the order they are decoded: offset after the four
        skipped bytes, control, signed. */
    struct BlockField
    {
        int offset, control;
        bool isSigned;
    };

    constexpr BlockField blockFields[] = {
        {6, Arp_Cont::State, false},          {7, Arp_Cont::Latch, false},
        {8, Arp_Cont::PlayOrder, false},      {11, Arp_Cont::VelocityPattern, false},
        {13, Arp_Cont::Beats, false},         {41, Arp_Cont::Mode, false},
        {23, Arp_Cont::LimitOption, false},   {37, Arp_Cont::DurationMode, false},
        {26, Arp_Cont::ShiftMode, false},     {15, Arp_Cont::Duration, false},
        {19, Arp_Cont::FixedVelocity, false}, {45, Arp_Cont::ShiftPattern, false},
        {18, Arp_Cont::Velocity, false},      {22, Arp_Cont::ShiftLimit, false},
        {21, Arp_Cont::Amount, true},         {39, Arp_Cont::DurationPattern, false},
        {4, Arp_Cont::KeyZoneLow, false},     {5, Arp_Cont::KeyZoneHigh, false},
    };

    /** Block offsets of the tempo (two bytes), the step count and the four step lists. */
    constexpr int tempoOffset = 16, stepCountOffset = 51, stepDataStart = 52;
    constexpr int modeOffset = 41;

    /** The step lists: first offset, steps before it per list, signed. */
    struct StepList
    {
        int base, listsBefore;
        bool isSigned;
    };
    constexpr StepList stepLists[] = {{52, 0, true}, {58, 1, true}, {64, 2, false}, {74, 3, false}};

    /** Every part a mode shows or hides (the key zones and the strip are handled with them). */
    constexpr int managedControls[] = {
        Arp_Cont::State,     Arp_Cont::NumberSteps,     Arp_Cont::Latch,         Arp_Cont::LimitOption,
        Arp_Cont::Tempo,     Arp_Cont::Fraction,        Arp_Cont::Beats,         Arp_Cont::ShiftLimit,
        Arp_Cont::ShiftMode, Arp_Cont::Velocity,        Arp_Cont::DurationMode,  Arp_Cont::PlayOrder,
        Arp_Cont::Amount,    Arp_Cont::ShiftPattern,    Arp_Cont::FixedVelocity, Arp_Cont::VelocityPattern,
        Arp_Cont::Duration,  Arp_Cont::DurationPattern, Arp_Cont::SyncType};
} // namespace

const char* const Arp_Cont::warningText = "The Arp Mode cannot be changed here. Select Arp Presets instead.";

Arp_Cont::Arp_Cont (MidiCntrState& engineToUse) : engine (engineToUse)
{
    setOpaque (true);
    InitializeMe();
}

Arp_Cont::~Arp_Cont()
{
    stopTimer();
}

void Arp_Cont::InitializeMe()
{
    for (int i = 0; i < controlCount; ++i)
        addChildComponent (controls.add (new QvtCont (engine)));
    presetDisplay = std::make_unique<QvtCont> (engine);
    addChildComponent (*presetDisplay);

    setup = engine.ArpContextKind == setupContext;
    const int index = engine.ArpContextIndex;
    const int domain = setup ? 5 : 1;
    const int channel = setup ? 0 : index;
    const int zone = setup ? index : 0;
    const int section = setup ? 5 : 6;

    for (const auto& row : controlRows)
    {
        auto& c = control (row.id);
        c.InitParams (row.id, row.caption, row.minimum, row.maximum, row.displayId);
        const auto isPreset = row.id == ArpPreset;
        c.setDomainQPN ((juce::uint8)domain, (juce::uint16)dataSection, (juce::uint8)channel, (juce::uint8)zone,
                        (juce::uint8) (isPreset ? (setup ? 0 : 10) : section), 0,
                        (juce::uint8) (isPreset ? (setup ? presetParamSetup : presetParamProgram) : row.param));
        c.captionHidden = false;
    }
    for (const auto id : {KeyZoneLow, KeyZoneHigh})
    {
        control (id).dragStep = 4.0f;
        control (id).captionHidden = true;
    }
    if (setup)
        control (NumberSteps).locked = control (Mode).locked = true;

    for (auto* c : controls)
        c->addChangeListener (this);
    control (State).setVisible (true);

    Initialize_STSPRG_IF_Arp (domain, dataSection, section, channel, zone);

    const auto& low = control (KeyZoneLow);
    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    addChildComponent (*keyStrip);
    keyStrip->ScaleMe (1.0f, low.getX() + 60, low.getY(), 505, 35);
    keyStrip->addChangeListener (this);

    closeButton = std::make_unique<NrvBut> ("CLOSE", 1111, 7, false, 12.0f);
    addAndMakeVisible (*closeButton);
    closeButton->textColour = 0xffffffff;
    closeButton->ledFlag = false;
    closeButton->setPosition (906, 603, 60, 36);
    closeButton->releaseFlag = true;

    grid = std::make_unique<SeqArp_Cont> (engine);
    addAndMakeVisible (*grid);
    grid->SetPosition (10, 100, 600, 100);
    grid->addChangeListener (this);
    grid->setVisible (false);

    presetDisplay->setVisible (true);

    scrollBar = std::make_unique<LscrollClass>();
    addChildComponent (*scrollBar);
    scrollBar->InitBounds (10, 60, 600, 20, 2, 0);
    scrollBar->maximum = 1300;
    scrollBar->addChangeListener (this);
}

void Arp_Cont::Initialize_STSPRG_IF_Arp (int domain, int dataSectionToUse, int section, int channel, int zone)
{
    juce::ignoreUnused (section); // the preset display's section is always 0
    presetDisplay->InitBounds (160, 33, 170, 38, 54);
    presetDisplay->SetTheme (1);
    presetDisplay->InitParams (93, "Arp Preset", 1, 2047, 2900);
    presetDisplay->setDomainQPN ((juce::uint8)domain, (juce::uint16)dataSectionToUse, (juce::uint8)channel, (juce::uint8)zone, 0,
                                 0, 14);

    for (const auto& row : controlRows)
    {
        if (row.type < 0)
            continue;
        const auto& r = setup ? row.setupBounds : row.programBounds;
        control (row.id).InitBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight(), row.type);
    }
    control (Mode).setVisible (true);
}

//==================================================================================================
// Modes

void Arp_Cont::showControls (std::initializer_list<int> ids, bool visible)
{
    for (const auto id : ids)
        control (id).setVisible (visible);
}

void Arp_Cont::applyMode (std::initializer_list<int> shown, bool withKeys)
{
    for (const auto id : managedControls)
        control (id).setVisible (std::find (shown.begin(), shown.end(), id) != shown.end());

    if (withKeys)
        keyStrip->PutZoneValue (control (KeyZoneLow).value, control (KeyZoneHigh).value);
    keyStrip->setVisible (withKeys);
    showControls ({KeyZoneLow, KeyZoneHigh}, withKeys);

    for (const auto id : {KeyZoneLow, KeyZoneHigh})
    {
        const auto& c = control (id);
        repaint (c.getX() - 20, c.getY() - 20, 100, 20);
    }
}

void Arp_Cont::Mode_0()
{
    applyMode ({}, false);
    grid->setVisible (false);
    scrollBar->setVisible (false);
}

void Arp_Cont::Mode_1()
{
    applyMode ({State, Latch, LimitOption, Tempo, Fraction, Beats, ShiftLimit, ShiftMode, Velocity, DurationMode, SyncType},
               true);
    applyShiftMode (true);
    applyVelocity();
    applyDurationMode();
    grid->setVisible (false);
    scrollBar->setVisible (false);
    applyFraction();
}

void Arp_Cont::Mode_2()
{
    applyMode ({State, NumberSteps, Latch, LimitOption, Tempo, Fraction, SyncType}, true);
    // Placed before it shows: its place from construction lies over the key-zone strip.
    placeGrid();
    grid->setVisible (true);
    applyFraction();
}

void Arp_Cont::placeGrid()
{
    grid->SetPosition (14, 130, visibleSteps * SeqArp_Cont::columnWidth, 490);
}

void Arp_Cont::applyShiftMode (bool withPlayOrder)
{
    const bool amount = control (ShiftMode).value == 0;
    control (Amount).setVisible (amount);
    if (withPlayOrder)
        control (PlayOrder).setVisible (amount);
    control (ShiftPattern).setVisible (!amount);
}

void Arp_Cont::applyVelocity()
{
    const auto v = control (Velocity).value;
    control (FixedVelocity).setVisible (v == 5);
    control (VelocityPattern).setVisible (v == 6);
}

void Arp_Cont::applyDurationMode()
{
    const bool plain = control (DurationMode).value == 0;
    control (Duration).setVisible (plain);
    control (DurationPattern).setVisible (!plain);
}

void Arp_Cont::applyFraction()
{
    if (!setup)
        control (Fraction).setVisible (control (Tempo).value > 19);
}

//==================================================================================================
// Change messages

void Arp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < controls.size(); ++i)
    {
        if (controls[i] != source)
            continue;

        if (setup && i == Mode)
        {
            showWarning();
            return;
        }
        if (takeWords (i))
            reactTo (i);
        return;
    }

    if (source == keyStrip.get())
    {
        control (KeyZoneLow).setValue (keyStrip->lowKey, true, true);
        control (KeyZoneHigh).setValue (keyStrip->highKey, true, true);
    }
    else if (source == scrollBar.get())
    {
        Scroll_Changed (scrollBar->position);
    }
}

bool Arp_Cont::takeWords (int i)
{
    auto& c = control (i);
    bool asked = false;

    for (const auto word : c.messages)
    {
        const auto callType = MidiCntrState::get_iCALLTYPE (word);
        if (callType == 19 && c.locked)
        {
            c.messages.clear();
            return false;
        }
        if (callType == 19 || callType == 18)
        {
            messages.add (word);
            if (callType == 19)
                requestingControl = i;
            c.messages.clear();
            sendChangeMessage();
            return false;
        }
        if (callType == 17 && !asked)
        {
            SourceChanged (&c);
            asked = i == Mode;
        }
    }
    c.messages.clear();
    return true;
}

void Arp_Cont::SourceChanged (juce::ChangeBroadcaster* source)
{
    if (source == controls[Mode])
        AskForData();
}

void Arp_Cont::reactTo (int i)
{
    const auto v = control (i).value;
    switch (i)
    {
    case ShiftMode:
        applyShiftMode (false);
        break;
    case Velocity:
        applyVelocity();
        break;
    case DurationMode:
        applyDurationMode();
        break;
    case Mode:
        v < 0 ? Mode_0() : v == 0 ? Mode_1() : Mode_2();
        break;
    case NumberSteps:
        grid->SetStepNum (v);
        SetScroll();
        AskForData();
        break;
    case KeyZoneLow:
    case KeyZoneHigh:
        keyStrip->PutZoneValue (control (KeyZoneLow).value, control (KeyZoneHigh).value);
        break;
    case Tempo:
        applyFraction();
        break;
    default:
        break;
    }
}

//==================================================================================================
// Requests and decoding

void Arp_Cont::AskForData()
{
    const int index = engine.ArpContextIndex;
    auto& fifo = *engine.VQ5.Fifo;
    engine.SEND_quin_SYSEX (engine.ArpContextKind == setupContext ? fifo.ASK_SETUP_ZONE (0, index)
                                                                  : fifo.ASK_PROGRAM_ARP (0, index));
}

void Arp_Cont::Arrange_Arp (const juce::MemoryBlock& block)
{
    auto copy = block;
    nrvclass codec;
    const auto data = codec.memToUint8 (4, copy);
    const auto byteAt = [&data] (int offset) { return juce::isPositiveAndBelow (offset, data.size()) ? (int)data[offset] : 0; };
    const auto signedAt = [&byteAt] (int offset) { return (int)(juce::int8) (juce::uint8)byteAt (offset); };

    for (const auto& field : blockFields)
    {
        const auto raw = byteAt (field.offset);
        const auto value = field.offset == modeOffset ? ((raw & 0x80) != 0 ? -1 : raw)
                           : field.isSigned           ? signedAt (field.offset)
                                                      : raw;
        control (field.control).ValueChanged (value);
    }

    const auto tempo = byteAt (tempoOffset) * 256 + byteAt (tempoOffset + 1);
    control (Tempo).ValueChanged (tempo / 100 < 20 ? 19 : tempo / 100);
    control (Fraction).ValueChanged (tempo % 100);
    control (SyncType).ValueChanged (0);

    const auto mode = control (Mode).value;
    if (mode < 0)
    {
        Mode_0();
        return;
    }
    if (mode == 0)
    {
        Mode_1();
        return;
    }
    if (data.size() < stepDataStart)
        return;

    // The block's step count places the lists; the page and the grid take at most 48 of them.
    const auto blockSteps = byteAt (stepCountOffset);
    control (NumberSteps).ValueChanged (blockSteps);
    Mode_2();

    const auto n = juce::jmin (blockSteps, SeqArp_Cont::maxSteps);
    ArpSeqRow* rows[] = {grid->noteRow.get(), grid->velocityRow.get(), grid->durationRow.get(), grid->beatRow.get()};
    for (size_t r = 0; r < std::size (stepLists); ++r)
    {
        const auto& list = stepLists[r];
        juce::Array<int> values;
        for (int j = 0; j < n; ++j)
        {
            const auto offset = list.base + list.listsBefore * blockSteps + j;
            values.add (list.isSigned ? signedAt (offset) : byteAt (offset));
        }
        rows[r]->Update_ARR (n, values);
    }
    grid->SetStepNum (n);
    placeGrid();
    grid->setVisible (true);
    SetScroll();
}

void Arp_Cont::SetScroll()
{
    if (grid->stepCount > visibleSteps && grid->isVisible())
    {
        scrollBar->InitBounds (14, grid->getBottom() + 10, visibleSteps * SeqArp_Cont::columnWidth, 30, 2, 1);
        scrollBar->maximum = grid->stepCount - visibleSteps;
        scrollBar->position = 0; // the grid starts again at its first step
        scrollBar->setVisible (true);
    }
    else
    {
        scrollBar->setVisible (false);
    }
}

void Arp_Cont::Scroll_Changed (int position)
{
    grid->setScroll (position);
}

//==================================================================================================
// Warning, buttons, painting

void Arp_Cont::showWarning()
{
    warning.reset();
    warning = std::make_unique<juce::Label> ("new label", warningText);
    warning->setFont (juce::Font (15.0f, juce::Font::plain));
    warning->setJustificationType (juce::Justification::centred);
    warning->setEditable (false, false, false);
    warning->setColour (juce::Label::textColourId, juce::Colours::yellow);
    warning->setColour (juce::TextEditor::textColourId, juce::Colours::black);
    warning->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    const auto& low = control (KeyZoneLow);
    addAndMakeVisible (*warning);
    warning->setBounds (low.getX() + 70, low.getY() - 25, 447, 24);
    startTimer (warningMs);
}

void Arp_Cont::timerCallback()
{
    warning.reset();
    stopTimer();
}

void Arp_Cont::Action_Button (NrvBut* button, int)
{
    if (button == closeButton.get())
        setVisible (false);
}

void Arp_Cont::SetPosition (float, int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
}

void Arp_Cont::mouseDown (const juce::MouseEvent&)
{
    AskForData();
}

void Arp_Cont::resized()
{
    if (closeButton != nullptr)
        closeButton->setPosition (getWidth() - 67, getHeight() - 46, 60, 36);
}

void Arp_Cont::paint (juce::Graphics& g)
{
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), getHeight(), 0x44000000);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    KitText::draw (g, "Arp", 44, 16, 90, 14, juce::Justification::centredLeft);

    const auto drawCaptionAbove = [&g, this] (const QvtCont& c, float size, juce::uint32 colour)
    {
        g.setColour (juce::Colour (colour));
        g.setFont (juce::Font ("Arial", size * scale, juce::Font::plain));
        KitText::draw (g, c.caption, c.getX() + c.getWidth() / 2 - 100, c.getY() - 16, 200, 12, juce::Justification::centred);
    };

    for (auto* c : controls)
        if (c->isVisible() && c->captionHidden)
            drawCaptionAbove (*c, control (0).captionFontSize, 0xffffffff);
    drawCaptionAbove (*presetDisplay, presetDisplay->captionFontSize, presetDisplay->captionColour);
}
