#pragma once

/** The order and timing of a connection scan, apart from the ports themselves.

    Pairs are tried input by input, one pair per tick, with one empty tick after the last output of
    each input. Identity replies carry nothing that ties them to a request, so a reply seen while a
    pair is being polled may be the late answer to an earlier pair. A pair therefore counts only
    when it answers a second, lone request (the confirmation); when that stays silent the earlier
    reply was late, and the sweep starts again with twice the time per pair, up to maxWindowTicks.
*/
class ScanSchedule
{
public:
    /** A pair of 1-based port numbers. */
    struct Pair
    {
        int input = 0, output = 0;
        bool operator== (const Pair& other) const { return input == other.input && output == other.output; }
    };

    /** What the owner does at a tick. */
    enum class Step
    {
        wait,         ///< nothing this tick
        poll,         ///< open the pair (where it differs from the open one) and send the identity request
        confirm,      ///< a reply came: send the identity request again, on the same pair only
        found,        ///< the pair answered twice: the scan is over
        notConnected  ///< every pair was tried without a confirmed answer
    };

    struct Action
    {
        Step step = Step::wait;
        Pair pair;
    };

    /** Ticks a confirmation may take. */
    static constexpr int confirmTicks = 5;
    /** The longest time per pair, in ticks, before the scan gives up. */
    static constexpr int maxWindowTicks = 4;

    /** Starts a scan over the counts of ports; the configured pair is being polled already. */
    void start (int inputCount, int outputCount, Pair configured);

    /** One tick; answered tells whether an identity reply came since the last request. */
    Action tick (bool answered);

    /** The pair whose request is outstanding. */
    Pair current() const noexcept { return polled; }
    /** Ticks given to each pair in the present sweep. */
    int windowTicks() const noexcept { return window; }
    /** True once the scan has ended (found or not connected). */
    bool finished() const noexcept { return phase == Phase::done; }

private:
    enum class Phase
    {
        sweeping,
        confirming,
        done
    };

    void beginSweep();
    Action giveUp();

    int inputs = 0, outputs = 0;
    int inputIndex = 0, outputIndex = 0;
    int window = 1;
    int waited = 0;
    bool pollOutstanding = false;
    Phase phase = Phase::done;
    Pair polled;
};
