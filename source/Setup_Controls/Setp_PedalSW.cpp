/*
 * Sets up the pedal switch page by handing ControllerPage the number 8.
 */
#include "Setp_PedalSW.h"

Setp_PedalSW::Setp_PedalSW (MidiCntrState& engine) : ControllerPage (engine, 8) {}
