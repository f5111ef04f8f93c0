/*
 * Gives each new zone a zeroed raw block to fill.
 */
#include "VQ5ZoneClass.h"

VQ5ZoneClass::VQ5ZoneClass() : RawZone (1000, true) {}

VQ5ZoneClass::~VQ5ZoneClass() = default;
