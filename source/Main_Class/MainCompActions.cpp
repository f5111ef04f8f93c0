/*
 * Turns the integer codes of the top bar, footer, keyboard drawer and MIDI set-up panel into calls
 * on the view and the engine. Two static tables map codes to lambdas that get the view as an
 * argument; a code without a row runs no action. In a drawer drag the press places and shows the
 * drawer, drag codes move it, and the release settles it and records the result in the engine's
 * KeysOpenFlag. Set-up rows also carry flags for the polling and settings write that follow.
 */
#include "MainComp.h"

#include "SettingsSlot.h"
#include "WheelCnt.h"

#include <map>

namespace
{
    /** A released footer drag up by no more than this closes the drawer again. */
    constexpr int footerCloseDrag = -170;
    /** A released drawer whose top is this low or lower closes. */
    constexpr int drawerCloseTop = 450;
    /** The drawer's top lies this far above the pointer while the footer is dragged. */
    constexpr int drawerGrip = 20;

    /** The area of the MIDI set-up panel repainted after a port choice. */
    const juce::Rectangle<int> portArea { 214, 120, 600, 425 };
}

//==================================================================================================
// Top bar and window

void MainComp::Action_AppBar (int code)
{
    // The transfer window blocks the whole bar, window drag included. With the MIDI set-up panel
    // open a code only closes that panel, so 816 needs a second press to reach the mixer.
    if (transfer.shown)
        return;
    if (midiSetup.shown)
    {
        show_MIDI (false);
        return;
    }

    // Built once and shared: the lambdas capture nothing and work on the view handed to them.
    static const std::map<int, void (*) (MainComp&)> byCode {
        { 77, [] (MainComp& v) { v.SHOW_PANEL (104, true); } },
        { AppBar::dragCode, [] (MainComp& v) { v.WIN_Action (AppBar::dragCode); } },
        { 128, [] (MainComp& v) { v.show_Lib (true); } },
        { 301, [] (MainComp& v) { v.Change_MODE (1, true); } },
        { 302, [] (MainComp& v) { v.Change_MODE (2, true); } },
        { 816, [] (MainComp& v) { v.DISPLAY_Mixer (true); } },
        { 817, [] (MainComp& v) { v.DISPLAY_Kontrols (true); } },
        { 888, [] (MainComp& v) { v.showHelpMenu(); } },
        { 967, [] (MainComp& v) { v.SHOW_PANEL (105, ! v.engine.KeysOpenFlag); } },
        { 75, [] (MainComp& v) { v.showFileMenu(); } },
        { 127, [] (MainComp& v) { v.PopAppBarMenu(); } },
        { 729, [] (MainComp& v) { v.SHOW_PANEL (107, true, 0, 0, v.processor->getCurrentProgram()); } },
    };

    const auto action = byCode.find (code);
    if (action != byCode.end())
        action->second (*this);
}

void MainComp::WIN_Action (int code)
{
    // Quitting is tested before the window check, so it works with no window set.
    if (code == WinMovCan::closeCode)
    {
        juce::JUCEApplicationBase::quit();
        return;
    }

    if (window == nullptr)
        return;

    // The drag adds the pointer's offset from its press point to the window's position: pressed at
    // (100, 10) and now at (130, 15), a window at (200, 50) goes to (230, 55).
    if (code == WinMovCan::minimiseCode)
        window->setMinimised (true);
    else if (code == WinMovCan::fullScreenCode)
        window->setFullScreen (! window->isFullScreen());
    else if (code == AppBar::dragCode)
        window->setTopLeftPosition (window->getPosition() + topBar->dragPosition - topBar->pressPosition);
}

//==================================================================================================
// Keyboard drawer

void MainComp::placeDrawer (int y)
{
    // Needs an existing page; both drag handlers return early without one.
    keyboard.page->setBounds (drawerX, y, drawerWidth, drawerHeight);
}

void MainComp::setDrawerOpen (bool open)
{
    engine.KeysOpenFlag = open;
    // The second argument extends this to the footer's child components.
    footer->setInterceptsMouseClicks (! open, ! open);
}

void MainComp::settleDrawer (bool open)
{
    setDrawerOpen (open);
    // Done for closing too, so the drawer does not keep the position a drag left it in; closing
    // hides the page without deleting it.
    placeDrawer (drawerOpenY);
    if (! open)
        keyboard.page->setVisible (false);
}

void MainComp::Action_Footer (int code)
{
    if (engine.KeysOpenFlag || keyboard.page == nullptr)
        return;

    if (code == AppFoot::pressCode)
    {
        placeDrawer (footer->getY());
        ResizePanels();
        // The bounds are read after ResizePanels, so the page is shown where the layout left it.
        keyboard.showPage ({ keyboard.page->getBounds() });
    }
    else if (code == AppFoot::dragCode)
    {
        // Dragging up gives a negative y: with the footer at 744 and a drag of -200 the drawer's
        // top goes to 524.
        placeDrawer (footer->getY() + footer->dragPosition.y - drawerGrip);
    }
    else if (code == AppFoot::releaseCode)
    {
        // The comparison is strict: a drag of -171 opens the drawer, -170 closes it.
        settleDrawer (footer->dragPosition.y < footerCloseDrag);
    }
}

void MainComp::Action_PianoWin (int code)
{
    if (keyboard.page == nullptr)
        return;

    if (code == AppFoot::pressCode)
    {
        keyboard.page->toFront (false);
        placeDrawer (footer->getY());
        ResizePanels();
        keyboard.page->setVisible (true);
    }
    else if (code == AppFoot::dragCode)
    {
        // The footer's dragPosition serves here too, so it must be current when this code arrives.
        placeDrawer (footer->getY() + footer->dragPosition.y - drawerGrip);
    }
    else if (code == AppFoot::releaseCode)
    {
        // Judged by where the drawer's top ended, not by the drag distance: 449 stays open, 450
        // closes.
        settleDrawer (keyboard.page->getY() < drawerCloseTop);
    }
}

void MainComp::WheelPb_playing()
{
    auto* wheel = keyboard.face != nullptr ? keyboard.face->drawerWheel (0) : nullptr;
    if (wheel == nullptr)
        return;
    const auto value = (int) wheel->value;
    const auto channel = engine.QVT_CHANNEL();
    // Scales the wheel to the 14-bit bend range: 64 becomes 8192, the MIDI centre. The send takes
    // the channel plus one, while the CONTROLS page below gets the channel and value unchanged.
    engine.Send_PchBn_Message (channel + 1, value * 128, true, true);
    if (auto* page = kontrols.shownFace())
        page->liveMidi (0xE0, channel, value);
}

void MainComp::WheelMd_playing()
{
    auto* wheel = keyboard.face != nullptr ? keyboard.face->drawerWheel (1) : nullptr;
    if (wheel == nullptr)
        return;
    const auto value = (int) wheel->value;
    const auto channel = engine.QVT_CHANNEL();
    // Controller 1 is MIDI's modulation wheel; its value goes out unscaled, unlike the pitch bend.
    engine.Send_CC_Message (channel + 1, 1, value, true, true);
    if (auto* page = kontrols.shownFace())
        page->liveMidi (0xB0, channel, value);
}

//==================================================================================================
// MIDI set-up codes

void MainComp::MidiSetupChanged (int code, int arg)
{
    if (midiSetup.shown)
        Config_MIDI (code, arg);
}

void MainComp::writeSettings()
{
    engine.ReadWriteIni (1);
}

void MainComp::Config_MIDI (int code, int arg)
{
    // Bit flags, so a row can ask for both steps with poll | write.
    enum After
    {
        nothing = 0,
        poll = 1,
        write = 2
    };
    using Action = void (*) (MainComp&, int);
    struct Entry
    {
        Action action;
        int after;
    };

    // A null action means the row does only its follow-up steps.
    static const std::map<int, Entry> byCode {
        { 201, { nullptr, poll } },
        { 203, { [] (MainComp& v, int) { v.SHOW_PANEL (104, false); }, poll } },
        { 206, { [] (MainComp& v, int a)
                 {
                     // Only 1 switches the option on; any other argument turns it off and stores
                     // "0".
                     v.engine.ClockSendFlag = a == 1;
                     v.engine.setSettingsSlot (SettingsSlot::MidiOption, a == 1 ? "1" : "0");
                 },
                 poll | write } },
        { 211, { [] (MainComp& v, int)
                 {
                     // A running scan is closed first, so the request starts over with a new
                     // panel.
                     if (v.engine.ScanningFlag)
                         v.show_SCAN (false);
                     v.show_SCAN (true);
                 },
                 nothing } },
        { 300, { [] (MainComp& v, int a)
                 {
                     v.engine.Activate_MIDI_IN (a);
                     v.engine.setSettingsSlot (SettingsSlot::MidiInPort, juce::String (a));
                     if (auto* panel = v.midiSetup.as<MIDI_Setup>())
                     {
                         panel->inputIndex = a;
                         // Read after the activation above, so the lamp shows its outcome.
                         panel->inputLamp = v.engine.MidiInOpenFlag.load();
                         panel->repaint (portArea);
                     }
                 },
                 poll | write } },
        { 301, { nullptr, poll | write } },
        { 303, { nullptr, poll | write } },
        { 302, { [] (MainComp& v, int a)
                 {
                     v.engine.setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (a));
                     // The port choice is stored even without a MidiOut object; the lamp is then
                     // off.
                     if (v.engine.MidiOut != nullptr)
                         v.engine.MidiOut->Activate_Port (a);
                     if (auto* panel = v.midiSetup.as<MIDI_Setup>())
                     {
                         panel->outputIndex = a;
                         panel->outputLamp = v.engine.MidiOut != nullptr && v.engine.MidiOut->isActive();
                         panel->repaint (portArea);
                     }
                 },
                 poll | write } },
        { 2012, { [] (MainComp& v, int) { v.openTransfer (2012); }, nothing } },
        { 2013, { [] (MainComp& v, int) { v.openTransfer (2013); }, nothing } },
    };

    const auto entry = byCode.find (code);
    if (entry == byCode.end())
        return;
    if (entry->second.action != nullptr)
        entry->second.action (*this, arg);
    if ((entry->second.after & poll) != 0)
        engine.getPOLL();
    // Comes last, so the file is written after the action has stored its settings slot.
    if ((entry->second.after & write) != 0)
        writeSettings();
}

void MainComp::openTransfer (int direction)
{
    // Closes the panel and writes the settings itself, which is why rows 2012 and 2013 ask for no
    // follow-up.
    SHOW_PANEL (104, false);
    writeSettings();
    show_RECEIVE_TRANSMIT (true, direction);
}
