#pragma once

#include "QvtCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One small row (554 x 32) of the import-layer dialog: a layer of a stored program with its
    number, name, level and key range. A click on the row or on its level box announces the row;
    nothing here is ever sent to the instrument.
*/
class ButtonLayerSm : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Control indexes; all but the level are parked off the row and only hold values. */
    enum Index
    {
        KeyMap1,
        Level,
        KeyZoneLow,
        KeyZoneHigh,
        numControls
    };

    /** A row for one layer (0-31). */
    ButtonLayerSm (MidiCntrState& engine, int layer);
    ~ButtonLayerSm() override;

    /** Builds the four controls; shows and listens to the level box. */
    void InitializeMe();
    /** Shows a layer of a stored program: level, key range, key map and name (nothing is sent). */
    void UpdateMe (int programId, int unused, int layerToShow);

    /** A copy of a stored program of the bank (empty when the bank holds none), taken under the
        engine's lock, for the dialog's rows and list. */
    static juce::MemoryBlock storedProgram (MidiCntrState& engine, int programId);

    /** A press on the row announces it. */
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** A press on the level box (which is locked, so a wheel step changes nothing) announces the row. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState& engine;
    const int layer;                    ///< 0-31
    juce::String name;                  ///< text of the name plate
    juce::OwnedArray<QvtCont> controls; ///< in Index order

private:
    juce::Image keyStrip, namePlate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerSm)
};
