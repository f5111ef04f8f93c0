#pragma once

#include "FavBut.h"
#include "MidiCntrState.h"
#include "NrvBut.h"
#include "QvtCont.h"

#include <optional>

/** The favourites overlay: a page-sized panel of the 32 favourite slots laid over a selector.

    The slots are one list for the whole program, kept by the engine as the 96-byte favourites block
    and in "Favorites.dat"; the program selector builds an overlay in program mode (0) and the setup
    selector one in setup mode (1). The overlay shows the slots, keeps the block and the file up to
    date and presses slots from code; what a tap or a long press does is decided by the selector that
    owns it, which listens to every slot, to CLOSE and to the hidden assign control and asks the
    overlay what each notification means (takeSlotEvent, takeAssignment).

    A slot of kind 0 holds a program, of kind 1 a setup; any other kind counts as an empty slot. The
    file is read when the overlay is built and shown and after an assignment, not on every paint.
*/
class FavoriteCont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster, public juce::Timer
{
public:
    /** Kinds of favourite, as the block stores them and as the owners call their own kind. */
    enum Kind
    {
        programKind = 0,
        setupKind = 1
    };

    /** What a slot's notification asks of the owner. */
    struct SlotEvent
    {
        enum Action
        {
            none,         ///< not a slot of this overlay
            longPress,    ///< reassign: the assign control now remembers the slot
            recallOwn,    ///< a tap on a slot of the owner's kind: choose the id
            recallOther,  ///< a tap on a slot of the other kind: hand the id upward
            selectOnly    ///< a tap on an empty slot: only the frame moves
        };

        Action action = none;
        int slot = -1;
        int id = 0;
    };

    /** Builds the overlay hidden, in program (0) or setup (1) mode, and shows the stored favourites. */
    FavoriteCont (MidiCntrState& engine, int mode);
    ~FavoriteCont() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    /** Background, title and hint; the title band is 62 pixels lower in setup mode. */
    void paint (juce::Graphics& g) override;
    /** Puts CLOSE in the bottom-right corner. */
    void resized() override;
    /** Does nothing: the owner hears the slots. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    /** The press PushButton asked for: a tap on the remembered slot. */
    void timerCallback() override;

    //==============================================================================================
    /** Moves every slot by (0, offset) from its stored position and keeps the offset in the engine. */
    void PositionFavs (int offset);
    /** Rereads the favourites, lays the slots out (horizontally unless vertical) and shows the
        overlay over the given area, in front. */
    void ShowMe (int x, int y, int width, int height, bool vertical);
    /** Hides the overlay and parks it at (-100, -100), 0 x 0. */
    void HideMe();
    /** The horizontal arrangement: every slot and CLOSE at its horizontal design position. */
    void SetHoriz();
    /** The vertical arrangement (no positions are defined for it; nothing asks for it). */
    void SetVertic();

    /** Reloads the favourites block from the file and shows all 32 slots. */
    void DisplayFavorities();
    /** Shows one slot's object and remembers its id and kind; other kinds than program and setup
        show an empty slot. */
    void DisplayOneFavorite (int slot, int kind, int id);
    /** Stores, shows and saves one slot. False, and the slot as it was, when the slot is not one of
        the 32 or the file could not be written (the engine reports the failure for the footer). */
    bool SetOneFavorite (int slot, int kind, int id);
    /** Taps a slot 100 ms from now, as a finger would (no long press). */
    void PushButton (int slot);

    /** The slot a notification came from and what it asks for; shows the slot frames as the tap
        leaves them (the long-pressed slot unselected, a tapped slot of the owner's kind or an empty
        one as the only selected slot; a tap on the other kind changes no frame). */
    SlotEvent takeSlotEvent (juce::ChangeBroadcaster* source);
    /** Reads the assign control's words in order and empties its queue: the value set by the touch
        value entry (call type 17), or nothing when it only asked for the entry (19) or said nothing. */
    std::optional<int> takeAssignment();
    /** Registers the owning selector on CLOSE, on every slot and on the assign control. */
    void addOwner (nrvbutListener* buttonListener, juce::ChangeListener* changeListener);
    /** Frames one slot as the only selected one. */
    void selectOnly (int slot);

    /** The slot's design position in the horizontal arrangement. */
    juce::Point<int> slotPosition (int slot) const;
    /** The top of the title band: 0 in program mode, 62 in setup mode. */
    int titleTop() const noexcept { return mode == setupKind ? 62 : 0; }

    //==============================================================================================
    static constexpr int numSlots = FavoriteSlot::numSlots;
    static constexpr int visibleSlots = 20;
    static constexpr int pushDelayMs = 100;

    MidiCntrState& engine;
    /** 0 program mode, 1 setup mode. */
    const int mode;
    /** Set only by the touch value entry; its id is the slot being reassigned. Never shown. */
    QvtCont assign;
    /** The 32 slots, numbered row by row, four to a row. */
    juce::OwnedArray<FavBut> slots;
    NrvBut closeButton { "CLOSE", 0, 7, false, 12.0f };
    /** The slot PushButton will press. */
    int pushedSlot = 0;

private:
    /** "Favorites.dat" holds exactly the engine's block: the last save reached the file. */
    bool fileHoldsTheBlock() const;

    JUCE_LEAK_DETECTOR (FavoriteCont)
};
