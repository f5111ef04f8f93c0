#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** Gathers SysEx messages that arrive whole or in pieces, and hands on only whole ones.

    Bytes are taken as a MIDI line carries them: F0 begins a message and F7 ends it; data bytes in
    between are gathered. Real-time bytes (F8-FF) may stand anywhere and are never gathered. Any
    other status byte while a message is gathered tears it, and so does a new F0: the torn message is
    dropped, never handed on. A message longer than maxMessageSize is dropped as well, and so is what
    arrives for it before the next F0.
*/
class SysexReassembler
{
public:
    /** The longest message kept (object data messages and dumps are a few kilobytes). */
    static constexpr int maxMessageSize = 65536;

    /** Takes the bytes of one incoming message or piece; every message completed by them goes to
        complete (F0 to F7). */
    void take (const juce::uint8* data, int size, const std::function<void (const juce::MemoryBlock&)>& complete);
    /** Drops the message being gathered, if any (counted as dropped). */
    void abandon ();
    /** True while a message has begun and not yet ended. */
    bool isGathering () const noexcept { return gathering; }
    /** Messages dropped so far (torn, too long or abandoned). */
    int droppedCount () const noexcept { return dropped; }

private:
    /** Appends the dataBytes data bytes of a run of data and real-time bytes to the message, or
        drops the message when they would take it past the bound. */
    void gather (const juce::uint8* run, int length, int dataBytes);

    // Grows by doubling, so that gathering a long message byte by byte stays linear.
    std::vector<juce::uint8> buffer;
    bool gathering = false;
    bool skipping = false; // a message too long to keep: its bytes are skipped up to its end
    int dropped = 0;
};
