#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace testsupport
{
    /** Runs the action while no file can be written into the folder: the folder is made read-only,
        and where that does not stop writes (an administrator may write anyway) a small file-size
        limit makes them fail. Everything is put back afterwards. */
    void withWritesFailingIn (const juce::File& folder, const std::function<void()>& action);
} // namespace testsupport
