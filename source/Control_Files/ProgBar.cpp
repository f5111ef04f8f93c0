/*
 * Shows and steers a receive of objects from the instrument. ShowMe has to come first, as it sets
 * the type, direction and range that START works with. Start_Receive then limits the range and
 * hands it to the transfer; each change of the receive slot lets the transfer take its messages,
 * and the transfer calls back through objectStarted, objectDone and transferEnded, which redraw
 * the progress or move on. At the end of a range, rangeDone either starts the next object type or
 * presses CANCEL, which is how the owner learns that the panel is finished.
 */
#include "ProgBar.h"
#include "FIFO_Class.h"
#include "MidiCntrState.h"
#include "ObjTypeId.h"
#include "ObjectIoMessage.h"

namespace
{
    constexpr int receiveDirection = 2012, transmitDirection = 2013;
    constexpr int allObjectsType = 999;
    constexpr const char* noOutputText = "Not started: no MIDI output is open.";

    // first and last are the default ids offered in the fields, not limits; lastAllowedId holds
    // the limits.
    struct TypeEntry
    {
        int type;
        const char* name;
        int first, last;
    };

    // The object types the panel knows: name and default range.
    constexpr TypeEntry typeTable[] = {
        { OBJ_INTONATION, "Intonation Table", 1, 2560 },
        { OBJ_SONG, "Songs", 1, 2560 },
        { OBJ_KEYMAP, "Keymaps", 1025, 2048 },
        { OBJ_PROGRAM, "Programs", 1025, 2048 },
        { OBJ_ALG, "Algs", 1, 2560 },
        { OBJ_FXPRESET, "FX Presets", 0, 0 },
        { OBJ_SETUP, "Multi", 1025, 2048 },
        { OBJ_FXCHAIN, "FX Chains", 1025, 2048 },
        { OBJ_SAMPLE, "Samples", 1, 2560 },
        { OBJ_SHIFTPATTERN, "Shift Patterns", 1, 2560 },
        { OBJ_VELPATTERN, "Velocity Patterns", 1, 2560 },
        { OBJ_ARP, "", 0, 0 },
    };

    // Returns a pointer into the static table, or null for a type it does not list, the
    // all-objects code 999 among them. Callers must test it.
    const TypeEntry* findType (int type)
    {
        for (const auto& entry : typeTable)
            if (entry.type == type)
                return &entry;
        return nullptr;
    }

    void styleLabel (juce::Label& label, float fontSize, juce::Justification justification)
    {
        label.setFont (juce::Font ("Arial", fontSize, juce::Font::plain));
        label.setJustificationType (justification);
        label.setEditable (false, false, false);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
    }

    void styleField (juce::TextEditor& field)
    {
        field.setMultiLine (false);
        field.setReturnKeyStartsNewLine (false);
        field.setReadOnly (false);
        field.setScrollbarsShown (true);
        field.setCaretVisible (true);
        field.setPopupMenuEnabled (true);
        field.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
    }
}

ProgBar::ProgBar (MidiCntrState& engineToUse, int width, int height)
    : engine (engineToUse), transfer (engineToUse.getTransferLink())
{
    // Lies wholly left of the panel (its right edge is at -267), so it can hold the keyboard focus
    // without being seen. It stays invisible until ShowMe needs it.
    focusHolder.setBounds (-417, 264, 150, 24);
    addChildComponent (focusHolder);

    title.setText ("label text", juce::dontSendNotification);
    styleLabel (title, 18.0f, juce::Justification::centredLeft);
    title.setBounds (400, 170, 440, 24);
    addAndMakeVisible (title);

    statusLine.setText ("label text", juce::dontSendNotification);
    styleLabel (statusLine, 16.0f, juce::Justification::centredLeft);
    statusLine.setBounds (400, 200, 440, 24);
    addAndMakeVisible (statusLine);

    for (auto [caption, field, x] : { std::tuple<juce::Label*, juce::TextEditor*, int> { &fromCaption, &fromField, 408 },
                                      std::tuple<juce::Label*, juce::TextEditor*, int> { &toCaption, &toField, 508 } })
    {
        caption->setText (caption == &fromCaption ? "From ID#" : "To ID#", juce::dontSendNotification);
        styleLabel (*caption, 16.0f, juce::Justification::centred);
        caption->setBounds (x, 240, 80, 16);
        addAndMakeVisible (*caption);

        styleField (*field);
        field->setBounds (x, 260, 80, 24);
        addAndMakeVisible (*field);
    }

    barBackground.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff767681));
    barBackground.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff9b9ba6));
    barBackground.setBounds (barX, barY, barWidth, 24);
    addAndMakeVisible (barBackground);

    // Added after the background so that it lies on top of it; it starts with width 0 and
    // ValueChangedRec widens it.
    barFill.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff37a6c8));
    barFill.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff113f48));
    barFill.setConnectedEdges (juce::Button::ConnectedOnRight);
    barFill.setBounds (barX, barY, 0, 24);
    addAndMakeVisible (barFill);

    cancelButton.setPosition (580, 340, 90, 30);
    startButton.setPosition (690, 340, 90, 30);

    for (auto* button : { &cancelButton, &startButton })
    {
        button->addListener (this);
        addAndMakeVisible (*button);
    }

    // Two separate registrations: the transfer reports objects and the end of a range, while the
    // slot reports that messages are waiting. The destructor has to undo both.
    transfer.addListener (this);
    transfer.slot().addChangeListener (this);
    setBounds (0, 0, width, height);
}

ProgBar::~ProgBar()
{
    // The listeners go before the cancel, so nothing it announces can call back into a panel that
    // is being destroyed.
    transfer.slot().removeChangeListener (this);
    transfer.removeListener (this);
    transfer.cancel();
}

void ProgBar::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x88000000));
    g.setColour (juce::Colour (0xff050606));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) barWidth, 24.0f, 10.0f);
}

//==================================================================================================
// Types and names

juce::String ProgBar::Object_Name (int type)
{
    const auto* entry = findType (type);
    return entry != nullptr ? juce::String (entry->name) : juce::String();
}

int ProgBar::GetObjRange_Min (int type)
{
    const auto* entry = findType (type);
    return entry != nullptr ? entry->first : 0;
}

int ProgBar::GetObjRange_Max (int) const
{
    // Goes by the panel's own type, so objectType must be set before this is called, as ShowMe
    // does.
    const auto* entry = findType (objectType);
    return entry != nullptr ? entry->last : 0;
}

int ProgBar::lastAllowedId (int type)
{
    switch (type)
    {
        case OBJ_PROGRAM:
        case OBJ_SETUP: return 2048;
        case OBJ_FXCHAIN: return 8192;
        default: return largestMessageId; // an id must fit the two 7-bit bytes of a message
    }
}

int ProgBar::nextTypeOfAll (int type)
{
    static constexpr int order[] = { OBJ_PROGRAM,    OBJ_ALG,        OBJ_FXCHAIN,      OBJ_SETUP,         OBJ_KEYMAP, OBJ_SAMPLE,
                                     OBJ_INTONATION, OBJ_SHIFTPATTERN, OBJ_VELPATTERN, OBJ_SONG };

    // The loop stops one short of the end, so that i + 1 stays inside the array. The last type,
    // OBJ_SONG, therefore gives 0, and so does a type missing from the order, such as
    // OBJ_FXPRESET.
    for (size_t i = 0; i + 1 < std::size (order); ++i)
        if (order[i] == type)
            return order[i + 1];

    return 0;
}

juce::String ProgBar::Object_Action (int code)
{
    // Command names are tried first; a code is looked up among the transfer modes only when it has
    // none.
    if (const auto command = ObjectIoMessage::commandName (code); command.isNotEmpty())
        return command;

    switch (code)
    {
        case MODE_GET_DELETED: return "Get Deleted";
        case MODE_GET_BANK_NAMES: return "Get Bank Names";
        case MODE_GET_CHUNK: return "Get Chunk";
        case MODE_GET_BANK: return "Get Bank";
        case MODE_GET_ONE: return "Get One";
        case MODE_GET_NAME: return "Get Name";
        default: return {};
    }
}

//==================================================================================================
// Showing and starting

void ProgBar::ShowMe (int type, int newDirection, int id, int single)
{
    // The single form returns early: it hides the controls and sets the ids, but leaves
    // objectType, direction and the title as they were.
    singleFlag = single;

    if (single == 1)
    {
        for (juce::Component* c : { (juce::Component*) &fromField, (juce::Component*) &toField, (juce::Component*) &fromCaption,
                                    (juce::Component*) &toCaption, (juce::Component*) &cancelButton,
                                    (juce::Component*) &startButton })
            c->setVisible (false);

        startId = firstId = lastId = id;
        return;
    }

    const bool all = type == allObjectsType;
    // The all-objects form starts with programs, the first type in nextTypeOfAll, and hides the
    // range fields, whose contents still serve every type.
    objectType = all ? OBJ_PROGRAM : type;
    allFlag = all;

    for (juce::Component* c : { (juce::Component*) &fromField, (juce::Component*) &toField, (juce::Component*) &fromCaption,
                                (juce::Component*) &toCaption })
        c->setVisible (! all);

    // For 999 the table has no entry, so min is 0, while max is the 2048 of programs;
    // Start_Receive later raises the 0 to 1.
    const auto min = GetObjRange_Min (type);
    const auto max = GetObjRange_Max (type);
    direction = newDirection;

    if (max > min)
    {
        firstId = min;
        lastId = max;
    }
    else if (max == min)
    {
        // Keeps the range from having zero length: FX Presets, listed as 0 to 0, become 0 to 1.
        firstId = min;
        lastId = max + 1;
    }
    else
    {
        firstId = max;
        lastId = min;
    }

    startId = firstId;

    if (direction == receiveDirection)
    {
        ValueChangedRec (startId);
        title.setText ("Receive " + Object_Name (objectType), juce::dontSendNotification);
    }
    else if (direction == transmitDirection)
    {
        title.setText ("Transmit " + Object_Name (objectType), juce::dontSendNotification);
    }

    fromField.setText (juce::String (firstId), false);
    toField.setText (juce::String (lastId), false);
    // Cleared after ValueChangedRec, which has just written a progress text here.
    statusLine.setText ({}, juce::dontSendNotification);

    focusHolder.setVisible (true);
    focusHolder.toFront (false);
    // JUCE lets a component take the focus only while it is on screen, and ShowMe may run before
    // the panel is.
    if (isShowing())
        focusHolder.grabKeyboardFocus();
}

void ProgBar::Action_Button (NrvBut* button, int)
{
    if (button == &startButton)
    {
        // Without an output no request goes out and no answer would come: say so and stay ready.
        if (!engine.hasOpenOutput())
            statusLine.setText (noOutputText, juce::dontSendNotification);
        else if (direction == receiveDirection)
            Start_Receive();
        else if (direction == transmitDirection)
            Start_Transmit();
    }
    else if (button == &cancelButton)
    {
        // A receive the user cancels ends here; nothing it read reaches the banks.
        transfer.cancel();
    }
}

void ProgBar::Start_Receive()
{
    auto from = fromField.getText().getIntValue();
    auto to = toField.getText().getIntValue();

    const auto last = lastAllowedId (objectType);
    // From stays one below the limit where the type has its own, and To is never below From. For
    // programs, 3000 to 100 becomes 2047 to 2047. Text that is no number reads as 0 and is raised
    // to 1.
    from = juce::jmin (from, last - (last == largestMessageId ? 0 : 1));
    to = juce::jmin (to, last);
    from = juce::jmax (from, 1);
    to = juce::jmax (to, from);

    // The limited range is written back, so the user sees what is really requested, and the next
    // type of the all-objects form starts from these values.
    fromField.setText (juce::String (from), false);
    toField.setText (juce::String (to), false);
    fromField.setEnabled (false);
    toField.setEnabled (false);
    firstId = from;
    lastId = to;
    startId = from;

    // CANCEL takes the place of START, which is hidden so that a running receive cannot be started
    // a second time.
    cancelButton.setPosition (690, 340, 90, 30);
    startButton.setVisible (false);

    IOI_REQUEST_ROM_BANK (objectType, startId, lastId, 0, 0);
}

void ProgBar::Stop_Receive()
{
    // Ending the receive here (not by its last id) is a cancel: the banks keep what they held.
    if (transfer.isRunning())
        transfer.cancel();
    rangeDone();
}

void ProgBar::rangeDone()
{
    if (allFlag)
    {
        if (const auto follower = nextTypeOfAll (objectType); follower != 0)
        {
            // Start_Receive reads the range from the fields again and limits it for the new type,
            // so objectType has to change before the call.
            startId = firstId;
            objectType = follower;
            title.setText ("Receive " + Object_Name (follower), juce::dontSendNotification);
            Start_Receive();
            return;
        }
    }

    // Reached after a single type, or after the last one of the all-objects form.
    cancelButton.Action();
}

//==================================================================================================
// The receive: thin calls into the transfer, and the view of its progress

void ProgBar::IOI_REQUEST_ROM_BANK (int type, int first, int last, int, int)
{
    transfer.startReceive (type, first, last, MODE_GET_BANK);
}

void ProgBar::REQUEST_ROM_BANK_NAME (int type, int first, int last, int, int)
{
    lastId = last - first;
    transfer.startReceive (type, first, last, MODE_GET_BANK_NAMES);
}

void ProgBar::REQUEST_ROM_ONE (int type, int first, int last, int, int)
{
    lastId = last - first;
    transfer.startReceive (type, first, last, MODE_GET_ONE);
}

void ProgBar::Open_Object (int, int id) { transfer.open (id); }

void ProgBar::Get_Opened_Obj (int offset, int size) { transfer.requestChunk (offset, size); }

// The source needs no check, as the panel registers as change listener with the slot alone.
void ProgBar::changeListenerCallback (juce::ChangeBroadcaster*) { transfer.takeWaitingMessages(); }

// This and the next three hand over the whole message unchanged; the transfer tells the kinds
// apart, so it makes no difference here which one is called.
void ProgBar::RECEIVE_DATA (juce::MemoryBlock& message) { transfer.takeMessage (message); }

void ProgBar::I_O_I_Receive (juce::MemoryBlock& message) { transfer.takeMessage (message); }

void ProgBar::Resp_Info (juce::MemoryBlock& message) { transfer.takeMessage (message); }

void ProgBar::Receive_Load (juce::MemoryBlock& message) { transfer.takeMessage (message); }

juce::String ProgBar::Resp_Nack (int reason) { return transfer.refuseCurrent (reason); }

void ProgBar::Object_Update (int type, int id, juce::MemoryBlock& data, juce::MemoryBlock& name)
{
    transfer.keepObject (type, id, data, name);
}

void ProgBar::Object_Delete (int type, int id) { transfer.keepRemoval (type, id); }

void ProgBar::objectStarted (int, int, const juce::String& name)
{
    // The name is kept even when empty, which clears that of the object before; ValueChangedRec
    // chooses its text by it. With no name the view waits for objectDone.
    objectName = name;
    if (name.isNotEmpty())
        ValueChangedRec (transfer.slot().CurrentId - transfer.slot().FirstId);
}

void ProgBar::objectDone (const ObjectTransfer::Result&)
{
    // The progress text names the id just done (a refused id: "Checking...", as no name came).
    ValueChangedRec (transfer.slot().CurrentId - transfer.slot().FirstId);
}

// A receive that did not complete moves nothing on, so a cancel in the all-objects form does not
// start the next type.
void ProgBar::transferEnded (bool completed)
{
    // A one-object read-back ends with the slot's stop event, which its host watches.
    if (completed && singleFlag != 1 && direction == receiveDirection)
        rangeDone();
}

void ProgBar::ValueChangedRec (int value)
{
    const auto& f = transfer.slot();
    progressValue = juce::jlimit (juce::jmin (firstId, lastId), juce::jmax (firstId, lastId), value);

    // Multiplying before dividing keeps the integer result exact enough: in a range of 1 to 129,
    // id 65 gives 384 * 64 / 128 = 192, half the bar. A range of one id would divide by zero, so
    // its fill stays 0, and the limit below catches ids outside the range.
    int fill = 0;
    if (lastId != firstId)
        fill = (int) ((juce::int64) barWidth * (f.CurrentId - firstId) / (lastId - firstId));
    fill = juce::jlimit (0, barWidth, fill);

    if (objectName.isNotEmpty())
    {
        statusLine.setText ("Receiving ID#: " + juce::String (f.CurrentId) + " " + objectName, juce::dontSendNotification);
        barFill.setSize (fill, 24);
    }
    else
    {
        // The bar is not resized here, so it keeps its last width while ids without a name go by.
        statusLine.setText ("Checking...  ID#: " + juce::String (f.CurrentId), juce::dontSendNotification);
    }
}

//==================================================================================================
// The sending side (nothing calls it)

bool ProgBar::Get_Spool (int type, int id)
{
    // Also false when the spool holds more than one message, since the answer of Send_Object is
    // passed on. The spool itself stays filled in that case.
    if (findType (type) == nullptr || type == OBJ_FXPRESET)
        return false;
    if (! transfer.spoolObject (type, id, spool, spoolEnds))
        return false;
    return Send_Object (id, 0);
}

bool ProgBar::Send_Object (int, int n)
{
    // Set before the check, so it changes even when the call returns false.
    nextSpoolMessage = n + 1;

    if (spoolEnds.size() != 1 || n != 0)
        return false;

    // The first message starts at offset 0, so its end offset is also its length.
    lastSpoolMessage = juce::MemoryBlock (spool.getData(), (size_t) spoolEnds[0]);
    return true;
}
