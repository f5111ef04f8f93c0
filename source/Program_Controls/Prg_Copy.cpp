/*
 * Runs the dialog that copies one layer of a stored program into a layer of a channel's program. A
 * grid word leads through PrgSelMessage to Select_PRG, which loads the program, resets the scroll
 * and selection and fills the layer list. A click in that list leads to ApplyLayer, which hands
 * the layer's bytes to the engine and reports the outcome in the status line. Closing is only
 * requested, by a word queued for the listener.
 */
#include "Prg_Copy.h"

#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    constexpr int closeId = 1111, cancelId = 1113;
    constexpr int prgCopyRowPitch = 40, listHeight = 600, prgCopyRowsInView = 15;
}

// The program bank must exist before the dialog is built, because the grid is bound to it through
// an unchecked dereference.
Prg_Copy::Prg_Copy (MidiCntrState& engineToUse, int channelToUse, int layer, int modeToUse)
    : destinationLayer (layer), channel (channelToUse), engine (engineToUse), mode (modeToUse),
      grid (*engineToUse.VQ5.getBank (OBJ_PROGRAM)), layerList (engineToUse, false)
{
    setBufferedToImage (true);

    for (const auto& [caption, id] : { std::pair<const char*, int> { "CLOSE", closeId }, { "CANCEL", cancelId } })
    {
        auto* b = buttons.add (new NrvBut (caption, id, 7, false, 12.0f));
        addChildComponent (b);
        b->addListener (this);
    }
    buttons[0]->setPosition (820, 84 + listHeight + 20, 80, 36);
    buttons[0]->setVisible (true);

    addChildComponent (layerList);
    layerList.setBounds (342, 84, 556, listHeight);
    layerList.addChangeListener (this);

    addAndMakeVisible (grid);
    grid.setPosition (0, 0, 274, 476);
    grid.InitializeProp (0, 34, 2);
    grid.Initialize ({ 50, 180 });
    grid.LoadColorSet (0);
    grid.addChangeListener (this);

    addChildComponent (status);
    status.setBounds (362, 50, 500, 24);
    status.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    status.setJustificationType (juce::Justification::centredLeft);
    status.setEditable (false);
    status.setColour (juce::Label::textColourId, juce::Colours::gainsboro);
    status.setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);
    status.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

    scrollBar.InitBounds (920, 84, 36, listHeight, 0, 0);
    scrollBar.maximum = 1300;
    addChildComponent (scrollBar);
    scrollBar.addChangeListener (this);
}

Prg_Copy::~Prg_Copy() = default;

void Prg_Copy::SortBank (int newMode, int argument)
{
    // For kinds 0, 3 and 6 the category mode is replaced by mode 5. Kind 11, which showPage sets,
    // lets every mode through unchanged.
    if ((objectKind == 0 || objectKind == 3 || objectKind == 6) && newMode == BLM_CATEGORY)
        newMode = 5;
    listMode = newMode;
    listArgument = argument;
    grid.Populate (listMode, listArgument);
}

void Prg_Copy::ShowMe (int x, int y, int w, int h)
{
    // The name is read once here, so the title keeps it even if the channel's program is renamed
    // while the dialog is open.
    destinationName = engine.programSnapshot (channel)->GETNAME().trim();
    visibility.showing();
    setVisible (true);

    // The 950-pixel area is centred across the width: w = 1150 gives a left edge of 100 and puts
    // the grid at 110. gridFrame is taken after the grid has moved, so the painted frame surrounds
    // its new place.
    design = { (w - 950) / 2, 0, 950, 660 };
    grid.setPosition (design.getX() + 10, 80, 274, 476);
    gridFrame = grid.getBounds();
    setBounds (x, y, w, h);
    repaint();
}

void Prg_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &grid)
    {
        for (const auto word : grid.messages)
            PrgSelMessage (word);
        grid.messages.clear();
    }
    else if (source == &scrollBar)
    {
        layerList.ScrollMe (scrollBar.position);
    }
    else if (source == &layerList)
    {
        // The plain caption goes in first, which removes an earlier "Copied." text. ApplyLayer
        // then adds its own ending, or leaves the caption bare if it returns early.
        status.setText (CapStr(), juce::dontSendNotification);
        ApplyLayer (layerList.selectedRow);
    }
}

void Prg_Copy::PrgSelMessage (StateMessage64 word)
{
    const auto callType = MidiCntrState::get_iCALLTYPE (word);
    if (callType == CallType::Chosen || callType == CallType::Moved)
        Select_PRG (MidiCntrState::get_iVALUE (word));
}

// The list and status line appear on the first choice, even if the bank does not hold that id. The
// return on an empty payload comes before any other state changes, so the earlier program and
// selection stay usable.
void Prg_Copy::Select_PRG (int programId)
{
    if (! listShown)
    {
        layerList.setVisible (true);
        status.setVisible (true);
        listShown = true;
        repaint();
    }

    const auto payload = ButtonLayerSm::storedProgram (engine, programId);
    if (payload.isEmpty())
        return;
    // A fresh buffer: layers a short payload does not hold must not come from the previous choice.
    program = std::make_unique<ObjProgramEditClass>();
    program->SetProgram (payload);

    // The strip reaches the last row of the program, whatever its count.
    const auto layers = program->layersInPayload();
    scrollBar.position = 0;
    layerList.ScrollMe (0);
    scrollBar.setVisible (layers > prgCopyRowsInView);
    // The range ends where the last row is in view: 20 layers give 20 * 40 - 600 = 200 pixels.
    // Fifteen layers fill the 600 pixels exactly and need no strip.
    if (layers > prgCopyRowsInView)
        scrollBar.maximum = layers * prgCopyRowPitch - listHeight;

    sourceProgram = programId;
    layerList.highlightOff = true;
    layerList.selectedRow = -1;  // a new program has no layer chosen yet
    layerList.UpdateMe (programId, channel);
    layerList.repaint();

    sourceName = program->GETNAME().trim();
    // CapStr reads both selectedRow and sourceName, so it is called after both are renewed; with
    // the selection at -1 it gives the program name alone.
    status.setText (CapStr(), juce::dontSendNotification);
}

void Prg_Copy::ApplyLayer (int k)
{
    // The index is checked against the layers the payload really holds, so LayerList[k] is not
    // reached for a missing layer or before a program is chosen.
    if (sourceProgram < 0 || program == nullptr || !juce::isPositiveAndBelow (k, program->layersInPayload()))
        return;

    juce::MemoryBlock bytes;
    program->LayerList[k]->GetLayer (bytes);

    const auto outcome = engine.copyIntoProgramLayer (channel, destinationLayer, bytes);
    if (outcome == MidiCntrState::LayerCopy::noOutput)
        status.setText (CapStr() + " - Not copied: no MIDI output is open.", juce::dontSendNotification);
    else if (outcome == MidiCntrState::LayerCopy::copied)
        status.setText (CapStr() + " - Copied.", juce::dontSendNotification);
}

juce::String Prg_Copy::CapStr() const
{
    const auto k = layerList.selectedRow;
    if (! juce::isPositiveAndBelow (k, layerList.rows.size()))
        return sourceName;
    // The name comes from the row, so a layer with a placeholder name appears under its key map's
    // text. Row 2 of "Grand" named "Soft" reads "Grand: layer 3: Soft".
    return sourceName + ": layer " + juce::String (k + 1) + ": " + layerList.rows[k]->name;
}

void Prg_Copy::Action_Button (NrvBut*, int id)
{
    if (id == closeId || id == cancelId)
        Format_Message (CallType::Close, 0, 0, 0, 0);
}

void Prg_Copy::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // This method takes kEdit before kIndex, while makeStateMessage64 is given kIndex first; keep
    // the crossing in mind when passing values other than zero. The word is queued before the
    // announcement so that the listener finds it.
    messages.add (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

juce::String Prg_Copy::title() const
{
    return "Copy to " + destinationName + " Layer " + juce::String (destinationLayer + 1) + " From:";
}

void Prg_Copy::paint (juce::Graphics& g)
{
    if (! visibility.shown)
        return;

    g.fillAll (juce::Colour (0xff191919));
    MakeRackPanel (g);

    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    KitText::draw (g, title(), 40, 50, 400, 14, juce::Justification::centredLeft);
}

void Prg_Copy::MakeRackPanel (juce::Graphics& g)
{
    auto& look = engine.Look;
    look.MakeRamka (g, gridFrame.getX(), gridFrame.getY(), gridFrame.getWidth(), gridFrame.getHeight());
    if (listShown)
    {
        // The frame stands 4 pixels outside the list, so its top lies at 84 - 4 = 80, level with
        // the top of the grid. It is drawn only once the list shows, which is why Select_PRG
        // repaints the dialog then.
        const auto frame = layerList.getBounds().expanded (4);
        look.MakeRamka (g, frame.getX(), frame.getY(), frame.getWidth(), frame.getHeight());
    }
}

void Prg_Copy::showPage (const PageCall& call)
{
    // The kind is set first because SortBank reads it to decide whether a mode must be replaced.
    objectKind = 11;
    SortBank (BLM_EXISTING, 0);
    const auto& a = call.area;
    ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
}
