/*
 * Sets up the knob page by handing ControllerPage the number 3.
 */
#include "Setp_Sliders.h"

Setp_Sliders::Setp_Sliders (MidiCntrState& engine) : ControllerPage (engine, 3) {}
