#pragma once

#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "EditrixAudioProcessor.h"
#include "FileMan.h"
#include "KeptPaint.h"
#include "KitLook.h"
#include "LaterDeleter.h"
#include "MIDI_Setup.h"
#include "MIDI_scan.h"
#include "PageCover.h"
#include "PageSlot.h"
#include "PrgSelListener.h"
#include "StpSelListener.h"
#include "WoodSide.h"
#include "iPrgSelListener.h"
#include "stateListener.h"
#include "winToolListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The one view of the program: the main window's content and the processor's editor component.

    It builds the fixed parts (side cheeks, top bar, footer), shows the start-up splash, asks the
    instrument to identify itself, listens to the engine's events and opens the connection scan when
    the instrument has not answered. Engine events arrive from any thread but are only taken over on
    the message thread (update_GUI_asyn just triggers the update). Panels it closes are hidden at
    once and deleted later on the message loop, never inside their own callbacks.

    Every page of the main area and every panel over it lives in a PageSlot and answers the view
    through its MainPage interface. One table (pageTable) lists the slots with how each is built,
    restored, placed on a resize, swept, deleted, told of parameter rows and heard; the view's rules
    for sweeping, resizing, restoring, deleting and routing are read from it.
*/
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public nrvbutListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public MIDI_SetupListener,
                 public winToolListener,
                 public iPrgSelListener,
                 public PrgSelListener,
                 public StpSelListener,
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
    /** Keeps the footer above every page and panel, whichever comes to the front, and the pages
        under a covering page out of sight. */
    void childrenChanged() override;
    /** Lays out the bar, the shown pages and the footer for the current size, keeping the pages'
        stacking order. */
    void ResizePanels();
    /** Places the side cheeks along both edges. */
    void setWoodSides();
    /** The page rectangle: x 16, y 64, width - 32, height - 84 (ending above the footer). */
    juce::Rectangle<int> Get_CompDefaultPosition() const;
    /** The whole view down to the footer: the panels that cover the pages (the touch value entry). */
    juce::Rectangle<int> aboveFooter() const;
    /** Where the write dialog and the copy dialogs go: over the page rectangle's width from the top,
        768 high where the view has room above the footer, else down to the footer. */
    juce::Rectangle<int> dialogArea() const;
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
    // Pages (MainCompPages.cpp)

    /** Where a resize places a shown page, and where a restore puts it (below the selector head or
        in the page rectangle). */
    enum class PageArea
    {
        none,      ///< not placed by a resize; restored in the page rectangle
        page,      ///< the page rectangle above the footer
        belowHead, ///< the page rectangle below the selector head
        whole,     ///< the whole view
        dialog,    ///< the dialogs' rectangle: from the view's top, ending above the footer
        origin     ///< the page rectangle's size from the view's corner
    };
    /** When the sweep (hide_PANELS) closes a page. */
    enum class Sweep
    {
        never,
        whenShown,       ///< the view records it as shown
        whenShownOrOpen, ///< ... or its own flag says it is visible
        always           ///< its close runs every time
    };
    /** Which changed parameter rows a shown page is told of. */
    enum class Rows
    {
        none,
        channel,
        controller,
        both
    };
    /** One row of the view's table of pages. */
    struct PageEntry
    {
        PageSlot MainComp::*slot;
        /** The page's name in tests and reports. */
        const char* name;
        /** Builds the page and makes the view its listener. */
        BuiltPage (*make) (MainComp& view);
        /** The PanelCode RESTORE_PANEL shows this page for; 0 none. */
        int restoreCode;
        PageArea area;
        Sweep sweep;
        /** The sweep's close of the page. */
        void (*close) (MainComp& view);
        /** When Clean_Up deletes it: 0 before the About panel, 1 after it, 2 only with the fixed parts. */
        int cleanStage;
        Rows rows;
        /** What the view does with the page's change message; null: it sends none the view hears. */
        void (*route) (MainComp& view);
        /** Its change messages are heard while it is hidden too (the library window). */
        bool heardHidden = false;
        /** A window of its own, not a child of the view. */
        bool ownWindow = false;
    };
    /** Every page slot of the view, in the order of the sweep (pages it leaves alone follow). */
    static const std::vector<PageEntry>& pageTable();

    /** Fills the slots of the pages this program has from the table. */
    void plugPages();
    /** A host program change while the host program-slot dialog is open: the dialog shows that
        slot and its name. */
    void showHostSlot (int slot);

    /** The one entry that opens or closes pages: by request code (102 About, 104 MIDI set-up, 105
        keyboard drawer, 107 host update), by page code (113, 111, 110, 114, 115) or by object kind. */
    void SHOW_PANEL (int code, bool show, int kind = 0, int channel = 0, int item = 0);
    /** Closes every page of the main area and the drawer, in a fixed order. Closes made by the sweep
        open, restore and switch nothing. */
    void hide_PANELS();
    /** Shows again the hidden page of a PanelCode (111, 113, 114, 115, 1151, 116, 118-124 only). */
    void RESTORE_PANEL (int code);

    void show_MIXER (bool show);
    void show_SLIDERSCNT (bool show);
    /** The master-EQ page does not exist: nothing. */
    void show_MASTEREQ() {}
    void show_SETUP_EDIT (bool show, int ignored, int setup);
    void show_STPSEL (bool show, int channel, int setup);
    void show_PRGSEL (bool show, int channel, int program);
    void show_PRGSEL_iPad (bool show, int channel, int program, juce::Rectangle<int> area);
    void show_PRGSEL_EXT (bool show, int channel, int program);
    void show_PROGRAM_CHANNEL (bool show, int channel);
    void show_FXCSEL (bool show, int slot, int channel, int chain, bool forEdit);
    void show_FXEDIT (bool show, int slot, int channel, int chain);
    void show_VinfoP (bool show, int channel);
    void show_WRITE (bool show, int kind, int channel, int id, int callType);
    void show_COPYSETUPZONE (bool show, int zone, int add);
    void show_COPYPRGLAYER (bool show, int channel, int layer, int add);
    /** Opens (a new) or closes the connection-scan panel. */
    void show_SCAN (bool show);
    /** Opens a new MIDI set-up panel with the port lists and choices, or closes it. */
    void show_MIDI (bool show);
    /** Opens the transfer window for receiving (2012) or transmitting (2013), or closes it. */
    void show_RECEIVE_TRANSMIT (bool show, int code);
    /** Opens the About panel (with a timer of ms above 0) or closes it, and with it the scan. */
    void show_ABOUT (bool show, int ms);
    /** Opens or closes the keyboard drawer. */
    void show_PIANO (bool show, int ignored);
    void show_UPDATEHOST (bool show, int slot);
    /** Opens the library window or brings it to front; closing deletes it. */
    void show_Lib (bool show);
    /** The touch value entry for a control. */
    void i_show_Control (bool show, QvtCont* control);
    void show_SNGSEL (bool show, int channel, int item);
    void show_ALGSEL (bool show, int kind, int channel, int item);
    void show_KMPSEL (bool show, int channel, int, int, int item);
    void show_PATINSEL (bool show, int channel, int item);
    void show_PATSHSEL (bool show, int channel, int item);
    void show_PATVLSEL (bool show, int channel, int item);

    void DISPLAY_ProgSel (bool show);
    void DISPLAY_MultiSel (bool show);
    void DISPLAY_Mixer (bool show);
    void DISPLAY_Kontrols (bool show);
    void DISPLAY_ProgEdit (bool show, int channel);
    void DISPLAY_FxSel_ForEdit (bool show, int slot, int channel, int chain, bool forEdit);
    /** Hides each shown program editor without opening another page. */
    void CleanAfterProgram();
    /** Nothing to clean after multi mode. */
    void CleanAfterMulti() {}
    /** Kept beside the others for pages of other builds: nothing calls them and they do nothing. */
    void DISPLAY_FxEdit() {}
    void DISPLAY_LayerEdit() {}
    void CleanAfterElse() {}

    /** The page rectangle moved below the 62-pixel selector head. */
    juce::Rectangle<int> belowSelectorHead() const;

    //==============================================================================================
    // Page messages, mode, channel and selection (MainCompMessages.cpp)

    /** Finds the sender (first match of a fixed order) and hands over its code or its queue. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void Action_Mixer (StateMessage64 word);
    void Action_SetupEdit();
    void Action_ProgramEdit();
    void Action_ProgramHW7Edit();
    void Action_Write();
    void Action_VinfoP();
    void Action_LibW (int code);
    void FxcSelAction (juce::Array<StateMessage64>& queue);
    void FxcSelMessage (StateMessage64 word);
    /** A chain chosen (7, sent) or moved to (14) for a channel's FX slot: the mixer page applies it;
        without one the channel's chain row is set (and sent for 7) here. */
    void applyChain (StateMessage64 word);
    void FxEditAction (juce::Array<StateMessage64>& queue);
    void FxEditMessage (StateMessage64 word);
    /** Words of the program selector and of the program view. */
    void PrgSelMessage (StateMessage64 word) override;
    void StpSelMessage (StateMessage64 word) override;
    /** The host-update panel's buttons. */
    void Action_Button (NrvBut* button, int id) override;
    /** Switches to program (1) or multi (2) mode: the processor switches when send; the lamps follow
        and the mode's selector opens. */
    /** Lights PROGRAM for mode 1 and MULTI for mode 2. */
    void lightModeKeys (int mode);
    /** Sends a mode and records it as the view's own, leaving the pages as they are. */
    void sendModeKeepingPages (int mode);
    void Change_MODE (int mode, bool send);
    void Change_CHANNEL (int channel);
    /** Opens the transfer window for sending (nothing in this program calls it). */
    void Transmit_Bank_PRG() { show_RECEIVE_TRANSMIT (true, 2013); }
    /** Kept for menus of other builds: nothing calls them and they do nothing. */
    void CopyProgram() {}
    void PasteProgram() {}
    void gridHasChanged() {}
    void Action_MasterEQ() {}
    /** Stores the MIDI channel (1-16) other builds display; nothing calls it. */
    void setMidiChannel (int channel) { MidiChannel = juce::jlimit (1, 16, channel); }
    void setMidiChannelsToDisplay() {}
    /** The channel setMidiChannel stored. */
    int MidiChannel = 1;
    void Select_PRG (int channel, int program, bool send);
    void Select_STP (int setup, bool send);
    void Select_FXC (int slot, int channel, int chain);

    //==============================================================================================
    // Top bar, window, drawer and MIDI set-up codes (MainCompActions.cpp)

    /** Top-bar codes: 77 MIDI, 123 drag, 128 library, 301/302 mode, 816 mixer, 817 CONTROLS, 888
        About, 967 keys (and 75, 127, 729 that no control sends). */
    void Action_AppBar (int code);
    /** Window codes: 120 minimises, 121 switches full screen, 122 quits, 123 moves the window by the
        top bar's drag. */
    void WIN_Action (int code) override;
    /** The footer's drawer drag (124 press, 125 drag, 126 release), only while the drawer is closed. */
    void Action_Footer (int code);
    /** The open drawer's own drag codes. */
    void Action_PianoWin (int code);
    /** The drawer's pitch wheel to the instrument. */
    void WheelPb_playing();
    /** The drawer's modulation wheel to the instrument. */
    void WheelMd_playing();
    /** Choices of the MIDI set-up panel, taken only while it is shown. */
    void MidiSetupChanged (int code, int arg) override;
    /** Carries out a MIDI set-up code: ports, option, rescan, transfer window. */
    void Config_MIDI (int code, int arg);

    //==============================================================================================
    // Menus (MainCompMenus.cpp)

    /** ABOUT: opens the About panel, or closes it when it is up. */
    void showHelpMenu();
    /** The file menu's items: "Load Arrangement", "Save <current slot name>", "About". */
    juce::PopupMenu fileMenuItems();
    void showFileMenu();
    /** The arrangement menu's items: save (11) and load (21). */
    static juce::PopupMenu arrangementMenuItems();
    void PopAppBarMenu();
    /** Carries out an arrangement-menu choice (11 save, 21 load); anything else does nothing. */
    void arrangementMenuChoice (int id);
    /** The host-update panel's answer: -1 cancels, any other slot stores the live arrangement there. */
    void showUPHOST_Act (int slot);
    static juce::PopupMenu pianoVelItems();
    /** The velocity menu at the mouse: the chosen velocity, -1 when dismissed. */
    int PianoVelMenu();
    static juce::PopupMenu keyListItems();
    /** The note menu at the mouse: the chosen note, -1 when dismissed. */
    int KeyListMenu();
    static juce::PopupMenu midiChannelItems();
    /** Builds the channel menu and discards it. */
    void MidiChannelMenu();
    /** Nothing calls it; it does nothing. */
    void MINWIN() {}

    //==============================================================================================
    /** The footer's status text, followed by any file reports of the engine. */
    void setStatus (const juce::String& text);
    /** Takes the engine's new and withdrawn file reports: one shown per fault, gone with it. */
    void takeFileReports();

    /** The status text of an instrument that answered. */
    juce::String onLineText() const;

    //==============================================================================================
    EditrixAudioProcessor* processor;
    MidiCntrState& engine;
    /** The look of the framework's widgets in the view (its labels draw through the kit); built
        before and gone after every page. */
    KitLook look;
    /** Takes the pages lying wholly under the shown mixer or controls page out of sight; built
        before and gone after every page, so that it sees every child come and go. */
    PageCover pageCover { *this, [this] (const juce::Component& page) { return &page == mixer.page.get() || &page == kontrols.page.get(); },
                          [this] (const juce::Component& page) { return isCoverable (page); } };
    int PendingModeRow = 0;
    /** The main window, set by it right after it builds the view. */
    juce::DocumentWindow* window = nullptr;

    PageSlot mixer;
    PageSlot stpSel, fxcSel;
    PageSlot sngSel, algSel, kmpSel, patInSel, patShSel, patVlSel;
    std::unique_ptr<WoodSide> leftSide, rightSide;
    /** The keyboard drawer: built in Constuct, hidden; its open state is the engine's KeysOpenFlag. */
    PageSlot keyboard;
    PageSlot midiSetup;
    std::unique_ptr<MIDI_scan> scanPanel;
    std::unique_ptr<AboutPanel> aboutPanel;
    /** The host-update panel; its open state is the engine's HostUpdateFlag. */
    PageSlot hostUpdate;
    PageSlot transfer, write, vinfoP, kontrols;
    std::unique_ptr<AppBar> topBar;
    std::unique_ptr<AppFoot> footer;
    /** The library window, a top-level window of its own. */
    PageSlot library;
    PageSlot prgSel, setupEdit, organEdit, programEdit, touchEntry, prgView, fxEdit, stpCopy, prgCopy;
    FileMan files;

    bool constructed = false;
    juce::Image topEdge, logo, bottomEdge;
    /** The bottom edge as stretched onto the view, kept between paints. */
    KeptPaint keptBottomEdge;
    int ShownMode = 0;
    bool aboutShown = false;
    /** File reports of the engine shown after the status text. */
    juce::StringArray fileReports;

    static constexpr int modeRow = 2305;
    static constexpr int modeCheckMs = 25;
    /** Height of the selector head above a selector's grid. */
    static constexpr int selectorHead = 62;
    /** Where the pages start (below the top bar) and the room they leave for the footer. */
    static constexpr int pageTop = 64, footerRoom = 20;
    /** The footer's strip at the bottom of the view, and the height the dialogs are laid out for. */
    static constexpr int footerStrip = 24, dialogHeight = 768;
    /** The drawer's bounds when closed and when open. */
    static constexpr int drawerX = 16, drawerOpenY = 315, drawerWidth = 992, drawerHeight = 460;

private:
    /** Hides a panel now and deletes it on the message loop (or with the view). */
    void retire (std::unique_ptr<juce::Component> panel);
    /** Closes a page deleted on close: hidden now, its shown flag cleared, deleted later. */
    void discard (PageSlot& slot);
    /** Reads a page's queue in order through the handler and empties it; stops, leaving the queue, as
        soon as the page is closed or a handler returns false. */
    void drain (PageSlot& slot, const std::function<bool (StateMessage64)>& handler);
    /** A page of the view that a covering page may take out of sight: any but the keyboard drawer,
        which stays above the pages, and the windows of their own. */
    bool isCoverable (const juce::Component& page) const;
    /** Builds the page of a slot on first call; true when it exists. */
    bool ensure (PageSlot& slot) { return slot.build (*this); }
    /** Closes a pop-up selector: hidden, shown flag cleared, the previous page restored. */
    void closeSelector (PageSlot& slot);
    /** Opens one of the object selectors below the selector head. */
    void showObjectSelector (PageSlot& slot, bool show, int kind, int channel, int item, bool restoreOnClose);
    /** The table row of a PanelCode RESTORE_PANEL knows, or null. */
    static const PageEntry* entryOfCode (int code);
    /** The rectangle of a PageArea for a page rectangle. */
    juce::Rectangle<int> areaFor (PageArea where, juce::Rectangle<int> pageArea) const;
    /** Opens the touch value entry for the control a page's value-entry request is for. */
    void showValueEntryFor (const PageSlot& slot);
    /** The program editor of a channel's program: the organ editor for an organ program. */
    PageSlot& editorFor (int channel);
    /** Places the keyboard drawer and shows it (or closes it) by a release at the given top. */
    void placeDrawer (int y);
    void settleDrawer (bool open);
    /** Records whether the drawer is open. The footer lies over the open drawer's lowest keys, so
        while it is open the footer lets clicks through to them (it opens the drawer only when closed). */
    void setDrawerOpen (bool open);
    /** A pitch-bend (0) or modulation (1) word from the instrument to the drawer's wheel and the
        CONTROLS page. */
    void liveWheel (StateMessage32 word, int which, int value);
    /** The status texts of an answer and of a new identity request. */
    void onLine();
    void offLine();
    /** The settings file, written now. */
    void writeSettings();
    /** Closes the MIDI set-up panel, writes the settings and opens the transfer window. */
    void openTransfer (int direction);
    /** Fills the set-up panel's port lists, choices and lamps. */
    void refreshMidiSetup();

    /** Depth of hide_PANELS runs; closes made inside them open nothing. */
    int sweeping = 0;
    /** The look of the view's pop-up menus; it outlives every menu shown. */
    std::unique_ptr<juce::LookAndFeel_V2> menuLook;

    LaterDeleter retired;
    juce::String statusText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
