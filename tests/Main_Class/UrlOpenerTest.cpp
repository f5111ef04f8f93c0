#include "AboutPanel.h"
#include "TestSupport.h"
#include "UrlOpener.h"

#include <map>
#include <unistd.h>

namespace
{
    juce::String commandOf (int pid)
    {
        return juce::File ("/proc/" + juce::String (pid) + "/comm").loadFileAsString().trim();
    }

    /** The processes whose parent is this test program, each with its state letter ('Z' a zombie).
        Only the ones the browser start can leave: a fork of this program or the browser script. The
        framework's own desktop-settings queries ("gsettings") are children too and are not ours. */
    std::map<int, char> childProcessesOfThisProgram()
    {
        const juce::StringArray ours{commandOf ((int)getpid()), "xdg-open", "sh"};
        std::map<int, char> children;
        for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
        {
            const auto stat = entry.getFile().getChildFile ("stat").loadFileAsString();
            // "pid (name) state ppid ...": the name may hold spaces and parentheses.
            const auto fields = juce::StringArray::fromTokens (stat.fromLastOccurrenceOf (")", false, false).trim(), " ", {});
            if (fields.size() > 1 && fields[1].getIntValue() == (int)getpid()
                && ours.contains (commandOf (entry.getFile().getFileName().getIntValue())))
                children[entry.getFile().getFileName().getIntValue()] = fields[0][0];
        }
        return children;
    }

    class UrlOpenerTest : public testsupport::TempHomeTest
    {
    protected:
        void SetUp() override
        {
            TempHomeTest::SetUp();
            previousPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
        }

        void TearDown() override
        {
            setenv ("PATH", previousPath.toRawUTF8(), 1);
            TempHomeTest::TearDown();
        }

        /** A browser of our own first on the search path: it writes the address it was given. */
        juce::File installRecordingBrowser()
        {
            const auto folder = home.getChildFile ("bin");
            folder.createDirectory();
            const auto record = home.getChildFile ("opened.txt");
            const auto browser = folder.getChildFile ("xdg-open");
            browser.replaceWithText ("#!/bin/sh\nprintf '%s' \"$1\" > '" + record.getFullPathName() + "'\n", false, false, "\n");
            browser.setExecutePermission (true);
            setenv ("PATH", (folder.getFullPathName() + ":" + previousPath).toRawUTF8(), 1);
            return record;
        }

        juce::String previousPath;
    };
} // namespace

TEST_F (UrlOpenerTest, VisitWebpageOpensTheBrowserAndLeavesNoProcessBehind)
{
    const auto record = installRecordingBrowser();
    const auto before = childProcessesOfThisProgram();

    AboutPanel panel (0);
    panel.webLink.triggerClick();
    testsupport::dispatchPending();

    ASSERT_TRUE (testsupport::waitFor ([&] { return record.loadFileAsString().isNotEmpty(); }));
    EXPECT_EQ (record.loadFileAsString(), AboutPanel::productPage().toString (true));

    // Every process started for the browser is gone: none left running, none left as a zombie.
    const auto leftOver = [&]
    {
        std::map<int, char> added;
        for (const auto& [pid, state] : childProcessesOfThisProgram())
            if (before.count (pid) == 0)
                added[pid] = state;
        return added;
    };
    testsupport::waitFor ([&] { return leftOver().empty(); }, 2000);
    for (const auto& [pid, state] : leftOver())
        ADD_FAILURE() << "process " << pid << " (" << commandOf (pid) << ") is left in state " << state;
}
