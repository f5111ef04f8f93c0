/*
 * Passes the song browser's fixed page settings on to ObjectSelectorPage.
 */
#include "SngSelClass.h"

SngSelClass::SngSelClass (MidiCntrState& engine)
    : ObjectSelectorPage (engine, { 112, OBJ_SONG, 124, -3700, bankIds (false), false })
{
}
