#pragma once

#include "ControllerPage.h"

/** The PEDAL SW page: the four pedal-switch assignments of the shown zone. */
class Setp_PedalSW : public ControllerPage
{
public:
    explicit Setp_PedalSW (MidiCntrState& engine);
};
