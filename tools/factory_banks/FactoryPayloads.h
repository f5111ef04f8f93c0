#pragma once

#include "PayloadTools.h"

// One entry function per object model; each lives in its own source file so that the owner of that
// model can change its payloads without touching the others. Each returns the objects of its bank by
// id; ids it leaves out are written as empty slots.

/** Programs, ids 1-1024 (ProgramPayloads.cpp). */
PayloadMap makeProgramPayloads();

/** Setups, ids 1-1024 (SetupPayloads.cpp). */
PayloadMap makeSetupPayloads();

/** FX chains, ids 1-1024 and 4000-5222 (FXChainPayloads.cpp). */
PayloadMap makeFXChainPayloads();

/** The ids of the factory FX chains a program may name for an FX category (1-17), ascending: those
    whose main effect files them under it and that every page can show, so none above 2048 (the
    range of the FX-slot boxes) and not the nine-box chains, whose base (and with it their info
    block) the chain model does not find (FXChainPayloads.cpp). */
std::vector<int> factoryChainsOfCategory (int fxCategory);

/** The banks without a model of their own (SimplePayloads.cpp): key maps (133), intonation tables
    (103), shift patterns (163), velocity patterns (164), arpeggiator presets (168), algorithms (149)
    and songs (112). */
PayloadMap makeSimplePayloads (int objectType);
