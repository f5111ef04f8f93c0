/*
 * Checks the drum pads, the editor for their settings and the cell that shows a kit. A pad panel
 * loads the kit file into the engine's DrumKitBlock, fills in defaults for pads the file lacks and
 * builds twelve pads from it. Edits reach it through ConfigChanged, which limits the value, stores
 * it in the block and updates the pad on screen. Pads send their notes through the same engine, so
 * the tests can check both the stored bytes and the MIDI output.
 */
#include "DKPadDisp_Con.h"
#include "FileMan.h"
#include "LinkedEngineTest.h"
#include "RenderSupport.h"
#include "i_DK_Config.h"
#include "i_DrumPads.h"

namespace
{
    using Bytes = std::vector<int>;

    // Makes an event with no button held and no drag, which is what a hovering pointer gives. The
    // component is both target and origin, so the coordinates are local to it.
    juce::MouseEvent mouseAt (juce::Component& c, int x, int y)
    {
        const juce::Point<float> point ((float)x, (float)y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), point, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c,
                                 &c, juce::Time::getCurrentTime(), point, juce::Time::getCurrentTime(), 1, false);
    }

    class DrumPads : public testsupport::LinkedEngineTest
    {
    };
} // namespace

TEST_F (DrumPads, WithoutAFileTheDefaultKitIsLaidOut)
{
    i_DrumPads panel (*engine);
    EXPECT_EQ (engine->DrumKitBlock.getSize(), 32000u);
    ASSERT_EQ (panel.Pads.size(), 12);

    // Pads stand six to a row, 120 pixels apart, with rows 150 pixels apart. Index 6 therefore
    // starts the second row, below the first pad at (260, 50).
    auto* seventh = panel.Pads[6];
    EXPECT_EQ (seventh->getBounds(), juce::Rectangle<int> (260, 200, 100, 100));
    EXPECT_EQ (seventh->Name, "Pad 7");
    EXPECT_EQ (seventh->Note, 24);
    EXPECT_EQ (panel.Pads[5]->getBounds(), juce::Rectangle<int> (860, 50, 100, 100));
    EXPECT_EQ (panel.kits.get_PAD_VelLo (0, 11), 10);
    EXPECT_EQ (panel.kits.get_PAD_VelHi (0, 11), 127);
    EXPECT_EQ (panel.kits.get_PAD_Velocity (0, 0), 100);
    EXPECT_EQ (panel.kits.get_DK_Name (0), "");

    i_DK_Config editor;
    panel.setConfig (true, &editor);
    // Kit 0, pad 6. The editor receives texts, so the note 24 arrives as the name C2, from 24 / 12
    // = 2.
    panel.DisplayConfig (0, 6);
    EXPECT_EQ (editor.CurrentPad, 6);
    EXPECT_EQ (editor.Texts[5], "C2");
    EXPECT_EQ (editor.Texts[0], "260");
    EXPECT_EQ (editor.Texts[4], "Pad 7");
    EXPECT_EQ (editor.Texts[7], "STATIC");
    EXPECT_FALSE (editor.Fields[8]->isVisible()) << "a static pad hides its velocity range";

    panel.setSize (1024, 400);
    testsupport::saveRender (testsupport::renderComponent (panel), "i_DrumPads");
    testsupport::saveRender (testsupport::renderComponent (editor), "i_DK_Config");
}

TEST_F (DrumPads, PadsPlayTheirNoteWhileThePointerIsOnThem)
{
    i_DrumPads panel (*engine);
    auto& pad = *panel.Pads[0];

    // Notes go on the instrument channel the engine keeps (the channel of the selectors and the
    // mixer); settings slot 42 is only read at start and never reaches it.
    struct Case
    {
        int instrumentChannel; // 0-based, as the engine stores it
        const char* slot42;
    };
    // In each case the slot names a channel other than the engine's, so a pad that used the slot
    // would fail. The first sends on channel 5 while the slot says 9.
    for (const auto& c : {Case{4, "9"}, Case{15, "1"}, Case{0, "16"}})
    {
        engine->set_QVT_CHANNEL (c.instrumentChannel);
        engine->setSettingsSlot (SettingsSlot::InstrumentChannel, c.slot42);
        EXPECT_EQ (sentBy (
                       [&]
                       {
                           pad.mouseMove (mouseAt (pad, 50, 50));
                           // The pad is lit by now, so moving on inside it must not start the note
                           // again.
                           pad.mouseMove (mouseAt (pad, 60, 60));
                       }),
                   (std::vector<Bytes>{{0x90 + c.instrumentChannel, 24, 100}}))
            << "one note on, then nothing more, on MIDI channel " << c.instrumentChannel + 1;
        EXPECT_TRUE (pad.Lit);
        EXPECT_EQ (sentBy ([&] { pad.mouseExit (mouseAt (pad, 150, 50)); }),
                   (std::vector<Bytes>{{0x80 + c.instrumentChannel, 24, 0}}));
        EXPECT_FALSE (pad.Lit);
    }
    // The pad is no longer lit, so leaving it a second time has no note to end.
    EXPECT_TRUE (sentBy ([&] { pad.mouseExit (mouseAt (pad, 150, 50)); }).empty());
    EXPECT_TRUE (sentBy ([&] { pad.NoteON (400); }).empty()) << "too far down";

    panel.ConfigChanged (5, "200"); // no editor: nothing applies
    EXPECT_EQ (panel.kits.get_PAD_NoteNo (0, 0), 24);
    // Set directly on the pad, because ConfigChanged would limit the value to 127.
    pad.Note = 200;
    EXPECT_TRUE (sentBy ([&] { pad.NoteON (10); }).empty()) << "a note outside 0-127 is not sent";
}

TEST_F (DrumPads, EditedFieldsAreLimitedAndStored)
{
    i_DrumPads panel (*engine);
    i_DK_Config editor;
    panel.setConfig (true, &editor);
    editor.CurrentPad = 2;

    // The editor must be attached and its CurrentPad set first, since an edit goes to the pad
    // selected there.
    panel.ConfigChanged (5, "200");
    EXPECT_EQ (panel.kits.get_PAD_NoteNo (0, 2), 127);
    EXPECT_EQ (panel.Pads[2]->Note, 127);
    panel.ConfigChanged (6, "0");
    EXPECT_EQ (panel.kits.get_PAD_Velocity (0, 2), 1);
    // The upper limit is lowered first so that it can stop the lower one: 90 is cut to 80, which
    // keeps the range from turning round.
    panel.ConfigChanged (9, "80");
    panel.ConfigChanged (8, "90");
    EXPECT_EQ (panel.kits.get_PAD_VelLo (0, 2), 80);
    panel.ConfigChanged (8, "0");
    EXPECT_EQ (panel.kits.get_PAD_VelLo (0, 2), 1);
    panel.ConfigChanged (9, "300");
    EXPECT_EQ (panel.kits.get_PAD_VelHi (0, 2), 127);
    panel.ConfigChanged (7, "DYNAMIC");
    // A stored 1 means dynamic, whatever the method's name suggests.
    EXPECT_EQ (panel.kits.get_PAD_velStatic (0, 2), 1);
    EXPECT_TRUE (panel.Pads[2]->Dynamic);
    panel.ConfigChanged (0, "-1");
    EXPECT_EQ (panel.kits.get_PAD_left (0, 2), 255);
    EXPECT_EQ (panel.Pads[2]->getX(), 255);
    // Outer spaces are removed and 32 of the 40 letters are kept.
    panel.ConfigChanged (4, "  " + juce::String::repeatedString ("N", 40) + "  ");
    EXPECT_EQ (panel.kits.get_PAD_Name (0, 2), juce::String::repeatedString ("N", 32));
    // The accented letter is dropped, but the spaces on both sides of it remain, hence two in the
    // result.
    panel.ConfigChanged (10, juce::String::fromUTF8 (" Kit \xc3\xa9 One "));
    EXPECT_EQ (panel.kits.get_DK_Name (0), "Kit  One");

    panel.kits.set_PAD_Program (0, 2, 0x1234);
    EXPECT_EQ (panel.kits.get_PAD_Channel (0, 2), 0x12) << "channel and program share byte 60";
    EXPECT_EQ (panel.kits.get_PAD_left (16, 0), 0) << "a kit past the block reads 0";
    // A write past the block must be ignored, and the size check shows that it does not make the
    // block grow.
    panel.kits.set_PAD_left (16, 0, 5);
    EXPECT_EQ (engine->DrumKitBlock.getSize(), 32000u);

    // The octave is note / 12 without an offset: 60 gives 5, and 25 gives 2 with one semitone left
    // over, C#.
    EXPECT_EQ (i_DrumPads::KeyListCol (60), "C5");
    EXPECT_EQ (i_DrumPads::KeyListCol (25), "C#2");
}

TEST_F (DrumPads, AShortFileGetsDefaultsForThePadsItLacks)
{
    juce::MemoryBlock file (500, true);
    // The pattern runs from 1 to 7 and is never 0, so bytes from the file can be told from
    // defaults and from cleared memory.
    for (int i = 0; i < 500; ++i)
        file[(size_t)i] = (char)(i % 7 + 1);
    ASSERT_TRUE (FileMan::ArrangeDrumpad().replaceWithData (file.getData(), file.getSize()));

    i_DrumPads panel (*engine);
    EXPECT_EQ (engine->DrumKitBlock.getSize(), 32000u);
    // A kit begins with 32 bytes, then 100 for each pad, with the note at byte 40 of a record. Pad
    // 3 covers bytes 332 to 431, and its note at 372 is 372 % 7 + 1 = 2. Pad 4 would need bytes up
    // to 531, but the file ends at 499.
    EXPECT_EQ (panel.kits.get_PAD_NoteNo (0, 3), (32 + 300 + 40) % 7 + 1) << "pad 3's record lies whole in the file";
    EXPECT_EQ (panel.kits.get_PAD_Name (0, 4), "Pad 5") << "pad 4's record does not";
    EXPECT_EQ (panel.Pads[11]->getBounds(), juce::Rectangle<int> (860, 200, 100, 100));

    // 99 bytes are too few even for pad 0, whose record ends at byte 131, so it gets its default
    // name as well.
    juce::MemoryBlock tiny (99, true);
    ASSERT_TRUE (FileMan::ArrangeDrumpad().replaceWithData (tiny.getData(), tiny.getSize()));
    i_DrumPads fresh (*engine);
    EXPECT_EQ (fresh.kits.get_PAD_Name (0, 0), "Pad 1");
}

TEST (i_DK_Config, LearnTogglesAndEditsAreMarked)
{
    i_DK_Config editor;
    int messages = 0;
    struct Counter : juce::ChangeListener
    {
        explicit Counter (int& n) : count (n) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int& count;
    } counter (messages);
    editor.addChangeListener (&counter);

    editor.Action_Button (editor.LearnButton.get(), 1);
    // Each press is dispatched separately, because two change messages still pending would arrive
    // as one and spoil the count.
    testsupport::dispatchPending();
    EXPECT_EQ (editor.LearnButton->caption, "Learning");
    EXPECT_TRUE (editor.LearnFlag);
    editor.Action_Button (editor.LearnButton.get(), 1);
    testsupport::dispatchPending();
    EXPECT_EQ (editor.LearnButton->caption, "LEARN");
    EXPECT_FALSE (editor.LearnFlag);
    EXPECT_EQ (messages, 2);

    editor.Action_Button (editor.ModeButton.get(), 1);
    testsupport::dispatchPending();
    EXPECT_EQ (messages, 2) << "the mode button does nothing";

    editor.SetConfig ("Snare", 4);
    testsupport::dispatchPending();
    EXPECT_EQ (messages, 2) << "a text set by the panel is not announced";
    EXPECT_FALSE (editor.Edited[4]);

    // The label reports the new text at once, but the editor's own message to its listeners is
    // asynchronous and still needs the dispatch.
    editor.Fields[4]->setText ("Kick", juce::sendNotificationSync);
    testsupport::dispatchPending();
    EXPECT_EQ (messages, 3);
    EXPECT_TRUE (editor.Edited[4]);
    EXPECT_TRUE (editor.EditedFlag);
    // Field 5 shows the note as a name and takes no typing; field 7 stays hidden because the mode
    // button shows its text.
    EXPECT_FALSE (editor.Fields[5]->isEditableOnSingleClick() || editor.Fields[5]->isEditableOnDoubleClick());
    EXPECT_FALSE (editor.Fields[7]->isVisible());

    // Text 7 controls more than itself: DYNAMIC shows the two velocity range fields and STATIC
    // hides them.
    editor.SetConfig ("DYNAMIC", 7);
    EXPECT_TRUE (editor.Fields[8]->isVisible() && editor.Fields[9]->isVisible());
    EXPECT_EQ (editor.ModeButton->caption, "DYNAMIC");
    const auto dynamic = testsupport::renderComponent (editor);
    editor.SetConfig ("STATIC", 7);
    EXPECT_FALSE (editor.Fields[8]->isVisible() || editor.Fields[9]->isVisible());
    testsupport::saveRender (dynamic, "i_DK_Config_dynamic");
    editor.removeChangeListener (&counter);
}

TEST (DKPadDisp_Con, ActionsAreAnnouncedWithTheirCodes)
{
    DKPadDisp_Con cell;
    EXPECT_EQ (cell.getWidth(), 325);
    cell.SetCaption ("Rock Kit");
    cell.mouseDown (mouseAt (cell, 5, 5));
    // The code is read directly after the handler, with no dispatch, so it must be set before the
    // handler returns. Each gesture replaces the code of the one before.
    EXPECT_EQ (cell.ActionCode, 1206);
    // Released at x 300, near the plus that is checked at x 305 below.
    cell.mouseUp (mouseAt (cell, 300, 5));
    EXPECT_EQ (cell.ActionCode, 1205);
    cell.mouseDoubleClick (mouseAt (cell, 100, 5));
    EXPECT_EQ (cell.ActionCode, 1203);

    cell.resized();
    const auto image = testsupport::renderComponent (cell);
    testsupport::saveRender (image, "DKPadDisp_Con");
    EXPECT_TRUE (testsupport::pixelNear (image, 232, 8, juce::Colour (0xffd1d5d4))) << "the arrow";
    EXPECT_TRUE (testsupport::pixelNear (image, 305, 7, juce::Colour (0xfff2f2f2))) << "the plus";
}
