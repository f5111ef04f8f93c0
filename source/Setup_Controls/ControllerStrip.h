#pragma once

#include "ControlRow.h"
#include "QvtCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class MidiCntrState;
class ObjMultiClass;

/** One strip of a controller page: a caption and a row of parameter controls over one record of a
    setup zone's controller list (wheels, knobs, pedals, pressure) or switch list (switches, pedal
    switches, key triggers), showing only the controls of the record's mode.

    The strip is built for one record index, which both selects the record it reads from the setup
    edit buffer and is the index byte of every control's address. It never writes the buffer: each
    control sends its own edit, and the strip shows the buffer again when its page shows a zone.
    The controls draw only their value boxes; the strip draws every caption. The strip does not
    listen to its controls (its page does and applies a new mode); Multi_Key adds a listener of
    its own.
*/
class ControllerStrip : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** What one mode shows: bit i set for control i visible, respectively its caption drawn. */
    struct ModeView
    {
        int mode;
        juce::uint32 shown;
        juce::uint32 captions;
    };

    /** Everything that tells one kind of strip from another. */
    struct Layout
    {
        int dataSection;    ///< data section of the controls' addresses and of the reads
        int section;        ///< section byte of the wire address: 2 controllers, 3 switches
        int recordFactor;   ///< read code = record index x this + data id
        std::vector<ControlRow> rows;  ///< touch boxes controlHeight high; the strip draws their captions (captionX)
        std::vector<ModeView> modes;  ///< modes not listed change no visibility
        juce::uint32 otherCaptions;   ///< captions drawn in a mode not listed
    };

    /** The height of every control of a strip. */
    static constexpr int controlHeight = 24;

    ~ControllerStrip() override;

    /** Appends the eight chord keys "Key 1" to "Key 8" of a switch record (data ids 10-17,
        parameters 21-28, -1 "NONE" to 127), the first at firstX, one every pitch pixels. */
    static void addChordKeys (std::vector<ControlRow>& rows, int firstX, int pitch, int y);

    /** Stores x, y, w, h as the design rectangle and places the strip there (the scale is not used). */
    void SetPosition (float scale, int x, int y, int w, int h);
    /** Shows the values of a zone (0-15) from a snapshot of the setup edit buffer and aims every
        control at that zone; the Mode control's value, after clamping, becomes the strip's mode.
        Nothing is sent. */
    void DisplayZone (const ObjMultiClass& setup, int zone);
    /** Shows the controls of a mode; the current mode does nothing. */
    void setMode (int newMode);

    /** The control-panel background, the label and the captions of the current mode. */
    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Slider and switch strips do not listen to their controls. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState& engine;
    juce::String label;                    ///< the strip's caption, drawn at its left
    int index;                             ///< the record index (also the address's index byte)
    juce::Array<StateMessage64> messages;  ///< words for whoever listens to the strip (Multi_Key only)
    int mode = -2;                         ///< the mode whose controls are shown
    juce::OwnedArray<QvtCont> controls;    ///< in table order, children of the strip
    float scale = 1.0f;                    ///< multiplies the label and caption font sizes
    int x = 0, y = 0, w = 0, h = 0;        ///< design rectangle from SetPosition
    int controlCount = 0;

protected:
    /** Builds the controls of the layout (with this record index in their addresses), makes them
        visible, then applies mode -1 so that a new strip shows only what mode -1 shows. */
    ControllerStrip (MidiCntrState& engine, juce::String label, int index, const Layout& layout);

private:
    void InitializeMe();
    const ModeView* viewOf (int m) const;

    const Layout& layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControllerStrip)
};
