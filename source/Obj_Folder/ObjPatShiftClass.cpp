/*
 * Supplies defaulted construction and destruction; SimpleObjectStore holds the actual behaviour.
 */
#include "ObjPatShiftClass.h"

ObjPatShiftClass::ObjPatShiftClass() = default;

ObjPatShiftClass::~ObjPatShiftClass() = default;
