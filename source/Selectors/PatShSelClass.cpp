/*
 * Sets the shared browser page to the shift-pattern bank with edit kind 163 and no category ids.
 */
#include "PatShSelClass.h"

PatShSelClass::PatShSelClass (MidiCntrState& engine)
    : ObjectSelectorPage (engine, { 163, OBJ_SHIFTPATTERN, 120, -3900, bankIds (false), true })
{
}
