#include "PageSlot.h"

#include "MainComp.h"
#include "PageCover.h"

bool PageSlot::build (MainComp& view)
{
    if (page == nullptr && available())
    {
        auto built = make (view);
        face = built.face;
        page = std::move (built.component);
        if (page != nullptr && ! ownWindow)
            view.addChildComponent (*page);
    }
    return page != nullptr;
}

std::unique_ptr<juce::Component> PageSlot::release()
{
    face = nullptr;
    return std::move (page);
}

void PageSlot::showPage (const PageCall& call)
{
    if (face == nullptr)
        return;
    last = call;
    face->showPage (call);
    bringToFront();
}

void PageSlot::hidePage()
{
    if (face == nullptr)
        return;
    // Hidden while covered: it must not come back when the cover goes.
    if (cover != nullptr && page != nullptr)
        cover->release (*page);
    face->hidePage();
}

void PageSlot::restorePage (const PageCall& call)
{
    if (face == nullptr)
        return;
    last = call;
    face->restorePage (call);
    bringToFront();
}

void PageSlot::placePage (const PageCall& call)
{
    if (face == nullptr)
        return;
    last = call;
    face->placePage (call);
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
    return face != nullptr && (face->isPageOpen() || (cover != nullptr && cover->isCovered (*page)));
}

juce::Array<StateMessage64>* PageSlot::words() const
{
    return face != nullptr ? face->pageWords() : nullptr;
}

bool PageSlot::sent (juce::ChangeBroadcaster* source) const
{
    return face != nullptr && source != nullptr && face->pageSender() == source;
}

int PageSlot::codeOf() const
{
    return face != nullptr ? face->pageCode() : 0;
}
