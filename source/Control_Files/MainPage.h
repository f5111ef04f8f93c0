#pragma once

#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

class NrvBut;
class QvtCont;
class WheelCnt;

/** What the main view asks of a page when it shows, restores or tells it something: where, and on
    which channel, object kind and item. */
struct PageCall
{
    /** Where the page goes (the page rectangle, the area below the selector head, the whole view). */
    juce::Rectangle<int> area;
    /** MIDI channel 0-15. */
    int channel = 0;
    /** Object kind or FX slot (0 Insert, 3 AUX 1, 6 AUX 2). */
    int kind = 0;
    /** Object id to select, or a further argument (a call type, a row value). */
    int item = 0;
    /** A further argument: the write dialog's call type, the copy dialogs' add flag. */
    int extra = 0;
    /** The FX-chain selector was opened from a program editor. */
    bool forEdit = false;
    /** The control a touch value entry is for. */
    QvtCont* control = nullptr;
};

/** A page of the main view, as the view drives it: every page and panel the view shows implements
    this, overriding what it offers. Every default is plain (placed and made visible, made invisible,
    nothing to tell), so a page overrides only its own behaviour.

    A page is always a juce::Component as well; the defaults that place or hide act on it.
*/
class MainPage
{
public:
    virtual ~MainPage() = default;

    /** Shows the page for a call (its ShowMe); default: placed at the call's area and made visible. */
    virtual void showPage (const PageCall& call);
    /** Hides the page (its HideMe); default: made invisible. */
    virtual void hidePage();
    /** Shows the page again as it was (its RestoreMe); default: showPage. */
    virtual void restorePage (const PageCall& call) { showPage (call); }
    /** Lays the shown page out again for a new area after a resize, reading and asking nothing;
        default: showPage. */
    virtual void placePage (const PageCall& call) { showPage (call); }
    /** The page's own visible flag; default: the component is visible. */
    virtual bool isPageOpen() const;

    /** The page's word queue, read in order and emptied by the view; default: none. */
    virtual juce::Array<StateMessage64>* pageWords() { return nullptr; }
    /** The change broadcaster whose messages are this page's; default: the page itself. */
    virtual juce::ChangeBroadcaster* pageSender();
    /** The code or kind the page reports by (the transfer window's close code, the write dialog's
        object kind, the library content's code, the drawer's drag code, the host slot); default 0. */
    virtual int pageCode() const { return 0; }
    /** A text the page holds for the view (the name typed into the host-update panel). */
    virtual juce::String pageText() const { return {}; }

    /** A parameter row changed (Parameter_Change and its kin). */
    virtual void parameterChanged (int row, int value) {}
    /** Re-reads the page's values (Get_GUI). */
    virtual void refreshPage() {}
    /** A choice was made elsewhere: show it (DisplayMe, EngagePrgSel, UpdateMe). */
    virtual void selectItem (const PageCall& call) {}
    /** A written object: switch to the USER bank and select its id (SelectUserItem). */
    virtual void selectUserItem (int id) {}
    /** Shows the favourites and picks one (setup favourite by setup number, program favourite by
        button number). */
    virtual void pickFavourite (int item) {}
    /** A word handed on to the page to apply (the mixer's Action). */
    virtual void applyWord (StateMessage64 word) {}
    /** Live MIDI for the page: status 0x90 a note-on (value the velocity, for the meters), 0xE0 the
        pitch wheel and 0xB0 the modulation wheel (value 0-127), on a channel 0-15. */
    virtual void liveMidi (int status, int channel, int value) {}
    /** The control a value-entry request (call type 19) is for. */
    virtual QvtCont* requestedControl() { return nullptr; }
    /** The answer a button of the page gives (the host-update panel: CANCEL -1, OK its slot). */
    virtual int answerOf (NrvBut* button) { return -1; }
    /** A wheel of the keyboard drawer: 0 pitch, 1 modulation. */
    virtual WheelCnt* drawerWheel (int which) { return nullptr; }

private:
    /** The component this page is (null only for a page that is none, which the view never holds). */
    juce::Component* component();
    const juce::Component* component() const;
};
