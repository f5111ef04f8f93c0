/*
 * Turns what happens in the list, the wheel, the bank buttons and the favourites overlay into
 * filter changes and words for the selector's listeners. Change notifications enter through
 * changeListenerCallback, which sorts them by source, and button presses through
 * takeBankOrClosePress. The list's words and those made by Format_Message both leave through
 * handOn. The overlay is null until InitFavorites has run, and SetFavorites needs it built.
 */
#include "FavouritesSelector.h"

#include "SelectorButtons.h"

FavouritesSelector::FavouritesSelector (MidiCntrState& engineToUse, Member memberToUse)
    : engine (engineToUse), member (memberToUse), list (*engineToUse.VQ5.getBank (memberToUse.listedType))
{
    list.addChangeListener (this);
    wheel.addChangeListener (this);
}

FavouritesSelector::~FavouritesSelector()
{
    list.removeChangeListener (this);
    wheel.removeChangeListener (this);
    favorites.reset();
}

void FavouritesSelector::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // makeStateMessage64 takes kIndex before kEdit, the reverse of this method's order.
    handOn (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
}

void FavouritesSelector::HideMe()
{
    visibility.hide();
}

void FavouritesSelector::RestoreMe()
{
    visibility.restore();
}

void FavouritesSelector::ManualEntry (int id)
{
    SelectorButtons::ManualEntry (id, display, list, [this] { SortBank (BLM_EXISTING, 0); });
}

bool FavouritesSelector::takeBankOrClosePress (NrvBut* button, int id)
{
    if (bankButtons.contains (button))
    {
        // An id of 100 or more other than allBanks changes no filter, yet the press still counts
        // as taken.
        if (id < 100)
            SortBank (BLM_BANK, id);
        else if (id == SelectorButtons::allBanks)
            SortBank (BLM_EXISTING, 0);
        return true;
    }

    if (favorites != nullptr && button == &favorites->closeButton)
    {
        favorites->HideMe();
        return true;
    }
    return false;
}

void FavouritesSelector::SelectUserItem (int id)
{
    // Listed again after the choice, so that no row stays highlighted.
    auto* user = bankButtons[userPlace];
    // Goes the same way as a press of the USER button. The bank buttons must already be built, as
    // the pointer is used without a test.
    Action_Button (user, user->id);
    list.SelectItem (id, true);
    Action_Button (user, user->id);
}

//==================================================================================================
// Favourites

void FavouritesSelector::InitFavorites()
{
    favorites = std::make_unique<FavoriteCont> (engine, member.favouriteKind);
    addChildComponent (*favorites);
    favorites->HideMe();
    favorites->addOwner (this, this);
}

void FavouritesSelector::ShowFavorites()
{
    if (favorites == nullptr)
        InitFavorites();
    favorites->ShowMe (0, 0, getWidth(), getHeight(), false);
}

void FavouritesSelector::SetFavorites (int slot, int kind, int id)
{
    // A failed store ends here, with the list untouched.
    if (!favorites->SetOneFavorite (slot, kind, id))
        return;

    // A favourite of the other kind does not belong in this list, and an id below 1 is stored
    // without being shown.
    if (kind != member.favouriteKind || id < 1)
        return;

    if (listMode != BLM_EXISTING)
        SortBank (BLM_EXISTING, 0);

    if (member.assignmentChooses)
    {
        list.SelectItem (id, true);
        return;
    }

    // Shown in the list, not chosen: the word the list queues for the move is dropped.
    const auto queued = list.messages.size();
    list.SelectItem (id, false);
    // With 2 words waiting and 1 added by the move, this removes 1 word from place 2, so the 2
    // earlier words still go out.
    list.messages.removeRange (queued, list.messages.size() - queued);
}

void FavouritesSelector::favouriteSlotChanged (juce::ChangeBroadcaster* source)
{
    const auto event = favorites->takeSlotEvent (source);
    switch (event.action)
    {
    case FavoriteCont::SlotEvent::longPress:
        Format_Message (CallType::ValueEntry, member.editKind, 0, wordChannel(), 0);
        break;
    case FavoriteCont::SlotEvent::recallOther:
        Format_Message (CallType::OtherFavourite, member.editKind, event.slot, wordChannel(), event.id);
        break;
    // ALL is listed first so that the id can be selected whichever bank was showing.
    case FavoriteCont::SlotEvent::recallOwn:
        SortBank (BLM_EXISTING, 0);
        list.SelectItem (event.id, true);
        break;
    case FavoriteCont::SlotEvent::selectOnly:
    case FavoriteCont::SlotEvent::none:
        break;
    }
}

QvtCont* FavouritesSelector::requestedControl()
{
    return favorites != nullptr ? &favorites->assign : nullptr;
}

//==================================================================================================
// Notifications

void FavouritesSelector::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &list)
    {
        // Taken off the queue first: a listener's answer may queue words of its own, which come
        // with the next notification.
        juce::Array<StateMessage64> words;
        words.swapWith (list.messages);
        for (const auto word : words)
            handOn (word);
        return;
    }

    if (source == &wheel)
    {
        list.Increment (wheel.direction);
        return;
    }

    if (favorites == nullptr)
        return;

    if (source == &favorites->assign)
    {
        // controlId is the slot remembered at the long press. A notification that only asked for
        // the entry gives no value and stores nothing.
        if (const auto value = favorites->takeAssignment())
            SetFavorites (favorites->assign.controlId, member.favouriteKind, *value);
        return;
    }

    favouriteSlotChanged (source);
}
