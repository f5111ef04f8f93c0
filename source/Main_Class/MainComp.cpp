/*
 * Builds the main view, lays out its pages and keeps them in step with the engine. Engine events
 * are only noted when they arrive; handleAsyncUpdate() later fetches the queued words and passes
 * each to the pages it concerns. Layout, clean-up and parameter changes all walk the same page
 * table, whose entries say where a page goes, when it is deleted and which parameter rows it
 * follows. The footer combines the connection status with the file reports still standing.
 */
#include "MainComp.h"
#include "ImagePieces.h"

#include "NrvResor.h"
#include "ParDes.h"
#include "WheelCnt.h"
#include "ParamTable.h"
#include "SettingsSlot.h"

#include <map>

namespace
{
    constexpr int splashMs = 1000;
    /** How long after the splash is shown the first page is built behind it. */
    constexpr int firstPageBuildMs = 100;

}

MainComp::MainComp (EditrixAudioProcessor* processorToUse)
    : juce::AudioProcessorEditor (processorToUse),
      processor (processorToUse),
      engine (processorToUse->engine),
      topEdge (ImagePieces::decode (NrvResor::TopEdge_png, NrvResor::TopEdge_pngSize)),
      logo (ImagePieces::decode (NrvResor::quintrel_logo_png, NrvResor::quintrel_logo_pngSize)),
      bottomEdge (ImagePieces::decode (NrvResor::BottomEdge_png, NrvResor::BottomEdge_pngSize)),
      menuLook (ParDes::setLAF())
{
    setLookAndFeel (&look);
    plugPages();
    Constuct();

    // Listening starts only after Constuct(), so an event finds the top bar and footer already
    // built.
    engine.addListener (this);
    if (! engine.AnsweredFlag)
        show_SCAN (! engine.ScanningFlag);
}

MainComp::~MainComp()
{
    // No engine event may reach a view being taken down.
    engine.removeListener (this);
    // Comes after the listener is removed, as an event arriving in between could trigger another
    // update.
    cancelPendingUpdate();
    stopTimer();
    Clean_Up (true);
    // A JUCE component must let go of its look-and-feel before that object is destroyed, and look
    // is a member of this view.
    setLookAndFeel (nullptr);
}

void MainComp::Constuct()
{
    engine.TransferFlag = false;

    leftSide = std::make_unique<WoodSide> (false);
    rightSide = std::make_unique<WoodSide> (true);
    addAndMakeVisible (*leftSide);
    addAndMakeVisible (*rightSide);

    // The keyboard drawer is built hidden, always on top, at its open place.
    if (ensure (keyboard))
    {
        keyboard.page->setAlwaysOnTop (true);
        keyboard.page->setBounds (drawerX, drawerOpenY, drawerWidth, drawerHeight);
    }

    topBar = std::make_unique<AppBar> (engine);
    addAndMakeVisible (*topBar);
    topBar->setBounds (16, 0, 1028, 64);
    topBar->addChangeListener (this);
    topBar->windowButtons.addListener (this);

    // There is no footer yet, so reports taken here are only stored; the next setStatus() shows
    // them.
    takeFileReports();
    footer = std::make_unique<AppFoot> (engine);
    footer->setAlwaysOnTop (true);
    addAndMakeVisible (*footer);
    footer->addChangeListener (this);

    // This resize lays out nothing, because resized() returns early until constructed is set. The
    // setSize() at the end does the first real layout, and its size must differ from this one,
    // since JUCE calls resized() only on a change.
    setSize (1028, 730);
    engine.getPOLL();
    constructed = true;

    ensure (mixer);

    if (! engine.SplashDoneFlag)
    {
        show_ABOUT (true, splashMs);
        aboutPanel->SplashFlag = true;

        // The first page after the splash is built (and its pictures decoded) while the splash
        // shows its second, once the splash has had time to be painted.
        juce::Timer::callAfterDelay (firstPageBuildMs,
                                     [view = juce::Component::SafePointer<MainComp> (this)]
                                     {
                                         // The delayed call can outlive the view, in which case
                                         // the SafePointer is null. If the splash has already
                                         // gone, there is nothing left to build behind.
                                         if (view != nullptr && view->aboutShown)
                                             view->ensure (view->prgSel);
                                     });
    }
    // The flag lives in the engine, so another view opened on the same engine skips the splash.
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

    // The edge is drawn only while the keyboard drawer is closed. A piece of the picture 10 pixels
    // wide is stretched over the full width.
    if (! engine.KeysOpenFlag)
        keptBottomEdge.draw (g, { 0, getHeight() - 25, getWidth(), 20 }, 1.0f,
                             [this] (juce::Graphics& k) { k.drawImage (bottomEdge, 0, getHeight() - 25, getWidth(), 20, 0, 48, 10, 20); });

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

void MainComp::childrenChanged()
{
    // Pages and panels bring themselves to the front as they show; the instrument's state in the
    // footer must stay in sight under all of them.
    if (footer != nullptr)
        footer->toFront (false);
    pageCover.childrenChanged();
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
    // The area between the 16-pixel wooden sides: a view 1024 wide leaves 992. The jmax keeps the
    // height from going negative in a very low view.
    return { 16, pageTop, getWidth() - 32, juce::jmax (0, getHeight() - pageTop - footerRoom) };
}

juce::Rectangle<int> MainComp::aboveFooter() const
{
    return getLocalBounds().withTrimmedBottom (footerStrip);
}

juce::Rectangle<int> MainComp::dialogArea() const
{
    const auto area = Get_CompDefaultPosition();
    // Dialogs start at the very top, over the top bar, and are cut to the room above the footer
    // when the view is lower than dialogHeight.
    return { area.getX(), 0, area.getWidth(), juce::jmin (dialogHeight, aboveFooter().getHeight()) };
}

void MainComp::ResizePanels()
{
    topBar->setBounds (16, 0, getWidth(), 64);
    topBar->windowButtons.setBounds (2, 1, 54, 22);

    // Pages placed again may bring themselves to the front: the page that was on top stays there.
    const juce::Array<juce::Component*> stacking (getChildren());

    // Every shown page is placed again for the new size; a resize asks the instrument nothing.
    const auto area = Get_CompDefaultPosition();
    for (const auto& entry : pageTable())
    {
        auto& slot = this->*entry.slot;
        if (entry.area == PageArea::none || ! slot.shown || slot.page == nullptr)
            continue;
        // Repeats the call that last placed the page with only its area changed, so the page keeps
        // what it was showing.
        auto call = slot.last;
        call.area = areaFor (entry.area, area);
        // The mixer shown as the strip above the program selector stays a strip.
        if (&slot == &mixer && slot.last.area.getHeight() == selectorHead)
            call.area = area.withHeight (selectorHead);
        slot.placePage (call);
    }
    // JUCE lists children from back to front, so raising them one after another in the saved order
    // restores that order.
    for (auto* child : stacking)
        child->toFront (false);

    // The footer runs between the cheeks, whatever the width.
    footer->setBounds (16, getHeight() - footerStrip, getWidth() - 32, 20);
}

juce::Rectangle<int> MainComp::areaFor (PageArea where, juce::Rectangle<int> pageArea) const
{
    switch (where)
    {
        case PageArea::page: return pageArea;
        // Leaves the top selectorHead pixels free for the mixer strip.
        case PageArea::belowHead: return pageArea.withTrimmedTop (selectorHead);
        case PageArea::whole: return getLocalBounds();
        case PageArea::dialog: return dialogArea();
        // The size of the page area, but moved to the view's top left corner.
        case PageArea::origin: return pageArea.withPosition (0, 0);
        case PageArea::none: break;
    }
    return {};
}

// Deletes pages in the order of their cleanStage, with the about panel between stages 0 and 1.
// Without all, the stage 2 pages, wooden sides, top bar, footer and scan panel stay.
void MainComp::Clean_Up (bool all)
{
    const auto deleteStage = [this] (int stage)
    {
        for (const auto& entry : pageTable())
            if (entry.cleanStage == stage)
                (this->*entry.slot).reset();
    };

    deleteStage (0);
    aboutPanel.reset();
    deleteStage (1);
    if (! all)
        return;

    deleteStage (2);
    leftSide.reset();
    rightSide.reset();
    topBar.reset();
    footer.reset();
    scanPanel.reset();
}

void MainComp::retire (std::unique_ptr<juce::Component> panel)
{
    retired.retire (std::move (panel));
}

//==================================================================================================
// Engine events

void MainComp::update_GUI_asyn()
{
    // JUCE merges triggers that come before the handler has run, so one handleAsyncUpdate() may
    // serve many events. It runs on the message thread, where components may be touched.
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    juce::Array<StateMessage32> words32;
    juce::Array<StateMessage64> words64;
    engine.takePendingEvents (words32, words64);

    takeFileReports();

    // All 32-bit words are handled before the 64-bit ones, so the order of arrival holds only
    // within each kind.
    for (const auto word : words32)
        Update_From_State_32 (word);
    for (const auto word : words64)
        Update_From_State_64 (word);
}

void MainComp::takeFileReports()
{
    // Withdrawn faults go first: a fault gone and come back in one turn is shown again.
    const auto gone = engine.takeClearedFileReports();
    const auto reports = engine.takeFileReports();
    if (gone.isEmpty() && reports.isEmpty())
        return;

    // A withdrawn text removes every report that begins with it, so a report may carry further
    // details after those words.
    for (const auto& words : gone)
        fileReports.strings.removeIf ([&words] (const juce::String& report) { return report.startsWith (words); });
    for (const auto& report : reports)
        fileReports.addIfNotAlreadyThere (report);
    // Sets the same status again to rebuild the caption with the new list of reports.
    if (footer != nullptr)
        setStatus (statusText);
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
    // Kept without the reports, so that takeFileReports() can join them afresh. Two reports A and
    // B after OFF-LINE read "OFF-LINE   A; B".
    statusText = text;
    footer->statLabel_SetCaption (fileReports.isEmpty() ? text : text + "   " + fileReports.joinIntoString ("; "));
}

void MainComp::Update_From_State_32 (StateMessage32 word)
{
    // Keyed by the word's top byte; a code not listed is ignored. The table is built once and
    // shared by all views, so each action is handed its view. For example, 0xE0032000 is a pitch
    // wheel move on channel 3 with value 0x2000 >> 7 = 64, the middle.
    static const std::map<juce::uint32, void (*) (MainComp&, StateMessage32)> byCode {
        { 0x90, [] (MainComp& view, StateMessage32 w)
          {
              if (auto* page = view.mixer.shownFace())
                  page->liveMidi (0x90, (int) (w >> 16) & 0xF, (int) w & 0x7F);
          } },
        { 0xE0, [] (MainComp& view, StateMessage32 w) { view.liveWheel (w, 0, (int) (w & 0xFFFF) >> 7); } },
        { 0xB0, [] (MainComp& view, StateMessage32 w)
          {
              if (((w >> 8) & 0x7F) == 1)
                  view.liveWheel (w, 1, (int) w & 0x7F);
          } },
        { 11, [] (MainComp& view, StateMessage32) { view.Display_FXPatch(); } },
        { 3, [] (MainComp& view, StateMessage32) { view.onLine(); } },
        { 4, [] (MainComp& view, StateMessage32) { view.offLine(); } },
    };

    const auto action = byCode.find (word >> 24);
    if (action != byCode.end())
        action->second (*this, word);
}

void MainComp::liveWheel (StateMessage32 word, int which, int value)
{
    // Channel bits 20-23 set mean a channel outside 0-15.
    if (((word >> 20) & 0xF) != 0)
        return;
    const auto channel = (int) (word >> 16) & 0xF;
    // The drawer's wheel follows only the engine's own channel, while the kontrols page is told of
    // channels 0 to 15.
    if (channel == engine.QVT_CHANNEL() && keyboard.face != nullptr)
        if (auto* wheel = keyboard.face->drawerWheel (which))
            wheel->SetValue (value, false);
    if (auto* page = kontrols.shownFace())
        page->liveMidi (which == 0 ? 0xE0 : 0xB0, channel, value);
}

void MainComp::onLine()
{
    const auto text = onLineText();
    setStatus (text);
    if (auto* panel = midiSetup.shown ? midiSetup.as<MIDI_Setup>() : nullptr)
    {
        if (engine.ScanningFlag)
            refreshMidiSetup();
        // Set after the refresh, so the on-line text is what remains on the panel.
        panel->statusLabel.Caption (text);
    }
}

void MainComp::offLine()
{
    setStatus ("OFF-LINE");
    if (auto* panel = midiSetup.shown ? midiSetup.as<MIDI_Setup>() : nullptr)
        panel->statusLabel.Caption ("OFF-LINE");
}

void MainComp::Update_From_State_64 (StateMessage64 word)
{
    if (MidiCntrState::get_iCALLTYPE (word) == CallType::ParameterChanged)
        PARAMETER_changed (MidiCntrState::get_iK_INDEX (word), MidiCntrState::get_iVALUE (word));
}

void MainComp::PARAMETER_changed (int row, int value)
{
    const auto group = engine.Params.group (row);
    if (group == ParamGroup::Channel || group == ParamGroup::Controller)
    {
        const auto rows = group == ParamGroup::Channel ? Rows::channel : Rows::controller;
        // Only pages on show are told, and only those whose table entry names this kind of row or
        // both kinds.
        for (const auto& entry : pageTable())
            if (entry.rows == rows || entry.rows == Rows::both)
                if (auto* page = (this->*entry.slot).shownFace())
                    page->parameterChanged (row, value);
        return;
    }

    if (row == modeRow)
    {
        PendingModeRow = modeRow;
        // Starting a running JUCE timer begins its wait again, so a quick run of mode changes
        // leads to one check, modeCheckMs after the last.
        startTimer (modeCheckMs);
    }
}

void MainComp::timerCallback()
{
    // Makes the timer fire once per start.
    stopTimer();
    if (PendingModeRow != modeRow)
        return;

    // A mode the view did not choose itself (such as the instrument's) brings up the mixer page.
    PendingModeRow = 0;
    // Reads the mode as it is now, not as it was when the timer started: a mode that has changed
    // back to the shown one opens nothing.
    if (engine.Params.value (modeRow) != ShownMode)
        SHOW_PANEL (113, true, 0, 0, 0);
}

void MainComp::Display_FXPatch()
{
    const auto mode = engine.Params.value (modeRow);
    if (mode == 1 || mode == 2)
    {
        lightModeKeys (mode);
    }

    for (auto* slot : { &mixer, &kontrols })
        if (auto* page = slot->shownFace())
            page->refreshPage();
    // Reaches the mixer even while it is hidden, so it is up to date when next shown.
    if (mixer.face != nullptr)
        mixer.face->refreshPage();
}
