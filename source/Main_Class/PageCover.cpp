/*
 * Hides pages that lie wholly under another page and shows them again once they are free.
 * childrenChanged watches the view's current children and then calls update, which compares their
 * bounds in stacking order and switches visibility. The covered list tells pages hidden here from
 * pages hidden by their owner, and its safe pointers become null when a page is deleted.
 */
#include "PageCover.h"

#include <algorithm>

PageCover::PageCover (juce::Component& viewToWatch, Test coveringPages, Test coverablePages)
    : view (viewToWatch), covers (std::move (coveringPages)), coverable (std::move (coverablePages))
{
}

PageCover::~PageCover()
{
    for (auto& component : watched)
        if (component != nullptr)
            component->removeComponentListener (this);
}

void PageCover::childrenChanged()
{
    for (auto& component : watched)
        if (component != nullptr && component->getParentComponent() != &view)
            component->removeComponentListener (this);

    watched.clear();
    for (auto* child : view.getChildren())
    {
        child->addComponentListener (this); // once only: a listener list holds each listener once
        watched.emplace_back (child);
    }
    // Pages that left the view are no longer the cover's to bring back.
    covered.erase (std::remove_if (covered.begin(), covered.end(),
                                   [this] (const auto& page) { return page == nullptr || page->getParentComponent() != &view; }),
                   covered.end());
    update();
}

bool PageCover::isCovered (const juce::Component& page) const
{
    return std::any_of (covered.begin(), covered.end(), [&page] (const auto& c) { return c.getComponent() == &page; });
}

void PageCover::release (const juce::Component& page)
{
    // The page is forgotten but not made visible, so a later update does not bring it back.
    covered.erase (std::remove_if (covered.begin(), covered.end(), [&page] (const auto& c) { return c.getComponent() == &page; }),
                   covered.end());
}

bool PageCover::isShown (const juce::Component& page) const
{
    // A covered page still counts as shown. Otherwise the next update would skip it as invisible,
    // drop it from the list and make it visible again.
    return page.isVisible() || isCovered (page);
}

void PageCover::update()
{
    // setVisible notifies component listeners, and this object is one, so a nested call has to
    // stop here.
    if (updating)
        return;

    const auto& children = view.getChildren();
    std::vector<juce::Component::SafePointer<juce::Component>> nowCovered;
    for (int i = 0; i < children.size(); ++i)
    {
        auto* page = children.getUnchecked (i);
        if (! coverable (*page) || ! isShown (*page))
            continue;
        const auto coveredBy = [&] (const juce::Component* above)
        { return covers (*above) && isShown (*above) && above->getBounds().contains (page->getBounds()); };
        // Later children lie in front. One page must contain the whole bounds: two that cover half
        // each hide nothing.
        if (std::any_of (children.begin() + i + 1, children.end(), coveredBy))
            nowCovered.emplace_back (page);
    }

    const juce::ScopedValueSetter<bool> busy (updating, true);
    for (auto& page : covered)
        if (page != nullptr && std::none_of (nowCovered.begin(), nowCovered.end(), [&] (const auto& c) { return c == page; }))
            page->setVisible (true);
    for (auto& page : nowCovered)
        page->setVisible (false);
    covered = std::move (nowCovered);
}

void PageCover::componentBeingDeleted (juce::Component& component)
{
    // The safe pointer may still be set during this callback, so the address is compared too.
    const auto gone = [&component] (const auto& c) { return c == nullptr || c.getComponent() == &component; };
    watched.erase (std::remove_if (watched.begin(), watched.end(), gone), watched.end());
    covered.erase (std::remove_if (covered.begin(), covered.end(), gone), covered.end());
}
