/*
 * Relies on SimpleObjectStore for everything, with defaulted construction and destruction.
 */
#include "ObjPatIntClass.h"

ObjPatIntClass::ObjPatIntClass() = default;

ObjPatIntClass::~ObjPatIntClass() = default;
