#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <initializer_list>
#include <vector>

namespace testsupport
{
    /** Delivers pending change messages and async updates by running the message loop briefly. */
    void dispatchPending (int milliseconds = 20);

    /** Runs the message loop until the condition holds or the time runs out; true when it held. */
    bool waitFor (std::function<bool()> condition, int timeoutMs = 5000);

    /** True when a display is there for real windows, mouse gestures and modal loops. */
    bool haveDisplay();

    /** Bytes as a block, for fixtures written as lists of numbers. */
    juce::MemoryBlock bytes (std::initializer_list<int> values);
    std::vector<int> toVector (const juce::MemoryBlock& block);
    /** The blocks one after the other. */
    juce::MemoryBlock join (std::initializer_list<juce::MemoryBlock> parts);
    /** A block as upper-case hex with spaces, for readable failure messages. */
    std::string hex (const juce::MemoryBlock& block);

    /** Points HOME at a fresh temporary folder for the test's life and restores it after. */
    class TempHomeTest : public ::testing::Test
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        juce::File home;

    private:
        juce::String previousHome;
    };
}

#define ZQ8_REQUIRE_DISPLAY() \
    if (! testsupport::haveDisplay()) GTEST_SKIP() << "needs a display (run under xvfb-run)"
