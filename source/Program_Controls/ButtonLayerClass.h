#pragma once

#include "QvtCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ObjProgramEditClass;

/** One row (898 x 46) of the program editor's layer list: the layer's number and name, a key-range
    bar over a keyboard strip and five parameter controls bound to the layer on the instrument (key
    maps 1 and 2, level, key zone low and high).

    The controls send their own edits, with the layer as zone byte; the row only keeps the shown key
    range ordered and passes the first value-entry (19) or object-selector (18) request of a control
    up to the list, remembering which control asked.
*/
class ButtonLayerClass : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Control indexes of a row. */
    enum Index
    {
        KeyMap1,
        KeyMap2,
        Level,
        KeyZoneLow,
        KeyZoneHigh,
        numControls
    };

    /** A row for one layer (0-31), its controls built and shown. */
    ButtonLayerClass (MidiCntrState& engine, int layer);
    ~ButtonLayerClass() override;

    /** Builds, places and shows the five controls and listens to them. */
    void InitializeMe();
    /** Shows a layer of a channel's program from a snapshot of it: the controls' channel and layer,
        their values (nothing is sent), key map 2 only for a stereo layer, and the name. */
    void UpdateMe (int channel, int layerToShow, const ObjProgramEditClass& program);
    /** The left edge of a key within the key-range strip, in pixels. */
    static int GetX (int key);
    /** The strip with the keys outside the range darkened. */
    void paintZone (juce::Graphics& g);
    /** Draws the key strip picture into the area and darkens the keys outside low..high, within the
        strip (shared by the layer rows of the import dialog). */
    static void paintKeyRange (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> area, int low, int high);
    /** The name a layer row shows: the layer's name, or the text of its key map 1 when the name is a
        placeholder ("LayerNameHere0123456" or twenty spaces). */
    static juce::String nameToShow (const juce::String& layerName, const QvtCont& keyMap1);
    /** After a user edit of a key-zone end: an end moved past the other takes the other along, and
        the other end is sent too, so that the instrument never holds an inverted range. */
    void SourceChanged (juce::ChangeBroadcaster* source);
    /** Sets the bounds and repaints; the scale is not used. */
    void Scale_Me (float scale, int x, int y, int w, int h);

    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Takes the words of the control that sent the message. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState& engine;
    int forwardedControlIndex = 0;  ///< control whose value-entry word went up last
    const int layer;                ///< 0-31
    juce::String name;              ///< text of the name plate
    juce::OwnedArray<QvtCont> controls;    ///< in Index order
    juce::Array<StateMessage64> messages;  ///< words for the list, oldest first

private:
    juce::Image keyStrip, namePlate, gloss;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerClass)
};
