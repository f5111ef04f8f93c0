// Reads arbitrary bytes as the settings file the way the program starts with it, then uses the values
// as the engine and the MIDI set-up panel do: the instrument channel is checked, the ports the
// settings name are opened (two virtual devices of each kind are listed), the latency block is read,
// and the panel shows the ports and is painted. The channel slot ends 1-16, a port opens exactly when
// its number names a listed device, the sync mode stays off, and the panel's indexes are the numbers
// the engine read. The panel is painted for each picture it can show (the port texts and lamps) the
// first time an input gives it: painting one picture again reads nothing new.
#include "FileMan.h"
#include "FuzzHome.h"
#include "MIDI_Setup.h"
#include "MidiCntrState.h"
#include "VirtualMidi.h"

#include <cstdlib>
#include <set>
#include <tuple>

namespace
{
    constexpr int listedPorts = 2;

    struct Fixture
    {
        Fixture()
        {
            settingsFile.getParentDirectory().createDirectory();
            for (int i = 0; i < listedPorts; ++i)
            {
                VirtualMidi::addInput ("Fuzz in " + juce::String (i + 1));
                VirtualMidi::addOutput ("Fuzz out " + juce::String (i + 1), [] (const juce::MidiMessage&) {});
            }
            panel.setSize (1016, 600);

            // The ports opened and the panel painted once here, so that what the framework and the
            // engine make for them exists before the fixture's teardown is registered.
            engine.ActivatePorts();
            juce::Graphics g (image);
            panel.paintEntireComponent (g, true);
        }

        MidiCntrState engine;
        MIDI_Setup panel;
        juce::Image image{juce::Image::ARGB, 1, 1, true};
        /** Where the program reads its settings; found once, as HOME stays for the run. */
        const juce::File settingsFile = FileMan::SettingsFile();
        /** The pictures painted so far: input and output port text with their lamps. */
        std::set<std::tuple<juce::String, juce::String, bool, bool>> painted;
    };

    void check (bool condition)
    {
        if (!condition)
            std::abort();
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& fixture = fuzzInstance<Fixture> ("zq8fuzz_settings_use");
    auto& engine = fixture.engine;

    check (fuzzWriteFile (fixture.settingsFile, data, size));

    engine.LoadSettings();
    check (engine.getSettings().size() == SettingsSlot::NumHeld);
    const auto channel = engine.getSettingsInt (SettingsSlot::InstrumentChannel);
    check (channel >= 1 && channel <= 16);

    engine.ActivatePorts();
    const auto in = engine.getSettingsInt (SettingsSlot::MidiInPort);
    const auto out = engine.getSettingsInt (SettingsSlot::MidiOutPort);
    check (engine.MidiInOpenFlag == (in >= 1 && in <= listedPorts));
    check (engine.MidiOut->isActive() == (out >= 1 && out <= listedPorts));
    check (engine.getSettingsInt (SettingsSlot::LatencyMarker) == 333 && engine.SyncMode == 0);

    auto& panel = fixture.panel;
    panel.showPorts (engine);
    check (panel.inputIndex == in && panel.outputIndex == out &&
           panel.thirdIndex == engine.getSettingsInt (SettingsSlot::ThirdPort));
    check (panel.inputLamp == engine.MidiInOpenFlag.load() && panel.outputLamp == engine.MidiOut->isActive());
    // Painted into a one-pixel image: every text and index is still looked up, few pixels are filled.
    const auto picture = std::make_tuple (MIDI_Setup::portText (panel.inputNames, panel.inputIndex),
                                          MIDI_Setup::portText (panel.outputNames, panel.outputIndex), panel.inputLamp,
                                          panel.outputLamp);
    if (fixture.painted.insert (picture).second)
    {
        juce::Graphics g (fixture.image);
        panel.paintEntireComponent (g, true);
    }

    engine.takeFileReports();
    fuzzDeliverMessages();
    return 0;
}
