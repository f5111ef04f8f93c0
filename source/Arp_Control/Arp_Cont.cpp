/*
 * Builds the arpeggiator panel and keeps its controls, key strip and step grid in agreement with a
 * decoded data block. The context, a setup zone or a program's channel, is taken at construction
 * and decides addresses, positions and which data is asked for. Edits arrive as change messages:
 * takeWords either passes a request on to the panel's listeners or lets reactTo adjust the page.
 * Arrange_Arp works the other way, from a block into the controls, and then picks the mode page.
 * The page helpers read control values, so those must be set before a Mode_ method runs.
 */
#include "Arp_Cont.h"
#include "ArpBlockFields.h"
#include "ControlRow.h"
#include "ControlWords.h"
#include "KitText.h"
#include "MidiCntrState.h"

#include <algorithm>
#include <iterator>

namespace
{
    constexpr int dataSection = 470;

    /** The controls in the program context, by id (Arp Preset is never placed); every control but
        the two key zones draws its caption. The setup context moves three of them. */
    const ControlRow controlRows[] = {
        {Arp_Cont::Beats, "Beats", 1, 384, 504, 8, 700, 66, 110, 40, 0, true},
        {Arp_Cont::Duration, "Duration", 1, 100, 509, 9, 162, 226, 60, 40, 0, true},
        {Arp_Cont::DurationMode, "Duration Mode", 0, 1, 507, 26, 40, 226, 110, 40, 0, true},
        {Arp_Cont::DurationPattern, "Duration Pattern", -1, 100, 513, 27, 162, 226, 130, 40, 0, true},
        {Arp_Cont::KeyZoneHigh, "Key Zone High", 0, 127, 518, 1, 605, 82, 60, 40, 50, false, 99, 4.0f},
        {Arp_Cont::KeyZoneLow, "Key Zone Low", 0, 127, 518, 0, 40, 82, 60, 40, 50, false, 99, 4.0f},
        {Arp_Cont::Latch, "Latch", 0, 9, 501, 3, 700, 16, 110, 40, 0, true},
        {Arp_Cont::LimitOption, "Limit Option", 0, 6, 506, 16, 840, 16, 110, 40, 0, true},
        {Arp_Cont::Mode, "Mode", -1, 1, 505, 28, 360, 16, 110, 40, 0, true},
        {Arp_Cont::NumberSteps, "Number Steps", 1, 48, 0, 33, 700, 66, 110, 40, 0, true},
        {Arp_Cont::PlayOrder, "Play Order", 0, 8, 502, 4, 460, 226, 110, 40, 0, true},
        {Arp_Cont::Amount, "Amount", -88, 88, 512, 14, 162, 126, 60, 40, 0, true},
        {Arp_Cont::ShiftLimit, "Shift Limit", 0, 60, 0, 15, 460, 176, 110, 40, 0, true},
        {Arp_Cont::ShiftMode, "Shift Mode", 0, 1, 508, 18, 40, 126, 110, 40, 0, true},
        {Arp_Cont::ShiftPattern, "Shift Pattern", 0, 2560, 2400, 29, 162, 126, 130, 40, 0, true},
        {Arp_Cont::State, "State", 0, 1, 500, 2, 74, 3, 80, 40, 1, true},
        {Arp_Cont::Tempo, "Tempo", 19, 320, 515, 24, 490, 16, 110, 40, 0, true},
        {Arp_Cont::Fraction, "Fraction", 0, 99, 516, 25, 600, 16, 70, 40, 0, true},
        {Arp_Cont::Velocity, "Velocity", 0, 23, 511, 11, 40, 176, 110, 40, 0, true},
        {Arp_Cont::FixedVelocity, "Fixed Velocity", 1, 127, 0, 12, 162, 176, 110, 40, 0, true},
        {Arp_Cont::VelocityPattern, "Velocity Pattern", 0, 2560, 2500, 7, 162, 176, 130, 40, 0, true},
        {Arp_Cont::ArpPreset, "Arp Preset", 1, 2047, 2900, 0, 0, 0, 0, 0, -1, true},
        {Arp_Cont::SyncType, "Sync Type", 0, 2, 519, 19, -500, 16, 110, 40, 0, true},
    };

    /** Where the setup context places a control instead. */
    struct ArpSetupPlace
    {
        int control, x, y, w, h;
    };
    // Negative coordinates put a control outside the panel without touching its visible flag. A
    // setup zone moves Tempo and Fraction out this way and brings SyncType in at x 540; in the
    // program context SyncType is the one outside, at x -500.
    constexpr ArpSetupPlace setupPlaces[] = {
        {Arp_Cont::Tempo, 460, -984, 110, 40}, {Arp_Cont::Fraction, -540, 16, 110, 40}, {Arp_Cont::SyncType, 540, 16, 110, 40}};

    /** The preset control's parameter number in each context. */
    constexpr int presetParamProgram = 2, presetParamSetup = 37;

    /** The control that shows each single-byte field of the block. */
    struct ArpFieldControl
    {
        ArpBlockFields::Field field;
        int control;
    };

    // Tempo, Fraction, SyncType and NumberSteps have no entry, because Arrange_Arp works out their
    // values itself.
    constexpr ArpFieldControl fieldControls[] = {
        {ArpBlockFields::state, Arp_Cont::State},
        {ArpBlockFields::latch, Arp_Cont::Latch},
        {ArpBlockFields::playOrder, Arp_Cont::PlayOrder},
        {ArpBlockFields::velocityPattern, Arp_Cont::VelocityPattern},
        {ArpBlockFields::beats, Arp_Cont::Beats},
        {ArpBlockFields::mode, Arp_Cont::Mode},
        {ArpBlockFields::limitOption, Arp_Cont::LimitOption},
        {ArpBlockFields::durationMode, Arp_Cont::DurationMode},
        {ArpBlockFields::shiftMode, Arp_Cont::ShiftMode},
        {ArpBlockFields::duration, Arp_Cont::Duration},
        {ArpBlockFields::fixedVelocity, Arp_Cont::FixedVelocity},
        {ArpBlockFields::shiftPattern, Arp_Cont::ShiftPattern},
        {ArpBlockFields::velocity, Arp_Cont::Velocity},
        {ArpBlockFields::shiftLimit, Arp_Cont::ShiftLimit},
        {ArpBlockFields::shiftAmount, Arp_Cont::Amount},
        {ArpBlockFields::durationPattern, Arp_Cont::DurationPattern},
        {ArpBlockFields::keyZoneLow, Arp_Cont::KeyZoneLow},
        {ArpBlockFields::keyZoneHigh, Arp_Cont::KeyZoneHigh},
    };

    /** Every part a mode shows or hides (the key zones and the strip are handled with them). */
    constexpr int managedControls[] = {
        Arp_Cont::State,     Arp_Cont::NumberSteps,     Arp_Cont::Latch,         Arp_Cont::LimitOption,
        Arp_Cont::Tempo,     Arp_Cont::Fraction,        Arp_Cont::Beats,         Arp_Cont::ShiftLimit,
        Arp_Cont::ShiftMode, Arp_Cont::Velocity,        Arp_Cont::DurationMode,  Arp_Cont::PlayOrder,
        Arp_Cont::Amount,    Arp_Cont::ShiftPattern,    Arp_Cont::FixedVelocity, Arp_Cont::VelocityPattern,
        Arp_Cont::Duration,  Arp_Cont::DurationPattern, Arp_Cont::SyncType};
} // namespace

// Shown by showWarning when Mode is edited in the setup context.
const char* const Arp_Cont::warningText = "The Arp Mode cannot be changed here. Select Arp Presets instead.";

Arp_Cont::Arp_Cont (MidiCntrState& engineToUse) : engine (engineToUse)
{
    setOpaque (true);
    InitializeMe();
}

Arp_Cont::~Arp_Cont()
{
    // Stops the callback before the members it uses are destroyed.
    stopTimer();
}

// The order matters: Initialize_STSPRG_IF_Arp writes to the controls and presetDisplay and reads
// setup, so these come first, and the key strip comes after it because it is placed from the low
// key control's bounds.
void Arp_Cont::InitializeMe()
{
    // A control's index in this list is its id; the callback, the tables and reactTo depend on
    // that.
    for (int i = 0; i < controlCount; ++i)
        addChildComponent (controls.add (new QvtCont (engine)));
    presetDisplay = std::make_unique<QvtCont> (engine);
    addChildComponent (*presetDisplay);

    setup = engine.ArpContextKind == setupContext;
    contextIndex = engine.ArpContextIndex;
    const int index = contextIndex;
    // A setup zone is addressed as domain 5, section 5 with the index as zone; a program as domain
    // 1, section 6 with the index as channel. ArpSeqRow::sendStep uses the same numbers, so steps
    // and controls edit the same arpeggiator.
    const int domain = setup ? 5 : 1;
    const int channel = setup ? 0 : index;
    const int zone = setup ? index : 0;
    const int section = setup ? 5 : 6;

    Initialize_STSPRG_IF_Arp (domain, dataSection, section, channel, zone);

    for (auto* c : controls)
        c->addChangeListener (this);
    control (State).setVisible (true);

    const auto& low = control (KeyZoneLow);
    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    addChildComponent (*keyStrip);
    // From x 40 + 60 = 100, a width of 505 ends at 605, where the high key control begins.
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
    // SetScroll puts the real range here before it shows the bar.
    scrollBar->maximum = 1300;
    scrollBar->addChangeListener (this);
}

void Arp_Cont::Initialize_STSPRG_IF_Arp (int domain, int dataSectionToUse, int section, int channel, int zone)
{
    presetDisplay->InitBounds (160, 33, 170, 38, 54);
    presetDisplay->SetTheme (1);
    presetDisplay->InitParams (93, "Arp Preset", 1, 2047, 2900);
    presetDisplay->setDomainQPN ((juce::uint8)domain, (juce::uint16)dataSectionToUse, (juce::uint8)channel, (juce::uint8)zone, 0,
                                 0, 14);

    const QpnAddress address{(juce::uint8)domain, (juce::uint16)dataSectionToUse, (juce::uint8)channel, (juce::uint8)zone,
                             (juce::uint8)section, 0, 0};
    // The preset control shares the domain, channel and zone but has a section of its own: 0 for a
    // setup zone, 10 for a program.
    auto presetAddress = address;
    presetAddress.section = (juce::uint8) (setup ? 0 : 10);
    const ControlRowGroup controlGroup (address), presetGroup (presetAddress);

    // Control 0 has no row: it stays as made, unplaced.
    std::vector<QvtContSpec> specs ((size_t)controlCount);
    specs[0].type = -1;
    for (const auto& row : controlRows)
    {
        // The table is constant and shared by both contexts, so the changes for this panel go into
        // a copy.
        auto r = row;
        if (row.id == ArpPreset)
            r.param = setup ? presetParamSetup : presetParamProgram;
        for (const auto& place : setupPlaces)
            if (setup && place.control == row.id)
            {
                r.x = place.x;
                r.y = place.y;
                r.w = place.w;
                r.h = place.h;
            }
        // Specs are filed by id, so the order of the table's rows does not matter, but an id must
        // stay below controlCount.
        specs[(size_t)row.id] = (row.id == ArpPreset ? presetGroup : controlGroup) (r);
    }
    // The mode and step count of a setup zone are locked here; takeWords then drops their
    // value-entry requests.
    if (setup)
        specs[Mode].locked = specs[NumberSteps].locked = true;

    QvtContSpec::applyTable (specs, controls);
    // Mode is not in managedControls, so the mode pages leave it visible, even when Mode_0 hides
    // the rest, and another mode can still be chosen.
    control (Mode).setVisible (true);
}

//==================================================================================================
// Modes

void Arp_Cont::showControls (std::initializer_list<int> ids, bool visible)
{
    for (const auto id : ids)
        control (id).setVisible (visible);
}

// A managed control missing from the list is hidden. Helpers such as applyVelocity must therefore
// run after this call, or it would undo their choice.
void Arp_Cont::applyMode (std::initializer_list<int> shown, bool withKeys)
{
    for (const auto id : managedControls)
        control (id).setVisible (std::find (shown.begin(), shown.end(), id) != shown.end());

    // Arrange_Arp changes the key controls directly, so the strip gets their current values before
    // it shows.
    if (withKeys)
        keyStrip->PutZoneValue (control (KeyZoneLow).value, control (KeyZoneHigh).value);
    keyStrip->setVisible (withKeys);
    showControls ({KeyZoneLow, KeyZoneHigh}, withKeys);

    // Captions are painted by the panel above a control, outside the control's bounds, where
    // showing or hiding it repaints nothing. This covers the 20 pixels above each key control.
    for (const auto id : {KeyZoneLow, KeyZoneHigh})
    {
        const auto& c = control (id);
        repaint (c.getX() - 20, c.getY() - 20, 100, 20);
    }
}

// An empty list hides the managed controls, leaving Mode and the preset display.
void Arp_Cont::Mode_0()
{
    applyMode ({}, false);
    grid->setVisible (false);
    scrollBar->setVisible (false);
}

// The list leaves out the controls that depend on another's value, such as Amount or
// FixedVelocity. applyMode hides them, and the helpers below then show those that fit the current
// values.
void Arp_Cont::Mode_1()
{
    applyMode ({State, Latch, LimitOption, Tempo, Fraction, Beats, ShiftLimit, ShiftMode, Velocity, DurationMode, SyncType},
               true);
    applyShiftMode (true);
    applyVelocity();
    applyDurationMode();
    grid->setVisible (false);
    scrollBar->setVisible (false);
    // applyMode has just shown Fraction, so this must follow it to hide the control again at the
    // lowest tempo.
    applyFraction();
}

// The scroll bar is left alone here; SetScroll decides on it, and needs the grid visible and
// placed.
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

// Amount and ShiftPattern share the place 162, 126, so exactly one of them may show: Amount for
// shift mode 0, the pattern otherwise.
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
    // Both controls lie at 162, 176. Value 5 shows the fixed velocity, 6 the pattern, and other
    // values neither.
    const auto v = control (Velocity).value;
    control (FixedVelocity).setVisible (v == 5);
    control (VelocityPattern).setVisible (v == 6);
}

void Arp_Cont::applyDurationMode()
{
    // Duration and DurationPattern also share one place; mode 0 shows the plain duration.
    const bool plain = control (DurationMode).value == 0;
    control (Duration).setVisible (plain);
    control (DurationPattern).setVisible (!plain);
}

void Arp_Cont::applyFraction()
{
    // Tempo 19 stands for anything below 20, where a fraction has no meaning on the panel. A setup
    // zone has Fraction outside the panel already, so nothing is done there.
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

        // In the setup context a message from Mode ends with the warning: no page changes and no
        // data is asked for.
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
        // Moves on the strip go into the two controls; reactTo carries the controls' values back
        // to the strip.
        control (KeyZoneLow).setValue (keyStrip->lowKey, true, true);
        control (KeyZoneHigh).setValue (keyStrip->highKey, true, true);
    }
    else if (source == scrollBar.get())
    {
        Scroll_Changed (scrollBar->position);
    }
}

// True means no request was waiting and the caller should react to the control's value. False
// means a request was passed on or dropped, so the page stays as it is.
bool Arp_Cont::takeWords (int i)
{
    auto& c = control (i);
    bool asked = false;
    const auto request = ControlWords::takeRequest (c, [&] {
        // A new mode asks for the arpeggiator's data once, however many edits came together.
        if (! asked)
        {
            asked = true;
            SourceChanged (&c);
        }
    });

    if (! request.has_value())
        return true;

    // A locked control's request for the value entry is dropped.
    const auto valueEntry = ControlWords::isValueEntry (request);
    if (valueEntry && c.locked)
        return false;

    messages.add (*request);
    // The request and the asking control are both recorded before the change message tells
    // listeners to look.
    if (valueEntry)
        requestingControl = i;
    sendChangeMessage();
    return false;
}

void Arp_Cont::SourceChanged (juce::ChangeBroadcaster* source)
{
    // takeWords calls this for any control, but a new mode is what needs fresh data here;
    // NumberSteps asks for its own in reactTo.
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
        // The method names run one ahead of the values: -1 leads to Mode_0, 0 to Mode_1 and 1 to
        // Mode_2.
        v < 0 ? Mode_0() : v == 0 ? Mode_1() : Mode_2();
        break;
    case NumberSteps:
        // SetScroll reads the grid's step count, so the grid must take the new number first.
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
    auto& fifo = *engine.VQ5.Fifo;
    engine.SEND_quin_SYSEX (setup ? fifo.ASK_SETUP_ZONE (0, contextIndex) : fifo.ASK_PROGRAM_ARP (0, contextIndex));
}

// Fills the controls from the block first, Mode included, since both the choice of page and the
// page helpers read the control values.
void Arp_Cont::Arrange_Arp (const juce::MemoryBlock& block)
{
    const auto arp = ArpBlockFields::decode (block);

    for (const auto& f : fieldControls)
        control (f.control).ValueChanged (arp.fields[(size_t)f.field]);

    // The tempo counts hundredths: 12050 becomes tempo 120 and fraction 50. Anything under 2000
    // becomes 19, the value at which applyFraction hides the fraction.
    control (Tempo).ValueChanged (arp.tempo / 100 < 20 ? 19 : arp.tempo / 100);
    control (Fraction).ValueChanged (arp.tempo % 100);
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
    // Without step data the page and grid stay as they were, although the fields and tempo above
    // have already been taken.
    if (!arp.holdsSteps)
        return;

    // The page and the grid take at most 48 of the block's steps.
    control (NumberSteps).ValueChanged (arp.stepCount);
    // Shows and places the grid first, because SetScroll hides the bar while the grid is hidden.
    Mode_2();

    const auto n = juce::jmin (arp.stepCount, SeqArp_Cont::maxSteps);
    // This order must match the first index of arp.steps: note, velocity, duration, beat.
    ArpSeqRow* rows[] = {grid->noteRow.get(), grid->velocityRow.get(), grid->durationRow.get(), grid->beatRow.get()};
    for (size_t r = 0; r < std::size (rows); ++r)
    {
        juce::Array<int> values;
        for (int j = 0; j < n; ++j)
            values.add (arp.steps[r][(size_t)j]);
        // Update_ARR sends nothing, so loading a block does not return to the instrument as edits.
        rows[r]->Update_ARR (n, values);
    }
    grid->SetStepNum (n);
    placeGrid();
    grid->setVisible (true);
    SetScroll();
}

void Arp_Cont::SetScroll()
{
    // A bar is needed just when more steps exist than fit side by side.
    if (grid->stepCount > visibleSteps && grid->isVisible())
    {
        scrollBar->InitBounds (14, grid->getBottom() + 10, visibleSteps * SeqArp_Cont::columnWidth, 30, 2, 1);
        // The range is the number of steps that do not fit: five more than visibleSteps gives
        // positions 0 to 5.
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
    // A further edit while the label shows replaces it, and startTimer begins the full waiting
    // time again.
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
    // The timer would repeat, so it is stopped once the label is gone.
    warning.reset();
    stopTimer();
}

void Arp_Cont::Action_Button (NrvBut* button, int)
{
    // Closing just hides the panel; its controls and values remain.
    if (button == closeButton.get())
        setVisible (false);
}

void Arp_Cont::SetPosition (float, int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
}

void Arp_Cont::mouseDown (const juce::MouseEvent&)
{
    // A press on the panel itself asks for the arpeggiator's data again.
    AskForData();
}

void Arp_Cont::resized()
{
    // The button keeps its distance from the lower right corner; a 973 x 649 panel gives 906, 603,
    // the place set at construction. The check lets this run before the button exists.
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
        // The 200-pixel text box is centred over the control: for x 74 and width 80 it starts at
        // 14, so both centres are at 114. It ends 4 pixels above the control.
        KitText::draw (g, c.caption, c.getX() + c.getWidth() / 2 - 100, c.getY() - 16, 200, 12, juce::Justification::centred);
    };

    // The captions share control 0's font size; that control has no table row, so no row's setting
    // changes it.
    for (auto* c : controls)
        if (c->isVisible() && c->captionHidden)
            drawCaptionAbove (*c, control (0).captionFontSize, 0xffffffff);
    drawCaptionAbove (*presetDisplay, presetDisplay->captionFontSize, presetDisplay->captionColour);
}
