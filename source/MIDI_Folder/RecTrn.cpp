/*
 * Runs a window whose buttons each open one modal transfer panel for a kind of data. A click
 * arrives in Action_Button, which either reports closing to the owner, opens the panel or starts a
 * short timer that takes the panel down. The panel's transfer is switched to routing when the
 * panel opens and switched back just before it is deleted, so the two calls must stay paired.
 */
#include "RecTrn.h"
#include "ProgBar.h"

namespace
{
    constexpr int closeId = 1111;
    constexpr int cancelDelayMs = 200;

    struct KindButton
    {
        const char* caption;
        int id;
        int y;
        // A button that is not shown is still created and placed, and keeps its entry in the list.
        bool shown;
    };

    // The data-kind buttons: their ids are the object types handed to the panel (999: all objects).
    constexpr KindButton kindButtons[] = {
        { "All Objects", 999, 40, false }, { "Programs", 138, 90, true },  { "Multi", 155, 140, true },
        { "FX Chains", 156, 190, true },   { "Key Maps", 133, 240, true },
    };
}

RecTrn::RecTrn (MidiCntrState& engineToUse) : engine (engineToUse)
{
    // CLOSE must be added first, because the rest of the class reaches it as buttons[0].
    auto* close = buttons.add (new NrvBut ("CLOSE", closeId, 140, false, 16.0f));
    close->setPosition (660, 240, 100, 30);

    for (const auto& kind : kindButtons)
    {
        auto* button = buttons.add (new NrvBut (kind.caption, kind.id, 140, false, 12.0f));
        button->fontSize = 16.0f;
        button->setPosition (120, kind.y, 140, 30);
        addChildComponent (button);
        button->setVisible (kind.shown);
    }

    addAndMakeVisible (close);

    for (auto* button : buttons)
        button->addListener (this);
}

RecTrn::~RecTrn()
{
    // Stopped first, so that no timer call can reach a window being torn down.
    stopTimer();

    if (panel != nullptr)
        hideProgressBar();
}

void RecTrn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}

void RecTrn::ShowMe (int width, int height, int newDirection)
{
    direction = newDirection;
    setBounds (0, 64, width, height);
    setVisible (true);
}

void RecTrn::Action_Button (NrvBut* button, int id)
{
    // CLOSE is in the same list as the kind buttons, so it has to be tested before them; otherwise
    // it would open a panel with type 1111.
    if (button == buttons[0])
    {
        // Set before the change message, so the owner finds 1111 in pageCode when the message
        // arrives.
        closeCode = closeId;
        sendChangeMessage();
        return;
    }

    if (buttons.contains (button))
    {
        showProgressBar (true, id, direction, 1);
        return;
    }

    // CANCEL counts only while the transfer is routing. The delay lets the button's own callback
    // return before the panel that holds the button is deleted.
    if (panel != nullptr && button == &panel->cancelButton && panel->transfer.routesToTransfer())
        startTimer (cancelDelayMs);
}

void RecTrn::showProgressBar (bool show, int type, int newDirection, int)
{
    if (! show)
    {
        startTimer (cancelDelayMs);
        return;
    }

    // A panel still up is used again, so there is at most one.
    if (panel == nullptr)
    {
        panel = std::make_unique<ProgBar> (engine, getWidth(), getHeight());
        addChildComponent (*panel);
    }

    panel->transfer.routeToTransfer (true);
    panel->setAlwaysOnTop (true);
    panel->cancelButton.addListener (this);
    panel->enterModalState (true, nullptr, false);
    panel->ShowMe (type, newDirection, 1, 0);
    buttons[0]->setVisible (false);
}

void RecTrn::hideProgressBar()
{
    buttons[0]->setVisible (true);

    if (panel != nullptr)
    {
        // Routing is reached through the panel, so it must be switched off, and the modal state
        // ended, before the panel is deleted.
        panel->transfer.routeToTransfer (false);
        panel->exitModalState (0);
        panel.reset();
    }
}

void RecTrn::timerCallback()
{
    // A framework timer repeats until stopped; stopping it here makes it fire once.
    stopTimer();
    hideProgressBar();
}
