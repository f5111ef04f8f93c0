#pragma once

#include "ControllerPage.h"

/** The pressure page: the pressure assignment of the shown zone (no tab opens it). */
class Setp_Pressure : public ControllerPage
{
public:
    explicit Setp_Pressure (MidiCntrState& engine);
};
