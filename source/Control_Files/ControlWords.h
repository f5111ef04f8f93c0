#pragma once

#include "StateMessage64.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <optional>

class QvtCont;

/** How a control's words travel up toward the main view: edits (17) are handled on the spot, the
    first request for the touch value entry (19) or the object pop-up (18) is relayed once, from the
    control through every section, row and page that holds it, each adding it to its own queue and
    announcing it. */
namespace ControlWords
{
    /** Walks a queue in order, calling onEdit for every word 17, until the first word 19 (or 18,
        when object requests are taken), which it returns, or until onEdit has emptied the queue; the
        queue is emptied either way. */
    std::optional<StateMessage64> takeRequest (juce::Array<StateMessage64>& words, const std::function<void()>& onEdit,
                                               bool objectRequests = true);
    /** takeRequest on a control's own queue. */
    std::optional<StateMessage64> takeRequest (QvtCont& control, const std::function<void()>& onEdit);

    /** Takes the first request of a queue (as takeRequest) and passes it up: added to the holder's
        queue and announced by the holder, once. Returns the request relayed. */
    std::optional<StateMessage64> relay (juce::Array<StateMessage64>& words, juce::Array<StateMessage64>& holderWords,
                                         juce::ChangeBroadcaster& holder, const std::function<void()>& onEdit = nullptr,
                                         bool objectRequests = true);

    /** True for a relayed request for the touch value entry (the holder then remembers which of its
        controls asked). */
    bool isValueEntry (const std::optional<StateMessage64>& request);
}
