#include "PageSlot.h"

#include "MainComp.h"

bool PageSlot::build (MainComp& view)
{
    if (page == nullptr && available())
    {
        page = make (view);
        if (page != nullptr && ! ownWindow)
            view.addChildComponent (*page);
    }
    return page != nullptr;
}

void PageSlot::showPage (const PageCall& call)
{
    if (page == nullptr)
        return;

    last = call;
    if (show != nullptr)
    {
        show (*page, call);
        return;
    }
    page->setBounds (call.area);
    page->setVisible (true);
}

void PageSlot::hidePage()
{
    if (page == nullptr)
        return;

    if (hide != nullptr)
        hide (*page);
    else
        page->setVisible (false);
}

void PageSlot::restorePage (const PageCall& call)
{
    showThrough (restore, call);
}

void PageSlot::placePage (const PageCall& call)
{
    showThrough (place, call);
}

void PageSlot::showThrough (const std::function<void (juce::Component&, const PageCall&)>& hook, const PageCall& call)
{
    if (page == nullptr)
        return;

    if (hook == nullptr)
    {
        showPage (call);
        return;
    }
    last = call;
    hook (*page, call);
}

bool PageSlot::isOpen() const
{
    if (page == nullptr)
        return false;
    return open != nullptr ? open (*page) : page->isVisible();
}

juce::Array<StateMessage64>* PageSlot::words() const
{
    return page != nullptr && queue != nullptr ? queue (*page) : nullptr;
}

bool PageSlot::sent (juce::ChangeBroadcaster* source) const
{
    if (page == nullptr || source == nullptr)
        return false;
    if (sender != nullptr)
        return sender (*page) == source;
    return dynamic_cast<juce::ChangeBroadcaster*> (page.get()) == source;
}

int PageSlot::codeOf() const
{
    return page != nullptr && code != nullptr ? code (*page) : 0;
}
