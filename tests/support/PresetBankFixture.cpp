/*
 * Gives a test a processor without ports and answers its file dialogs from a queue that the test
 * fills. The temporary HOME is set up first, because making the processor writes a settings file.
 */
#include "PresetBankFixture.h"

#include "ProcessorSupport.h"

namespace testsupport
{
    void PresetBankFixture::SetUp()
    {
        TempHomeTest::SetUp();
        processor = makeProcessorOnPorts (0, 0);
        FileMan::setDialogAnswerer (
            [this] (const FileMan::DialogRequest& request)
            {
                requests.push_back (request);
                if (answers.empty())
                    return juce::File();
                // Answers are used up from the front: with two files queued, the third dialog gets
                // an empty File.
                const auto answer = answers.front();
                answers.erase (answers.begin());
                return answer;
            });
    }

    void PresetBankFixture::TearDown()
    {
        // The answerer holds this fixture's address, so it is replaced before the fixture goes.
        FileMan::setDialogAnswerer ({});
        processor.reset();
        TempHomeTest::TearDown();
    }

    PlugBank& PresetBankFixture::bank()
    {
        return processor->engine.Arrangements;
    }

    juce::MemoryBlock PresetBankFixture::slot (int index)
    {
        juce::MemoryBlock record;
        bank().get_Program_MB (index, record);
        return record;
    }

    juce::File PresetBankFixture::fileWith (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        const auto file = home.getChildFile (name);
        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    }
} // namespace testsupport
