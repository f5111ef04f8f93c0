/*
 * Collects reports in order and hands them out in batches.
 */
#include "ReportQueue.h"

void ReportQueue::add (int code, juce::Point<int> position, juce::Point<int> pressPosition)
{
    reports.push_back ({code, position, pressPosition});
}

void ReportQueue::takeEach (const std::function<void (const Report&)>& handler)
{
    const auto taken = std::move (reports);
    // A moved-from vector is only guaranteed to be valid, so clear makes it certainly empty.
    reports.clear();
    for (const auto& report : taken)
        handler (report);
}
