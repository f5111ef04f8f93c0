#pragma once

#include "ControllerPage.h"

/** The CC PEDAL page: the CC pedal assignment of the shown zone. */
class Setp_CCPedal : public ControllerPage
{
public:
    explicit Setp_CCPedal (MidiCntrState& engine);
};
