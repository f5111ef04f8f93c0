#pragma once

#include "ControllerPage.h"

/** The KEYS page: the twelve key triggers of the shown zone, scrolled by a drag strip one
    pixel per wheel step. */
class Setp_KeyTrig : public ControllerPage
{
public:
    explicit Setp_KeyTrig (MidiCntrState& engine);
};
