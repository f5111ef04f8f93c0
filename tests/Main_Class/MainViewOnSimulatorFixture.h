#pragma once

#include "MainComp.h"
#include "../Program_Controls/ProgramPageFixture.h"

/** The main view of the default 1024 x 768 window, past its splash, on a processor linked to the
    instrument simulator; program mode's block of the instrument's answers has ended and whatever the
    start sent has reached the simulator. */
class MainViewOnSimulator : public ProgramPageOnSimulator
{
protected:
    void SetUp() override
    {
        ProgramPageOnSimulator::SetUp();
        view = std::make_unique<MainComp> (processor.get());
        view->setSize (1024, 768);
        view->aboutPanel->timerCallback();
        testsupport::dispatchPending();
        // Program mode blocks the instrument's answers for two seconds: the block ends here.
        engine().timerCallback();
        heardBy ([] {});
    }

    void TearDown() override
    {
        view.reset();
        ProgramPageOnSimulator::TearDown();
    }

    std::unique_ptr<MainComp> view;
};
