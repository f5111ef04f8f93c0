// One engine for a fuzz target's whole run, built on first use. The engine reads and writes its
// files in the application folder: HOME points at a folder of the target's own, and the engine is
// torn down at exit before the framework.
#pragma once

#include "MidiCntrState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace fuzzengine
{
    inline std::unique_ptr<juce::ScopedJuceInitialiser_GUI> framework;
    inline std::unique_ptr<MidiCntrState> instance;

    /** The engine, with HOME in the temporary folder named homeFolder. */
    inline MidiCntrState& engine (const char* homeFolder)
    {
        if (instance == nullptr)
        {
            const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (homeFolder);
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
            framework = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
            instance = std::make_unique<MidiCntrState>();
            std::atexit (
                []
                {
                    instance.reset();
                    framework.reset();
                });
        }
        return *instance;
    }
} // namespace fuzzengine
