/*
 * Empties a row list's queue of state words into a vector and builds such words from code and
 * value pairs, to compare with it.
 */
#include "ListWords.h"

namespace testsupport
{
    std::vector<StateMessage64> takeWords (ScrollingRowList& list)
    {
        std::vector<StateMessage64> out (list.messages.begin(), list.messages.end());
        list.messages.clear();
        return out;
    }

    std::vector<StateMessage64> wordsOf (std::initializer_list<std::pair<int, int>> codesAndValues)
    {
        std::vector<StateMessage64> out;
        for (auto [code, value] : codesAndValues)
            out.push_back (makeStateMessage64 (code, 0, 0, 0, value));
        return out;
    }
} // namespace testsupport
