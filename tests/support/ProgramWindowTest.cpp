/*
 * Runs the whole program against a simulated instrument; the simulator is made first because the
 * settings must name its ports before the window opens.
 */
#include "ProgramWindowTest.h"

#include "AppFoot.h"
#include "ProcessorSupport.h"
#include "VirtualMidi.h"

namespace testsupport
{
    bool ProgramWindowTest::startOnSimulator()
    {
        VirtualMidi::clear();
        simulator = std::make_unique<InstrumentSimulator>();
        writeSettingsWithPorts (simulator->programInputPort(), simulator->programOutputPort());
        window = std::make_unique<HelloWorldWindow>();
        view = dynamic_cast<MainComp*> (window->getContentComponent());
        return view != nullptr && waitFor ([this] { return view->footer->statusText.endsWith (": ON-LINE"); });
    }

    void ProgramWindowTest::TearDown()
    {
        // The window goes before the simulator whose ports it uses, the reverse of the start.
        window.reset();
        simulator.reset();
        VirtualMidi::clear();
        TempHomeTest::TearDown();
    }
}
