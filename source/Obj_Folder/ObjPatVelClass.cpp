/*
 * Defaulted special members only; bank and buffer handling come from SimpleObjectStore.
 */
#include "ObjPatVelClass.h"

ObjPatVelClass::ObjPatVelClass() = default;

ObjPatVelClass::~ObjPatVelClass() = default;
