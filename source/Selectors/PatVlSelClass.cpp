/*
 * Sets the shared browser page to the velocity-pattern bank with edit kind 164, category ids
 * included.
 */
#include "PatVlSelClass.h"

PatVlSelClass::PatVlSelClass (MidiCntrState& engine)
    : ObjectSelectorPage (engine, { 164, OBJ_VELPATTERN, 121, -3500, bankIds (true), true })
{
}
