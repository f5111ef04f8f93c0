/*
 * Walks through a block sample by sample and adds transport and clock messages where the song
 * position calls for them. What carries over is the last position, whether the transport ran, the
 * quarter note to start from and two state bits, so blocks must be passed in playing order.
 */
#include "XN_MidiClock.h"

#include <cmath>

namespace
{
    constexpr juce::uint8 continueDue = 2, loopEndHandled = 1;

    /** A whole number of a finite double, 0 for one too large or not finite to be a count. */
    juce::int64 wholeOrZero (double x)
    {
        // The range check comes before the cast, since casting a double that does not fit the
        // integer is undefined.
        return std::isfinite (x) && std::abs (x) < 1.0e15 ? (juce::int64)x : 0;
    }
} // namespace

XN_MidiClock::XN_MidiClock()
    : clock (juce::MidiMessage::midiClock()), continueMessage (juce::MidiMessage::midiContinue()),
      stop (juce::MidiMessage::midiStop()), songPosition (juce::MidiMessage::songPositionPointer (0))
{
}

double XN_MidiClock::getNearestSixteenthInPPQ (double ppq)
{
    return std::ceil (4.0 * ppq) / 4.0;
}

bool XN_MidiClock::positionJumped (double last, double now, double sampleRate, double ppqPerSample) const
{
    // Seconds become quarter notes here: 0.001 s at 120 BPM allows 0.002.
    const auto tolerance = jumpTolerance * sampleRate * ppqPerSample;
    return now < last - tolerance || now > last + tolerance;
}

void XN_MidiClock::sendSongPositionPointerMessage (double ppq, int offset, juce::MidiBuffer& buffer)
{
    const auto sixteenths = wholeOrZero (std::ceil (4.0 * ppq));
    // The count goes out as two 7-bit halves, low half first: ppq 33.1 gives 133 sixteenths, sent
    // as 5 and 1 (5 + 128).
    songPosition = juce::MidiMessage (0xf2, (int)(sixteenths & 0x7f), (int)((sixteenths >> 7) & 0x7f));
    buffer.addEvent (songPosition, offset);
}

juce::int64 XN_MidiClock::roundToInt64 (double x)
{
    const auto below = std::floor (x);
    return wholeOrZero (x - below >= 0.5 ? std::ceil (x) : below);
}

void XN_MidiClock::generateMidiclock (const juce::AudioPlayHead::CurrentPositionInfo& info, juce::MidiBuffer* buffer, int samples,
                                      double sampleRate)
{
    const auto tempo = info.bpm;
    if (buffer == nullptr || !std::isfinite (tempo) || tempo <= 0.0 || !std::isfinite (sampleRate) || sampleRate <= 0.0 ||
        !std::isfinite (info.ppqPosition))
        return;

    // Samples between clocks; a period that rounds to nothing would divide by zero below.
    const auto samplesPerClock = roundToInt64 (60.0 * sampleRate / (24.0 * tempo));
    if (samplesPerClock <= 0)
        return;

    const double ppqPerSample = tempo / 60.0 / sampleRate;
    const double pos = info.ppqPosition + latency * ppqPerSample;

    if (!info.isPlaying && !info.isRecording)
    {
        if (wasPlaying || positionJumped (lastPosition, pos, sampleRate, ppqPerSample))
        {
            buffer->addEvent (stop, 0);
            sendSongPositionPointerMessage (pos, 0, *buffer);
        }
        lastPosition = pos;
        // Also clears the loop bit, so the next start sends a continue and handles its loop end
        // afresh.
        state = continueDue;
        wasPlaying = false;
        return;
    }

    if (!wasPlaying)
    {
        // Continue waits for a whole sixteenth, the unit of the song position message: 1.1 becomes
        // 1.25.
        nextStart = getNearestSixteenthInPPQ (pos);
        if (positionJumped (lastPosition, pos, sampleRate, ppqPerSample))
            sendSongPositionPointerMessage (nextStart, 0, *buffer);
    }
    else if (positionJumped (lastPosition, pos, sampleRate, ppqPerSample))
    {
        nextStart = getNearestSixteenthInPPQ (pos);
        // State 0 means receivers are running and must be stopped before they are moved. Otherwise
        // a continue is still due or the loop end was handled, so no second stop is sent.
        if (state == 0)
        {
            buffer->addEvent (stop, 0);
            sendSongPositionPointerMessage (pos, 0, *buffer);
            state = continueDue;
        }
        else if (sendTransport)
        {
            sendSongPositionPointerMessage (pos, 0, *buffer);
            state = continueDue;
        }
        else
        {
            state = 0;
        }
    }

    const auto firstSample = roundToInt64 (pos * (60.0 / tempo) * sampleRate);
    for (int j = 0; j < samples; ++j)
    {
        lastPosition = pos + j * ppqPerSample;

        if (lastPosition >= nextStart)
        {
            if ((state & continueDue) != 0)
            {
                buffer->addEvent (continueMessage, j);
                state = (juce::uint8) (state & ~continueDue);
            }
            if (info.isLooping && info.ppqLoopStart != info.ppqLoopEnd)
            {
                const auto samplesToEnd = roundToInt64 (std::abs (info.ppqLoopEnd - lastPosition) * (60.0 / tempo) * sampleRate);
                // The bit limits this to one stop per pass. At 48 kHz and 120 BPM it falls 1000
                // samples before the loop end.
                if ((state & loopEndHandled) == 0 && samplesToEnd <= samplesPerClock)
                {
                    if (sendTransport)
                        buffer->addEvent (stop, j);
                    state = (juce::uint8) (state | loopEndHandled);
                }
            }
        }

        // Counting from the song's start keeps the spacing across blocks: with a period of 1000
        // and firstSample 24900, the clock lands on j = 100.
        if (clockEnabled && (firstSample + j) % samplesPerClock == 0)
            buffer->addEvent (clock, j);
    }
    wasPlaying = true;
}
