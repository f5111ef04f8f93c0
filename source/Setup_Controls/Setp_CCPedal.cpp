/*
 * Passes the fixed number 13 to ControllerPage and leaves everything else to that base class.
 */
#include "Setp_CCPedal.h"

Setp_CCPedal::Setp_CCPedal (MidiCntrState& engine) : ControllerPage (engine, 13) {}
