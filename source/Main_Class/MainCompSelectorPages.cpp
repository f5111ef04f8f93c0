/*
 * Fills the hooks of the selector slots, the functions through which a PageSlot makes, shows,
 * hides and queries a page without knowing its class. Each make hook builds one page class and
 * registers the main view as its listener; the other hooks cast the component back to that class
 * or its base, so they fit no page made elsewhere. A show hook loads and selects the list when the
 * page is not up yet, and otherwise mainly lays the page out again. The plug methods have to run
 * before a slot is asked for its page.
 */
#include "MainComp.h"

#include "AlgSelClass.h"
#include "FxcSelClass.h"
#include "KmpSelClass.h"
#include "PatInSelClass.h"
#include "PatShSelClass.h"
#include "PatVlSelClass.h"
#include "SngSelClass.h"
#include "StpSelClass.h"
#include "iPrgSelClass.h"

//==================================================================================================
// The browsers of the main area: their slots' hooks

void MainComp::plugProgramSelector()
{
    prgSel.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto page = std::make_unique<iPrgSelClass> (view.engine);
        page->addListener (&view);
        return page;
    };
    prgSel.show = [] (juce::Component& c, const PageCall& call)
    {
        auto& page = static_cast<iPrgSelClass&> (c);
        const auto& a = call.area;
        // Shown again while up (a resize of the window): only laid out for the new area, so that the
        // channel's program is not chosen once more.
        const bool fresh = !page.visibility.shown || page.channel != call.channel;
        // fresh is worked out before ShowMe, which receives the new channel. With the page up on
        // channel 3, another call for channel 3 just lays it out, while a call for channel 4 loads
        // the list again and ends in DisplayMe.
        if (fresh)
        {
            page.list.SetParams (iPrgSelClass::editKind, call.channel);
            page.SortBank (BLM_EXISTING, 0);
            // The item is selected after the list has its kind and channel and the bank is sorted.
            // false marks it without choosing it; the setup favourite below passes true to have
            // its choice sent.
            page.list.SelectItem (call.item, false);
        }
        page.ShowMe (call.channel, a.getX(), a.getY(), a.getWidth(), a.getHeight());
        if (fresh)
            page.DisplayMe (call.channel, call.item);
    };
    prgSel.hide = [] (juce::Component& c) { static_cast<iPrgSelClass&> (c).HideMe(); };
    // The call is ignored, so an area worked out by RESTORE_PANEL does not reach the page through
    // this hook.
    prgSel.restore = [] (juce::Component& c, const PageCall&) { static_cast<iPrgSelClass&> (c).RestoreMe(); };
    prgSel.open = [] (const juce::Component& c) { return static_cast<const iPrgSelClass&> (c).visibility.shown; };
    prgSel.select = [] (juce::Component& c, const PageCall& call)
    { static_cast<iPrgSelClass&> (c).DisplayMe (call.channel, call.item); };
    prgSel.parameter = [] (juce::Component& c, int row, int value)
    { static_cast<iPrgSelClass&> (c).Parameter_Change (row, value); };
    prgSel.selectUser = [] (juce::Component& c, int id) { static_cast<iPrgSelClass&> (c).SelectUserItem (id); };
    prgSel.favourite = [] (juce::Component& c, int slot)
    {
        auto& page = static_cast<iPrgSelClass&> (c);
        // Comes before the line below, which uses favorites without a test; the control hook shows
        // that the pointer can be null.
        page.ShowFavorites();
        page.favorites->PushButton (slot);
    };
    // The result points into the favourites, so it is good just as long as they exist. Null means
    // that there are none at the moment.
    prgSel.control = [] (juce::Component& c) -> QvtCont*
    {
        auto& page = static_cast<iPrgSelClass&> (c);
        return page.favorites != nullptr ? &page.favorites->assign : nullptr;
    };
}

void MainComp::plugSetupSelector()
{
    stpSel.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto page = std::make_unique<StpSelClass> (view.engine);
        page->addListener (&view);
        return page;
    };
    stpSel.show = [] (juce::Component& c, const PageCall& call)
    {
        auto& page = static_cast<StpSelClass&> (c);
        // Shown again while up (a resize): only laid out again.
        if (!page.visibility.shown)
        {
            page.list.SetParams (StpSelClass::editKind, call.channel);
            page.SortBank (BLM_EXISTING, 0);
            page.list.SelectItem (call.item, false);
        }
        const auto& a = call.area;
        page.StpShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
    };
    stpSel.hide = [] (juce::Component& c) { static_cast<StpSelClass&> (c).HideMe(); };
    stpSel.restore = [] (juce::Component& c, const PageCall&) { static_cast<StpSelClass&> (c).RestoreMe(); };
    stpSel.open = [] (const juce::Component& c) { return static_cast<const StpSelClass&> (c).visibility.shown; };
    stpSel.select = [] (juce::Component& c, const PageCall& call) { static_cast<StpSelClass&> (c).UpdateMe (call.item); };
    stpSel.selectUser = [] (juce::Component& c, int id) { static_cast<StpSelClass&> (c).SelectUserItem (id); };
    stpSel.favourite = [] (juce::Component& c, int setup)
    {
        // A setup favourite of the program selector: shown among the favourites and chosen with its
        // words, so that it is sent and loaded.
        auto& page = static_cast<StpSelClass&> (c);
        page.ShowFavorites();
        page.SortBank (BLM_EXISTING, 0);
        page.list.SelectItem (setup, true);
    };
    stpSel.control = [] (juce::Component& c) -> QvtCont*
    {
        auto& page = static_cast<StpSelClass&> (c);
        return page.favorites != nullptr ? &page.favorites->assign : nullptr;
    };
}

void MainComp::plugChainSelector()
{
    // forEdit is taken from the slot's last call, as make gets no PageCall. show_FXCSEL therefore
    // stores the call before ensure; the other way round, the page would be built with the value
    // of an earlier call.
    fxcSel.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
    {
        auto page = std::make_unique<FxcSelClass> (view.engine, view.fxcSel.last.forEdit);
        page->addChangeListener (&view);
        return page;
    };
    fxcSel.show = [] (juce::Component& c, const PageCall& call)
    {
        auto& page = static_cast<FxcSelClass&> (c);
        const auto& a = call.area;
        // Shown again while up (a resize): its own channel, slot and chain over the new area.
        if (page.visibility.shown)
        {
            // The call's channel, kind and item are passed over on purpose of the area alone: a
            // page up on chain 5 stays on chain 5 even if the call names chain 8. The select hook
            // is what moves it.
            page.FxcShowMe (page.channel, page.slotKind, a.getX(), a.getY(), a.getWidth(), a.getHeight(), page.chainId);
            return;
        }
        // The banks are made for the slot kind first, then the list gets its kind and channel, and
        // the item is selected last, once the bank is sorted.
        page.MakeBanks (call.kind);
        page.list->SetParams (call.kind, call.channel);
        page.SortBank (BLM_EXISTING, 0);
        page.list->SelectItem (call.item, false);
        page.FxcShowMe (call.channel, call.kind, a.getX(), a.getY(), a.getWidth(), a.getHeight() - 20, call.item);
    };
    fxcSel.hide = [] (juce::Component& c) { static_cast<FxcSelClass&> (c).HideMe(); };
    fxcSel.open = [] (const juce::Component& c) { return static_cast<const FxcSelClass&> (c).visibility.shown; };
    fxcSel.queue = [] (juce::Component& c) { return &static_cast<FxcSelClass&> (c).messages; };
    fxcSel.select = [] (juce::Component& c, const PageCall& call)
    { static_cast<FxcSelClass&> (c).UpdateMe (call.channel, call.kind, call.item); };
}

namespace
{
    /** The hooks the six object selectors share; the algorithm page takes its kind from the call. */
    template <class Selector> void plugObjectSelector (PageSlot& slot, bool kindFromCall)
    {
        // The one hook that needs the exact class. The others go through ObjectSelectorPage, so
        // Selector must derive from it; the casts start from juce::Component, and the compiler
        // would accept a class that does not.
        slot.make = [] (MainComp& view) -> std::unique_ptr<juce::Component>
        {
            auto page = std::make_unique<Selector> (view.engine);
            page->addChangeListener (&view);
            return page;
        };
        // kindFromCall is captured by value, because the hook lives on in the slot after this
        // function has returned.
        slot.show = [kindFromCall] (juce::Component& c, const PageCall& call)
        {
            auto& page = static_cast<ObjectSelectorPage&> (c);
            if (!page.visibility.shown)
            {
                page.MakeBanks();
                // Set before SetParams, which reads editKind. While the page is up the whole block
                // is skipped, so a new kind takes effect just after the page has been closed.
                if (kindFromCall)
                    page.editKind = call.kind;
                // The algorithm page has no list: every list step is left out.
                if (page.list != nullptr)
                {
                    page.list->SetParams (page.editKind, call.channel);
                    page.SortBank (BLM_EXISTING, 0);
                    page.list->SelectItem (call.item, false);
                }
            }
            const auto& a = call.area;
            page.ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight());
        };
        slot.hide = [] (juce::Component& c) { static_cast<ObjectSelectorPage&> (c).HideMe(); };
        slot.restore = [] (juce::Component& c, const PageCall&) { static_cast<ObjectSelectorPage&> (c).RestoreMe(); };
        slot.open = [] (const juce::Component& c) { return static_cast<const ObjectSelectorPage&> (c).visibility.shown; };
        slot.queue = [] (juce::Component& c) { return &static_cast<ObjectSelectorPage&> (c).messages; };
    }
} // namespace

void MainComp::plugObjectSelectors()
{
    // true for the algorithm page alone. The other five keep the editKind of their own class, so
    // the 112, 133, 103, 163 or 164 that showObjectSelector puts in the call does not change it.
    plugObjectSelector<AlgSelClass> (algSel, true);
    plugObjectSelector<KmpSelClass> (kmpSel, false);
    plugObjectSelector<PatInSelClass> (patInSel, false);
    plugObjectSelector<PatShSelClass> (patShSel, false);
    plugObjectSelector<PatVlSelClass> (patVlSel, false);
    plugObjectSelector<SngSelClass> (sngSel, false);
}
