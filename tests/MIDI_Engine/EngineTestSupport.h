#pragma once

#include "MidiCntrState.h"
#include "TestSupport.h"

/** A fixture with a freshly started engine in an empty temporary HOME. */
class EngineHomeTest : public testsupport::TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        engine = std::make_unique<MidiCntrState>();
        engine->takeFileReports();
    }

    void TearDown() override
    {
        engine.reset();
        TempHomeTest::TearDown();
    }

    std::unique_ptr<MidiCntrState> engine;
};
