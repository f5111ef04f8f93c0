#pragma once

class QvtCont;

/** Keeps the two ends of a range (a key zone, a velocity band) in order after the user moved one
    of them, and sends the end it had to correct, so that the instrument never keeps an inverted
    range.

    When high - low is below the gap, the yielding end takes the other end's value less or plus
    the gap (clamped to its own range) and, when that changes it, goes to the instrument like an
    edit of its own: nothing is posted to the page, and nothing changes while edits cannot reach
    the instrument. Message thread only.
*/
struct RangeOrder
{
    /** Which end gives way. */
    enum class Yield
    {
        other, ///< the end that was not moved is pushed along
        low    ///< the low end always gives way (it follows the high end down, or goes back to it)
    };

    /** Orders the range after an edit of low (lowMoved) or high; true when an end was corrected
        and sent. */
    static bool keep (QvtCont& low, QvtCont& high, bool lowMoved, int gap = 0, Yield yield = Yield::other);
};
