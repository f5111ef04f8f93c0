/*
 * Default construction and destruction only; the store's behaviour is inherited from
 * SimpleObjectStore.
 */
#include "ObjAlgClass.h"

ObjAlgClass::ObjAlgClass() = default;

ObjAlgClass::~ObjAlgClass() = default;
