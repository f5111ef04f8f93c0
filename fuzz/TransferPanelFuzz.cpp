// Hands arbitrary instrument messages to the transfer panel in the middle of a receive. Input: a
// type selector byte, then messages, each a 2-byte length (low first) and its bytes as the receive
// slot holds them (no F0). Nothing may read or write out of range, the walk never leaves its range,
// and the object being assembled never outgrows the size its info answer gave.
#include "FIFO_Class.h"
#include "MidiCntrState.h"
#include "ObjTypeId.h"
#include "ProgBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
    /** The framework and one engine for the whole run. The panel is built and painted once before
        the teardown is registered, so that the framework's own statics it needs exist first and
        are still there when the teardown ends the framework at exit. */
    struct Fixture
    {
        Fixture()
        {
            // The engine reads and writes its files in the application folder: keep them out of the real one.
            const auto folder = juce::File::createTempFile ("zq8fuzzhome");
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);

            engine = std::make_unique<MidiCntrState>();
            ProgBar warmUp (*engine, 1016, 696);
            juce::Image image (juce::Image::ARGB, 1016, 696, true);
            juce::Graphics g (image);
            warmUp.paintEntireComponent (g, true);
        }

        ~Fixture()
        {
            engine.reset();
        }

        juce::ScopedJuceInitialiser_GUI framework;
        std::unique_ptr<MidiCntrState> engine;
    };

    MidiCntrState& engine()
    {
        static Fixture fixture;
        return *fixture.engine;
    }

    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    static const int types[] = { OBJ_PROGRAM, OBJ_SETUP, OBJ_FXCHAIN, OBJ_KEYMAP, OBJ_ALG, OBJ_FXPRESET, OBJ_ARP, 77 };
    auto& e = engine();
    auto& fifo = *e.VQ5.Fifo;

    ProgBar panel (e, 1016, 696);
    panel.ShowMe (types[data[0] % std::size (types)], 2012, 1, 0);
    panel.fromField.setText ("1025");
    panel.toField.setText ("1027");
    panel.startButton.Action();

    for (size_t pos = 1; pos + 2 <= size;)
    {
        const auto length = (size_t) data[pos] | ((size_t) data[pos + 1] << 8);
        pos += 2;
        const auto count = std::min (length, size - pos);
        juce::MemoryBlock message (data + pos, count);
        pos += count;

        panel.RECEIVE_DATA (message);

        check (! fifo.TransferOn || (fifo.CurrentId >= 1025 && fifo.CurrentId <= fifo.LastId));
        check (fifo.ObjectSize == 0 || (int) fifo.ObjectBuffer.getSize() < fifo.ObjectSize);
    }

    return 0;
}
