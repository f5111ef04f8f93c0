/*
 * Keeps each row's live value in an atomic array beside the rows, so value reads and writes take
 * no lock, while captions, being strings, are read and replaced under captionLock.
 */
#include "ParamTable.h"

void ParamTable::assign (const std::vector<ParamRow>& newRows)
{
    auto newValues = std::make_unique<std::atomic<int>[]> (newRows.size());
    for (size_t i = 0; i < newRows.size(); ++i)
        newValues[i].store (newRows[i].value, std::memory_order_relaxed);

    const juce::ScopedLock lock (captionLock);
    rows = newRows;
    values = std::move (newValues);
}

int ParamTable::value (int row) const noexcept
{
    return contains (row) ? values[(size_t) row].load (std::memory_order_relaxed) : 0;
}

void ParamTable::setValue (int row, int newValue) noexcept
{
    if (contains (row))
        values[(size_t) row].store (newValue, std::memory_order_relaxed);
}

juce::String ParamTable::caption (int row) const
{
    const juce::ScopedLock lock (captionLock);
    return contains (row) ? rows[(size_t) row].caption : juce::String();
}

void ParamTable::setCaption (int row, const juce::String& newCaption)
{
    const juce::ScopedLock lock (captionLock);
    if (contains (row))
        rows[(size_t) row].caption = newCaption;
}

ParamRow ParamTable::row (int row) const
{
    if (! contains (row))
        return {};

    const juce::ScopedLock lock (captionLock);
    auto copy = rows[(size_t) row];
    // The stored row's own value field still holds what assign was given; setValue changes only
    // the atomic, so the current value has to come from there.
    copy.value = value (row);
    return copy;
}
