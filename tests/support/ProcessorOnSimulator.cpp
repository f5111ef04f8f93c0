/*
 * Connects a processor to a simulated instrument through virtual MIDI ports. The simulator is made
 * first, because its port numbers go into the settings from which the processor is built.
 */
#include "ProcessorOnSimulator.h"
#include "ProcessorSupport.h"
#include "VirtualMidi.h"

namespace testsupport
{
    ProcessorOnSimulator::ProcessorOnSimulator()
    {
        VirtualMidi::clear();
        simulator = std::make_unique<InstrumentSimulator>();
        processor = makeProcessorOnPorts (simulator->programInputPort(), simulator->programOutputPort());
    }

    ProcessorOnSimulator::~ProcessorOnSimulator()
    {
        processor.reset();
        simulator.reset();
        VirtualMidi::clear();
    }

    std::vector<std::vector<int>> ProcessorOnSimulator::heardSince (const InstrumentSimulator& simulator, size_t from,
                                                                    size_t count)
    {
        simulator.waitForHeard (from + count);
        const auto all = simulator.heard();
        // After a timeout fewer than `from` messages may be there; the start is then held at the
        // end and the result is empty.
        return {all.begin() + (std::ptrdiff_t)std::min (from, all.size()), all.end()};
    }
} // namespace testsupport
