/*
 * Sets up the wheel page by handing ControllerPage the number 2.
 */
#include "Setp_Wheel.h"

Setp_Wheel::Setp_Wheel (MidiCntrState& engine) : ControllerPage (engine, 2) {}
