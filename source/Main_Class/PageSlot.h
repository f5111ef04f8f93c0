#pragma once

#include "MainPage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MainComp;
class PageCover;

/** A page just built for a slot: the component the view adds and the page interface it drives,
    taken from one object that must be both (checked when compiled). */
struct BuiltPage
{
    template <class Page>
    BuiltPage (std::unique_ptr<Page>&& built) : face (built.get()), component (std::move (built))
    {
    }

    MainPage* face;
    std::unique_ptr<juce::Component> component;
};

/** One page of the main view: how it is built and the view's record of it. The page itself answers
    the view through its MainPage interface; the view's rules (when a page is built, shown, swept
    away, restored, deleted, and where its words go) are read from the view's one table of pages.
*/
struct PageSlot
{
    /** Builds the page and registers the view as its listener (change messages or a listener
        interface). The view adds the page as a hidden child (unless it is a window of its own); the
        slot's `last` holds the call the page is built for. Empty: this program has no such page, and
        every rule skips the slot. */
    std::function<BuiltPage (MainComp& view)> make;

    /** The page, null until first built (and again after a page deleted on close is closed). */
    std::unique_ptr<juce::Component> page;
    /** The same page as the view drives it; null exactly when `page` is. */
    MainPage* face = nullptr;
    /** The view's own record that the page is shown. */
    bool shown = false;
    /** The last call the page was shown for (its own channel, kind and item). */
    PageCall last;
    /** The page is a window of its own (the library window), not a child of the view. */
    bool ownWindow = false;
    /** The view's cover, which may hold the page out of sight under a covering page. */
    PageCover* cover = nullptr;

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
    /** Gives the page up (to be deleted by the caller), leaving the slot empty. */
    std::unique_ptr<juce::Component> release();
    /** Deletes the page now, leaving the slot empty. */
    void reset() { release().reset(); }
    /** Show, hide, restore and place through the page (nothing when the page is absent). A page
        shown or restored comes to the front, above every page and panel shown before it, so that it
        is seen and takes the next click; a page placed again for a new size keeps its place. */
    void showPage (const PageCall& call);
    void hidePage();
    void restorePage (const PageCall& call);
    void placePage (const PageCall& call);
    /** The page exists and its own flag says it is visible, or it is out of sight only because a
        covering page lies over it. */
    bool isOpen() const;
    /** The page's queue, or null. */
    juce::Array<StateMessage64>* words() const;
    /** True when the change message came from this page. */
    bool sent (juce::ChangeBroadcaster* source) const;
    /** The page's code, 0 without page. */
    int codeOf() const;
    /** The page's interface when it exists and the view records it as shown, else null. */
    MainPage* shownFace() const { return shown ? face : nullptr; }

private:
    /** Puts a page of the view above all its siblings. */
    void bringToFront();
};
