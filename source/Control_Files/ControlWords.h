#pragma once

#include "StateMessage64.h"

#include <functional>
#include <optional>

class QvtCont;

/** How a section, row or page reads the words of one of its parameter controls: edits (17) are
    handled on the spot, the first request for the touch value entry (19) or the object selector
    (18) is handed back to be passed up to the page. */
namespace ControlWords
{
    /** Walks the control's queued words in order, calling onEdit for every word 17, until the
        first word 18 or 19, which it returns, or until onEdit has emptied the queue; the control's
        queue is emptied either way. */
    std::optional<StateMessage64> takeRequest (QvtCont& control, const std::function<void()>& onEdit);
}
