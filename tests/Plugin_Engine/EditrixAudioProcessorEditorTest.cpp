/*
 * Checks the plug-in window as a shell around one main view, and that the window's size outlives
 * it in the processor. The fixture gives each test its own processor in a temporary home and
 * destroys it before that home is torn down. The test closes a first editor, then asks the same
 * processor for another.
 */
#include "EditrixAudioProcessorEditor.h"
#include "MainComp.h"
#include "ProcessorSupport.h"
#include "TestSupport.h"

namespace
{
    class EditorTest : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            processor = testsupport::makeProcessorOnPorts (0, 0);
        }
        void TearDown() override
        {
            processor.reset();
            TempHomeTest::TearDown();
        }
        std::unique_ptr<EditrixAudioProcessor> processor;
    };
}

TEST_F (EditorTest, TheEditorWrapsTheMainViewAndKeepsItsSizeInTheProcessor)
{
    ASSERT_TRUE (processor->hasEditor());
    {
        // The inner scope destroys this editor before the next one is created, so the size can
        // only come back through the processor.
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditor());
        auto* shell = dynamic_cast<EditrixAudioProcessorEditor*> (editor.get());
        ASSERT_NE (shell, nullptr);
        EXPECT_EQ (shell->getFilter(), processor.get());
        EXPECT_EQ (shell->getWidth(), 1028);
        EXPECT_EQ (shell->getHeight(), 730);
        EXPECT_EQ (shell->mainView->getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));
        // The corner sits flush with the bottom right: 1028 - 16 = 1012 and 730 - 16 = 714.
        EXPECT_EQ (shell->corner->getBounds(), juce::Rectangle<int> (1012, 714, 16, 16));
        EXPECT_EQ (shell->constrainer.getMinimumWidth(), 452);
        EXPECT_EQ (shell->constrainer.getMaximumHeight(), 1092);

        shell->setSize (900, 600);
        EXPECT_EQ (processor->editorWidth, 900);

        // A slot change in host-update mode reaches the editor, which empties the queues.
        processor->engine.HostUpdateFlag = true;
        processor->setCurrentProgram (4);
        // The editor reacts through the message loop, so the queue is looked at only after
        // dispatching.
        testsupport::dispatchPending();
        EXPECT_TRUE (processor->engine.HostEventBytes.isEmpty());
    }

    // A reopened editor comes back at its last size.
    std::unique_ptr<juce::AudioProcessorEditor> again (processor->createEditor());
    EXPECT_EQ (again->getWidth(), 900);
    EXPECT_EQ (again->getHeight(), 600);
}
