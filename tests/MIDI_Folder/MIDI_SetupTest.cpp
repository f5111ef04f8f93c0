/*
 * Checks the MIDI setup panel by calling its methods, by painting it to an image and by clicking
 * on it in a window. Buttons and port choices come back through listeners as a code and an
 * argument, which the test listeners write to a log in order of arrival. A port index counts
 * devices from 1 and keeps 0 for "NONE", while menu items start at 1 with "NONE", so an item is
 * one above the index it picks. The last test joins the panel to an engine and a simulated
 * instrument, with a listener that opens the ports and hands the results back.
 */
#include "MIDI_Setup.h"
#include "InstrumentSimulator.h"
#include "MidiCntrState.h"
#include "MidiPorts.h"
#include "SettingsSlot.h"
#include "VirtualMidi.h"
#include "MouseGestures.h"
#include "RenderSupport.h"
#include "TestSupport.h"

namespace
{
    // One call to a listener, as logged. The comparison lets a whole log be checked against a
    // list, order included.
    struct Report
    {
        std::string who;
        int code, argument;
        bool operator== (const Report& o) const { return who == o.who && code == o.code && argument == o.argument; }
    };

    // Several listeners can write to one log, which then shows who was called first. The log is
    // held by reference and must outlive the listener.
    struct RecordingListener : public MIDI_SetupListener
    {
        RecordingListener (std::vector<Report>& logToUse, std::string nameToUse) : log (logToUse), name (nameToUse) {}
        void MidiSetupChanged (int code, int argument) override { log.push_back ({ name, code, argument }); }

        std::vector<Report>& log;
        std::string name;
    };

    /** True when both images hold the same pixels in the area. */
    bool sameArea (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        // Right and bottom are exclusive: the area { 234, 220, 550, 40 } covers x 234 to 783 and y
        // 220 to 259.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

    /** A shown panel in a window on the desktop, listing two inputs and one output, whose reports
        are logged as the view's. */
    struct PanelInAWindow
    {
        PanelInAWindow()
        {
            window.addChildComponent (panel);
            panel.SetPortNames ({"Port A", "Port B"}, {"Out 1"});
            panel.ShowMe (1024, 704);
            // Added last, so that the log starts with what the test itself does.
            panel.addListener (&view);
        }

        // The order of these members matters: the panel is destroyed before the window that holds
        // it, and the log is made before the listener that refers to it.
        testsupport::TestWindow window{1024, 768};
        MIDI_Setup panel;
        std::vector<Report> log;
        RecordingListener view{log, "view"};
    };

    /** Closes the page on OK, as the main view does. */
    struct ClosingListener : public MIDI_SetupListener
    {
        void MidiSetupChanged (int code, int) override
        {
            // Destroys the panel while the panel is still inside its own report, so the panel must
            // not touch its members or its list of listeners once this call returns.
            if (code == 203)
                panel.reset();
        }

        std::unique_ptr<MIDI_Setup> panel;
    };
}

TEST (MIDI_Setup, ButtonsReportTheirCodesOnceToEachListenerLastFirst)
{
    MIDI_Setup panel;
    std::vector<Report> log;
    RecordingListener view (log, "view"), other (log, "other");
    panel.addListener (&view);
    // The second add of the same listener must have no effect: the log below expects one report
    // from it for a button, not two.
    panel.addListener (&view);
    panel.addListener (&other);

    struct Case
    {
        NrvBut* button;
        int code;
    };

    for (const auto& c : { Case { &panel.okButton, 203 }, Case { &panel.pollButton, 201 },
                           Case { &panel.receiveButton, 2012 }, Case { &panel.transmitButton, 2013 } })
    {
        // Emptied for each button, so an extra or missing report is blamed on the right one.
        log.clear();
        c.button->Action();
        // The listener added last is called first, and a button's argument is 0.
        EXPECT_EQ (log, (std::vector<Report> { { "other", c.code, 0 }, { "view", c.code, 0 } })) << c.code;
    }
}

TEST (MIDI_Setup, BuildsItsButtonsAndLabelAndLaysThemOut)
{
    MIDI_Setup panel;
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (panel.statusLabel.text, "------");
    EXPECT_EQ (panel.statusLabel.typefaceName, "Arial");
    EXPECT_EQ (panel.statusLabel.fontSize, 24.0f);
    EXPECT_EQ (panel.statusLabel.textColour, 0xffffffffu);

    struct Case
    {
        NrvBut* button;
        const char* caption;
        int id;
        juce::Rectangle<int> bounds;
        bool visible;
    };

    // The arguments are width and height; the panel places itself at x 0, y 64 and becomes
    // visible.
    panel.ShowMe (1016, 696);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 64, 1016, 696));
    EXPECT_EQ (panel.statusLabel.getBounds(), juce::Rectangle<int> (214, 130, 600, 40));

    // Bounds are relative to the panel: OK at y 480 lies at y 544 in the parent. POLL and TRANSMIT
    // DATA stay hidden even after ShowMe. Three buttons share the id 999, so the id cannot tell
    // them apart; the reported code does.
    for (const auto& c : { Case { &panel.okButton, "OK", 1111, { 684, 480, 100, 36 }, true },
                           Case { &panel.pollButton, "POLL", 999, { 534, 480, 100, 36 }, false },
                           Case { &panel.receiveButton, "RECEIVE DATA", 999, { 234, 480, 140, 36 }, true },
                           Case { &panel.transmitButton, "TRANSMIT DATA", 999, { 394, 480, 140, 36 }, false } })
    {
        SCOPED_TRACE (c.caption);
        EXPECT_EQ (c.button->caption, c.caption);
        EXPECT_EQ (c.button->id, c.id);
        EXPECT_EQ (c.button->style, 140);
        EXPECT_EQ (c.button->fontSize, 18.0f);
        EXPECT_FALSE (c.button->releaseFlag);
        EXPECT_EQ (c.button->getBounds(), c.bounds);
        EXPECT_EQ (c.button->isVisible(), c.visible);
    }
}

TEST (MIDI_Setup, PortMenusListNoneAndTheDevices)
{
    MIDI_Setup panel;
    panel.SetPortNames ({ "Port A", "Port B" }, { "Out 1" });
    EXPECT_EQ (panel.inputNames, juce::StringArray ({ "NONE", "Port A", "Port B" }));
    EXPECT_EQ (panel.outputNames, juce::StringArray ({ "NONE", "Out 1" }));

    struct Case
    {
        int code;
        std::vector<std::pair<int, juce::String>> items;
    };

    // Codes 300 and 301 both list the inputs, 302 the outputs. Items start at 1 because a JUCE
    // menu returns 0 when it is dismissed, so "NONE" needs a number of its own.
    const Case cases[] = {
        { 300, { { 1, "NONE" }, { 2, "Port A" }, { 3, "Port B" } } },
        { 301, { { 1, "NONE" }, { 2, "Port A" }, { 3, "Port B" } } },
        { 302, { { 1, "NONE" }, { 2, "Out 1" } } },
    };

    for (const auto& c : cases)
    {
        std::vector<std::pair<int, juce::String>> items;
        const auto menu = panel.makePortMenu (c.code);
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            EXPECT_TRUE (item.isEnabled);
            // The menu does not tick the current choice.
            EXPECT_FALSE (item.isTicked);
            items.push_back ({ item.itemID, item.text });
        }
        EXPECT_EQ (items, c.items) << c.code;
    }

    // Without devices the menu is empty, with not even "NONE" in it, rather than a list of one.
    panel.SetPortNames ({}, {});
    EXPECT_EQ (panel.makePortMenu (300).getNumItems(), 0);
    EXPECT_EQ (panel.makePortMenu (302).getNumItems(), 0);
}

TEST (MIDI_Setup, AChosenItemSetsTheIndexAndIsReportedLessOne)
{
    MIDI_Setup panel;
    panel.SetPortNames ({ "Port A", "Port B" }, { "Out 1" });
    std::vector<Report> log;
    RecordingListener view (log, "view");
    panel.addListener (&view);

    // Item 3 is "Port B", the second device, so index 2 is stored and reported.
    panel.applyPortChoice (300, 3);
    panel.applyPortChoice (302, 1);
    panel.applyPortChoice (301, 2);
    panel.applyPortChoice (300, 0); // dismissed: nothing

    EXPECT_EQ (log, (std::vector<Report> { { "view", 300, 2 }, { "view", 302, 0 }, { "view", 301, 1 } }));
    // Still 2 after the dismissed menu: a result of 0 must not be taken as an item and stored as
    // -1.
    EXPECT_EQ (panel.inputIndex, 2);
    EXPECT_EQ (panel.outputIndex, 0);
    EXPECT_EQ (panel.thirdIndex, 1);
}

TEST (MIDI_Setup, OnlyThePortBoxesOpenMenus)
{
    struct Case
    {
        int x, y, code;
    };

    // Each box spans x 235 to 783. Their rows are 221 to 259 for code 300, 311 to 349 for 302 and
    // 401 to 439 for 301, so the codes do not run in order down the page. The points at 234, 784,
    // 220, 260 and 440 lie one pixel outside and must give 0.
    const Case cases[] = {
        { 200, 230, 0 }, { 234, 230, 0 }, { 235, 221, 300 }, { 783, 259, 300 }, { 784, 230, 0 }, { 400, 220, 0 },
        { 400, 260, 0 }, { 400, 311, 302 }, { 400, 349, 302 }, { 400, 401, 301 }, { 400, 439, 301 }, { 400, 440, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (MIDI_Setup::menuCodeAt (c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST (MIDI_Setup, AListenerThatClosesThePageEndsTheReport)
{
    std::vector<Report> log;
    RecordingListener earlier (log, "earlier");
    ClosingListener view;
    view.panel = std::make_unique<MIDI_Setup>();
    view.panel->addListener (&earlier);
    // Added last and so called first: it destroys the panel before the report gets to the earlier
    // listener, whose log must then stay empty.
    view.panel->addListener (&view);

    // The button is part of the panel, so it too is destroyed while its own Action is running.
    view.panel->okButton.Action();

    EXPECT_EQ (view.panel, nullptr);
    EXPECT_TRUE (log.empty());
}

TEST (MIDI_Setup, PaintsPortNamesAndLamps)
{
    MIDI_Setup panel;
    panel.SetPortNames ({ "ZQ8 MIDI In", "Other In" }, { "ZQ8 MIDI Out" });
    panel.inputIndex = 1;
    panel.outputIndex = 1;
    panel.inputLamp = true;
    // The output has a port chosen but its lamp is off, which shows that the lamp follows its flag
    // and not the index.
    panel.outputLamp = false;
    panel.statusLabel.Caption ("QUINTREL ZQ8: ON-LINE");
    panel.ShowMe (1016, 696);

    auto image = testsupport::renderComponent (panel);
    testsupport::saveRender (image, "MIDI_Setup");

    EXPECT_TRUE (testsupport::pixelNear (image, 760, 238, juce::Colours::red));         // input lamp lit
    EXPECT_TRUE (testsupport::pixelNear (image, 760, 328, juce::Colour (0xff432d24))); // output lamp dark
    EXPECT_TRUE (testsupport::pixelNear (image, 600, 240, juce::Colour (0xff282626))); // input box
    EXPECT_TRUE (testsupport::pixelNear (image, 234, 250, juce::Colour (0xfffbffff))); // its frame
    // Bright in all three channels: this picks out the text, but the light frame would pass as
    // well.
    auto whiteText = [] (juce::Colour p) { return p.getRed() > 200 && p.getGreen() > 200 && p.getBlue() > 200; };
    // The cut-out starts ten pixels inside the frame and one row below its top, so bright pixels
    // found there come from the port name.
    EXPECT_FALSE (testsupport::rowsWhere (image.getClippedImage ({ 244, 221, 300, 38 }), 0, 299, whiteText).isEmpty());

    // an index from a damaged settings file names no port: the box reads "NONE", as for index 0
    panel.inputIndex = panel.outputIndex = 0;
    // Painted at index 0 as the reference for the two bad indexes, one past the end of the list
    // and one below zero.
    const auto none = testsupport::renderComponent (panel);
    panel.inputIndex = 57;
    panel.outputIndex = -3;
    image = testsupport::renderComponent (panel);
    EXPECT_FALSE (testsupport::rowsWhere (image.getClippedImage ({244, 221, 300, 38}), 0, 299, whiteText).isEmpty());
    // Only the boxes are compared, frame included.
    EXPECT_TRUE (sameArea (image, none, {234, 220, 550, 40}));
    EXPECT_TRUE (sameArea (image, none, {234, 310, 550, 40}));
}

TEST (MIDI_Setup, APortBoxWithoutAChosenPortReadsNoneAndOpensThePortList)
{
    ZQ8_REQUIRE_DISPLAY();
    PanelInAWindow shown;
    auto& panel = shown.panel;
    auto& log = shown.log;

    struct Case
    {
        // The input list is "NONE", "Port A", "Port B", so 0 to 2 are valid and 3 is the first
        // index past the end. A negative index must be caught too before it is used to look up a
        // name.
        int index;
        const char* text;
    };
    // -1 is what the settings hold until a port is chosen; 3 and 57 name ports no longer listed.
    for (const auto& c : {Case{-1, "NONE"}, {-3, "NONE"}, {0, "NONE"}, {1, "Port A"}, {2, "Port B"}, {3, "NONE"}, {57, "NONE"}})
        EXPECT_EQ (MIDI_Setup::portText (panel.inputNames, c.index), c.text) << c.index;

    // Painted: both boxes at -1 look exactly as they do at 0, which lists "NONE".
    panel.inputIndex = panel.outputIndex = 0;
    const auto none = testsupport::renderComponent (panel);
    // The value is set on the panel directly, so no report is logged before the clicks below.
    panel.inputIndex = panel.outputIndex = -1;
    const auto unset = testsupport::renderComponent (panel);
    testsupport::saveRender (unset, "MIDI_Setup_no_port");
    EXPECT_TRUE (sameArea (unset, none, {234, 220, 550, 40}));
    EXPECT_TRUE (sameArea (unset, none, {234, 310, 550, 40}));

    // A click on each box opens its port list; the choice is reported and shown.
    {
        // Made before the click, so that it is in place when the menu opens. Item 2 is the first
        // device, reported as index 1.
        testsupport::MenuAnswer answer (2); // NONE, Port A
        testsupport::mouseClick (panel, {400, 240});
        EXPECT_TRUE (answer.answered());
    }
    {
        testsupport::MenuAnswer answer (2); // NONE, Out 1
        testsupport::mouseClick (panel, {400, 330});
        EXPECT_TRUE (answer.answered());
    }
    // Both reports carry 1, though for different lists; the code tells input from output.
    EXPECT_EQ (log, (std::vector<Report>{{"view", 300, 1}, {"view", 302, 1}}));
    EXPECT_EQ (MIDI_Setup::portText (panel.inputNames, panel.inputIndex), "Port A");
    EXPECT_EQ (MIDI_Setup::portText (panel.outputNames, panel.outputIndex), "Out 1");
}

TEST (MIDI_Setup, AClickOnTheInputBoxOpensItsMenuAndReportsTheChoice)
{
    ZQ8_REQUIRE_DISPLAY();
    PanelInAWindow shown;
    auto& panel = shown.panel;
    auto& log = shown.log;

    {
        // The last item, 3, comes back as index 2.
        testsupport::MenuAnswer answer (3); // NONE, Port A, Port B
        testsupport::mouseClick (panel, { 400, 240 });
        EXPECT_TRUE (answer.answered());
    }
    EXPECT_EQ (log, (std::vector<Report> { { "view", 300, 2 } }));
    EXPECT_EQ (panel.inputIndex, 2);

    {
        testsupport::MenuAnswer answer (0); // dismissed
        testsupport::mouseClick (panel, { 400, 330 });
        EXPECT_TRUE (answer.answered());
    }
    // Dismissing the output menu adds nothing to the log, so the input choice is still the only
    // entry.
    EXPECT_EQ (log.size(), 1u);

    // The point is relative to the button, which is 100 by 36, so this is its centre.
    testsupport::mouseClick (panel.okButton, { 50, 18 });
    EXPECT_EQ (log.back(), (Report { "view", 203, 0 }));

    // with no device at all the boxes open nothing
    panel.SetPortNames ({}, {});
    // An answer stands ready although no menu should open; if it is still unused after events have
    // been handled, none did.
    testsupport::MenuAnswer unused (0);
    testsupport::mouseClick (panel, { 400, 240 });
    testsupport::dispatchPending (60);
    EXPECT_FALSE (unused.answered());
}

namespace
{
    /** Carries out the port codes as the main view does: opens the chosen port by its number, keeps
        it in the settings, and gives the panel its index and lamp back. */
    struct PortView : public MIDI_SetupListener
    {
        // Engine and panel are held by reference, so both must outlive this listener.
        PortView (MidiCntrState& e, MIDI_Setup& p) : engine (e), panel (p) {}

        void MidiSetupChanged (int code, int argument) override
        {
            if (code == 300)
            {
                // The argument is already the port number, with "NONE" taken into account, so it
                // goes to the engine, the settings and the panel unchanged.
                engine.Activate_MIDI_IN (argument);
                engine.setSettingsSlot (SettingsSlot::MidiInPort, juce::String (argument));
                panel.inputIndex = argument;
                // Read after the port was opened, so the lamp shows whether that worked and not
                // merely that a port was chosen.
                panel.inputLamp = engine.MidiInOpenFlag;
            }
            else if (code == 302)
            {
                engine.setSettingsSlot (SettingsSlot::MidiOutPort, juce::String (argument));
                engine.MidiOut->Activate_Port (argument);
                panel.outputIndex = argument;
                // As for the input, the lamp is taken from the port after the attempt; choosing 0
                // closes it and so turns the lamp off.
                panel.outputLamp = engine.MidiOut->isActive();
            }

            // Runs for other codes too, such as 301, which open no port here.
            panel.repaint();
            engine.getPOLL();
        }

        MidiCntrState& engine;
        MIDI_Setup& panel;
    };
}

class MIDI_SetupOnPortsTest : public testsupport::TempHomeTest
{
};

TEST_F (MIDI_SetupOnPortsTest, ListsThePortsAndTheChosenOnesReachTheInstrument)
{
    ZQ8_REQUIRE_DISPLAY();
    VirtualMidi::clear();
    // Added ahead of the simulator, so that its ports are not the only ones in the lists and a
    // mixed-up number can show.
    const auto dummyIn = VirtualMidi::addInput ("Dummy In");
    const auto dummyOut = VirtualMidi::addOutput ("Dummy Out", [] (const juce::MidiMessage&) {});
    testsupport::InstrumentSimulator simulator;
    MidiCntrState engine;
    // Both ports are stored as 0 before ActivatePorts reads them, so it is the clicks below that
    // open the ports.
    engine.setSettingsSlot (SettingsSlot::MidiInPort, "0");
    engine.setSettingsSlot (SettingsSlot::MidiOutPort, "0");
    engine.ActivatePorts();

    testsupport::TestWindow window (1024, 768);
    MIDI_Setup panel;
    window.addChildComponent (panel);
    panel.SetPortNames (MidiPorts::getInputNames(), MidiPorts::getOutputNames());
    panel.ShowMe (1024, 704);
    PortView view (engine, panel);
    panel.addListener (&view);

    EXPECT_EQ (panel.inputNames[0], "NONE");
    // "NONE" takes place 0, so port n is at n in the panel's list and at n - 1 in the plain device
    // list.
    EXPECT_EQ (panel.inputNames[simulator.programInputPort()], MidiPorts::getInputNames()[simulator.programInputPort() - 1]);
    EXPECT_EQ (panel.outputNames.size(), MidiPorts::getOutputNames().size() + 1);

    {
        testsupport::MenuAnswer answer (simulator.programInputPort() + 1); // past "NONE" to the device
        testsupport::mouseClick (panel, { 400, 240 });
    }
    {
        // If the port number is 2, item 3 is chosen and the listener is given 2 again.
        testsupport::MenuAnswer answer (simulator.programOutputPort() + 1);
        testsupport::mouseClick (panel, { 400, 330 });
    }

    // The settings hold the port number, not the menu item.
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiInPort), simulator.programInputPort());
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiOutPort), simulator.programOutputPort());
    EXPECT_TRUE (panel.inputLamp);
    EXPECT_TRUE (panel.outputLamp);
    // The answer comes back some time after the click, so the flag is waited for rather than read
    // once.
    EXPECT_TRUE (testsupport::waitFor ([&] { return engine.AnsweredFlag.load(); }));
    testsupport::saveRender (testsupport::renderComponent (panel), "MIDI_Setup_on_ports");

    // "NONE" closes the output again
    {
        // Item 1 reaches the listener as 0, which both closes the output and is stored.
        testsupport::MenuAnswer answer (1);
        testsupport::mouseClick (panel, { 400, 330 });
    }
    EXPECT_FALSE (engine.MidiOut->isActive());
    EXPECT_EQ (engine.getSettingsInt (SettingsSlot::MidiOutPort), 0);

    // The input is still open at this point, so it is closed before any virtual port is removed.
    engine.Activate_MIDI_IN (0);
    VirtualMidi::remove (dummyIn);
    VirtualMidi::remove (dummyOut);
}
