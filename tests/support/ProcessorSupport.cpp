/*
 * Passes port numbers to a new processor through the settings file, which must therefore be
 * written before the processor is built. The file is replaced by defaults plus the two ports, so
 * other settings do not carry over.
 */
#include "ProcessorSupport.h"
#include "FileMan.h"
#include "SettingsSlot.h"

namespace testsupport
{
    void writeSettingsWithPorts (int inputPort, int outputPort)
    {
        auto settings = MidiCntrState::DefaultSettings();
        settings.set (SettingsSlot::MidiInPort, juce::String (inputPort));
        settings.set (SettingsSlot::MidiOutPort, juce::String (outputPort));
        MidiCntrState::SaveFileStr (FileMan::SettingsFile(), MidiCntrState::ArrayToString (settings));
    }

    std::unique_ptr<EditrixAudioProcessor> makeProcessorOnPorts (int inputPort, int outputPort)
    {
        writeSettingsWithPorts (inputPort, outputPort);
        return std::make_unique<EditrixAudioProcessor>();
    }
}
