#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

/** The codes a widget reports to its listener by change messages, each kept with the pointer
    positions it carried. Change messages coalesce: a press and a drag handled in one turn of the
    message loop reach the listener as one callback, so the listener takes every code kept since
    its last callback instead of reading the widget's last code. Message thread only. */
class ReportQueue
{
public:
    /** One reported code and the pointer positions that go with it. */
    struct Report
    {
        int code = 0;
        juce::Point<int> position, pressPosition;
    };

    /** Keeps a code with its positions. */
    void add (int code, juce::Point<int> position = {}, juce::Point<int> pressPosition = {});

    /** Hands every kept report to the handler, oldest first. The queue is emptied before the first
        call, so a report added while the handler runs waits for the next change message. */
    void takeEach (const std::function<void (const Report&)>& handler);

    /** True when no report waits. */
    bool isEmpty() const { return reports.empty(); }

private:
    std::vector<Report> reports;
};
