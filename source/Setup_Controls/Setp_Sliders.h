#pragma once

#include "ControllerPage.h"

/** The KNOB page: the twelve knob assignments of the shown zone, scrolled by a drag strip. */
class Setp_Sliders : public ControllerPage
{
public:
    explicit Setp_Sliders (MidiCntrState& engine);
};
