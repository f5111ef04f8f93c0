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
    showThrough (show, call);
    bringToFront();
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
    bringToFront();
}

void PageSlot::placePage (const PageCall& call)
{
    showThrough (place, call);
}

void PageSlot::showThrough (const std::function<void (juce::Component&, const PageCall&)>& hook, const PageCall& call)
{
    if (page == nullptr)
        return;

    last = call;
    if (hook != nullptr)
        hook (*page, call);
    else if (show != nullptr)
        show (*page, call);
    else
    {
        page->setBounds (call.area);
        page->setVisible (true);
    }
}

void PageSlot::bringToFront()
{
    // Many pages keep themselves always on top of the view's other children; a page that is not
    // would stay behind them however often it is brought to front.
    if (page == nullptr || ownWindow)
        return;
    page->setAlwaysOnTop (true);
    page->toFront (false);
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
