/*
 * Sets up the switch page by handing ControllerPage the number 4.
 */
#include "Setp_Switches.h"

Setp_Switches::Setp_Switches (MidiCntrState& engine) : ControllerPage (engine, 4) {}
