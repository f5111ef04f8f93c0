/*
 * Passes the page's fixed settings to ObjectSelectorPage, which does the rest.
 */
#include "AlgSelClass.h"

AlgSelClass::AlgSelClass (MidiCntrState& engine)
    : ObjectSelectorPage (engine, { 787, 0, 116, -3100, bankIds (false), true, true })
{
}
