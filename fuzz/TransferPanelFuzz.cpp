// Hands instrument answers to the transfer panel in the middle of a receive. Input: a type selector
// byte, then records, each an operation byte, a 2-byte length (low first) and that many bytes. The
// operation (its value modulo 4) says what the bytes become:
// 0: a whole message as the receive slot holds it (no F0), taken as it is;
// 1: the info answer about the object being read: its size from the first two bytes (low first, up to
//    4095), its name from the rest;
// 2: a data chunk of the object being read at the offset the receive has reached: the bytes as its
//    data, packed and summed as the instrument sends them;
// 3: a refusal of the object being read, the first byte as its reason.
// So the fuzzed bytes reach the bank inside envelopes that pass, and raw messages try the checks.
// Nothing may read or write out of range, the walk never leaves its range, and the object being
// assembled never outgrows the size its info answer gave.
#include "FIFO_Class.h"
#include "FuzzHome.h"
#include "MidiCntrState.h"
#include "ObjectIoMessage.h"
#include "ObjTypeId.h"
#include "ProgBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
    /** The framework, one engine and one panel for the whole run: building a panel costs more
        than most inputs. The panel is built and painted before the teardown is registered, so that
        the framework's own statics it needs exist first and are still there when the teardown ends
        the framework at exit. */
    struct Fixture
    {
        Fixture()
        {
            // The engine reads and writes its files in the application folder: keep them out of the real one.
            folder = juce::File::createTempFile ("zq8fuzzhome");
            folder.createDirectory();
            setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);

            engine = std::make_unique<MidiCntrState>();
            panel = std::make_unique<ProgBar> (*engine, 1016, 696);
            juce::Image image (juce::Image::ARGB, 1016, 696, true);
            juce::Graphics g (image);
            panel->paintEntireComponent (g, true);

            // A panel deleted in the middle of a receive, once: its teardown is reached as well.
            ProgBar leaving (*engine, 1016, 696);
            leaving.ShowMe (OBJ_PROGRAM, 2012, 1, 0);
            leaving.startButton.Action();
        }

        ~Fixture()
        {
            panel.reset();
            engine.reset();
            folder.deleteRecursively();
        }

        /** The panel as it is built: what a previous input's receive changed (the transfer, the
            fields it disabled, the buttons it moved or hid, the name and bar it showed) put back. */
        ProgBar& freshPanel()
        {
            auto& p = *panel;
            p.transfer.cancel();
            p.fromField.setEnabled (true);
            p.toField.setEnabled (true);
            p.startButton.setVisible (true);
            p.cancelButton.setPosition (580, 340, 90, 30);
            p.objectName = {};
            p.barFill.setSize (0, 24);
            return p;
        }

        juce::ScopedJuceInitialiser_GUI framework;
        juce::File folder;
        std::unique_ptr<MidiCntrState> engine;
        std::unique_ptr<ProgBar> panel;
    };

    Fixture& fixture()
    {
        static Fixture fixture;
        return fixture;
    }

    void check (bool condition)
    {
        if (! condition)
            std::abort();
    }

    /** The start of an object message about the object being read, as the receive slot holds it. */
    juce::MemoryBlock answerHead (const FIFO_Class& fifo, int command)
    {
        const juce::uint8 head[] = { 0x07, 0x44, 0x03, 0x00, MSG_OBJECT_IO, (juce::uint8) command, 0x00 };
        juce::MemoryBlock block (head, sizeof (head));
        SevenBit::appendLowFirst (block, fifo.CurrentType, 2);
        SevenBit::appendLowFirst (block, fifo.CurrentId, 2);
        return block;
    }

    juce::MemoryBlock answer (const FIFO_Class& fifo, int operation, const uint8_t* bytes, size_t count)
    {
        const juce::uint8 end = 0xF7;
        switch (operation % 4)
        {
            case 1:
            {
                auto block = answerHead (fifo, IOI_INFO);
                const int size = count >= 2 ? (bytes[0] | (bytes[1] << 8)) & 0xFFF : 0;
                SevenBit::appendLowFirst (block, size, 3);
                block.append ("\0", 1);
                for (size_t i = 2; i < count && i < 2 + ObjectIoMessage::nameLength; ++i)
                {
                    const auto c = (juce::uint8) (bytes[i] & 0x7F);
                    block.append (&c, 1);
                }
                block.append (&end, 1);
                return block;
            }
            case 2:
            {
                // The program's own data message has the instrument's layout; only the header differs.
                auto block = fifo.Format_Object (juce::MemoryBlock (bytes, count), (int) fifo.ObjectBuffer.getSize(),
                                                 fifo.CurrentType, fifo.CurrentId);
                if (block.getSize() > 4)
                    block.copyFrom (answerHead (fifo, IOI_DATA).getData(), 0, 4);
                return block;
            }
            case 3:
            {
                auto block = answerHead (fifo, IOI_NACK);
                const auto reason = (juce::uint8) (count > 0 ? bytes[0] & 0x7F : 0);
                block.append (&reason, 1);
                block.append (&end, 1);
                return block;
            }
            default:
                return juce::MemoryBlock (bytes, count);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    static const int types[] = { OBJ_PROGRAM, OBJ_SETUP, OBJ_FXCHAIN, OBJ_KEYMAP, OBJ_ALG, OBJ_FXPRESET, OBJ_ARP, 77 };
    auto& f = fixture();
    auto& fifo = *f.engine->VQ5.Fifo;

    auto& panel = f.freshPanel();
    panel.ShowMe (types[data[0] % std::size (types)], 2012, 1, 0);
    panel.fromField.setText ("1025");
    panel.toField.setText ("1027");
    panel.startButton.Action();

    for (size_t pos = 1; pos + 3 <= size;)
    {
        const auto operation = data[pos];
        const auto length = (size_t) data[pos + 1] | ((size_t) data[pos + 2] << 8);
        pos += 3;
        const auto count = std::min (length, size - pos);
        auto message = answer (fifo, operation, data + pos, count);
        pos += count;

        panel.RECEIVE_DATA (message);

        check (! fifo.TransferOn || (fifo.CurrentId >= 1025 && fifo.CurrentId <= fifo.LastId));
        check (fifo.ObjectSize == 0 || (int) fifo.ObjectBuffer.getSize() < fifo.ObjectSize);
    }

    fuzzDeliverMessages();
    return 0;
}
