#pragma once

#include "EditrixAudioProcessor.h"

#include <memory>

namespace testsupport
{
    /** Writes a settings file (defaults otherwise) naming the MIDI input and output port (1-based,
        0 for none), so that the next engine or processor built reads them. */
    void writeSettingsWithPorts (int inputPort, int outputPort);

    /** A processor built as at start with these ports named in its settings (and so opened). */
    std::unique_ptr<EditrixAudioProcessor> makeProcessorOnPorts (int inputPort, int outputPort);
}
