/*
 * Passes the bank's item for an id to the edit buffer.
 */
#include "SimpleObjectStore.h"

SimpleObjectStore::SimpleObjectStore() = default;

SimpleObjectStore::~SimpleObjectStore() = default;

void SimpleObjectStore::LoadFromRomToEdit (int id) { Payload.SetData (Holder.GetItem (id)); }
