#pragma once

#include "HelloWorldWindow.h"
#include "InstrumentSimulator.h"
#include "MainComp.h"
#include "TestSupport.h"

#include <memory>

namespace testsupport
{
    /** The whole program in its own window, its settings naming the instrument simulator's ports,
        with HOME in a fresh folder. Tests that drive the program as a user would start from here. */
    class ProgramWindowTest : public TempHomeTest
    {
    public:
        std::unique_ptr<InstrumentSimulator> simulator;
        std::unique_ptr<HelloWorldWindow> window;
        MainComp* view = nullptr;

    protected:
        /** Starts the simulator and the program's window; true once the footer says the instrument
            is on line. */
        bool startOnSimulator();
        void TearDown() override;
    };
}
