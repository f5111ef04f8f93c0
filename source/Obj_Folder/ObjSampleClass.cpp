/*
 * Construction and destruction need no work beyond that of SimpleObjectStore.
 */
#include "ObjSampleClass.h"

ObjSampleClass::ObjSampleClass() = default;

ObjSampleClass::~ObjSampleClass() = default;
