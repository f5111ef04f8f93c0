#pragma once

#include "MainPage.h"
#include "EmbeddedImages.h"
#include "FxcSelClass.h"
#include "LCD_Comp.h"
#include "LaterDeleter.h"
#include "NrvBut.h"
#include "NrvCont.h"
#include "NrvLabel.h"
#include "PrgSelListener.h"
#include "ProgPanel.h"
#include "SelectorListeners.h"
#include "SelectorPage.h"

#include <array>
#include <memory>

class EditrixAudioProcessor;

/** The program view: the performance view of the program playing on one MIDI channel (PanelCode
    122), opened by the main view over the program selector.

    It shows the emulated display with the program, a panel picture with the channel's seven
    standard fields (Level, Pan, Insert, Aux 1 FX, Aux 1 Send, Aux 2 FX, Aux 2 Send), for an organ
    program nine drawbars, and one field per controller that the program and its three FX chains
    assign (the engine's controller lists), 50 fields at most. The fields are built once and rebound
    by the two layouts (standard and organ). A field gesture is applied at once: the field moves and
    the processor's PARAM_CHANGE stores, sends and announces the row. A click on an FX-chain field
    opens an FX-chain chooser over the view. Program changes redisplay the view after a 50 ms timer
    that coalesces them. A click on the display asks the main view to close the view (word 13).

    The program list panel and the button row are carried for a view that shows them; nothing in
    this program does. Message thread only.
*/
class PrgSelClass : public juce::Component,
                    public MainPage,
                    public NrvContListener,
                    public juce::ChangeListener,
                    public nrvbutListener,
                    public juce::Timer
{
public:
    //==============================================================================================
    // As a page of the main view

    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    void parameterChanged (int row, int value) override { Prg_Parameter_Changed (row, value); }
    void selectItem (const PageCall& call) override { EngagePrgSel (call.channel, call.item); }

    /** Builds the view: hidden program list panel, display, 50 hidden fields, status label. */
    explicit PrgSelClass (EditrixAudioProcessor* processor);
    ~PrgSelClass() override;

    void paint (juce::Graphics& g) override;
    /** Repaints the backdrop for the new size; an open FX-chain chooser covers the view again. */
    void resized() override;
    /** A field's gesture: handed to Action. */
    void Value_Changed (NrvCont* control, StateMessage64 word) override;
    /** Runs the pending redisplay once. */
    void timerCallback() override;
    /** The display's presses, the program list panel's grid and the FX-chain chooser. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** The program list panel's bank, category, keypad and CLOSE buttons. */
    void Action_Button (NrvBut* button, int id) override;

    //==============================================================================================
    /** Registers a listener once; the last registered hears each word first. */
    void addListener (PrgSelListener* listener);
    /** Shows the view for a channel at (x, y, w, h), in front, and records PanelCode 122. */
    void ShowMePrgSel (int channel, int x, int y, int w, int h);
    /** Remembers the bounds, hides the view and parks it far outside. */
    void HideMe();
    /** Back to the remembered bounds, shown and in front; records PanelCode 122. */
    void RestoreMe();
    /** Fills the view with a program of the view's channel: display, layout and field values.
        Nothing for another channel. */
    void DisplayMePrgSel (int channel, int program);
    /** Asks for DisplayMePrgSel (channel, program) 50 ms from now; a later request within that time
        replaces it. */
    void EngagePrgSel (int channel, int program);
    /** A row's value changed elsewhere: the fields bound to it show it; a new program on the view's
        channel is displayed 50 ms later. */
    void Prg_Parameter_Changed (int row, int value);
    /** One field word: apply a drag, switch or wheel step, show or clear the hovered field's
        caption, open the FX-chain chooser for a chain field's click. */
    void Action (StateMessage64 word);
    /** The status label shows the row's caption description. */
    void SetStat (int channel, int row);
    /** Hands a word to every listener, the last registered first. */
    void PrgSelMessage (StateMessage64 word);
    /** Builds a word of the fields and hands it on. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);

    /** Opens (building it) or closes (deleting it) the FX-chain chooser for a slot kind (0, 3, 6). */
    void show_FXC_SEL (bool show, int slotKind, int channel, int chain);
    /** Takes the chooser's queued words in order; stops once one has closed the chooser. */
    void Fxc_SelAction();
    /** One chooser word: 13 closes it; 14 shows the chain in its field; 7 applies and sends it.
        False when the word closed the chooser. */
    bool Fxc_SelMessage (StateMessage64 word);

    /** The view's EDIT and INFO (no button reaches them): words 15 and 16 when the channel's
        program exists. WRITE and LIB have nothing to do. */
    void command_EDIT();
    void command_INFO();
    void command_WRITE() {}
    void command_LIB() {}

    //==============================================================================================
    // Layouts (PrgSelClassLayouts.cpp)

    /** The standard layout: picture, backdrop, standard fields, controller fields. */
    void Arrange_ZOLT();
    /** The organ layout: picture, standard fields, drawbars, controller fields, then the backdrop
        that every field in use copies anew. */
    void Arrange_HW7();
    /** Repaints the backdrop when the layout code differs from the one it was painted for. */
    void SetBackdrop();
    void draw_Arrange_ZOLT();
    void draw_Arrange_HW7();
    void setStandardCntr_ZOLT();
    void setStandardCntr_HW7();
    /** The nine drawbars of the organ layout (fields 7-15). */
    void setDrawbars();
    /** The positions of the controller fields from the placed count on. */
    void set_Cnt_Pos_ZOLT();
    void set_Cnt_Pos_HW7();
    /** One field per controller of the channel's four lists, while fields are free. */
    void set_Controls_ZOLT();
    void set_Controls_HW7();
    /** The footage mark of drawbar 0-8. */
    static juce::String Drawer_Marks (int k);
    /** True for the nine drawbar controllers. */
    static bool CntAlreadyExists (int controller);
    /** True for the controllers an organ program may assign besides its drawbars; nothing calls it. */
    static bool HW7ControlExist (int controller);
    /** A selector rack panel with the view's button shadows; nothing calls it. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h);

    //==============================================================================================
    /** How many fields the view has, and the standard fields among them. */
    static constexpr int numFields = 50, numStandardFields = 7, numDrawbars = 9;
    /** Layout code of organ programs (others use their main category). */
    static constexpr int organLayoutCode = 99;
    static constexpr int panelCode = 122;
    /** Redisplay delay after a program change. */
    static constexpr int redisplayMs = 50;
    /** Controller-type map values: a knob field and a switch field. */
    static constexpr juce::uint8 knobField = 3, switchField = 12;

    EditrixAudioProcessor* processor;
    SelectorListeners<PrgSelListener> listeners;
    std::unique_ptr<ProgPanel> progPanel;
    bool listShown = false; ///< the program list panel is shown: nothing sets it
    /** Shown flag, saved bounds, parking place and PanelCode. */
    SelectorPage visibility{*this, processorEngine(), panelCode, {-3600, -3000, 50, 50}};
    bool timerArmed = false;
    int pendingChannel = 0, pendingProgram = 0;
    int channel = 0;
    int programId = 0; ///< the program last displayed
    std::unique_ptr<FxcSelClass> fxcSel;
    bool fxcShown = false;
    int insertField = -1, aux1Field = -1, aux2Field = -1; ///< field indexes of the FX-chain fields
    std::unique_ptr<NrvLabel> status;
    juce::OwnedArray<NrvCont> fields; ///< all 50; the first `placed` are in use
    int editKind = 11;
    juce::Image backdrop;
    int viewWidth = 0, viewHeight = 0;
    juce::OwnedArray<NrvBut> buttons; ///< stays empty
    int closeButton = -1, editButton = -1, writeButton = -1, libButton = -1, infoButton = -1;
    int placed = 0;
    int layoutCode = 0, lastBackdropCode = -1;
    std::array<int, numFields> fieldX{}, fieldY{}, fieldW{}, fieldH{};
    std::array<juce::uint8, 128> controllerTypes{};
    juce::Image panelImage;
    std::unique_ptr<LCD_Comp> display;

    /** Panel pictures of the two layouts (tools/images/manifest.txt). */
    ZQ8_PNG_RESOURCE (piano_panel_w_shadow)
    ZQ8_PNG_RESOURCE (hw7_panel_w_shadow)

private:
    MidiCntrState& processorEngine() const;
    /** The FX-chain field of a channel row's number (0, 3, 6), or null. */
    NrvCont* chainField (int number);
    /** True for the Insert, Aux 1 FX and Aux 2 FX rows (channel rows 0, 3, 6). */
    bool isChainRow (int row) const;
    /** Hides every field and starts a layout with no field in use. */
    void clearFields();
    /** The seven standard fields in the layout's order. */
    void placeStandardFields (bool organ);
    /** Binds, places and shows one field at the next free index. */
    NrvCont& placeField (const juce::String& caption, juce::Rectangle<int> where, int row, int min, int max, int type);
    /** One controller field per listed controller while fields are free; the organ layout skips
        the drawbar controllers of the program list. */
    void placeControllerFields (bool organ);
    /** Controller field positions from the placed count on, row by row. */
    struct FieldRow
    {
        int y, firstX;
    };
    void placeControllerPositions (std::initializer_list<FieldRow> rows);
    /** Deletes the chooser on the message loop (never inside its own callback). */
    void retireChooser();

    /** Closed choosers waiting for the message loop to delete them. */
    LaterDeleter retired;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
