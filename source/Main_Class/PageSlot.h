#pragma once

#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MainComp;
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

/** One page of the main view: the hooks by which the view drives it, filled in once by the page's own
    plug-in code (MainComp::plugPages), and the view's record of it.

    The view's rules (when a page is built, shown, swept away, restored, deleted, and where its words
    go) are tables over these slots; a page only fills its hooks. `make` is the one hook a page must
    fill: a slot without it holds a page this program does not have, and every rule skips it. Every
    other hook has a plain default, so a page fills only what it offers.
*/
struct PageSlot
{
    //==============================================================================================
    // Hooks a page fills

    /** Builds the page and registers the view as its listener (change messages or a listener
        interface). The view adds the page as a hidden child (unless it is a window of its own); the
        slot's `last` holds the call the page is built for. */
    std::function<std::unique_ptr<juce::Component> (MainComp& view)> make;
    /** Shows the page for a call (its ShowMe); default: placed at the call's area and made visible. */
    std::function<void (juce::Component& page, const PageCall& call)> show;
    /** Hides the page (its HideMe); default: made invisible. */
    std::function<void (juce::Component& page)> hide;
    /** Shows the page again as it was (its RestoreMe); default: the show hook. */
    std::function<void (juce::Component& page, const PageCall& call)> restore;
    /** Lays the shown page out again for a new area after a resize, reading and asking nothing;
        default: the show hook. */
    std::function<void (juce::Component& page, const PageCall& call)> place;
    /** The page's own visible flag; default: the component is visible. */
    std::function<bool (const juce::Component& page)> open;
    /** The page's word queue, read in order and emptied by the view; default: none. */
    std::function<juce::Array<StateMessage64>* (juce::Component& page)> queue;
    /** The change broadcaster whose messages are this page's; default: the page itself. */
    std::function<juce::ChangeBroadcaster* (juce::Component& page)> sender;
    /** The code or kind the page reports by (the transfer window's close code, the write dialog's
        object kind, the library content's code, the drawer's drag code, the host slot); default 0. */
    std::function<int (juce::Component& page)> code;
    /** A text the page holds for the view (the name typed into the host-update panel). */
    std::function<juce::String (juce::Component& page)> text;

    /** A parameter row changed (Parameter_Change and its kin). */
    std::function<void (juce::Component& page, int row, int value)> parameter;
    /** Re-reads the page's values (Get_GUI). */
    std::function<void (juce::Component& page)> refresh;
    /** A choice was made elsewhere: show it (DisplayMe, EngagePrgSel, UpdateMe). */
    std::function<void (juce::Component& page, const PageCall& call)> select;
    /** A written object: switch to the USER bank and select its id (SelectUserItem). */
    std::function<void (juce::Component& page, int id)> selectUser;
    /** Shows the favourites and picks one (setup favourite by setup number, program favourite by
        button number). */
    std::function<void (juce::Component& page, int item)> favourite;
    /** A word handed on to the page to apply (the mixer's Action). */
    std::function<void (juce::Component& page, StateMessage64 word)> word;
    /** Live MIDI for the page: status 0x90 a note-on (value the velocity, for the meters), 0xE0 the
        pitch wheel and 0xB0 the modulation wheel (value 0-127), on a channel 0-15. */
    std::function<void (juce::Component& page, int status, int channel, int value)> live;
    /** The control a value-entry request (call type 19) is for. */
    std::function<QvtCont* (juce::Component& page)> control;
    /** The answer a button of the page gives (the host-update panel: CANCEL -1, OK its slot). */
    std::function<int (juce::Component& page, NrvBut* button)> answer;
    /** A wheel of the keyboard drawer: 0 pitch, 1 modulation. */
    std::function<WheelCnt* (juce::Component& page, int which)> wheel;

    //==============================================================================================
    // The view's record

    /** The page, null until first built (and again after a page deleted on close is closed). */
    std::unique_ptr<juce::Component> page;
    /** The view's own record that the page is shown. */
    bool shown = false;
    /** The last call the page was shown for (its own channel, kind and item). */
    PageCall last;
    /** The page is a window of its own (the library window), not a child of the view. */
    bool ownWindow = false;

    //==============================================================================================
    // Helpers the view's rules use

    /** True when this program has the page (its make hook is filled). */
    bool available() const { return make != nullptr; }
    /** The page as its own class, or null. */
    template <class Page>
    Page* as() const
    {
        return dynamic_cast<Page*> (page.get());
    }

    /** Builds the page when absent and available, as a hidden child of the view; true when the
        page exists afterwards. */
    bool build (MainComp& view);
    /** Show, hide, restore and place through the hooks (nothing when the page is absent). A page
        shown or restored comes to the front, above every page and panel shown before it, so that it
        is seen and takes the next click; a page placed again for a new size keeps its place. */
    void showPage (const PageCall& call);
    void hidePage();
    void restorePage (const PageCall& call);
    void placePage (const PageCall& call);
    /** The page exists and its own flag says it is visible. */
    bool isOpen() const;
    /** The page's queue, or null. */
    juce::Array<StateMessage64>* words() const;
    /** True when the change message came from this page. */
    bool sent (juce::ChangeBroadcaster* source) const;
    /** The code hook's answer, 0 without page or hook. */
    int codeOf() const;

private:
    /** Shows the page for a call through a hook, or through the show hook when that one is empty. */
    void showThrough (const std::function<void (juce::Component&, const PageCall&)>& hook, const PageCall& call);
    /** Puts a page of the view above all its siblings. */
    void bringToFront();
};
