/*
 * Nothing is set up or released here beyond what SimpleObjectStore does.
 */
#include "ObjKeyMapClass.h"

ObjKeyMapClass::ObjKeyMapClass() = default;

ObjKeyMapClass::~ObjKeyMapClass() = default;
