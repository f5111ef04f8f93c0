/*
 * Supplies the layout of a switch strip, eight fixed rows and eight chord keys, shared by all
 * instances and interpreted by the base class.
 */
#include "Multi_Switch.h"

Multi_Switch::Multi_Switch (MidiCntrState& engine, juce::String label, int index) : ControllerStrip (engine, label, index, layoutOf()) {}

const ControllerStrip::Layout& Multi_Switch::layoutOf()
{
    // Built in a lambda so that the chord keys can be appended before the table becomes const.
    // Mask 0x007F is rows 0 to 6, Mode to Exit State; 0xFF83 is Mode and Type plus rows 7 to 15,
    // Velocity and the eight keys. Destination (x 266 to 396) and Velocity (x 251 to 301) overlap,
    // so no mode may show both.
    static const Layout layout = []
    {
        Layout l {
            39,
            3,
            100,
            {
                ControlRow { 7, "Mode", -1, 1, 382, 17, 136, 12, 80, controlHeight }.captionAt (-40),
                ControlRow { 6, "Type", 0, 1, 378, 6, 136, 42, 80, controlHeight }.captionAt (-40),
                ControlRow { 0, "Destination", -1, 181, 337, 0, 266, 28, 130, controlHeight }.sentTwice(),
                ControlRow { 2, "ON Value", -1, 127, 783, 2, 516, 12, 50, controlHeight }.captionAt (-64),
                ControlRow { 3, "OFF Value", -1, 127, 783, 3, 516, 42, 50, controlHeight }.captionAt (-64),
                ControlRow { 4, "Entry State", -1, 1, 379, 4, 666, 12, 50, controlHeight }.captionAt (-64),
                ControlRow { 5, "Exit State", -1, 1, 379, 5, 666, 42, 50, controlHeight }.captionAt (-64),
                ControlRow { 18, "Velocity", 0, 127, 384, 20, 251, 28, 50, controlHeight },
            },
            {
                { -1, 0x0003, 0x0003 },
                { 0, 0x007F, 0x007F },
                { 1, 0xFF83, 0xFF83 },
            },
            0x0003,
        };
        // The chord keys take "NONE" (-1) like the key-trigger keys, so a stored empty key shows
        // as such and can be set again.
        addChordKeys (l.rows, 318, 52, 28);
        return l;
    }();
    return layout;
}
