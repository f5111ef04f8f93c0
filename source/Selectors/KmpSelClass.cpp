/*
 * Sets up the shared object browser page for key maps.
 */
#include "KmpSelClass.h"

KmpSelClass::KmpSelClass (MidiCntrState& engine)
    : ObjectSelectorPage (engine, { 133, OBJ_KEYMAP, 118, -3300, bankIds (true), false })
{
}
