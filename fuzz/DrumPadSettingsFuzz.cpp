// Loads arbitrary bytes as "drumpad.settings" into the drum pad panel: whatever the file's size,
// the arrangement is completed to its 32,000 bytes before any read or write, every pad is placed
// from it and shown in the editor, and nothing is read or written outside it.
#include "FileMan.h"
#include "FuzzHome.h"
#include "MidiCntrState.h"
#include "i_DK_Config.h"
#include "i_DrumPads.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& engine = fuzzInstance<MidiCntrState> ("zq8-drum-pad-settings-fuzz");
    const auto file = FileMan::ArrangeDrumpad();
    file.getParentDirectory().createDirectory();
    if (!file.replaceWithData (data, size))
        std::abort();

    i_DrumPads panel (engine);
    const auto held = engine.DrumKitBlock.getSize();
    if (held < 32000 || (size >= 32000 && held != size))
        std::abort();

    i_DK_Config editor;
    panel.setConfig (true, &editor);
    for (int pad = 0; pad < 12; ++pad)
    {
        panel.DisplayConfig (0, pad);
        editor.CurrentPad = pad;
        for (int field = 0; field < 11; ++field)
            panel.ConfigChanged (field, editor.Texts[field]);
    }
    return 0;
}
