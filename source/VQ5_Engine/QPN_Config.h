#pragma once

#include <juce_core/juce_core.h>

/** Parameter-address object of an older build. The engine holds one; it has no data, building or
    destroying it does nothing, and every address it gives is five zeros. Nothing calls it.
*/
class QPN_Config
{
public:
    QPN_Config() = default;
    ~QPN_Config() = default;

    /** The five values as a list, in the given order. */
    juce::Array<juce::uint8> qpnMess (juce::uint8 a, juce::uint8 b, juce::uint8 c, juce::uint8 d, juce::uint8 e) const;
    /** An empty list. */
    juce::Array<juce::uint8> getQPN (int, int, int) const { return {}; }

    /** The address of a parameter of an object domain: five zeros, whatever the arguments. */
    juce::Array<juce::uint8> Dom_Alg (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_FX_Box (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_FX_Chain (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_KeyMap (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_Master (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_PatternInt (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_PatternShift (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_PatternVel (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_Program (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_Sample (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_Setup (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_Song (int, int) const { return noAddress(); }
    juce::Array<juce::uint8> Dom_System (int, int) const { return noAddress(); }

    /** Setup and FX updates of the older build: they change nothing. UpdFX works on its own copy of
        the block, so the caller's block stays as it was. */
    void STP_ValueChanged (int, int, int, int) {}
    void UpdBase (int, int) {}
    void Send_NRPN_Setup_Zone (int, int, int, int) {}
    void Send_NRPN_SetB (int, int, int, int) {}
    void UpdFX (juce::MemoryBlock, int, int) {}

private:
    juce::Array<juce::uint8> noAddress() const { return qpnMess (0, 0, 0, 0, 0); }

    JUCE_LEAK_DETECTOR (QPN_Config)
};
