// Shows arbitrary bytes in the library's arrangement preview, as a library entry's data is shown:
// the 16 channel programs of an arrangement chunk (any 16-bit number) are looked up in the built-in
// program bank and painted. A program the bank does not hold shows its number, no name and the
// icon of category 0; nothing is read outside the bank or the icon sheet.
#include "ArrangementChunk.h"
#include "Factory_Banks_ZQ8.h"
#include "FuzzHome.h"
#include "LibPreview.h"
#include "ObjProgramBankClass.h"

#include <cstdlib>

namespace
{
    struct Fixture
    {
        Fixture()
        {
            bank.Holder.loadInPlace (OBJ_PROGRAM, Factory_Banks_ZQ8::zq8_program_data_dat,
                                     (size_t)Factory_Banks_ZQ8::zq8_program_data_datSize, 2048);
            preview.setSize (260, 520);

            // Shown and painted once here, so that what the framework makes for it exists before
            // the fixture's teardown is registered, and is still there when it runs at exit.
            preview.ShowMe ("Fuzz", false);
            juce::Graphics g (image);
            preview.paintEntireComponent (g, true);
        }

        ObjProgramBankClass bank;
        juce::Image image{juce::Image::ARGB, 1, 1, true};
        LibPreview preview;
    };

    void check (bool condition)
    {
        if (!condition)
            std::abort();
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& fixture = fuzzInstance<Fixture> ("zq8fuzz_lib_preview");
    const juce::MemoryBlock entry (data, size);

    const auto programs = LibPreview::setCurrentProgramStateInformation (entry, size);
    check (programs.isEmpty() == ArrangementChunk::recordOf (data, size).isEmpty());
    check (programs.isEmpty() || programs.size() == LibPreview::channels);

    auto& preview = fixture.preview;
    preview.fillRows (programs, fixture.bank);
    for (int i = 0; i < LibPreview::channels; ++i)
    {
        const auto program = programs[i];
        check (preview.numbers[(size_t)i] == juce::String (program).paddedLeft ('0', 4));
        if (!fixture.bank.exists (program))
            check (preview.names[(size_t)i].isEmpty());
    }

    // The painting reads the icon sheet with the categories the bank gave; into a one-pixel image,
    // so that every row is drawn but few pixels are filled.
    preview.ShowMe ("Fuzz", false);
    juce::Graphics g (fixture.image);
    preview.paintEntireComponent (g, true);
    fuzzDeliverMessages();
    return 0;
}
