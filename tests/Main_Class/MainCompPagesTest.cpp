#include "PageRulesFixture.h"

using testsupport::entriesEndingWith;
using testsupport::standIn;

TEST_F (PageRulesTest, TheSweepClosesEveryShownPageInItsOrderAndItsClosesOpenNothing)
{
    for (auto slot : { &MainComp::kontrols, &MainComp::mixer, &MainComp::setupEdit, &MainComp::programEdit, &MainComp::organEdit,
                       &MainComp::vinfoP, &MainComp::fxEdit, &MainComp::algSel, &MainComp::fxcSel, &MainComp::kmpSel,
                       &MainComp::patInSel, &MainComp::patShSel, &MainComp::patVlSel, &MainComp::prgSel, &MainComp::stpSel })
        showDirectly ((*view).*slot);
    processor->engine.PlayMode = 1;
    processor->engine.KeysOpenFlag = true;
    view->keyboard.page->setVisible (true);
    log.clear();

    view->hide_PANELS();
    EXPECT_TRUE (entriesEndingWith (log, " deleted").empty());

    // Closing the CONTROLS page first hides the program editors (without opening anything).
    EXPECT_EQ (entriesEndingWith (log, " hide"),
               (std::vector<std::string> { "programEdit hide", "organEdit hide", "kontrols hide", "mixer hide", "setupEdit hide",
                                           "vinfoP hide", "fxEdit hide", "algSel hide", "fxcSel hide", "kmpSel hide",
                                           "patInSel hide", "patShSel hide", "patVlSel hide", "prgSel hide", "stpSel hide" }));
    // Closes made by the sweep open, restore and switch nothing: no program selector after the
    // editors, no setup selector after the setup editor, no multi mode.
    for (const auto& entry : log)
        EXPECT_TRUE (entry.find (" show") == std::string::npos && entry.find (" restore") == std::string::npos) << entry;
    testsupport::dispatchPending (60);
    EXPECT_EQ (modeRunsSent (2), 0);

    for (const auto& entry : testsupport::standInSlots())
        if (entry.slot != &MainComp::keyboard)
            EXPECT_FALSE (((*view).*entry.slot).shown) << entry.name;
    EXPECT_FALSE (processor->engine.KeysOpenFlag);
    EXPECT_FALSE (view->keyboard.page->isVisible());

    // The pages deleted on close were hidden at once and deleted later, on the message loop.
    EXPECT_EQ (view->vinfoP.page, nullptr);
    EXPECT_EQ (view->fxcSel.page, nullptr);
    EXPECT_EQ (view->fxEdit.page, nullptr);
    auto deleted = entriesEndingWith (log, " deleted");
    std::sort (deleted.begin(), deleted.end());
    EXPECT_EQ (deleted, (std::vector<std::string> { "fxEdit deleted", "fxcSel deleted", "vinfoP deleted" }));
}

TEST_F (PageRulesTest, OnlyTheRestorableCodesRestoreTheirPage)
{
    struct Case
    {
        int code;
        PageSlot MainComp::*slot;  // null: nothing is restored
    };
    const Case cases[] {
        { 111, &MainComp::kontrols }, { 113, &MainComp::mixer },     { 114, &MainComp::setupEdit }, { 115, &MainComp::programEdit },
        { 1151, &MainComp::organEdit }, { 116, &MainComp::algSel },  { 118, &MainComp::kmpSel },    { 119, &MainComp::patInSel },
        { 120, &MainComp::patShSel }, { 121, &MainComp::patVlSel },  { 122, &MainComp::prgSel },    { 123, &MainComp::stpSel },
        { 124, &MainComp::sngSel },   { 117, nullptr },              { 1171, nullptr },             { 102, nullptr },
        { 0, nullptr },
    };

    // A page not built yet is skipped.
    view->RESTORE_PANEL (111);
    EXPECT_TRUE (log.empty());

    for (const auto& entry : testsupport::standInSlots())
        ((*view).*entry.slot).build (*view);
    for (const auto& c : cases)
    {
        log.clear();
        view->RESTORE_PANEL (c.code);
        if (c.slot == nullptr)
        {
            EXPECT_TRUE (log.empty()) << c.code;
            continue;
        }
        const auto& slot = (*view).*c.slot;
        EXPECT_EQ (log, (std::vector<std::string> { standIn (slot)->name + " restore 0" })) << c.code;
        EXPECT_TRUE (slot.shown) << c.code;
    }
    // The setup editor comes back on the page rectangle, the selectors below their head.
    EXPECT_EQ (view->setupEdit.page->getBounds(), view->Get_CompDefaultPosition());
    EXPECT_EQ (view->prgSel.page->getBounds(), view->Get_CompDefaultPosition().withTrimmedTop (62));
}

TEST_F (PageRulesTest, ProgramModeShowsTheMixerStripAboveTheSelectorAndTheWholeMixerAfterTheProgramView)
{
    processor->engine.PlayMode = 1;
    view->SHOW_PANEL (122, true, 11, 3, 40);
    const auto area = view->Get_CompDefaultPosition();
    EXPECT_TRUE (view->mixer.shown);
    EXPECT_EQ (view->mixer.page->getBounds(), area.withHeight (62));
    EXPECT_EQ (view->prgSel.page->getBounds(), area.withTrimmedTop (62));
    EXPECT_TRUE (has ("prgSel show 3 11 40"));

    // A resize (or the drawer opening) places the shown pages again; the strip stays a strip.
    view->setSize (1100, 800);
    EXPECT_EQ (view->mixer.page->getBounds(), juce::Rectangle<int> (16, 64, 1068, 62));
    EXPECT_EQ (view->prgSel.page->getBounds(), juce::Rectangle<int> (16, 126, 1068, 654));
    view->setSize (1024, 798);

    view->show_PRGSEL_EXT (true, 3, 40);
    log.clear();
    view->show_PRGSEL_EXT (false, 3, 40);
    EXPECT_EQ (log, (std::vector<std::string>{"prgView hide", "prgSel hide", "mixer show 0 0 0", "mixer refresh"}));
    EXPECT_EQ (view->mixer.page->getBounds(), area);
    EXPECT_FALSE (view->prgSel.shown);

    // In multi mode the selector opens without the strip.
    processor->engine.PlayMode = 2;
    view->mixer.hidePage();
    view->mixer.shown = false;
    view->SHOW_PANEL (122, true, 11, 3, 40);
    EXPECT_FALSE (view->mixer.shown);
}

TEST_F (PageRulesTest, AnEditorClosedByTheSweepLeavesNoMixerStripOverTheRequestedPage)
{
    processor->engine.PlayMode = 1;
    view->DISPLAY_ProgEdit (true, 0);
    ASSERT_TRUE (view->programEdit.shown || view->organEdit.shown);
    log.clear();

    view->DISPLAY_Kontrols (true);

    EXPECT_TRUE (view->kontrols.shown);
    EXPECT_TRUE (view->kontrols.page->isVisible());
    EXPECT_FALSE (view->mixer.shown);
    EXPECT_FALSE (view->mixer.page->isVisible());
    EXPECT_FALSE (view->prgSel.shown);
    EXPECT_EQ (processor->engine.CurrentPanelCode, 111);
}

TEST_F (PageRulesTest, ProgramWhileTheSetupEditorIsOpenStaysInProgramModeButTheEditorsCloseStillSendsMulti)
{
    view->Change_MODE (2, true);
    view->SHOW_PANEL (114, true, 0, 0, 5);
    ASSERT_TRUE (view->setupEdit.shown);
    testsupport::dispatchPending (60);
    wire->clear();

    view->Action_AppBar (301);
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeRunsSent (1) == 1; }));
    testsupport::dispatchPending (60);  // past the 25 ms mode check
    EXPECT_EQ (modeRunsSent (2), 0);
    EXPECT_EQ (view->ShownMode, 1);
    EXPECT_TRUE (view->prgSel.shown);
    EXPECT_EQ (view->mixer.page->getHeight(), 62);  // the strip above the selector, not the mixer page

    // CLOSE of the editor itself still goes back to multi mode and the setup selector.
    view->SHOW_PANEL (114, true, 0, 0, 5);
    wire->clear();
    log.clear();
    standIn (view->setupEdit)->post ({ pageWord (13, 0, 0, 0, 0) });
    ASSERT_TRUE (testsupport::waitFor ([&] { return modeRunsSent (2) == 1; }));
    EXPECT_TRUE (has ("stpSel restore 0"));
    EXPECT_TRUE (view->stpSel.shown);
}

TEST_F (PageRulesTest, PopUpSelectorsAndTheirCloseRestoreThePreviousPageUnlessItWasAPopUp)
{
    showDirectly (view->programEdit);
    view->programEdit.last.channel = 2;
    view->DISPLAY_FxSel_ForEdit (true, 3, 2, 40, true);
    EXPECT_EQ (processor->engine.CurrentPanelCode, 117);
    EXPECT_FALSE (view->programEdit.page->isVisible());
    EXPECT_TRUE (view->programEdit.shown);

    log.clear();
    view->DISPLAY_FxSel_ForEdit (false, 3, 2, 40, true);
    EXPECT_EQ (log, (std::vector<std::string> { "fxcSel hide", "programEdit restore 2" }));
    EXPECT_EQ (view->fxcSel.page, nullptr);

    // An object selector opened over the FX-chain editor restores nothing on close.
    view->show_FXEDIT (true, 0, 1, 9);
    view->show_KMPSEL (true, 1, 0, 0, 4);
    log.clear();
    view->show_KMPSEL (false, 1, 0, 0, 4);
    EXPECT_EQ (log, (std::vector<std::string> { "kmpSel hide" }));
}

TEST_F (PageRulesTest, ShowPanelDispatchesRequestsPagesAndObjectKinds)
{
    struct Case
    {
        int code, kind;
        const char* expected;
    };
    const Case cases[] {
        { 113, 0, "mixer show 0 0 0" },   { 111, 0, "kontrols show 0 0 0" },  { 114, 0, "setupEdit show 0 114 7" },
        { 0, 787, "algSel show 4 0 7" },  { 0, 133, "kmpSel show 4 133 7" },  { 0, 3, "fxcSel show 4 3 7" },
        { 0, 163, "patShSel show 4 163 7" }, { 0, 164, "patVlSel show 4 164 7" }, { 0, 103, "patInSel show 4 103 7" },
        { 0, 11, "prgSel show 4 11 7" },  { 0, 112, "sngSel show 4 112 7" },  { 123, 114, "stpSel show 4 114 7" },
    };
    for (const auto& c : cases)
    {
        log.clear();
        view->SHOW_PANEL (c.code, true, c.kind, 4, 7);
        EXPECT_TRUE (has (c.expected)) << c.code << " " << c.kind;
    }

    // Requests leave the main area as it is.
    log.clear();
    view->SHOW_PANEL (105, true);
    EXPECT_TRUE (processor->engine.KeysOpenFlag);
    EXPECT_TRUE (view->stpSel.page->isVisible());
    EXPECT_TRUE (entriesEndingWith (log, " hide").empty());
}

// The view's one table of pages names every page slot once, and every rule read from it reaches each
// page it lists: a swept page is closed by the sweep, a placed page is laid out again by a resize,
// a routed page's change message is heard.
TEST_F (PageRulesTest, TheTableOfPagesCoversEverySlotAndEveryRuleReachesItsPages)
{
    const auto& table = MainComp::pageTable();
    for (const auto& slot : testsupport::standInSlots())
        EXPECT_EQ (std::count_if (table.begin(), table.end(), [&] (const MainComp::PageEntry& e) { return e.slot == slot.slot; }), 1)
            << slot.name;
    for (const auto& entry : table)
    {
        EXPECT_TRUE (((*view).*entry.slot).available()) << entry.name;
        EXPECT_EQ (entry.sweep != MainComp::Sweep::never, entry.close != nullptr) << entry.name;
    }

    for (const auto& entry : table)
    {
        auto& slot = (*view).*entry.slot;
        // The MIDI set-up panel and the transfer window keep their real pages here.
        if (! slot.build (*view) || standIn (slot) == nullptr)
            continue;
        const auto name = standIn (slot)->name;

        if (entry.sweep != MainComp::Sweep::never)
        {
            showDirectly (slot);
            view->hide_PANELS();
            EXPECT_FALSE (slot.shown) << name << " swept";
            testsupport::dispatchPending();
        }

        if (entry.area != MainComp::PageArea::none)
        {
            showDirectly (slot);
            log.clear();
            view->setSize (view->getWidth() + 8, view->getHeight() + 8);
            EXPECT_TRUE (std::any_of (log.begin(), log.end(), [&] (const std::string& e) { return e.rfind (name + " show", 0) == 0; }))
                << name << " placed";
            view->hide_PANELS();
            slot.shown = false;
            testsupport::dispatchPending();
        }

        if (entry.route != nullptr && slot.build (*view))
        {
            auto& page = showDirectly (slot);
            // The library window is heard by its closing code.
            page.code = &slot == &view->library ? 1113 : 0;
            page.post ({ pageWord (99, 0, 0, 0, 0) });
            // Heard: its words were read (or the page was closed by its code).
            EXPECT_TRUE (slot.page == nullptr || page.messages.isEmpty()) << name << " routed";
            if (slot.page != nullptr)
            {
                slot.hidePage();
                slot.shown = false;
            }
            testsupport::dispatchPending();
        }
    }
}
