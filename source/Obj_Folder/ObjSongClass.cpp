/*
 * The defaulted constructor and destructor leave all work to SimpleObjectStore.
 */
#include "ObjSongClass.h"

ObjSongClass::ObjSongClass() = default;

ObjSongClass::~ObjSongClass() = default;
