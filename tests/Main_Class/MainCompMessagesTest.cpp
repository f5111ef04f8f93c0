#include "PageRulesFixture.h"

#include "QvtCont.h"

using testsupport::standIn;

TEST_F (PageRulesTest, EveryPageQueueIsEmptiedEvenWhenNoWordWasUnderstood)
{
    const PageSlot MainComp::*queuePages[] {
        &MainComp::mixer,       &MainComp::kontrols,  &MainComp::algSel, &MainComp::kmpSel,    &MainComp::patInSel,
        &MainComp::patShSel,    &MainComp::patVlSel,  &MainComp::sngSel, &MainComp::setupEdit, &MainComp::programEdit,
        &MainComp::organEdit,   &MainComp::write,     &MainComp::vinfoP, &MainComp::fxcSel,    &MainComp::fxEdit,
    };
    for (auto slot : queuePages)
    {
        // The table holds pointers to const PageSlot, but showing a page changes its slot, hence
        // the cast.
        auto& page = showDirectly (const_cast<PageSlot&> ((*view).*slot));
        page.post ({ pageWord (99, 1, 2, 3, 4), pageWord (98, 0, 0, 0, 0) });
        EXPECT_TRUE (page.messages.isEmpty()) << page.name;
    }
    // A page that is not shown is not read.
    view->kmpSel.shown = false;
    // With the flag down the word must stay queued, so the size is 1 and not 0.
    standIn (view->kmpSel)->post ({ pageWord (99, 0, 0, 0, 0) });
    EXPECT_EQ (standIn (view->kmpSel)->messages.size(), 1);
}

TEST_F (PageRulesTest, SetupEditorWordsOpenEntryWriteAndCopyAndItsCloseGoesBackToTheSelector)
{
    view->show_STPSEL (true, 0, 3);
    view->show_SETUP_EDIT (true, 0, 3);
    auto& editor = *standIn (view->setupEdit);
    QvtCont control (processor->engine);
    editor.bound = &control;
    log.clear();

    // None of these four words ends the batch, so all of them take effect. The copy word's 4
    // becomes the value of "stpCopy show 0 114 4", and the write word's 114 and 12 become the kind
    // and value of "write show 0 114 12".
    editor.post ({ pageWord (18, 0, 0, 0, 0), pageWord (19, 0, 0, 0, 0), pageWord (22, 0, 0, 4, 0), pageWord (21, 0, 114, 0, 12) });
    EXPECT_TRUE (has ("touchEntry show 0 0 0"));
    EXPECT_EQ (view->touchEntry.last.control, &control);
    EXPECT_TRUE (has ("stpCopy show 0 114 4"));
    EXPECT_EQ (view->stpCopy.last.extra, 0);
    EXPECT_TRUE (has ("write show 0 114 12"));
    EXPECT_EQ (view->write.last.extra, 21);
    EXPECT_TRUE (editor.messages.isEmpty());

    // The copy dialog's message closes it and brings the editor back.
    log.clear();
    // An empty batch is enough here: the change message itself closes the dialog, without any
    // word.
    standIn (view->stpCopy)->post ({});
    EXPECT_EQ (view->stpCopy.page, nullptr);
    EXPECT_TRUE (has ("setupEdit show 0 114 0"));
}

TEST_F (PageRulesTest, AnFxChainControlOfTheProgramEditorOpensTheChainSelectorAndDropsTheWordsBehind)
{
    auto& editor = showDirectly (view->programEdit);
    QvtCont control (processor->engine);
    control.controlId = 96;
    control.value = 77;
    control.address.channel = 4;
    editor.bound = &control;

    // Control id 96 leads to chain kind 3 in "fxcSel show 4 3 77". Channel 4 and value 77 stand in
    // both the control and the word, so this check doesn't tell which of the two is read.
    editor.post ({ pageWord (19, 96, 0, 4, 77), pageWord (13, 0, 0, 0, 0), pageWord (16, 0, 0, 4, 0) });
    EXPECT_TRUE (has ("fxcSel show 4 3 77"));
    EXPECT_TRUE (view->fxcSel.last.forEdit);
    // Hidden but still flagged as shown: the editor is only covered by the selector, not closed.
    EXPECT_FALSE (view->programEdit.page->isVisible());
    EXPECT_TRUE (view->programEdit.shown);  // 13 was dropped
    EXPECT_FALSE (view->vinfoP.shown);      // 16 too
    EXPECT_TRUE (editor.messages.isEmpty());

    // Any other control opens the touch value entry; the organ editor stays where it is for a chain.
    view->DISPLAY_FxSel_ForEdit (false, 3, 4, 77, true);
    // Only the id changes on the same bound control, so the id alone decides between chain
    // selector and touch entry.
    control.controlId = 40;
    editor.post ({ pageWord (19, 40, 0, 4, 77) });
    EXPECT_EQ (view->touchEntry.last.control, &control);

    auto& organ = showDirectly (view->organEdit);
    organ.bound = &control;
    control.controlId = 108;
    log.clear();
    // Id 108 gives chain kind 6, where 96 gave 3.
    organ.post ({ pageWord (19, 108, 0, 4, 77) });
    EXPECT_TRUE (has ("fxcSel show 4 6 77"));
    EXPECT_TRUE (view->organEdit.page->isVisible());
}

TEST_F (PageRulesTest, TheFxChainSelectorsCloseInMidBatchEndsTheBatchAndItIsDeletedLater)
{
    showDirectly (view->mixer);
    view->show_FXCSEL (true, 3, 2, 40, false);
    auto* selector = standIn (view->fxcSel);
    log.clear();

    // Word 14 carries kind 3 and channel 2, which makes parameter row 2 * 16 + 3 = 35 with value
    // 41. Word 13 then closes the selector, so the 42 behind it is never applied.
    selector->post ({ pageWord (14, 0, 3, 2, 41), pageWord (13, 0, 3, 2, 41), pageWord (7, 0, 3, 2, 42) });

    EXPECT_TRUE (has ("mixer parameter 35 41"));
    EXPECT_FALSE (has ("mixer word 7 42"));  // read no further after the close
    EXPECT_EQ (view->fxcSel.page, nullptr);
    EXPECT_FALSE (has ("fxcSel deleted"));
    // The close is handled while the selector's own post is still running, so its deletion has to
    // wait for the message loop.
    testsupport::dispatchPending();
    EXPECT_TRUE (has ("fxcSel deleted"));

    // Channel 2's edit buffer holds the 41 of word 14, neither the 40 the selector opened with nor
    // the unread 42.
    EXPECT_EQ (processor->engine.VQ5.ProgramEdit[2]->Common_Aux_1_FXC(), 41);

    // A chosen chain (7) goes to the mixer to be applied; edit (15) opens the chain editor.
    view->show_FXCSEL (true, 0, 1, 5, false);
    log.clear();
    // Unlike the close word, 7 doesn't end the batch, so the 15 behind it is still read.
    standIn (view->fxcSel)->post ({ pageWord (7, 0, 0, 1, 6), pageWord (15, 0, 0, 1, 6) });
    EXPECT_TRUE (has ("mixer word 7 6"));
    EXPECT_TRUE (has ("fxcSel hide"));
    EXPECT_TRUE (has ("fxEdit show 1 0 6"));
}

TEST_F (PageRulesTest, TheWriteDialogsCloseLeavesTheEditorsAndAFinishedWriteSelectsTheWrittenObject)
{
    struct Case
    {
        int kind;
        const char* selector;
    };
    for (const auto& c : { Case { 11, "prgSel" }, Case { 114, "stpSel" } })
    {
        showDirectly (view->programEdit);
        showDirectly (view->setupEdit);
        view->show_PRGSEL (true, 0, 1);
        view->show_STPSEL (true, 0, 1);
        showDirectly (view->programEdit);
        view->show_WRITE (true, c.kind, 0, 300, 20);
        standIn (view->write)->code = c.kind;

        // CLOSE: only the dialog goes.
        log.clear();
        standIn (view->write)->post ({ pageWord (13, 0, c.kind, 0, 300) });
        EXPECT_EQ (view->write.page, nullptr) << c.kind;
        EXPECT_TRUE (view->programEdit.shown) << c.kind;
        EXPECT_FALSE (has ("programEdit hide")) << c.kind;

        // Write done: the written object's editor closes and its selector selects the USER id.
        view->show_WRITE (true, c.kind, 0, 300, 20);
        // The close above emptied the slot, so this is another dialog and its code has to be set
        // again.
        standIn (view->write)->code = c.kind;
        wire->clear();
        log.clear();
        // The dialog was opened for 300 but the word reports 301, and the selector must follow the
        // word.
        standIn (view->write)->post ({ pageWord (26, 0, c.kind, 0, 301), pageWord (13, 0, 0, 0, 0) });
        EXPECT_EQ (view->write.page, nullptr) << c.kind;
        EXPECT_TRUE (has (std::string (c.selector) + " selectUser 301")) << c.kind;
        if (c.kind == 11)
            EXPECT_FALSE (view->programEdit.shown);
        else
        {
            EXPECT_FALSE (view->setupEdit.shown);
            // Closing the setup editor sends multi mode. The wire was cleared just before the
            // post, so an earlier mode change can't satisfy this.
            EXPECT_TRUE (testsupport::waitFor ([&] { return modeRunsSent (2) >= 1; }));
        }
        // Runs what the closes left on the message loop before the next case begins.
        testsupport::dispatchPending();
    }
}

TEST_F (PageRulesTest, SelectorWordsChooseProgramsAndSetupsSwitchModesAndToggleTheSetupEditor)
{
    auto& engine = processor->engine;
    view->show_PRGSEL (true, 2, 1);
    log.clear();

    view->PrgSelMessage (pageWord (7, 0, 11, 2, 9));
    EXPECT_EQ (engine.Get_CUR_PROGRAM (2), 9);
    EXPECT_TRUE (has ("prgSel select 2 11 9"));

    view->mixer.shown = true;
    // The row comes from the second argument and the channel, 2 * 16 + 3 = 35; the 5 plays no part
    // in it.
    view->PrgSelMessage (pageWord (14, 3, 5, 2, 60));
    EXPECT_TRUE (has ("mixer parameter 35 60"));

    view->PrgSelMessage (pageWord (16, 0, 11, 2, 0));
    EXPECT_TRUE (view->vinfoP.shown);

    // A setup favourite switches to multi mode and picks it in the setup selector.
    wire->clear();
    view->PrgSelMessage (pageWord (24, 0, 114, 0, 17));
    EXPECT_EQ (view->ShownMode, 2);
    EXPECT_TRUE (has ("stpSel favourite 17"));

    // The setup selector's edit word toggles the setup editor; choosing sends the setup.
    view->StpSelMessage (pageWord (15, 0, 114, 0, 0));
    EXPECT_TRUE (view->setupEdit.shown);
    view->StpSelMessage (pageWord (15, 0, 114, 0, 0));
    EXPECT_FALSE (view->setupEdit.shown);
    view->StpSelMessage (pageWord (7, 0, 114, 0, 12));
    EXPECT_EQ (engine.Get_CUR_SETUP(), 12);

    // A program favourite switches to program mode with the row set and presses the favourite.
    log.clear();
    // For a program favourite the second argument, 3, is the favourite to press and 44 is the
    // program stored in the channel's row. For the setup favourite above, the last argument, 17,
    // was the favourite.
    view->StpSelMessage (pageWord (24, 3, 11, 0, 44));
    EXPECT_EQ (view->ShownMode, 1);
    EXPECT_EQ (engine.Params.value (engine.QVT_CHANNEL() * 16 + 11), 44);
    EXPECT_TRUE (has ("prgSel favourite 3"));
}

TEST_F (PageRulesTest, ChangingTheChannelTellsTheInstrumentAndOpensItsProgramSelector)
{
    view->Change_CHANNEL (6);
    EXPECT_EQ (processor->engine.QVT_CHANNEL(), 6);
    EXPECT_TRUE (has ("prgSel show 6 11 " + std::to_string (processor->engine.Get_CUR_PROGRAM (6))));
    ASSERT_TRUE (testsupport::waitFor ([&] { return ! wire->messageBytes().empty(); }));
    const auto sent = wire->messageBytes();
    // A system exclusive message ends with 0xF7, so the channel is looked for in the byte before
    // it. The size test comes first because the index would wrap round on a shorter message.
    EXPECT_TRUE (std::any_of (sent.begin(), sent.end(), [] (const std::vector<int>& m) { return m.size() > 2 && m.front() == 0xF0 && m[m.size() - 2] == 6; }));
}
