#include "MainComp.h"

#include "NrvResor.h"
#include "ParamTable.h"
#include "SettingsSlot.h"

#include <map>

namespace
{
    constexpr int splashMs = 1000;

    juce::Image decode (const char* data, int size) { return juce::ImageCache::getFromMemory (data, size); }
}

MainComp::MainComp (EditrixAudioProcessor* processorToUse)
    : juce::AudioProcessorEditor (processorToUse),
      processor (processorToUse),
      engine (processorToUse->engine),
      topEdge (decode (NrvResor::TopEdge_png, NrvResor::TopEdge_pngSize)),
      logo (decode (NrvResor::quintrel_logo_png, NrvResor::quintrel_logo_pngSize)),
      bottomEdge (decode (NrvResor::BottomEdge_png, NrvResor::BottomEdge_pngSize))
{
    Constuct();

    engine.addListener (this);
    if (! engine.AnsweredFlag)
        show_SCAN (! engine.ScanningFlag);
}

MainComp::~MainComp()
{
    // No engine event may reach a view being taken down.
    engine.removeListener (this);
    cancelPendingUpdate();
    stopTimer();
    Clean_Up (true);
    retired.clear();
}

void MainComp::Constuct()
{
    engine.TransferFlag = false;

    leftSide = std::make_unique<WoodSide> (false);
    rightSide = std::make_unique<WoodSide> (true);
    addAndMakeVisible (*leftSide);
    addAndMakeVisible (*rightSide);

    topBar = std::make_unique<AppBar> (engine);
    addAndMakeVisible (*topBar);
    topBar->setBounds (16, 0, 1028, 64);
    topBar->addChangeListener (this);
    topBar->windowButtons.addListener (this);

    footer = std::make_unique<AppFoot> (engine);
    addAndMakeVisible (*footer);
    footer->addChangeListener (this);
    fileReports.addArray (engine.takeFileReports());

    setSize (1028, 730);
    engine.getPOLL();
    constructed = true;

    if (! engine.SplashDoneFlag)
    {
        show_ABOUT (true, splashMs);
        aboutPanel->SplashFlag = true;
    }
    engine.SplashDoneFlag = true;

    Display_FXPatch();
    setSize (1024, 798);
}

//==================================================================================================
// Layout

void MainComp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), 64, 0xff000000);

    if (! engine.KeysOpenFlag)
        g.drawImage (bottomEdge, 0, getHeight() - 25, getWidth(), 20, 0, 48, 10, 20);

    g.drawImage (logo, getWidth() - 261, 23, 225, 24, 0, 0, 564, 62);
}

void MainComp::resized()
{
    if (! constructed)
        return;

    ResizePanels();
    engine.setSettingsSlot (SettingsSlot::ViewWidth, juce::String (getWidth()));
    engine.setSettingsSlot (SettingsSlot::ViewHeight, juce::String (getHeight()));
    if (! aboutShown)
        setWoodSides();
}

void MainComp::setWoodSides()
{
    leftSide->setBounds (0, 0, 16, getHeight());
    rightSide->setBounds (getWidth() - 16, 0, 16, getHeight());
    leftSide->setAlwaysOnTop (false);
    rightSide->setAlwaysOnTop (true);
}

juce::Rectangle<int> MainComp::Get_CompDefaultPosition() const
{
    return { 16, 64, getWidth() - 32, juce::jmax (64, getHeight()) - 64 };
}

void MainComp::ResizePanels()
{
    topBar->setBounds (16, 0, getWidth(), 64);
    topBar->windowButtons.setBounds (2, 1, 54, 22);
    footer->setBounds (16, getHeight() - 24, 1028, 20);
}

void MainComp::Clean_Up (bool all)
{
    aboutPanel.reset();
    if (! all)
        return;

    leftSide.reset();
    rightSide.reset();
    topBar.reset();
    footer.reset();
    scanPanel.reset();
}

void MainComp::retire (std::unique_ptr<juce::Component> panel)
{
    if (panel == nullptr)
        return;

    panel->setVisible (false);
    removeChildComponent (panel.get());
    retired.add (panel.release());
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<MainComp> (this)]
                                     {
                                         if (safe != nullptr)
                                             safe->retired.clear();
                                     });
}

//==================================================================================================
// Engine events

void MainComp::update_GUI_asyn()
{
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine.takePendingEvents (words32, words64);

    const auto reports = engine.takeFileReports();
    if (! reports.isEmpty())
    {
        fileReports.addArray (reports);
        setStatus (statusText);
    }

    for (const auto word : words32)
        Update_From_State_32 (word);
    for (const auto word : words64)
        Update_From_State_64 (word);
}

juce::String MainComp::onLineText() const
{
    const auto name = engine.getConnectedModelName();
    if (engine.WrongInstrumentFlag)
        return name + ": ON-LINE" + " THIS VERSION WILL NOT WORK CORRECTLY WITH " + name;
    return name + ": ON-LINE";
}

void MainComp::setStatus (const juce::String& text)
{
    statusText = text;
    footer->statLabel_SetCaption (fileReports.isEmpty() ? text : text + "   " + fileReports.joinIntoString ("; "));
}

void MainComp::Update_From_State_32 (StateMessage32 word)
{
    // Live MIDI words (notes, pitch bend, modulation) go to the mixer, the keyboard drawer and the
    // CONTROLS page, none of which this view holds yet.
    static const std::map<juce::uint32, std::function<void (MainComp&)>> byCode {
        { 11, [] (MainComp& view) { view.Display_FXPatch(); } },
        { 3, [] (MainComp& view) { view.setStatus (view.onLineText()); } },
        { 4, [] (MainComp& view) { view.setStatus ("OFF-LINE"); } },
    };

    const auto action = byCode.find (word >> 24);
    if (action != byCode.end())
        action->second (*this);
}

void MainComp::Update_From_State_64 (StateMessage64 word)
{
    if (MidiCntrState::get_iCALLTYPE (word) == 1)
        PARAMETER_changed (MidiCntrState::get_iK_INDEX (word), MidiCntrState::get_iVALUE (word));
}

void MainComp::PARAMETER_changed (int row, int)
{
    // Channel and controller rows go to the mixer, selectors, program view, drawbars and CONTROLS
    // page, none of which this view holds yet.
    const auto group = engine.Params.group (row);
    if (group == ParamGroup::Channel || group == ParamGroup::Controller)
        return;

    if (row == modeRow)
    {
        PendingModeRow = modeRow;
        startTimer (modeCheckMs);
    }
}

void MainComp::timerCallback()
{
    stopTimer();
    if (PendingModeRow != modeRow)
        return;

    // A mode the view did not choose itself (such as the instrument's) brings up the mixer page,
    // which this view does not hold yet.
    PendingModeRow = 0;
}

void MainComp::Display_FXPatch()
{
    const auto mode = engine.Params.value (modeRow);
    if (mode == 1 || mode == 2)
    {
        topBar->button (AppBar::PROGRAM)->SetValue (mode == 1);
        topBar->button (AppBar::MULTI)->SetValue (mode == 2);
    }
}

//==================================================================================================
// Panels, mode and window

void MainComp::show_SCAN (bool show)
{
    engine.ScanningFlag = show;

    if (show)
    {
        retire (std::move (scanPanel));
        scanPanel = std::make_unique<MIDI_scan> (*processor);
        scanPanel->startScan();
        scanPanel->addChangeListener (this);
        scanPanel->setAlwaysOnTop (true);
        addAndMakeVisible (*scanPanel);
        return;
    }

    if (scanPanel != nullptr)
    {
        scanPanel->stopTimer();
        scanPanel->removeChangeListener (this);
        retire (std::move (scanPanel));
    }
}

void MainComp::show_ABOUT (bool show, int ms)
{
    aboutShown = show;

    if (show)
    {
        aboutPanel = std::make_unique<AboutPanel> (ms);
        aboutPanel->setBounds (0, 0, 1024, 768);
        aboutPanel->setAlwaysOnTop (true);
        aboutPanel->addChangeListener (this);
        addAndMakeVisible (*aboutPanel);
        // The keyboard focus can only be taken once the view is on screen (not while the window is built).
        aboutPanel->enterModalState (aboutPanel->isShowing());
        return;
    }

    if (aboutPanel != nullptr)
    {
        aboutPanel->CloseMe();
        aboutPanel->removeChangeListener (this);
        retire (std::move (aboutPanel));
    }
    setWoodSides();

    if (engine.ScanningFlag)
        show_SCAN (false);
}

void MainComp::Change_MODE (int mode, bool send)
{
    ShownMode = mode;
    if (mode != 1 && mode != 2)
        return;

    if (send)
        processor->Qvt_Change_Mode (mode);
    topBar->button (AppBar::PROGRAM)->SetValue (mode == 1);
    topBar->button (AppBar::MULTI)->SetValue (mode == 2);
}

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (topBar != nullptr && source == topBar.get())
    {
        Action_AppBar (topBar->code);
        return;
    }

    if (aboutShown && aboutPanel != nullptr && source == aboutPanel.get())
    {
        const auto splash = aboutPanel->SplashFlag;
        show_ABOUT (false, 0);
        if (splash)
        {
            Change_MODE (1, true);
            Change_MODE (1, true);
        }
        return;
    }

    if (engine.ScanningFlag && scanPanel != nullptr && source == scanPanel.get())
        show_SCAN (false);
}

void MainComp::Action_AppBar (int code)
{
    static const std::map<int, std::function<void (MainComp&)>> byCode {
        { AppBar::dragCode, [] (MainComp& view) { view.WIN_Action (AppBar::dragCode); } },
        { 301, [] (MainComp& view) { view.Change_MODE (1, true); } },
        { 302, [] (MainComp& view) { view.Change_MODE (2, true); } },
        { 888, [] (MainComp& view) { view.show_ABOUT (! view.aboutShown, 0); } },
    };

    const auto action = byCode.find (code);
    if (action != byCode.end())
        action->second (*this);
}

void MainComp::WIN_Action (int code)
{
    if (code == WinMovCan::closeCode)
    {
        juce::JUCEApplicationBase::quit();
        return;
    }

    if (window == nullptr)
        return;

    if (code == WinMovCan::minimiseCode)
        window->setMinimised (true);
    else if (code == WinMovCan::fullScreenCode)
        window->setFullScreen (! window->isFullScreen());
    else if (code == AppBar::dragCode)
        window->setTopLeftPosition (window->getPosition() + topBar->dragPosition - topBar->pressPosition);
}
