#pragma once

#include "EditrixAudioProcessor.h"
#include "FileMan.h"
#include "TestSupport.h"

#include <memory>
#include <vector>

namespace testsupport
{
    /** A processor without ports, HOME in a temporary folder, and every file dialog answered by the
        test: each dialog takes the next file of `answers` (none left: cancelled) and is kept in
        `requests`. */
    class PresetBankFixture : public TempHomeTest
    {
    protected:
        void SetUp() override;
        void TearDown() override;

        /** The processor's arrangement bank. */
        PlugBank& bank();
        /** A copy of a slot's 300 bytes. */
        juce::MemoryBlock slot (int index);
        /** A file in the temporary HOME holding the bytes. */
        juce::File fileWith (const juce::String& name, const juce::MemoryBlock& bytes);

        std::unique_ptr<EditrixAudioProcessor> processor;
        std::vector<juce::File> answers;
        std::vector<FileMan::DialogRequest> requests;
    };
} // namespace testsupport
