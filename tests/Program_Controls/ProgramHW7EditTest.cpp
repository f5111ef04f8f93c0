// The organ program edit page on a processor linked to the instrument simulator.
#include "ProgramHW7Edit.h"
#include "ProgramPageFixture.h"
#include "RenderSupport.h"

using F = ProgComm_FXCont;

namespace
{
    constexpr int organChannel = 3; // "Ch. 4"

    // The tests move a drawbar away from its program setting and watch whether it returns, so they
    // need a program that sets at least one. An organ program without such an entry would leave
    // nothing to watch, and factoryProgram passes it over.
    class OrganEditPage : public ProgramPageOnSimulator
    {
    protected:
        /** An organ program whose VP entries set the drawbar of at least one footage. */
        int organProgram()
        {
            return factoryProgram (
                [] (const ObjProgramEditClass& p)
                {
                    if (!p.HW7on())
                        return false;
                    // Each VP entry is compared with the controller of every drawbar, and the
                    // first match accepts the program. An organ program with no VP entries falls
                    // through to false.
                    for (int i = 0; i < p.get_Item_Count_VP(); ++i)
                        for (int k = 0; k < B3drawers::numDrawbars; ++k)
                            if (p.get_vp_midi_cc (i) == B3drawers::controllerOf (k))
                                return true;
                    return false;
                });
        }

        /** A drawbar the program's VP entries set, or -1. */
        static int setDrawbar (const B3drawers& drawbars)
        {
            // A negative Get_DrawBar means that the program leaves that footage unset. The lowest
            // set index is returned, and callers assert that it is not -1 before they use it to
            // index the drawbars.
            for (int k = 0; k < B3drawers::numDrawbars; ++k)
                if (drawbars.Get_DrawBar (k) >= 0)
                    return k;
            return -1;
        }
    };
} // namespace

TEST_F (OrganEditPage, OpensOnAnOrganProgramOnlyWithFourButtonsAndAFixedClose)
{
    const auto id = organProgram();
    ASSERT_GT (id, 0) << "no organ program with drawbar entries in the factory bank";
    // Planted before openOn, so that the page's opening is seen to move it into PreviousPanelCode.
    engine().CurrentPanelCode = 122;
    auto page = openOn<ProgramHW7Edit> (organChannel, id);

    EXPECT_TRUE (page->visibility.shown);
    EXPECT_EQ (engine().CurrentPanelCode, 1151);
    EXPECT_EQ (engine().PreviousPanelCode, 122);
    EXPECT_EQ (page->display.line3, "Ch. 4");
    EXPECT_EQ (page->display.line4, "HW7");
    EXPECT_EQ (page->display.getPosition(), juce::Point<int> (40, 2));

    juce::StringArray captions;
    // Caption, id and bounds are joined into one string per button, so a single comparison checks
    // the number of buttons, their order and their layout. The last four numbers are x, y, width
    // and height.
    for (auto* b : page->buttons)
        captions.add (b->caption + " " + juce::String (b->id) + " " + b->getBounds().toString());
    EXPECT_EQ (captions, juce::StringArray ({"CLOSE 1111 910 610 60 36", "INFO 78 355 14 80 36", "ARP 971 450 14 80 36",
                                             "WRITE 969 545 14 80 36"}));
    // A larger page must leave CLOSE at (910, 610): on this page it does not follow the right and
    // bottom edges.
    page->setSize (1200, 900);
    EXPECT_EQ (page->buttons[ProgramHW7Edit::closeButton]->getBounds(), juce::Rectangle<int> (910, 610, 60, 36));

    // The drawbars show the program's settings.
    const auto k = setDrawbar (page->drawbars);
    ASSERT_GE (k, 0);
    // The left side is what the control shows and the right side is the setting read from the
    // program; they must agree without any drawbar having been touched.
    EXPECT_EQ (page->drawbars.drawbars[k]->value, page->drawbars.Get_DrawBar (k));

    page->setSize (992, 684);
    testsupport::saveRender (testsupport::renderComponent (*page), "ProgramHW7Edit_organ");

    // A ZOLT program is not this page's: nothing changes.
    const auto zolt = factoryProgram ([] (const ObjProgramEditClass& p) { return !p.HW7on(); });
    // The ZOLT program goes on another channel, 9, so a wrongly accepted RestoreMe would show in
    // page->channel, which must stay 3.
    selectOnChannel (9, zolt);
    page->RestoreMe (9, mainArea);
    EXPECT_EQ (page->channel, organChannel);
    EXPECT_EQ (engine().CurrentPanelCode, 1151);
}

TEST_F (OrganEditPage, DumpsOfItsChannelRefreshTheFxSectionOrTheDrawbarsAndSendNothing)
{
    const auto id = organProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramHW7Edit> (organChannel, id);
    auto& fifo = *engine().VQ5.Fifo;
    const auto k = setDrawbar (page->drawbars);
    ASSERT_GE (k, 0);
    // Each channel takes 128 rows, so the drawbar's row on channel 3 is its ControlRows entry plus
    // 384.
    const auto row = engine().ControlRows[(size_t)k] + 128 * organChannel;
    const auto setting = page->drawbars.Get_DrawBar (k);
    // The value must differ from the setting, whatever that is: a setting of 5 gives 6, any other
    // gives 5.
    const auto moved = setting == 5 ? 6 : 5;

    // The engine takes no VP table from the wire: its announcement comes from the buffer's own
    // import, as a decoder of it would make it.
    const auto importVpTable = [this] (int ch)
    {
        announcedAfter (ch,
                        [&]
                        {
                            engine().editProgramEdit (ch,
                                                      [] (ObjProgramEditClass& p)
                                                      {
                                                          juce::MemoryBlock table;
                                                          p.GetVPT (table, true);
                                                          p.importVPT (table, true);
                                                      });
                        });
    };

    // An empty request selects the local import, which sends nothing; any other request goes to
    // the simulator and is answered with a dump.
    struct Case
    {
        const char* what;
        int channel;
        juce::MemoryBlock request; // empty: the VP table's import
        bool drawbarsRefreshed;
    };
    const Case cases[]{
        {"the VP table of the page's channel", organChannel, {}, true},
        {"the organ block of the page's channel", organChannel, fifo.ASK_PROGRAM_HW7 (0, organChannel), true},
        {"the VP table of another channel", 8, {}, false},
        {"the organ block of another channel", 8, fifo.ASK_PROGRAM_HW7 (0, 8), false},
        {"a layer of the page's channel", organChannel, fifo.ASK_PROGRAM_LAYER (0, organChannel, 0), false},
        {"the common section of the page's channel", organChannel, fifo.ASK_PROGRAM_COMM (0, organChannel), false},
    };
    for (const auto& c : cases)
    {
        // Every row starts with the drawbar off its setting, so a refresh shows as a return to
        // setting and a missing one as moved.
        page->drawbars.PARAMETER_b3d_Change (row, moved);
        // If the drawbar had not moved, the rows that expect a refresh would pass without one, so
        // the test stops here.
        ASSERT_EQ (page->drawbars.drawbars[k]->value, moved);
        const auto heard = heardBy (
            [&]
            {
                if (c.request.isEmpty())
                    importVpTable (c.channel);
                else
                    answered (c.channel, c.request);
            });
        // For a dump, the one message expected is the test's own request. The page must add none,
        // even for a layer of its own channel.
        const auto expected = c.request.isEmpty() ? std::vector<Bytes>() : std::vector<Bytes>{onWire (c.request)};
        EXPECT_EQ (heard, expected) << c.what;
        EXPECT_EQ (page->drawbars.drawbars[k]->value, c.drawbarsRefreshed ? setting : moved) << c.what;
    }

    // The common section's answer refreshes the FX section.
    changeOnInstrument (organChannel, page->fx.controls[F::Aux1Mod]->address, 66, ProgramLayout::aux1Mod);
    answered (organChannel, fifo.ASK_PROGRAM_COMM (0, organChannel));
    EXPECT_EQ (page->fx.controls[F::Aux1Mod]->value, 66);
}

TEST_F (OrganEditPage, RequestsOfTheFxSectionAndTheArpeggiatorGoUpWithTheirControlBound)
{
    const auto id = organProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramHW7Edit> (organChannel, id);

    page->fx.controls[F::Aux2FX]->setiPadCntr();
    testsupport::dispatchPending();
    ASSERT_EQ (page->messages.size(), 1);
    EXPECT_EQ (page->boundControl, page->fx.controls[F::Aux2FX]);

    // Waits for the arpeggiator block, so that the editor's controls are filled before one of them
    // is used.
    announcedAfter (organChannel, [&] { page->buttons[ProgramHW7Edit::arpButton]->Action(); });
    ASSERT_NE (page->arpEditor, nullptr);
    auto& tempo = *page->arpEditor->page->controls[Arp_Cont::Tempo];
    tempo.setiPadCntr();
    testsupport::dispatchPending();
    // The queue still holds the FX section's request, so the tempo request is the second entry, at
    // index 1. Opening the editor itself must have queued nothing.
    ASSERT_EQ (page->messages.size(), 2);
    EXPECT_EQ (page->messages[1] >> 48, 19u);
    EXPECT_EQ (page->boundControl, &tempo);

    // The main view's words: CLOSE, INFO and WRITE as on the program edit page.
    page->messages.clear();
    // The three buttons are pressed without clearing in between, so the comparison below checks
    // the order of the words as well as their content.
    for (auto index : {ProgramHW7Edit::closeButton, ProgramHW7Edit::infoButton, ProgramHW7Edit::writeButton})
        page->buttons[index]->Action();
    const auto program = engine().Get_CUR_PROGRAM (organChannel);
    EXPECT_EQ (page->messages, juce::Array<StateMessage64> ({makeStateMessage64 (13, 0, 11, organChannel, program),
                                                             makeStateMessage64 (16, 0, 11, organChannel, program),
                                                             makeStateMessage64 (20, 0, 11, organChannel, program)}));
}

// Guards against a page that handles just the latest of several changes. JUCE merges change
// messages that are sent before the loop runs, so the page gets one callback for both sections and
// has to find out that each has changed.
TEST_F (OrganEditPage, SectionsAnnouncedInOneTurnAreAllRefreshed)
{
    const auto id = organProgram();
    ASSERT_GT (id, 0);
    auto page = openOn<ProgramHW7Edit> (organChannel, id);
    const auto k = setDrawbar (page->drawbars);
    ASSERT_GE (k, 0);
    const auto row = engine().ControlRows[(size_t)k] + 128 * organChannel;
    const auto setting = page->drawbars.Get_DrawBar (k);
    auto& mod = *page->fx.controls[F::Aux1Mod];
    const auto modValue = mod.value;

    // Two imports before the message loop runs again reach the page as one change message.
    using Import = void (*) (ObjProgramEditClass&);
    // Neither lambda captures anything, so both convert to the plain function pointer Import and
    // can be paired in either order.
    const Import reimportVpTable = [] (ObjProgramEditClass& p)
    {
        juce::MemoryBlock table;
        p.GetVPT (table, true);
        p.importVPT (table, true);
    };
    // Like the table above, the common section is exported and imported unchanged, so the
    // control's earlier value remains the right one to expect.
    const Import reimportCommon = [] (ObjProgramEditClass& p)
    {
        juce::MemoryBlock common;
        p.GetCommon (common);
        p.importCOMMON (common, true);
    };
    // Both orders are run so that each section is once the earlier one, whose change would be lost
    // if the later one replaced it.
    const std::pair<Import, Import> orders[]{{reimportVpTable, reimportCommon}, {reimportCommon, reimportVpTable}};
    for (const auto& order : orders)
    {
        page->drawbars.PARAMETER_b3d_Change (row, setting == 5 ? 6 : 5);
        // The FX control is moved off its value just as the drawbar is; otherwise it would match
        // below even if it had not been refreshed.
        mod.ValueChanged (modValue == 0 ? 1 : 0);
        // Both imports run inside one edit and the loop is not dispatched until afterwards. A
        // dispatch between them would split the changes into two messages, and the case would no
        // longer be tested.
        engine().editProgramEdit (organChannel,
                                  [&] (ObjProgramEditClass& p)
                                  {
                                      order.first (p);
                                      order.second (p);
                                  });
        testsupport::dispatchPending();
        EXPECT_EQ (page->drawbars.drawbars[k]->value, setting);
        EXPECT_EQ (mod.value, modValue);
    }
}
