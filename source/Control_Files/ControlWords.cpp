/*
 * Drains a queue of 64-bit words, handling edits on the spot and handing at most one request to
 * the holder. The top 16 bits of a word tell which of the two it is. relay builds on takeRequest,
 * so a word can climb several levels by each holder relaying from the queue below into its own.
 */
#include "ControlWords.h"
#include "QvtCont.h"

std::optional<StateMessage64> ControlWords::takeRequest (juce::Array<StateMessage64>& words, const std::function<void()>& onEdit,
                                                         bool objectRequests)
{
    // onEdit may empty the queue (passing a request up itself): the walk then ends.
    std::optional<StateMessage64> request;

    for (int i = 0; i < words.size(); ++i)
    {
        // Copied out first, since onEdit may empty the array.
        const auto word = words[i];
        const auto callType = (int) (word >> 48);
        if (callType == CallType::ValueEntry || (objectRequests && callType == CallType::ObjectPopUp))
        {
            request = word;
            break;
        }
        if (callType == CallType::ControlEdit && onEdit != nullptr)
            onEdit();
    }

    // Words behind the request go too: a queue of 17, 19, 17 normally calls onEdit once and
    // returns the 19.
    words.clear();
    return request;
}

std::optional<StateMessage64> ControlWords::takeRequest (QvtCont& control, const std::function<void()>& onEdit)
{
    return takeRequest (control.messages, onEdit);
}

std::optional<StateMessage64> ControlWords::relay (juce::Array<StateMessage64>& words, juce::Array<StateMessage64>& holderWords,
                                                   juce::ChangeBroadcaster& holder, const std::function<void()>& onEdit,
                                                   bool objectRequests)
{
    const auto request = takeRequest (words, onEdit, objectRequests);
    if (request.has_value())
    {
        holderWords.add (*request);
        holder.sendChangeMessage();
    }
    return request;
}

bool ControlWords::isValueEntry (const std::optional<StateMessage64>& request)
{
    return request.has_value() && (int) (*request >> 48) == CallType::ValueEntry;
}
