/*
 * Puts an FX section and an organ drawbar section on one edit page and keeps both in step with one
 * MIDI channel's program. An edit buffer code decides which section reads the engine's snapshot
 * again, while a full refresh hands the same program to both. In the other direction, change
 * messages from the sections arrive in sectionSent, where only the FX section's requests are
 * passed up.
 */
#include "ProgramHW7Edit.h"
#include "EditrixAudioProcessor.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int organButtonWidth = 80, organButtonHeight = 36, organButtonGap = 15, organButtonsStart = 260, organButtonY = 14;

    /** The x of function button n (1-3): a running x from 260 that grows by width and gap first. */
    int organButtonX (int n)
    {
        // The step is 80 + 15 = 95, so button 1 stands at x 355, button 2 at 450 and button 3 at
        // 545.
        return organButtonsStart + n * (organButtonWidth + organButtonGap);
    }
} // namespace

ProgramHW7Edit::ProgramHW7Edit (EditrixAudioProcessor* processorToUse)
    : ProgramEditPage (processorToUse, 1151), fx (processorToUse->engine), drawbars (processorToUse)
{
    addAndMakeVisible (fx);
    fx.setBounds (14, 58, 944, 106);
    fx.addChangeListener (this);
    addAndMakeVisible (drawbars);
    drawbars.setBounds (14, 180, 944, 600);
    drawbars.addChangeListener (this);

    buildButtons ({
        {"CLOSE", closeId, {910, 610, 60, 36}},
        {"INFO", infoId, {organButtonX (1), organButtonY, organButtonWidth, organButtonHeight}},
        {"ARP", arpId, {organButtonX (2), organButtonY, organButtonWidth, organButtonHeight}},
        {"WRITE", writeId, {organButtonX (3), organButtonY, organButtonWidth, organButtonHeight}},
    });
    finishConstruction ({40, 2});
}

ProgramHW7Edit::~ProgramHW7Edit()
{
    // The sections are members and still exist while this body runs, so both can drop the page as
    // a listener before they are destroyed.
    fx.removeChangeListener (this);
    drawbars.removeChangeListener (this);
}

bool ProgramHW7Edit::ownsProgram (const ObjProgramEditClass& program) const
{
    return program.HW7on();
}

void ProgramHW7Edit::refreshSections (const ObjProgramEditClass& program)
{
    fx.UpdateMe (channel, program);
    drawbars.UpdateMe (channel, program);
}

void ProgramHW7Edit::bufferChanged (int code)
{
    if (code == CHG_PRG_COMMON)
        fx.UpdateMe (channel, *engine.programSnapshot (channel));
    else if (code == CHG_PRG_VPT || code == CHG_PRG_HW7LAYER)
        drawbars.UpdateMe (channel, *engine.programSnapshot (channel)); // the drawbar settings come from the new data
}

bool ProgramHW7Edit::sectionSent (juce::ChangeBroadcaster* source)
{
    if (source == &drawbars)
        return true; // the drawbars announce nothing the page takes
    // False tells the caller that the sender is neither of the two sections.
    if (source != &fx)
        return false;
    passUpFirstRequest (fx.messages, [this] { return fx.controls[fx.touchedIndex]; });
    return true;
}

void ProgramHW7Edit::selectItem (const PageCall& call)
{
    fx.UpdateMe (call.channel, *engine.programSnapshot (call.channel));
}
