// Loads arbitrary bytes as "drumpad.settings" into the drum pad panel: whatever the file's size,
// the arrangement is completed to its 32,000 bytes before any read or write, every pad is placed
// from it and shown in the editor, and nothing is read or written outside it.
#include "FileMan.h"
#include "FuzzHome.h"
#include "MidiCntrState.h"
#include "i_DK_Config.h"
#include "i_DrumPads.h"

#include <cstdlib>

namespace
{
    /** The engine, and the editor: the panel sets every one of its fields before any is read back,
        so one editor serves the whole run. The panel reads the file when it is built: one per input. */
    struct Fixture
    {
        Fixture() { file.getParentDirectory().createDirectory(); }

        MidiCntrState engine;
        i_DK_Config editor;
        const juce::File file = FileMan::ArrangeDrumpad();
    };
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& fixture = fuzzInstance<Fixture> ("zq8-drum-pad-settings-fuzz");
    auto& engine = fixture.engine;
    auto& editor = fixture.editor;
    if (!fixture.file.replaceWithData (data, size))
        std::abort();

    i_DrumPads panel (engine);
    const auto held = engine.DrumKitBlock.getSize();
    if (held < 32000 || (size >= 32000 && held != size))
        std::abort();

    panel.setConfig (true, &editor);
    for (int pad = 0; pad < 12; ++pad)
    {
        panel.DisplayConfig (0, pad);
        editor.CurrentPad = pad;
        for (int field = 0; field < 11; ++field)
            panel.ConfigChanged (field, editor.Texts[field]);
    }
    fuzzDeliverMessages();
    return 0;
}
