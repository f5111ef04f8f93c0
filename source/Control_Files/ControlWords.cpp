#include "ControlWords.h"
#include "QvtCont.h"

std::optional<StateMessage64> ControlWords::takeRequest (QvtCont& control, const std::function<void()>& onEdit)
{
    constexpr int callTypeEdit = 17, callTypeObject = 18, callTypeValueEntry = 19;

    // onEdit may empty the queue (passing a request up itself): the walk then ends.
    std::optional<StateMessage64> request;

    for (int i = 0; i < control.messages.size(); ++i)
    {
        const auto word = control.messages[i];
        const auto callType = (int) (word >> 48);
        if (callType == callTypeValueEntry || callType == callTypeObject)
        {
            request = word;
            break;
        }
        if (callType == callTypeEdit && onEdit != nullptr)
            onEdit();
    }

    control.messages.clear();
    return request;
}
