/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "QuinRes.h"

QuinRes::QuinRes() = default;

QuinRes::~QuinRes() = default;
