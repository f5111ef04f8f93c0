/*
 * Decides, tick by tick, which pair of ports a connection scan should try next, without touching
 * any port. The owner calls start once, then tick at a steady pace, and carries out the step that
 * comes back. Unanswered polls walk through the pairs, an answer leads to a confirmation, and a
 * silent confirmation restarts the walk with a longer window until the limit is passed.
 */
#include "ScanSchedule.h"

void ScanSchedule::start (int inputCount, int outputCount, Pair configured)
{
    inputs = inputCount < 0 ? 0 : inputCount;
    outputs = outputCount < 0 ? 0 : outputCount;
    window = 1;
    polled = configured;
    beginSweep();
    // Must follow beginSweep, which clears the flag. The configured pair thus gets its own window
    // before pair 1, 1 is polled.
    pollOutstanding = true;
}

void ScanSchedule::beginSweep()
{
    inputIndex = outputIndex = 0;
    waited = 0;
    pollOutstanding = false;
    phase = Phase::sweeping;
}

ScanSchedule::Action ScanSchedule::giveUp()
{
    phase = Phase::done;
    return { Step::notConnected, polled };
}

ScanSchedule::Action ScanSchedule::tick (bool answered)
{
    if (phase == Phase::done)
        return { Step::wait, polled };

    if (phase == Phase::confirming)
    {
        if (answered)
        {
            phase = Phase::done;
            return { Step::found, polled };
        }

        if (++waited < confirmTicks)
            return { Step::wait, polled };

        // the first reply answered a pair already left: sweep again, giving each pair more time
        window *= 2;

        // The window runs 1, 2, 4; the next doubling gives 8, above the limit of 4, and ends the
        // scan.
        if (window > maxWindowTicks)
            return giveUp();

        beginSweep();
        return { Step::wait, polled };
    }

    if (answered)
    {
        phase = Phase::confirming;
        waited = 0;
        return { Step::confirm, polled };
    }

    // With a window of 2, the first silent tick after a poll waits (1 < 2) and the second moves
    // on.
    if (pollOutstanding && ++waited < window)
        return { Step::wait, polled };

    pollOutstanding = false;
    waited = 0;

    // With two inputs, two outputs and a window of 1, silent ticks give 1-1, 1-2, empty, 2-1, 2-2,
    // empty, and the seventh ends here.
    if (inputIndex >= inputs)
        return giveUp();

    if (outputIndex < outputs)
    {
        polled = { inputIndex + 1, outputIndex + 1 };
        ++outputIndex;
        pollOutstanding = true;
        return { Step::poll, polled };
    }

    // one empty tick after the last output of each input
    outputIndex = 0;
    ++inputIndex;
    return { Step::wait, polled };
}
