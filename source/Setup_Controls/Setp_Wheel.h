#pragma once

#include "ControllerPage.h"

/** The WHEEL page: the pitch-up, pitch-down and modulation-wheel assignments of the shown zone. */
class Setp_Wheel : public ControllerPage
{
public:
    explicit Setp_Wheel (MidiCntrState& engine);
};
