/*
 * Checks how the engine's settings turn into text and back, and how they live in a file from start
 * to quit. Each value stands between the markers ^| and |^, and its place in the row is its slot.
 * The SettingsText tests call static functions on strings alone. The SettingsFile tests work on
 * the disk: an engine reads the file while it is constructed and writes it again when it is
 * destroyed, so engines stand in an inner scope where the file written at quit is looked at.
 */
#include "FileMan.h"
#include "MidiCntrState.h"
#include "TestSupport.h"

#include <cstring>

namespace
{
    juce::File settingsFile() { return FileMan::SettingsFile(); }

    void writeSettings (const juce::String& text)
    {
        settingsFile().getParentDirectory().createDirectory();
        ASSERT_TRUE (settingsFile().replaceWithText (text, false, false, nullptr));
    }

    /** A text holding exactly these bytes (the framework keeps UTF-8 bytes as given when it is told
        their count). */
    juce::String held (const char* bytes) { return juce::String::fromUTF8 (bytes, (int) std::strlen (bytes)); }

    juce::String fileOf (std::initializer_list<const char*> values)
    {
        juce::String text;
        for (auto* v : values)
            text << "^|" << v << "|^";
        return text;
    }

    // Fifty values, ten to a row, in slot order. Slot 47, in the last row, holds 1; later tests
    // look at it to tell the defaults from a short list padded with 0.
    const juce::String defaultFileText =
        "^|1.0.4|^^|-1|^^|-1|^^|-1|^^|100|^^|0|^^||^^||^^|1|^^|0|^"
        "^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^"
        "^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^"
        "^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^"
        "^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|0|^^|1|^^|0|^^|0|^";

    class SettingsFile : public testsupport::TempHomeTest
    {
    };
}

TEST (SettingsText, StringToArrayFollowsTheMarkers)
{
    struct Case { const char* text; std::vector<juce::String> expected; };
    // A value runs from an opening marker to the next closing one, and junk between two values is
    // skipped. In the overlong rows, e0 83 83 spends three bytes on the character C3, which fits
    // in two, so a walk measured by re-encoded characters would end a byte early and miss the last
    // closing marker.
    const std::vector<Case> cases {
        { "^|1.0.4|^^|-1|^^||^", { "1.0.4", "-1", "" } },
        { "", {} },
        { "^|abc", {} },                       // no closing marker
        { "|^^|a|^", {} },                     // a closing marker at position 0 stops the walk
        { "x|^^|a|^", { "", "a" } },           // closing marker before the opening one
        { "^|a|^junk^|b|^", { "a", "b" } },
        { "^|a|^^|b", { "a" } },
        { "^|^|", { "" } },                    // the markers overlap: one empty string
        { "^|a|b|^", { "a|b" } },
        { "^|\xc3\xa9|^", { juce::String::fromUTF8 ("\xc3\xa9") } },
        // Overlong sequences held as they are: the walk covers every byte that is held.
        { "^|a\xe0\x83\x83|^^|b|^", { held ("a\xe0\x83\x83"), "b" } },
        { "^|\xc0\x80|^^|b|^^|c|^", { held ("\xc0\x80"), "b", "c" } },
    };

    for (const auto& c : cases)
    {
        const auto list = MidiCntrState::StringToArray (held (c.text));
        EXPECT_EQ (std::vector<juce::String> (list.begin(), list.end()), c.expected) << c.text;
    }
}

TEST (SettingsText, ArrayToStringJoinsEveryString)
{
    // An empty string still gets its pair of markers, ^||^, so the slots after it keep their
    // places when the text is read back.
    EXPECT_EQ (MidiCntrState::ArrayToString ({ "1.0.4", "-1", "" }), "^|1.0.4|^^|-1|^^||^");
    EXPECT_EQ (MidiCntrState::ArrayToString ({}), "");
    EXPECT_EQ (MidiCntrState::ArrayToString (MidiCntrState::DefaultSettings()), defaultFileText);
}

TEST (SettingsText, ValuesReadAsIntegersWithinRange)
{
    struct Case { const char* text; int expected; };
    // Reading skips leading blanks and ends at the first character that is not a digit, so " 12x"
    // gives 12. Numbers out of range stop at plus or minus 2147483647: the range is symmetric, and
    // even -2147483648 comes back as -2147483647.
    const std::vector<Case> cases {
        { "", 0 }, { "5", 5 }, { "-1", -1 }, { " 12x", 12 }, { "abc", 0 }, { "17", 17 },
        { "99999999999999999999", std::numeric_limits<int>::max() },
        { "-99999999999999999999", -std::numeric_limits<int>::max() },
        { "-2147483648", -std::numeric_limits<int>::max() },
    };

    for (const auto& c : cases)
        EXPECT_EQ (MidiCntrState::settingsValueToInt (c.text), c.expected) << c.text;
}

TEST (SettingsText, SettingsFromTextTakesFiftyOrTheDefaults)
{
    juce::StringArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred.add (juce::String (i));

    const auto fromHundred = MidiCntrState::SettingsFromText (MidiCntrState::ArrayToString (hundred));
    ASSERT_EQ (fromHundred.size(), 50);
    EXPECT_EQ (fromHundred[49], "49");

    // Three strings are enough for the text to count as settings; the other 47 slots are filled
    // with 0. With two strings the whole default list is taken instead.
    const auto fromThree = MidiCntrState::SettingsFromText ("^|1.0.4|^^|2|^^|3|^");
    ASSERT_EQ (fromThree.size(), 50);
    EXPECT_EQ (fromThree[1], "2");
    EXPECT_EQ (fromThree[2], "3");
    for (int slot = 3; slot < 50; ++slot)
        EXPECT_EQ (fromThree[slot], "0") << slot;  // slot 47 included: padding, not defaults

    EXPECT_EQ (MidiCntrState::SettingsFromText ("^|1|^^|2|^"), MidiCntrState::DefaultSettings());
    EXPECT_EQ (MidiCntrState::SettingsFromText (""), MidiCntrState::DefaultSettings());
}

TEST_F (SettingsFile, FirstStartWritesTheDefaultsAndQuitWritesEightyTwo)
{
    {
        // After the start the file holds fifty strings while the engine already holds 82 in
        // memory; the further 32 reach the disk when the scope ends and the engine is destroyed.
        MidiCntrState engine;
        EXPECT_EQ (settingsFile().loadFileAsString(), defaultFileText);
        EXPECT_EQ (engine.getSettings().size(), 82);
        EXPECT_EQ (engine.getSettingsSlot (SettingsSlot::Version), "1.0.4");
        EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiInPort), -1);
        EXPECT_EQ (engine.getSettingsSlot (SettingsSlot::InstrumentChannel), "1");
    }

    const auto written = MidiCntrState::StringToArray (settingsFile().loadFileAsString());
    ASSERT_EQ (written.size(), 82);
    EXPECT_EQ (written[SettingsSlot::InstrumentChannel], "1");
    for (int slot = 50; slot < 82; ++slot)
        EXPECT_EQ (written[slot], "0");
}

TEST_F (SettingsFile, ShortAndLongFilesAreTakenAsFarAsTheyGo)
{
    // The fields in and out are the port numbers expected from slots 1 and 2. A row with -1, -1
    // and 1 in slot 47 got the defaults; 2, 3 and 0 means that the short list was kept and padded.
    struct Case { juce::String text; int in, out; juce::String slot47; };
    juce::StringArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred.add (juce::String (i));

    const std::vector<Case> cases {
        { "^|1.0.4|^^|2|^^|3|^", 2, 3, "0" },
        { MidiCntrState::ArrayToString (hundred), 1, 2, "47" },
        { "^|5|^", -1, -1, "1" },        // under 6 characters: the defaults
        { "^|1|^^|7|^", -1, -1, "1" },   // two strings: the defaults
        { "garbage without markers", -1, -1, "1" },
    };

    for (const auto& c : cases)
    {
        // Must come before the engine is built. It also replaces what the engine of the row before
        // wrote when it was destroyed.
        writeSettings (c.text);
        MidiCntrState engine;
        EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiInPort), c.in) << c.text;
        EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiOutPort), c.out) << c.text;
        EXPECT_EQ (engine.getSettingsSlot (47), c.slot47) << c.text;
        EXPECT_EQ (engine.getSettings().size(), 82) << c.text;
    }
}

TEST_F (SettingsFile, InstrumentChannelSlotIsCheckedButTheChannelStartsAtOne)
{
    struct Case { const char* value; const char* kept; };
    // The slot takes 1 to 16; 0, 17 and text become 1, both in memory and in the file written at
    // quit. Whatever is kept, QVT_CHANNEL starts at 0, so a stored 5 does not select a channel.
    const std::vector<Case> cases { { "0", "1" }, { "17", "1" }, { "text", "1" }, { "5", "5" }, { "16", "16" } };

    for (const auto& c : cases)
    {
        auto list = MidiCntrState::DefaultSettings();
        list.set (SettingsSlot::InstrumentChannel, c.value);
        writeSettings (MidiCntrState::ArrayToString (list));
        {
            MidiCntrState engine;
            EXPECT_EQ (engine.QVT_CHANNEL(), 0) << c.value;
            EXPECT_EQ (engine.getSettingsSlot (SettingsSlot::InstrumentChannel), c.kept) << c.value;
        }
        EXPECT_EQ (MidiCntrState::StringToArray (settingsFile().loadFileAsString())[SettingsSlot::InstrumentChannel], c.kept)
            << c.value;
    }
}

TEST_F (SettingsFile, EmptyValuesStayEmpty)
{
    auto list = MidiCntrState::DefaultSettings();
    // Stored as ^||^. If the reader left such a value out, the slots behind it would all move down
    // by one.
    list.set (SettingsSlot::ViewWidth, {});
    list.set (SettingsSlot::MidiOutPort, "3");
    writeSettings (MidiCntrState::ArrayToString (list));

    MidiCntrState engine;
    EXPECT_EQ (engine.getSettingsSlot (SettingsSlot::ViewWidth), "");
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::ViewWidth), 0);
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiOutPort), 3);
}

TEST_F (SettingsFile, DamagedBytesAreReadAsPlainText)
{
    // The zero byte in the third value would end a C string, so the size comes from the array,
    // less the terminator of the literal. Each byte that is not valid UTF-8, and the zero byte
    // too, is read as one question mark: 2, zero, x becomes 2?x, whose number is still 2.
    const char raw[] = "^|1.0.4|^^|\xff\xfe|^^|2\0x|^^|3|^";
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (settingsFile().replaceWithData (raw, sizeof (raw) - 1));

    MidiCntrState engine;
    EXPECT_EQ (engine.getSettingsSlot (1), "??");
    EXPECT_EQ (engine.getSettingsSlot (2), "2?x");
    EXPECT_EQ (engine.getSettingsInt (2), 2);
    EXPECT_EQ (engine.getSettingsSlot (3), "3");
}

TEST_F (SettingsFile, OverlongSequencesLoseNoValueOnReadingOrWriting)
{
    struct Case { std::string raw; std::vector<juce::String> expected; };
    const std::vector<Case> cases {
        { "^|1.0.4|^^|2|^^|3\xe0\x83\x83|^^|4|^^|5|^", { "1.0.4", "2", "3???", "4", "5" } },
        { "^|1.0.4|^^|\xc0\x80|^^|3|^^|4|^^|5|^", { "1.0.4", "??", "3", "4", "5" } },
        { "^|^|\xe0\x83\x83|^|^^|6|^^|7|^", { "", "???", "", "6", "7" } },
    };

    for (const auto& c : cases)
    {
        settingsFile().getParentDirectory().createDirectory();
        ASSERT_TRUE (settingsFile().replaceWithData (c.raw.data(), c.raw.size()));
        {
            MidiCntrState engine;
            for (size_t slot = 0; slot < c.expected.size(); ++slot)
                EXPECT_EQ (engine.getSettingsSlot ((int) slot), c.expected[slot]) << c.raw << " slot " << slot;
        }

        // The file written at quit holds all 82 strings, the values read first among them.
        const auto written = MidiCntrState::StringToArray (settingsFile().loadFileAsString());
        ASSERT_EQ (written.size(), SettingsSlot::NumHeld) << c.raw;
        for (size_t slot = 0; slot < c.expected.size(); ++slot)
            EXPECT_EQ (written[(int) slot], c.expected[slot]) << c.raw << " slot " << slot;
        EXPECT_TRUE (settingsFile().loadFileAsString().endsWith ("^|0|^")) << c.raw;
    }
}

TEST_F (SettingsFile, WritesKeepTheSettingsOfTheRunAndReportFailures)
{
    MidiCntrState engine;
    engine.setSettingsSlot (SettingsSlot::MidiInPort, "4");
    engine.setSettingsSlot (500, "ignored");
    EXPECT_EQ (engine.getSettings().size(), 82);

    // The file removed while the program runs: the next write keeps this run's values.
    ASSERT_TRUE (settingsFile().deleteFile());
    engine.ReadWriteIni (1);
    EXPECT_EQ (MidiCntrState::StringToArray (settingsFile().loadFileAsString())[SettingsSlot::MidiInPort], "4");

    // A file that cannot be replaced: reported, the settings stay in memory.
    engine.takeFileReports();
    // Earlier reports have just been taken, so the list checked below can hold only the failure to
    // come. A folder with a file inside then takes the place of the settings file, and a folder
    // that is not empty cannot be replaced by a plain file.
    ASSERT_TRUE (settingsFile().deleteFile());
    ASSERT_TRUE (settingsFile().getChildFile ("blocker").create().wasOk());
    engine.ReadWriteIni (1);
    EXPECT_TRUE (settingsFile().isDirectory());
    EXPECT_EQ (engine.takeFileReports(), juce::StringArray ("Settings could not be saved"));
    EXPECT_EQ (engine.getSettingsSlot (SettingsSlot::MidiInPort), "4");
    // The engine outlives this line and writes once more when it is destroyed, so the folder is
    // cleared out of its way first.
    settingsFile().deleteRecursively();
}

TEST_F (SettingsFile, WholeFileWritesReplaceThroughATemporaryFile)
{
    const auto target = FileMan::AppFile ("some.dat");
    ASSERT_TRUE (MidiCntrState::SaveFiles (testsupport::bytes ({ 1, 2, 3 }), target));
    // Shorter than the first write, so bytes left over from that one would show as 9, 2, 3.
    ASSERT_TRUE (MidiCntrState::SaveFiles (testsupport::bytes ({ 9 }), target));

    juce::MemoryBlock read;
    ASSERT_TRUE (target.loadFileAsData (read));
    EXPECT_EQ (testsupport::toVector (read), std::vector<int> ({ 9 }));
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

    ASSERT_TRUE (MidiCntrState::SaveFiles ({}, target));
    EXPECT_EQ (target.getSize(), 0);

    // A folder where the file's folder should be: nothing written, failure reported.
    EXPECT_FALSE (MidiCntrState::SaveFiles (testsupport::bytes ({ 1 }), target.getChildFile ("inner.dat")));
}
