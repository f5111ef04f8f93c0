#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** What the engine reads from a universal identity reply:
    F0 7E, device, 06 02, manufacturer, family code (low, high), member code (low, high), ..., F7.

    Only that form is a reply; the request (06 01) heard back through a loop or MIDI thru, and any
    message too short to hold the member code, is not one.
*/
struct IdentityReply
{
    /** The model the family and member codes name, "Connected - Device Unknown" for a known family
        with an unknown member, or empty when no family rule matches (the name is then left as it was). */
    juce::String modelName;
    /** The member code's low byte is the ZQ8's (3); a reply without it marks the instrument as
        another model. The maker and family are not looked at. */
    bool hasZQ8Member = false;
    /** The whole identity is the ZQ8's: maker 07, family 44 00, member 03 00. Only such a reply
        undoes an earlier reply of another model. */
    bool isZQ8 = false;

    /** Reads a reply (F0 included); nothing when the bytes are not one. */
    static std::optional<IdentityReply> read (const juce::uint8* data, size_t size);
};
