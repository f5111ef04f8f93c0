#pragma once

#include "SelectorPage.h"
#include "MainPage.h"
#include "LayerSumSm.h"
#include "LscrollClass.h"
#include "NrvBut.h"
#include "NrvGrid.h"
#include "ObjProgramEditClass.h"

/** The import-layer dialog: pick a stored program in a grid, see its layers, and click one to copy
    it into a layer of the program on a channel: into the channel's program edit buffer and, as a
    program-layer dump, to the instrument. A status line names what was chosen and copied; CLOSE
    asks the main view (word 13) to close the dialog.
*/
class Prg_Copy : public juce::Component, public MainPage, public juce::ChangeListener, public nrvbutListener, public juce::ChangeBroadcaster
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Lists the existing programs and shows the dialog over the call's area. */
    void showPage (const PageCall& call) override;
    bool isPageOpen() const override { return visibility.shown; }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }

    /** The dialog for a channel (0-15) and destination layer (0-31); mode 1 (add a layer) is kept
        and, as no layer is added anywhere, copies like mode 0. */
    Prg_Copy (MidiCntrState& engine, int channel, int destinationLayer, int mode);
    ~Prg_Copy() override;

    /** Fills the grid with the programs of a list mode and its argument. */
    void SortBank (int listMode, int argument);
    /** Shows the dialog in the bounds (x, y, w, h), the grid at the left of a centred 950-pixel area. */
    void ShowMe (int x, int y, int w, int h);
    /** A grid word: a program chosen (7) or the selection moved (14) shows that program. */
    void PrgSelMessage (StateMessage64 word);
    /** Lists the layers of a stored program; an id the bank does not hold changes nothing. */
    void Select_PRG (int programId);
    /** Copies layer k of the chosen program into the destination layer and sends it. */
    void ApplyLayer (int k);
    /** The chosen program's name, and the selected layer's number and name when a layer is selected. */
    juce::String CapStr() const;
    /** CLOSE queues word 13. */
    void Action_Button (NrvBut* button, int id) override;
    /** Queues a word and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);
    /** The title: the channel's program (its name as the dialog was shown), the destination layer. */
    juce::String title() const;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    const int destinationLayer, channel;
    MidiCntrState& engine;
    const int mode;
    int objectKind = 11;
    juce::OwnedArray<NrvBut> buttons;  ///< CLOSE, CANCEL (never shown)
    NrvGrid grid;
    LayerSumSm layerList;
    LscrollClass scrollBar;
    /** Shown flag; the dialog records no PanelCode and is deleted, not parked, on close. */
    SelectorPage visibility { *this, engine, 0, { -4000, -3000, 50, 50 } };
    int listMode = 0, listArgument = 0;
    juce::Array<StateMessage64> messages;  ///< words for the main view, oldest first
    juce::String sourceName;
    juce::String destinationName; ///< the channel's program's name, read when the dialog is shown
    int sourceProgram = -1;
    bool listShown = false;
    std::unique_ptr<ObjProgramEditClass> program; ///< the chosen program, built anew for each choice
    juce::Label status;
    juce::Rectangle<int> design, gridFrame;

private:
    void MakeRackPanel (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
