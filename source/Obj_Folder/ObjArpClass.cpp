/*
 * Adds nothing at construction or destruction; storage is inherited from SimpleObjectStore.
 */
#include "ObjArpClass.h"

ObjArpClass::ObjArpClass() = default;

ObjArpClass::~ObjArpClass() = default;
