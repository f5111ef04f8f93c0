#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** Takes the pages of a view that lie wholly under a page standing for the whole page area (the
    mixer, the controls page) out of sight while they are covered, and brings them back as soon as
    nothing covers them. Such a page may leave gaps between its own pieces; a page left open beneath
    it would show through them and cost a full paint that nobody should see. With the pages under it
    out of sight the view looks exactly as with the covering page alone.

    A covered page keeps its own state (its flags, its place) and counts as open for the view; the
    view lets go of it when it hides the page itself, so that a page closed while covered stays
    closed. Stacking, showing, hiding and moving of the view's children update the cover. Message
    thread only.
*/
class PageCover : private juce::ComponentListener
{
public:
    using Test = std::function<bool (const juce::Component&)>;

    /** Watches the children of a view; `covers` tells the pages that stand for their whole area,
        `coverable` the pages that may be taken out of sight under them. */
    PageCover (juce::Component& view, Test covers, Test coverable);
    ~PageCover() override;

    /** The view's children were added, removed or reordered. */
    void childrenChanged();
    /** True while the page is out of sight under a covering page. */
    bool isCovered (const juce::Component& page) const;
    /** The view hides the page itself: if covered, it stays hidden when uncovered. */
    void release (const juce::Component& page);

private:
    /** Works out again which pages are covered, from the view's current stacking. */
    void update();
    /** Shown, or out of sight only because covered. */
    bool isShown (const juce::Component& page) const;
    void componentMovedOrResized (juce::Component&, bool, bool) override { update(); }
    void componentVisibilityChanged (juce::Component&) override { update(); }
    void componentBeingDeleted (juce::Component& component) override;

    juce::Component& view;
    Test covers, coverable;
    std::vector<juce::Component::SafePointer<juce::Component>> watched, covered;
    /** Set while the cover itself hides or shows pages. */
    bool updating = false;
};
