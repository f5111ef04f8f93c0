/*
 * Defines the key-trigger strip: a table of eighteen controls, the masks for three modes, and a
 * listener that relays the controls' requests into the strip's queue. The constructor can register
 * at once because the base constructor has already built the controls.
 */
#include "Multi_Key.h"
#include "ControlWords.h"
#include "MidiCntrState.h"

Multi_Key::Multi_Key (MidiCntrState& engine, juce::String label, int index) : ControllerStrip (engine, label, index, layoutOf())
{
    for (auto* c : controls)
        c->addChangeListener (this);
}

Multi_Key::~Multi_Key()
{
    // The base class owns the controls and is destroyed later, so they still exist here.
    for (auto* c : controls)
        c->removeChangeListener (this);
}

void Multi_Key::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const auto position = controls.indexOf (dynamic_cast<QvtCont*> (source));
    // A source that is no control of this strip gives -1.
    if (position < 0)
        return;

    if (ControlWords::isValueEntry (ControlWords::relay (controls[position]->messages, messages, *this)))
        touchedPosition = position;
}

const ControllerStrip::Layout& Multi_Key::layoutOf()
{
    // Bit i stands for row i: 0x001FF is rows 0 to 8, Mode to Exit State; 0x3FE0F is rows 0 to 3
    // plus 9 to 17, Velocity and the chord keys. Destination and Velocity overlap on screen, so no
    // mode may show both.
    static const Layout layout = []
    {
        Layout l {
            111,
            3,
            100,
            {
                ControlRow { 7, "Mode", -1, 1, 382, 17, 106, 11, 80, controlHeight }.captionAt (-40),
                ControlRow { 6, "Type", 0, 1, 378, 6, 106, 42, 80, controlHeight }.captionAt (-40),
                ControlRow { 9, "Do", 0, 1, 383, 18, 236, 11, 70, controlHeight }.captionAt (-30),
                ControlRow { 19, "Key", -1, 127, 363, 19, 236, 42, 70, controlHeight }.captionAt (-30),
                ControlRow { 0, "Destination", -1, 181, 337, 0, 336, 26, 130, controlHeight },
                ControlRow { 2, "ON Value", -1, 127, 783, 2, 561, 11, 50, controlHeight }.captionAt (-64),
                ControlRow { 3, "OFF Value", -1, 127, 783, 3, 561, 42, 50, controlHeight }.captionAt (-64),
                ControlRow { 4, "Entry State", -1, 1, 379, 4, 706, 11, 50, controlHeight }.captionAt (-64),
                ControlRow { 5, "Exit State", -1, 1, 379, 5, 706, 42, 50, controlHeight }.captionAt (-64),
                ControlRow { 18, "Velocity", 0, 127, 384, 20, 321, 32, 50, controlHeight },
            },
            {
                { -1, 0x00003, 0x00003 },
                { 0, 0x001FF, 0x001FF },
                { 1, 0x3FE0F, 0x3FE0F },
            },
            0,
        };
        addChordKeys (l.rows, 388, 47, 32);
        return l;
    }();
    return layout;
}
