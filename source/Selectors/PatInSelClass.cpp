/*
 * Sets the shared browser page to the intonation bank with edit kind 103 and no category ids.
 */
#include "PatInSelClass.h"

PatInSelClass::PatInSelClass (MidiCntrState& engine)
    : ObjectSelectorPage (engine, { 103, OBJ_INTONATION, 119, -3400, bankIds (false), true })
{
}
