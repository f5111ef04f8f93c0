#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>

// One message manager for the whole run, made on the test thread, which thereby is the
// message thread for every test.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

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
