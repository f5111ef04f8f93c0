#pragma once

// Shared by the fuzz targets that need the framework and the program's files.
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

/** A temporary folder of a target's own for this process: in memory (/dev/shm) where the system
    offers it, so that the program's whole-file writes, which wait for the disk, cost a fuzzing run
    no disk time. The process id keeps two runs of one target (a fuzzer and the seed corpus test,
    say) from sharing files. */
inline juce::File fuzzFolder (const char* folderName)
{
    const juce::File memory ("/dev/shm");
    const auto base =
        memory.isDirectory() && memory.hasWriteAccess() ? memory : juce::File::getSpecialLocation (juce::File::tempDirectory);
    return base.getChildFile (juce::String (folderName) + "-" + juce::String ((int) getpid()));
}

/** The one object of type T for a whole fuzzing run, built on first use after HOME is pointed at a
    fresh temporary folder of the target's own (the program keeps its files in the application folder
    there, never in the real one) and the framework is started. At exit the object is torn down
    before the framework and the folder is removed. */
template <typename T>
T& fuzzInstance (const char* folderName)
{
    static std::unique_ptr<juce::ScopedJuceInitialiser_GUI> framework;
    static std::unique_ptr<T> instance;
    static juce::File home;

    if (instance == nullptr)
    {
        home = fuzzFolder (folderName);
        home.deleteRecursively();
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        framework = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        instance = std::make_unique<T>();
        std::atexit (
            []
            {
                instance.reset();
                framework.reset();
                home.deleteRecursively();
            });
    }
    return *instance;
}

/** Delivers the messages an input's components and the engine posted (change messages, async
    updates). With no message loop running they would pile up in the queue from input to input, and
    every input would end holding memory, which makes the fuzzer search the whole heap for leaks
    after each. A message of its own is posted first, so that there is always one to deliver and the
    dispatch never waits for one. */
inline void fuzzDeliverMessages()
{
    juce::MessageManager::callAsync ([] {});
    juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
}

/** Puts an input into a file as File::replaceWithData does (no bytes: no file), but written in
    place: the framework writes a temporary file, waits for it to reach the disk and renames it,
    which is most of a small input's time. False when the file cannot be written. */
inline bool fuzzWriteFile (const juce::File& file, const void* data, size_t size)
{
    if (size == 0)
        return file.deleteFile();
    auto* stream = std::fopen (file.getFullPathName().toRawUTF8(), "wb");
    if (stream == nullptr)
        return false;
    const auto written = std::fwrite (data, 1, size, stream) == size;
    return std::fclose (stream) == 0 && written;
}
