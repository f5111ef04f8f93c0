#pragma once

#include "ControllerPage.h"

/** The SWITCH page: the variation, arpeggiator and four zone switches of the shown zone (six
    strips that fit the page; its drag strip is hidden). */
class Setp_Switches : public ControllerPage
{
public:
    explicit Setp_Switches (MidiCntrState& engine);
};
