#pragma once

#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "EditrixAudioProcessor.h"
#include "MIDI_scan.h"
#include "WoodSide.h"
#include "stateListener.h"
#include "winToolListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The one view of the program: the main window's content and the processor's editor component.

    It builds the fixed parts (side cheeks, top bar, footer), shows the start-up splash, asks the
    instrument to identify itself, listens to the engine's events and opens the connection scan when
    the instrument has not answered. Engine events arrive from any thread but are only taken over on
    the message thread (update_GUI_asyn just triggers the update). Panels it closes are hidden at
    once and deleted later on the message loop, never inside their own callbacks.
*/
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public winToolListener,
                 public juce::Timer,
                 public juce::AsyncUpdater
{
public:
    /** Builds the view on the processor: fixed parts, identity request, splash, engine listener,
        connection scan. */
    explicit MainComp (EditrixAudioProcessor* processor);
    /** Leaves the engine's listener list and drops a pending update before anything is deleted. */
    ~MainComp() override;

    /** Builds the fixed parts; called once, by the constructor. */
    void Constuct();

    void paint (juce::Graphics& g) override;
    void resized() override;
    /** Lays out the bar, the shown pages and the footer for the current size. */
    void ResizePanels();
    /** Places the side cheeks along both edges. */
    void setWoodSides();
    /** The page rectangle: x 16, y 64, width - 32, height - 64. */
    juce::Rectangle<int> Get_CompDefaultPosition() const;
    /** Deletes the panels the view owns (with all also the cheeks, bar, footer and scan panel). */
    void Clean_Up (bool all);

    //==============================================================================================
    // Engine events

    /** Called from any thread: only triggers the asynchronous update. */
    void update_GUI_asyn() override;
    /** Takes the pending words from the engine and hands them on, 32-bit words first. */
    void handleAsyncUpdate() override;
    void Update_From_State_32 (StateMessage32 word) override;
    void Update_From_State_64 (StateMessage64 word) override;
    /** Routes one changed parameter row; a change of the mode row starts the 25 ms mode check. */
    void PARAMETER_changed (int row, int value);
    /** Lights PROGRAM or MULTI from the mode row. */
    void Display_FXPatch();
    /** The one-shot mode check. */
    void timerCallback() override;

    //==============================================================================================
    // Panels, mode and window

    /** Opens (a new) or closes the connection-scan panel. */
    void show_SCAN (bool show);
    /** Opens the About panel (with a timer of ms above 0) or closes it, and with it the scan. */
    void show_ABOUT (bool show, int ms);
    /** Switches to program (1) or multi (2) mode: the processor switches when send; the lamps follow. */
    void Change_MODE (int mode, bool send);
    /** Change messages of the panels. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Top-bar codes: 301 and 302 switch the mode, 888 opens or closes the About panel, 123 moves
        the window. Codes of pages this view does not hold yet do nothing. */
    void Action_AppBar (int code);
    /** Window codes: 120 minimises, 121 switches full screen, 122 quits, 123 moves the window by the
        top bar's drag. */
    void WIN_Action (int code) override;

    /** The footer's status text, followed by any file reports of the engine. */
    void setStatus (const juce::String& text);

    /** The status text of an instrument that answered. */
    juce::String onLineText() const;

    //==============================================================================================
    EditrixAudioProcessor* processor;
    MidiCntrState& engine;
    int PendingModeRow = 0;
    /** The main window, set by it right after it builds the view. */
    juce::DocumentWindow* window = nullptr;

    std::unique_ptr<WoodSide> leftSide, rightSide;
    std::unique_ptr<MIDI_scan> scanPanel;
    std::unique_ptr<AboutPanel> aboutPanel;
    std::unique_ptr<AppBar> topBar;
    std::unique_ptr<AppFoot> footer;

    bool constructed = false;
    juce::Image topEdge, logo, bottomEdge;
    int ShownMode = 0;
    bool aboutShown = false;
    /** File reports of the engine shown after the status text. */
    juce::StringArray fileReports;

    static constexpr int modeRow = 2305;
    static constexpr int modeCheckMs = 25;

private:
    /** Hides a panel now and deletes it on the message loop (or with the view). */
    void retire (std::unique_ptr<juce::Component> panel);

    juce::OwnedArray<juce::Component> retired;
    juce::String statusText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
