#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** Keeps the pages of a view that lie wholly under a page standing for its whole area from being
    painted while they are covered. Such a page (the mixer) paints its own pieces only; a page left
    open beneath it would show between them and cost a full paint that nobody should see. A covered
    page keeps its visibility and every state of its own: only its painting is left out (alpha 0),
    and it is painted again as soon as nothing covers it (the covering page hidden, moved or sent
    behind it).

    Only pages of the view (its MainPage children) are left out. It watches every child of the view
    (showing, hiding, moving, deletion) and is told when the view's children are added, removed or
    reordered. Message thread only.
*/
class PageCover : private juce::ComponentListener
{
public:
    /** Watches the children of a view; `covers` tells the children that stand for their whole area
        (the view's full mixer page) from those that only cover what they paint. */
    PageCover (juce::Component& view, std::function<bool (const juce::Component&)> covers);
    ~PageCover() override;

    /** The view's children were added, removed or reordered: watches the new ones, lets the gone
        ones go and works the cover out again. */
    void childrenChanged();

private:
    /** Works out again which pages are covered, from the view's current stacking. */
    void update();
    void componentMovedOrResized (juce::Component&, bool, bool) override { update(); }
    void componentVisibilityChanged (juce::Component&) override { update(); }
    void componentBeingDeleted (juce::Component& component) override;

    juce::Component& view;
    std::function<bool (const juce::Component&)> coversWholeArea;
    std::vector<juce::Component::SafePointer<juce::Component>> watched;
    std::vector<juce::Component::SafePointer<juce::Component>> covered;
};
