#pragma once

#include "EditrixAudioProcessor.h"
#include "InstrumentSimulator.h"

#include <memory>
#include <vector>

namespace testsupport
{
    /** A new instrument simulator and a processor built as at start on its ports (the virtual
        devices cleared first); at the end the processor goes first, then the simulator. Build it
        with HOME in a temporary folder. */
    class ProcessorOnSimulator
    {
    public:
        ProcessorOnSimulator();
        ~ProcessorOnSimulator();

        /** The messages the simulator heard after the first `from`, once at least `count` more
            have come (or the wait has timed out). */
        static std::vector<std::vector<int>> heardSince (const InstrumentSimulator& simulator, size_t from, size_t count);

        std::unique_ptr<InstrumentSimulator> simulator;
        std::unique_ptr<EditrixAudioProcessor> processor;
    };
} // namespace testsupport
