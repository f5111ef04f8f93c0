// The program edit page on a processor linked to the instrument simulator.
#include "MouseGestures.h"
#include "ProgramEdit.h"
#include "ProgramPageFixture.h"
#include "RenderSupport.h"

using C = ProgComm_CommonCont;
using F = ProgComm_FXCont;

namespace
{
    constexpr int editChannel = 4; // "Ch. 5"

    // The tests here open the page through openOn or RestoreMe, let simulator and engine exchange
    // real messages, and then compare the page's fields, the bytes heard and the words queued.
    // Both helpers that search for a program return 0 when nothing in the bank matches, so each
    // test asserts a positive id before it selects one.
    class ProgramEditOnSimulator : public ProgramPageOnSimulator
    {
    protected:
        /** A ZOLT program of exactly three layers. */
        int threeLayerProgram()
        {
            return factoryProgram ([] (const ObjProgramEditClass& p) { return !p.HW7on() && p.NumOfLayers() == 3; });
        }

        int organProgram()
        {
            return factoryProgram ([] (const ObjProgramEditClass& p) { return p.HW7on(); });
        }

        /** The word the page queues, written from its fields. */
        StateMessage64 word (int callType, int index) const
        {
            // The program number is read from the engine at the moment of the call, so the word
            // matches only while the channel still holds the program that the page was opened on.
            return makeStateMessage64 (callType, index, 11, editChannel, processor->engine.Get_CUR_PROGRAM (editChannel));
        }
    };
} // namespace

TEST_F (ProgramEditOnSimulator, OpensOnAZoltProgramFilledFromTheBufferAndAsksForItsCommonSection)
{
    const auto id = threeLayerProgram();
    ASSERT_GT (id, 0) << "no factory program of three layers";
    selectOnChannel (editChannel, id);
    ObjProgramEditClass held;
    // The expected name and category come from the simulator's copy of the program, so the page is
    // compared with what the instrument holds and not with its own source.
    held.SetProgram (simulator->programEdit (editChannel));
    // A known panel code is planted first, so that the page's opening can be seen to move 122 into
    // PreviousPanelCode and put 115 in its place.
    engine().CurrentPanelCode = 122;

    ProgramEdit page (processor.get());
    EXPECT_EQ (page.display.name, "Nam");
    std::vector<Bytes> heard;
    // The listener has to be in place before RestoreMe sends its request, hence announcedAfter on
    // the outside. It returns once the answer has been taken in, so the display checks below see
    // the filled page.
    announcedAfter (editChannel, [&] { heard = heardBy ([&] { page.RestoreMe (editChannel, mainArea); }); });

    EXPECT_EQ (heard, (std::vector<Bytes>{commonRequest (editChannel)}));
    EXPECT_TRUE (page.isVisible());
    EXPECT_TRUE (page.visibility.shown);
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (16, 64, 992, 684));
    EXPECT_EQ (engine().CurrentPanelCode, 115);
    EXPECT_EQ (engine().PreviousPanelCode, 122);

    EXPECT_EQ (page.display.name, held.GETNAME());
    EXPECT_EQ (page.display.line2, ObjProgramEditClass::CategoryPrg_M (held.getCategory_M()));
    // Channels count from 0 in the code and from 1 on the display, so channel 4 reads "Ch. 5".
    EXPECT_EQ (page.display.line3, "Ch. 5");
    EXPECT_EQ (page.display.line4, "ZOLT");
    EXPECT_EQ (page.display.number, id);
    // The page has five layer rows; with three layers, rows 0 to 2 show and rows 3 and 4 stay
    // hidden.
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ (page.layers.rows[j]->isVisible(), j < 3) << j;

    // Resizing moves only CLOSE, 67 from the right edge and 46 from the bottom.
    page.setSize (1100, 700);
    // At 1100 x 700 the corner is 1100 - 67 = 1033 and 700 - 46 = 654, while INFO and the common
    // section keep their places.
    EXPECT_EQ (page.buttons[ProgramEdit::closeButton]->getBounds(), juce::Rectangle<int> (1033, 654, 60, 36));
    EXPECT_EQ (page.buttons[ProgramEdit::infoButton]->getBounds(), juce::Rectangle<int> (375, 6, 100, 36));
    EXPECT_EQ (page.common.getBounds(), juce::Rectangle<int> (10, 58, 944, 106));

    // The size goes back to that of the main area before rendering, so the saved picture shows the
    // page as it is normally laid out.
    page.setSize (992, 684);
    const auto image = testsupport::renderComponent (page);
    testsupport::saveRender (image, "ProgramEdit_threeLayers");
    EXPECT_TRUE (testsupport::pixelNear (image, 5, 300, juce::Colour (0xff191919)));

    // Hidden: parked, and nothing painted.
    page.HideMe();
    EXPECT_FALSE (page.isVisible());
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    // Parking shrinks the page to 50 x 50, which has no pixel at (5, 190). It is enlarged to 200 x
    // 200 so that the background colour would be found there if the hidden page still painted.
    page.setBounds (0, 0, 200, 200);
    EXPECT_FALSE (testsupport::pixelNear (testsupport::renderComponent (page), 5, 190, juce::Colour (0xff191919)));
}

// The refusal is checked on everything that RestoreMe changes for an accepted program: requests,
// visibility, panel codes and display. Channel 2 is used because it differs from the page's
// initial channel 0, so a stored channel would show.
TEST_F (ProgramEditOnSimulator, AnOrganProgramLeavesThePageUntouched)
{
    const auto organ = organProgram();
    ASSERT_GT (organ, 0) << "no organ program in the factory bank";
    selectOnChannel (2, organ);
    engine().CurrentPanelCode = 122;
    engine().PreviousPanelCode = 113;

    ProgramEdit page (processor.get());
    // There is no announcedAfter here: a refused program leads to no request and so to no answer,
    // and waiting for one would fail the test. The marker sent by heardBy is enough to prove the
    // silence.
    const auto heard = heardBy ([&] { page.RestoreMe (2, mainArea); });
    EXPECT_TRUE (heard.empty());
    EXPECT_FALSE (page.visibility.shown);
    EXPECT_EQ (page.channel, 0);
    EXPECT_EQ (engine().CurrentPanelCode, 122);
    EXPECT_EQ (engine().PreviousPanelCode, 113);
    EXPECT_EQ (page.display.name, "Nam");
}

TEST_F (ProgramEditOnSimulator, TheInstrumentsAnswersRefreshThePageOfItsOwnChannelOnly)
{
    const auto id = threeLayerProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramEdit> (editChannel, id);
    auto& fifo = *engine().VQ5.Fifo;

    // Values changed on the instrument reach both sections with the common section's answer to
    // the page's refresh, and no further request follows.
    changeOnInstrument (editChannel, page->common.controls[C::OutGain]->address, 7, ProgramLayout::outGain);
    changeOnInstrument (editChannel, page->fx.controls[F::Aux1Mod]->address, 77, ProgramLayout::aux1Mod);
    int code = -1;
    // Here heardBy is on the outside, so its marker goes out after the answer has been taken in. A
    // further request set off by that answer would arrive before the marker and break the
    // comparison below.
    const auto refresh = heardBy ([&] { code = announcedAfter (editChannel, [&] { page->UpdateMe (editChannel); }); });
    EXPECT_EQ (code, CHG_PRG_COMMON);
    EXPECT_EQ (refresh, (std::vector<Bytes>{commonRequest (editChannel)}));
    EXPECT_EQ (page->common.controls[C::OutGain]->value, 7);
    EXPECT_EQ (page->fx.controls[F::Aux1Mod]->value, 77);

    // One row stands for one event and the traffic expected from it. A channel of -1 marks the row
    // that calls UpdateMe directly and has no request of its own.
    struct Case
    {
        const char* what;
        int channel;
        juce::MemoryBlock request;
        std::vector<Bytes> after; // what the page sends after the answer
    };
    // A layer dump on channel 4 makes the page ask for the common section again, so two messages
    // are expected: the test's own layer request, then the page's. For channel 7 the test's
    // request stands alone, and the UpdateMe row expects nothing.
    const Case cases[]{
        {"a layer of the page's channel", editChannel, fifo.ASK_PROGRAM_LAYER (0, editChannel, 1), {commonRequest (editChannel)}},
        {"a layer of another channel", 7, fifo.ASK_PROGRAM_LAYER (0, 7, 0), {}},
        {"the common section of another channel", 7, fifo.ASK_PROGRAM_COMM (0, 7), {}},
        {"a page's UpdateMe for another channel", -1, {}, {}},
    };
    for (const auto& c : cases)
    {
        const auto heard = heardBy (
            [&]
            {
                // UpdateMe for channel 7 sends nothing, so this branch must not wait for an
                // announcement as answered does.
                if (c.channel < 0)
                    page->UpdateMe (7);
                else
                    answered (c.channel, c.request);
            });
        std::vector<Bytes> expected;
        // The simulator also hears the request that the test itself sends, so it comes first in
        // the expected list, in its wire form with the header filled in.
        if (c.channel >= 0)
            expected.push_back (onWire (c.request));
        expected.insert (expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ (heard, expected) << c.what;
    }
    // Another channel's program never showed here.
    EXPECT_EQ (page->display.line3, "Ch. 5");
}

TEST_F (ProgramEditOnSimulator, ButtonsQueueTheirWordsForTheMainView)
{
    const auto id = threeLayerProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramEdit> (editChannel, id);

    struct Case
    {
        int button;
        int callType;
    };
    for (const auto& c :
         {Case{ProgramEdit::closeButton, 13}, Case{ProgramEdit::infoButton, 16}, Case{ProgramEdit::writeButton, 20}})
    {
        // The queue keeps its words until it is cleared, so without this the second button would
        // find two entries.
        page->messages.clear();
        page->buttons[c.button]->Action();
        ASSERT_EQ (page->messages.size(), 1) << c.callType;
        EXPECT_EQ (page->messages[0], word (c.callType, 0)) << c.callType;
    }
    EXPECT_EQ (page->buttons[ProgramEdit::importLayerButton]->caption, "IMPORT LAYER");
    EXPECT_EQ (page->buttons[ProgramEdit::importLayerButton]->id, 968);
    EXPECT_EQ (page->buttons[ProgramEdit::arpButton]->id, 971);

    // The IMPORT LAYER menu, built apart from showing it: one item per layer.
    const auto menu = ProgramEdit::copyLayerMenu (3);
    juce::StringArray texts;
    juce::Array<int> ids;
    // The iterator stands before the first item until next() is called, so next() serves as the
    // loop condition and there is no step expression.
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
    {
        texts.add (item.getItem().text);
        ids.add (item.getItem().itemID);
        EXPECT_TRUE (item.getItem().isEnabled);
        EXPECT_FALSE (item.getItem().isTicked);
    }
    EXPECT_EQ (texts, juce::StringArray ({"Copy to Layer 1", "Copy to Layer 2", "Copy to Layer 3"}));
    EXPECT_EQ (ids, juce::Array<int> ({1, 2, 3}));
    EXPECT_EQ (ProgramEdit::copyLayerMenu (0).getNumItems(), 0);
}

TEST_F (ProgramEditOnSimulator, TheImportLayerMenuQueuesTheChosenLayer)
{
    // The rest of the test opens a real popup menu and clicks with the mouse, which needs a
    // display.
    ZQ8_REQUIRE_DISPLAY();
    const auto id = threeLayerProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramEdit> (editChannel, id);
    testsupport::TestWindow window;
    window.addAndMakeVisible (*page);
    page->setBounds (0, 0, 992, 684);

    page->messages.clear();
    {
        // The answer is set up before the click that opens the menu, and its own scope ends it
        // before the second answer is made.
        testsupport::MenuAnswer answer (2);
        testsupport::mouseClick (*page, {770, 24});
        EXPECT_TRUE (answer.answered());
    }
    ASSERT_EQ (page->messages.size(), 1);
    // Item 2, "Copy to Layer 2", is queued with index 1: menu ids count from 1, layer indices from
    // 0.
    EXPECT_EQ (page->messages[0], word (22, 1));

    // A dismissed menu queues nothing.
    {
        testsupport::MenuAnswer answer (0);
        testsupport::mouseClick (*page, {770, 24});
        EXPECT_TRUE (answer.answered());
    }
    // The queue was not cleared after the first choice, so a size of 1 means that the dismissal
    // added no second word.
    EXPECT_EQ (page->messages.size(), 1);
}

TEST_F (ProgramEditOnSimulator, ValueEntryRequestsGoUpWithTheAskingControlBound)
{
    const auto id = threeLayerProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramEdit> (editChannel, id);

    struct Case
    {
        const char* what;
        QvtCont* control;
    };
    // The rows cover the common, FX and layer sections, since each passes its requests up to the
    // page from a queue of its own.
    const Case cases[]{
        {"Song in the common section", page->common.controls[C::Song]},
        {"Out Gain in the common section", page->common.controls[C::OutGain]},
        {"Aux 2 in the FX section", page->fx.controls[F::Aux2FX]},
        {"the level of layer 2", page->layers.rows[1]->controls[ButtonLayerClass::Level]},
    };
    for (const auto& c : cases)
    {
        page->messages.clear();
        c.control->setiPadCntr();
        // The request climbs from control to section to page on the message loop, so the loop has
        // to run before the page's queue is read.
        testsupport::dispatchPending();
        ASSERT_EQ (page->messages.size(), 1) << c.what;
        // Shifting by 48 leaves the top 16 bits of the 64-bit word, where the call type is; 19 is
        // the value-entry request.
        EXPECT_EQ (page->messages[0] >> 48, 19u) << c.what;
        EXPECT_EQ (page->boundControl, c.control) << c.what;
    }
    // Once the page has passed the requests up, the sections' own queues must be empty, or an old
    // request could be delivered again.
    EXPECT_TRUE (page->common.messages.isEmpty());
    EXPECT_TRUE (page->fx.messages.isEmpty());
    EXPECT_TRUE (page->layers.messages.isEmpty());

    // An edit (17) alone passes nothing up.
    page->messages.clear();
    // The last request is cleared first, so any word found after this edit would come from the
    // edit itself.
    page->common.controls[C::OutGain]->setValue (3, true, false);
    testsupport::dispatchPending();
    EXPECT_TRUE (page->messages.isEmpty());
}

TEST_F (ProgramEditOnSimulator, TheArpeggiatorEditorTakesOnlyItsChannelsBlockAndClosesFromItsOwnClose)
{
    const auto id = threeLayerProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramEdit> (editChannel, id);

    int code = -1;
    // The ARP button opens the editor and asks for the arpeggiator block. Waiting for the
    // announcement makes sure that the controls hold the program's values before they are read
    // below.
    const auto heard =
        heardBy ([&] { code = announcedAfter (editChannel, [&] { page->buttons[ProgramEdit::arpButton]->Action(); }); });
    ASSERT_NE (page->arpEditor, nullptr);
    EXPECT_EQ (code, CHG_PRG_ARP);
    EXPECT_EQ (engine().ArpContextKind, 1);
    EXPECT_EQ (engine().ArpContextIndex, editChannel);
    EXPECT_EQ (page->arpEditor->getBounds(), page->getLocalBounds());
    EXPECT_EQ (heard, (std::vector<Bytes>{onWire (engine().VQ5.Fifo->ASK_PROGRAM_ARP (0, editChannel))}));

    // Another channel's arpeggiator block does not reach the open editor.
    auto& mode = *page->arpEditor->page->controls[Arp_Cont::Mode];
    const auto shownMode = mode.value;
    // The control is moved to a value that the program does not hold, 1 if it shows 0 and 0
    // otherwise, so that a refresh becomes visible as a return to shownMode.
    mode.ValueChanged (shownMode == 0 ? 1 : 0);
    answered (7, engine().VQ5.Fifo->ASK_PROGRAM_ARP (0, 7));
    EXPECT_NE (mode.value, shownMode);
    // Its own channel's block does.
    answered (editChannel, engine().VQ5.Fifo->ASK_PROGRAM_ARP (0, editChannel));
    // The instrument's mode was not changed, so the channel's own answer brings back the value
    // shown at first.
    EXPECT_EQ (mode.value, shownMode);

    // A value-entry request of the arpeggiator page goes up with its control bound.
    page->messages.clear();
    auto& tempo = *page->arpEditor->page->controls[Arp_Cont::Tempo];
    tempo.setiPadCntr();
    testsupport::dispatchPending();
    ASSERT_EQ (page->messages.size(), 1);
    EXPECT_EQ (page->boundControl, &tempo);

    // Its CLOSE closes it (deleted on the message loop) and leaves the page's CLOSE visible.
    page->arpEditor->page->closeButton->Action();
    // The pointer is cleared at once, although the object itself is deleted later, so the page can
    // be asked right away whether an editor is open.
    EXPECT_EQ (page->arpEditor, nullptr);
    EXPECT_TRUE (page->buttons[ProgramEdit::closeButton]->isVisible());
    // Lets the pending deletion run before the button opens a second editor.
    testsupport::dispatchPending();

    // HideMe closes an open editor too.
    page->buttons[ProgramEdit::arpButton]->Action();
    ASSERT_NE (page->arpEditor, nullptr);
    page->HideMe();
    EXPECT_EQ (page->arpEditor, nullptr);
}
