/*
 * Deletes whatever child components remain when the engine is destroyed.
 */
#include "VQ5_Engine.h"

VQ5_Engine::~VQ5_Engine()
{
    deleteAllChildren();
}
