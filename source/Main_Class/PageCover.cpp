#include "PageCover.h"

#include "MainPage.h"

#include <algorithm>

PageCover::PageCover (juce::Component& viewToWatch, std::function<bool (const juce::Component&)> covers)
    : view (viewToWatch), coversWholeArea (std::move (covers))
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
    update();
}

void PageCover::update()
{
    const auto& children = view.getChildren();
    const auto covers = [this] (const juce::Component* above, const juce::Component* page)
    {
        return above->isVisible() && coversWholeArea (*above) && above->getBounds().contains (page->getBounds());
    };

    std::vector<juce::Component::SafePointer<juce::Component>> nowCovered;
    for (int i = 0; i < children.size(); ++i)
    {
        auto* page = children.getUnchecked (i);
        if (! page->isVisible() || dynamic_cast<const MainPage*> (page) == nullptr)
            continue;
        if (std::any_of (children.begin() + i + 1, children.end(), [&] (const auto* above) { return covers (above, page); }))
            nowCovered.emplace_back (page);
    }

    for (auto& page : covered)
        if (page != nullptr && std::none_of (nowCovered.begin(), nowCovered.end(), [&] (const auto& c) { return c == page; }))
            page->setAlpha (1.0f);
    for (auto& page : nowCovered)
        page->setAlpha (0.0f);
    covered = std::move (nowCovered);
}

void PageCover::componentBeingDeleted (juce::Component& component)
{
    const auto gone = [&component] (const auto& c) { return c == nullptr || c.getComponent() == &component; };
    watched.erase (std::remove_if (watched.begin(), watched.end(), gone), watched.end());
    covered.erase (std::remove_if (covered.begin(), covered.end(), gone), covered.end());
}
