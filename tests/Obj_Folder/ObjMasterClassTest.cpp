/*
 * Checks the four data sections of the master object, how importing one announces a change, and
 * how tempo and channel values are read from the raw bytes. An import replaces a section with the
 * given block, whatever its length, and with notification on it also sets ObjChangeCode and sends
 * a change message. Listeners run later from the message queue, so the tests call dispatchPending
 * before they look at what was received. Readers check that a field lies completely inside the
 * section and otherwise return 0.
 */
#include "ObjMasterClass.h"
#include "TestSupport.h"

using testsupport::bytes;

namespace
{
    /** Counts the change callbacks and keeps the code each one read. */
    struct CodeRecorder : juce::ChangeListener
    {
        // Registers itself for its own lifetime. Declare it after the master, so that it is
        // destroyed first and the reference is still valid when it unregisters.
        explicit CodeRecorder (ObjMasterClass& m) : master (m) { master.addChangeListener (this); }
        ~CodeRecorder() override { master.removeChangeListener (this); }
        // The message carries no code, so the value is read at delivery, which may be after
        // further imports.
        void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (master.ObjChangeCode); }

        ObjMasterClass& master;
        std::vector<int> codes;
    };

    juce::MemoryBlock midiSectionWithTempo (int high, int low)
    {
        juce::MemoryBlock section (40, true);
        // Bytes 23 and 24 hold the tempo, high byte first, and byte 26 holds the clock source.
        section[23] = (char) high;
        section[24] = (char) low;
        section[26] = (char) 0x81;
        return section;
    }
}

TEST (ObjMasterClass, StartsWithFourZeroSectionsOf200Bytes)
{
    ObjMasterClass master;

    for (auto* section : { &master.EDIT, &master.FX, &master.MIDI, &master.VOLP })
    {
        EXPECT_EQ (section->GetSize(), 200);
        EXPECT_EQ (testsupport::toVector (section->GetData()), std::vector<int> (200, 0));
    }
    EXPECT_EQ (master.ObjChangeCode, 0);
    EXPECT_EQ (master.Setup_Base_Tempo(), 0);
    EXPECT_EQ (master.getMasterProgram (15), 0);
}

TEST (ObjMasterClass, EachImportReplacesItsSectionAndAnnouncesItsCode)
{
    // Pointers to members let one loop run the same checks for the four import methods and their
    // sections. A new master per case keeps codes from carrying over.
    struct Case { const char* name; void (ObjMasterClass::*import) (juce::MemoryBlock&, bool); EditDataClass ObjMasterClass::*section; int code; };
    const std::vector<Case> cases {
        { "EDIT", &ObjMasterClass::import_EDIT, &ObjMasterClass::EDIT, ObjMasterClass::CHG_MST_EDIT },
        { "FX", &ObjMasterClass::import_FX, &ObjMasterClass::FX, ObjMasterClass::CHG_MST_FX },
        { "MIDI", &ObjMasterClass::import_MIDI, &ObjMasterClass::MIDI, ObjMasterClass::CHG_MST_MIDI },
        { "VOLP", &ObjMasterClass::import_VOLP, &ObjMasterClass::VOLP, ObjMasterClass::CHG_MST_VOLP },
    };

    for (const auto& c : cases)
    {
        ObjMasterClass master;
        CodeRecorder recorder (master);
        auto block = bytes ({ 1, 2, 3 });

        (master.*c.import) (block, true);
        testsupport::dispatchPending();

        EXPECT_EQ (testsupport::toVector ((master.*c.section).GetData()), (std::vector<int> { 1, 2, 3 })) << c.name;
        EXPECT_EQ (master.ObjChangeCode, c.code) << c.name;
        EXPECT_EQ (recorder.codes, std::vector<int> { c.code }) << c.name;

        // Without notification the section is replaced silently.
        auto empty = juce::MemoryBlock();
        (master.*c.import) (empty, false);
        testsupport::dispatchPending();
        // The size follows the imported block down to 0, while the code and the recorded callbacks
        // stay as the first import left them.
        EXPECT_EQ ((master.*c.section).GetSize(), 0) << c.name;
        EXPECT_EQ (master.ObjChangeCode, c.code) << c.name;
        EXPECT_EQ (recorder.codes.size(), 1u) << c.name;
    }
}

// A ChangeBroadcaster merges messages that are still pending. The listener therefore never sees
// the MIDI code, and code that must react to each section cannot rely on ObjChangeCode alone.
TEST (ObjMasterClass, SeveralImportsBeforeTheListenerRunsReachItOnceWithTheLatestCode)
{
    ObjMasterClass master;
    CodeRecorder recorder (master);
    auto block = bytes ({ 9 });

    master.import_MIDI (block, true);
    master.import_VOLP (block, true);
    testsupport::dispatchPending();

    EXPECT_EQ (recorder.codes, std::vector<int> { ObjMasterClass::CHG_MST_VOLP });
}

TEST (ObjMasterClass, TempoReadsWholeBeatsAndFraction)
{
    struct Case { int high, low, tempo, fraction; };
    // The two bytes form an unsigned number of hundredths: 0x2EFF is 12031, so 120 and 31, and
    // 0xFFFF is 65535, so 655 and 35. A value below 100 gives a tempo of 0; no minimum is applied
    // here.
    for (const auto& c : std::vector<Case> { { 0x2E, 0xE0, 120, 0 }, { 0x2E, 0xFF, 120, 31 }, { 0x00, 0x63, 0, 99 }, { 0xFF, 0xFF, 655, 35 } })
    {
        ObjMasterClass master;
        auto section = midiSectionWithTempo (c.high, c.low);
        master.import_MIDI (section, false);
        EXPECT_EQ (master.Setup_Base_Tempo(), c.tempo) << c.high << " " << c.low;
        EXPECT_EQ (master.Setup_Base_Fraction(), c.fraction) << c.high << " " << c.low;
        EXPECT_EQ (master.Setup_Base_Clock_source(), 0x81);
    }
}

TEST (ObjMasterClass, ChannelRecordsOfTheVolpSection)
{
    ObjMasterClass master;
    juce::MemoryBlock volp (128, true);
    // A channel has a record of 8 bytes: program in bytes 2 and 3, high byte first, then enable,
    // pan and volume in bytes 4 to 6.
    for (int channel = 0; channel < 16; ++channel)
    {
        volp[(size_t) (8 * channel + 2)] = (char) (channel == 15 ? 0x01 : 0);
        volp[(size_t) (8 * channel + 3)] = (char) (channel + 10);
        volp[(size_t) (8 * channel + 4)] = 1;
        volp[(size_t) (8 * channel + 5)] = (char) 64;
        volp[(size_t) (8 * channel + 6)] = (char) (channel == 3 ? 0xF0 : 100);
    }
    master.import_VOLP (volp, true);

    EXPECT_EQ (master.getMasterProgram (0), 10);
    EXPECT_EQ (master.getMasterProgram (15), 256 + 25); // bytes 122..123
    EXPECT_EQ (master.getMasterEnable (7), 1);
    EXPECT_EQ (master.getMasterPan (7), 64);
    EXPECT_EQ (master.getMasterVolume (7), 100);
    // Volume and its dB form share one byte. 0xF0 is -16 as a signed byte, so the dB reader
    // returns -16 and the plain volume reads 0.
    EXPECT_EQ (master.getMasterVolume (3), 0);
    EXPECT_EQ (master.getMasterVolumedB (3), -16);
    // Channels outside 0 to 15 give 0 instead of reading beside the records.
    EXPECT_EQ (master.getMasterProgram (16), 0);
    EXPECT_EQ (master.getMasterProgram (-1), 0);
}

// A field that is cut in half gives 0, not a value made of the byte that is left.
TEST (ObjMasterClass, ReadsPastAShortSectionGiveZero)
{
    ObjMasterClass master;
    juce::MemoryBlock shortMidi (24, false);
    shortMidi.fillWith (0x7F); // byte 24 is missing: the tempo field does not lie inside
    master.import_MIDI (shortMidi, false);

    juce::MemoryBlock shortVolp (123, false);
    shortVolp.fillWith (0x55); // channel 15's program needs bytes 122..123
    master.import_VOLP (shortVolp, false);

    EXPECT_EQ (master.Setup_Base_Tempo(), 0);
    EXPECT_EQ (master.Setup_Base_Fraction(), 0);
    EXPECT_EQ (master.Setup_Base_Clock_source(), 0);
    EXPECT_EQ (master.getMasterProgram (15), 0);
    // Channel 14 has its program in bytes 114 and 115, well inside the 123 bytes, so a short
    // section still serves the fields that fit.
    EXPECT_EQ (master.getMasterProgram (14), 0x5555);
    EXPECT_EQ (master.getMasterVolume (15), 0);
}
