/*
 * Sets up the pressure page by handing ControllerPage the number 14.
 */
#include "Setp_Pressure.h"

Setp_Pressure::Setp_Pressure (MidiCntrState& engine) : ControllerPage (engine, 14) {}
