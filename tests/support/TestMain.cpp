#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace
{
    // When the test runner hands this program a display of its own ("id:d12,slots:1" names display
    // :12), the program uses it instead of the display every test program shares.
    void useTheDisplayTheRunnerGave()
    {
        const char* given = std::getenv ("CTEST_RESOURCE_GROUP_0_DISPLAY");
        if (given == nullptr)
            return;

        const std::string text (given);
        const auto start = text.find ("id:d");
        if (start == std::string::npos)
            return;

        const auto digits = text.substr (start + 4, text.find (',', start) - (start + 4));
        if (! digits.empty() && digits.find_first_not_of ("0123456789") == std::string::npos)
            setenv ("DISPLAY", (":" + digits).c_str(), 1);
    }
}

// One message manager for the whole run, made on the test thread, which thereby is the
// message thread for every test.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    useTheDisplayTheRunnerGave();

    // Many test programs share one virtual display; a connection that breaks must end in a failed
    // write the test reports, not in a signal that kills the whole test program.
    std::signal (SIGPIPE, SIG_IGN);

    // The tests run the program's classes as the stand-alone program does; the window system then
    // installs its own X error handlers instead of the default one that ends the process.
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
