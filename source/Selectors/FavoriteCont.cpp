/*
 * Shows a grid of favourite slots and turns presses on them into actions for an owner. The slot
 * contents live in the engine's FavoritesBlock: DisplayFavorities reloads the block and fills the
 * buttons from it, and SetOneFavorite changes one slot, saves, and puts the old content back if
 * the file does not match. Button events reach the listeners given to addOwner; takeSlotEvent
 * translates such an event into a recall, a selection or a long press. After a long press the
 * assign page gathers messages, from which takeAssignment draws the chosen number.
 */
#include "FavoriteCont.h"

#include "DataMBHolderClass.h"
#include "FileMan.h"
#include "KitText.h"
#include "SelectorPage.h"

namespace
{
    constexpr int slotColumns = 4;
    constexpr int slotColumnPitch = 224, slotRowPitch = 110;
    constexpr int closeWidth = 60, closeHeight = 36;
    const juce::Rectangle<int> parkedBounds { -100, -100, 0, 0 };
}

FavoriteCont::FavoriteCont (MidiCntrState& engineToUse, int modeToUse)
    : engine (engineToUse), mode (modeToUse), assign (engineToUse)
{
    addChildComponent (closeButton);
    closeButton.textColour = 0xffffffff;
    closeButton.ledFlag = false;
    closeButton.layoutXH = 916;
    closeButton.layoutYH = mode == setupKind ? 622 : 560;
    closeButton.setPosition (closeButton.layoutXH, closeButton.layoutYH, closeWidth, closeHeight);
    closeButton.setVisible (true);

    // All numSlots buttons are created, even those past visibleSlots that stay hidden, because the
    // other loops index slots up to numSlots without checking.
    for (int s = 0; s < numSlots; ++s)
        addChildComponent (slots.add (new FavBut()));

    for (int s = 0; s < numSlots; ++s)
    {
        const auto position = slotPosition (s);
        slots[s]->layoutXH = position.x;
        slots[s]->layoutYH = position.y;
        slots[s]->ScaleMe (0, 0, 1.0f);
        slots[s]->setVisible (s < visibleSlots);
    }

    // Needs the buttons to exist already. The offset comes from the engine, so a new container
    // starts with the shift last set.
    PositionFavs (engine.FavoritesPosition);

    addChildComponent (assign);
    if (mode == setupKind)
        assign.InitParams (93, "Multi Assign", 0, 2048, 2800);
    else
        assign.InitParams (0, "Program Assign", 0, 2048, 2100);

    DisplayFavorities();
}

FavoriteCont::~FavoriteCont()
{
    // The timer goes first because its callback dereferences a slot button.
    stopTimer();
    slots.clear();
}

// Fills rows from left to right. Slot 5 is column 1, row 1: x = 12 + 224 = 236, and y = -8 + 110 *
// 2 = 212 for setups or -70 + 220 = 150 otherwise.
juce::Point<int> FavoriteCont::slotPosition (int slot) const
{
    const auto top = mode == setupKind ? -8 : -70;
    return { 12 + slotColumnPitch * (slot % slotColumns), top + slotRowPitch * (slot / slotColumns + 1) };
}

//==================================================================================================
void FavoriteCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));

    const auto top = titleTop();
    g.setColour (juce::Colour (0xfff0f0f0));
    g.setFont (juce::Font ("Arial", 23.2f, juce::Font::plain));
    KitText::draw (g, "Favorites", 28, top + 12, 200, 30, juce::Justification::centredLeft);

    g.setColour (juce::Colour (0xff858383));
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    KitText::draw (g, "To reassign, press and hold", 180, top + 12, 200, 30, juce::Justification::centredLeft);
}

void FavoriteCont::resized()
{
    // Anchored to the lower right corner, leaving 7 pixels at the right (67 - 60) and 10 below (46
    // - 36).
    closeButton.setBounds (getWidth() - 67, getHeight() - 46, closeWidth, closeHeight);
}

//==================================================================================================
void FavoriteCont::PositionFavs (int offset)
{
    engine.FavoritesPosition = offset;
    for (auto* slot : slots)
        slot->MoveMe (0, offset);
}

void FavoriteCont::ShowMe (int x, int y, int width, int height, bool vertical)
{
    // Reloaded on every showing, so changes saved elsewhere since the last one appear.
    DisplayFavorities();

    if (vertical)
        SetVertic();
    else
        SetHoriz();

    SelectorPage::bringToFront (*this);
    setBounds (x, y, width, height);
    setVisible (true);
}

void FavoriteCont::HideMe()
{
    setVisible (false);
    setBounds (parkedBounds);
}

void FavoriteCont::SetHoriz()
{
    for (auto* slot : slots)
        slot->Move_H();
    closeButton.Move_H (0, 0);
}

void FavoriteCont::SetVertic()
{
    for (auto* slot : slots)
        slot->Move_V();
    closeButton.Move_V (0, 0);
}

//==================================================================================================
void FavoriteCont::DisplayFavorities()
{
    engine.Load_Favorites();
    for (int s = 0; s < numSlots; ++s)
    {
        const auto favourite = FavoriteSlot::read (engine.FavoritesBlock, s);
        DisplayOneFavorite (s, favourite.kind, favourite.id());
    }
}

void FavoriteCont::DisplayOneFavorite (int slot, int kind, int id)
{
    auto* button = slots[slot];
    if (button == nullptr)
        return;

    // An object number of 0 marks a slot as empty; takeSlotEvent relies on this to select such a
    // slot without recalling anything.
    const auto holdsObject = id >= 1 && (kind == programKind || kind == setupKind);
    button->kind = kind;
    button->objectNumber = holdsObject ? id : 0;

    if (! holdsObject)
    {
        button->Set_LCD (0, 0, "", "", 0, "");
        return;
    }

    if (kind == setupKind)
    {
        button->Set_LCD (id, 0, engine.VQ5.SetupBank->GETNAME (id), "", 1, "");
        return;
    }

    const auto& programs = *engine.VQ5.ProgramBank;
    const auto category = programs.getCategory_M (id, 0);
    button->Set_LCD (id, category, programs.GETNAME (id, 0), DataMBHolderClass::CategoryPrg_M (category), 0,
                     programs.getZOLTHW7 (id, 0));
}

bool FavoriteCont::SetOneFavorite (int slot, int kind, int id)
{
    if (! juce::isPositiveAndBelow (slot, numSlots))
        return false;

    // Must be read before the write below, as it is the only copy of the old content to fall back
    // on.
    const auto before = FavoriteSlot::read (engine.FavoritesBlock, slot);
    FavoriteSlot::make (kind, id).write (engine.FavoritesBlock, slot);
    DisplayOneFavorite (slot, kind, id);

    engine.Save_Favorites();
    if (fileHoldsTheBlock())
        return true;

    // Not written: the slot keeps what it held, and the view is woken so that its footer shows the
    // engine's report now rather than at the next event from the instrument.
    before.write (engine.FavoritesBlock, slot);
    DisplayOneFavorite (slot, before.kind, before.id());
    engine.Update_GUI_32 (StateCode::Refresh, true);
    return false;
}

// Compares the whole file with the block, byte for byte; a file that cannot be read counts as a
// mismatch.
bool FavoriteCont::fileHoldsTheBlock() const
{
    juce::MemoryBlock saved;
    return FileMan::FavoiritiesFile().loadFileAsData (saved) && saved == engine.FavoritesBlock;
}

void FavoriteCont::PushButton (int slot)
{
    if (! juce::isPositiveAndBelow (slot, numSlots))
        return;

    // A second push before the timer fires replaces the first: only the later slot is pressed,
    // after a fresh delay.
    pushedSlot = slot;
    startTimer (pushDelayMs);
}

void FavoriteCont::timerCallback()
{
    auto* slot = slots[pushedSlot];
    slot->mouseDown_ACT();
    // JUCE timers repeat, so stopping here makes it a single press.
    stopTimer();
    slot->mouseUp_ACT();
}

//==================================================================================================
void FavoriteCont::addOwner (nrvbutListener* buttonListener, juce::ChangeListener* changeListener)
{
    closeButton.addListener (buttonListener);
    for (auto* slot : slots)
        slot->addChangeListener (changeListener);
    assign.addChangeListener (changeListener);
}

void FavoriteCont::selectOnly (int slot)
{
    for (int s = 0; s < numSlots; ++s)
        slots[s]->SetSelected (s == slot);
}

FavoriteCont::SlotEvent FavoriteCont::takeSlotEvent (juce::ChangeBroadcaster* source)
{
    SlotEvent event;
    for (int s = 0; s < numSlots && event.slot < 0; ++s)
        if (source == slots[s])
            event.slot = s;

    if (event.slot < 0)
        return event;

    auto& slot = *slots[event.slot];
    if (slot.eventCode == 504)
    {
        // Keeps the held slot's index with the assign page, so the choice made there can be tied
        // to its slot.
        assign.controlId = event.slot;
        slot.SetSelected (false);
        event.action = SlotEvent::longPress;
        return event;
    }

    event.action = SlotEvent::selectOnly;
    if (slot.eventCode == 501 && slot.objectNumber > 0)
    {
        event.id = slot.objectNumber;
        // The slot holds the other kind of object. Returning here skips selectOnly, so the
        // highlight in this container stays as it was.
        if (slot.kind != mode)
        {
            event.action = SlotEvent::recallOther;
            return event;
        }
        event.action = SlotEvent::recallOwn;
    }

    selectOnly (event.slot);
    return event;
}

// The first ValueEntry or ControlEdit word decides: ControlEdit yields its value, ValueEntry ends
// the search with no result. The queue is emptied either way, so a second call finds nothing until
// new messages arrive.
std::optional<int> FavoriteCont::takeAssignment()
{
    std::optional<int> assigned;
    for (const auto word : assign.messages)
    {
        const auto callType = MidiCntrState::get_iCALLTYPE (word);
        if (callType == CallType::ValueEntry)
            break;
        if (callType == CallType::ControlEdit)
        {
            assigned = MidiCntrState::get_iVALUE (word);
            break;
        }
    }
    assign.messages.clear();
    return assigned;
}
