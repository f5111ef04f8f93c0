/*
 * Assembles the edit page of a non-organ program from three stacked sections and a row of function
 * buttons, and supplies the hooks that the shared page base calls. Program data flows down: the
 * base hands one snapshot to refreshSections, or a buffer's announced code to bufferChanged.
 * Requests flow up: a section's change message reaches sectionSent, which passes its queued word
 * on. The constructor registers with the engine's buffers last, through finishConstruction.
 */
#include "ProgramEdit.h"
#include "EditrixAudioProcessor.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int buttonWidth = 100, buttonHeight = 36, buttonGap = 15, buttonsStart = 260, buttonY = 6;

    /** The x of function button n (1-4): a running x from 260 that grows by width and gap first. */
    int functionButtonX (int n)
    {
        // Button 1 starts at 260 + 1 * 115 = 375 and button 4 at 260 + 4 * 115 = 720.
        return buttonsStart + n * (buttonWidth + buttonGap);
    }
} // namespace

ProgramEdit::ProgramEdit (EditrixAudioProcessor* processorToUse)
    : ProgramEditPage (processorToUse, 115), common (processorToUse->engine), fx (processorToUse->engine),
      layers (processorToUse->engine)
{
    const std::pair<juce::Component*, juce::Rectangle<int>> sections[]{
        {&common, {10, 58, 944, 106}},
        {&fx, {10, 174, 944, 106}},
        {&layers, {10, 290, 1000, 400}},
    };
    for (const auto& [section, bounds] : sections)
    {
        addAndMakeVisible (section);
        section->setBounds (bounds);
    }
    common.addChangeListener (this);
    fx.addChangeListener (this);
    layers.addChangeListener (this);

    // CLOSE has to stay first: resized finds it by closeButton, and the base's HideArp takes
    // buttons[0].
    buildButtons ({
        {"CLOSE", closeId, {917, 636, 60, 36}},
        {"INFO", infoId, {functionButtonX (1), buttonY, buttonWidth, buttonHeight}},
        {"ARP", arpId, {functionButtonX (2), buttonY, buttonWidth, buttonHeight}},
        {"WRITE", writeId, {functionButtonX (3), buttonY, buttonWidth, buttonHeight}},
        {"IMPORT LAYER", importLayerId, {functionButtonX (4), buttonY, buttonWidth, buttonHeight}},
    });
    finishConstruction ({40, 4});
}

ProgramEdit::~ProgramEdit()
{
    common.removeChangeListener (this);
    fx.removeChangeListener (this);
    layers.removeChangeListener (this);
}

void ProgramEdit::resized()
{
    // OwnedArray gives null for a missing index, so a resize before buildButtons does nothing. In
    // a page of 984 x 682 this gives the same 917, 636 as the constructor.
    if (auto* close = buttons[closeButton])
        close->setPosition (getWidth() - 67, getHeight() - 46, 60, 36);
}

bool ProgramEdit::ownsProgram (const ObjProgramEditClass& program) const
{
    return !program.HW7on();
}

void ProgramEdit::refreshSections (const ObjProgramEditClass& program)
{
    layers.UpdateMe (channel, program);
    fx.UpdateMe (channel, program);
    common.UpdateMe (channel, program);
    layers.SetScroll (program.NumOfLayers());
}

void ProgramEdit::bufferChanged (int code)
{
    if (juce::isPositiveAndBelow (code, CHG_PRG_COMMON))
    {
        // A layer was replaced: the whole page, with a new request for the common section.
        UpdateMe (channel);
    }
    else if (code == CHG_PRG_COMMON)
    {
        // Fills the two sections directly, because UpdateMe would ask for the common section again
        // and each answer would start another request.
        const auto program = engine.programSnapshot (channel);
        fx.UpdateMe (channel, *program);
        common.UpdateMe (channel, *program);
    }
}

bool ProgramEdit::sectionSent (juce::ChangeBroadcaster* source)
{
    if (source == &fx || source == &common)
    {
        auto& section = source == &fx ? static_cast<ControlTablePanel&> (fx) : static_cast<ControlTablePanel&> (common);
        passUpFirstRequest (section.messages, [&section] { return section.controls[section.touchedIndex]; });
        return true;
    }
    if (source == &layers)
    {
        passUpFirstRequest (layers.messages, [this] { return layers.forwardedControl(); });
        return true;
    }
    // False lets the base's changeListenerCallback go on to the program buffers and the
    // arpeggiator page; true ends it.
    return false;
}

void ProgramEdit::selectItem (const PageCall& call)
{
    fx.UpdateMe (call.channel, *engine.programSnapshot (call.channel));
}
