/*
 * Helpers for tests that need the message loop, byte blocks in readable form or a home directory
 * of their own. waitFor runs the loop in short slices through dispatchPending, so messages are
 * delivered while it waits.
 */
#include "TestSupport.h"

#include <cstdlib>

namespace testsupport
{
    void dispatchPending (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    bool waitFor (std::function<bool()> condition, int timeoutMs)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        // Tested before the clock, so a condition that already holds succeeds even with a timeout
        // of 0.
        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            dispatchPending (5);
        }

        return true;
    }

    bool haveDisplay()
    {
        const auto* display = std::getenv ("DISPLAY");
        return display != nullptr && *display != 0;
    }

    juce::MemoryBlock bytes (std::initializer_list<int> values)
    {
        juce::MemoryBlock block;
        for (auto v : values)
        {
            // Only the low eight bits are kept: -1 becomes 255.
            const auto b = (juce::uint8) v;
            block.append (&b, 1);
        }
        return block;
    }

    std::vector<int> toVector (const juce::MemoryBlock& block)
    {
        std::vector<int> result;
        for (size_t i = 0; i < block.getSize(); ++i)
            result.push_back ((juce::uint8) block[i]);
        return result;
    }

    juce::MemoryBlock join (std::initializer_list<juce::MemoryBlock> parts)
    {
        juce::MemoryBlock out;
        for (const auto& part : parts)
            out.append (part.getData(), part.getSize());
        return out;
    }

    std::string hex (const juce::MemoryBlock& block)
    {
        // JUCE puts a space between bytes, so F0 and 0A give "F0 0A".
        return juce::String::toHexString (block.getData(), (int) block.getSize()).toUpperCase().toStdString();
    }

    void TempHomeTest::SetUp()
    {
        // Must be read before HOME is replaced, as TearDown puts it back.
        previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        home = juce::File::createTempFile ("zq8home");
        // createTempFile only picks an unused name; the directory has to be made here.
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    void TempHomeTest::TearDown()
    {
        setenv ("HOME", previousHome.toRawUTF8(), 1);
        home.deleteRecursively();
    }
}
