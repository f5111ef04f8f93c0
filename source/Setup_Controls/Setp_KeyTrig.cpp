/*
 * Sets up the key trigger page by handing ControllerPage the number 12.
 */
#include "Setp_KeyTrig.h"

Setp_KeyTrig::Setp_KeyTrig (MidiCntrState& engine) : ControllerPage (engine, 12) {}
