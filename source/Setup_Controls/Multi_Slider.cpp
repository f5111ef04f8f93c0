/*
 * Supplies the fixed layout of a seven-control slider strip; building, showing and painting are
 * left to the base class.
 */
#include "Multi_Slider.h"

Multi_Slider::Multi_Slider (MidiCntrState& engine, juce::String label, int index) : ControllerStrip (engine, label, index, layoutOf()) {}

const ControllerStrip::Layout& Multi_Slider::layoutOf()
{
    // Mask 0x01 is row 0, Mode, alone and 0x7F is rows 0 to 6. With factor 10, Scale of record 14
    // reads code 14 x 10 + 2 = 142.
    static const Layout layout {
        37,
        2,
        10,
        {
            ControlRow { 7, "Mode", -1, 0, 382, 14, 106, 32, 60, controlHeight },
            ControlRow { 0, "Destination", -1, 181, 337, 0, 191, 32, 130, controlHeight },
            ControlRow { 2, "Scale", -300, 300, 782, 1, 346, 32, 50, controlHeight },
            ControlRow { 3, "Offset", -1, 127, 783, 2, 421, 32, 50, controlHeight },
            ControlRow { 6, "Curve", 1, 3, 377, 7, 496, 32, 80, controlHeight },
            ControlRow { 4, "Entry Position", -1, 127, 783, 5, 611, 32, 50, controlHeight },
            ControlRow { 5, "Exit Value", -1, 127, 783, 6, 696, 32, 50, controlHeight },
        },
        {
            { -1, 0x01, 0x01 },
            { 0, 0x7F, 0x7F },
        },
        0x01,
    };
    return layout;
}
