#pragma once

/** The instrument's number for an object type. It selects the bank, its file and tags, the object
    class and the type field of object messages. Object ids run from 1; ids up to 1024 are the
    factory range, 1025 and above the user range. */
enum ObjTypeId
{
    OBJ_INTONATION = 103,
    OBJ_SONG = 112,
    OBJ_KEYMAP = 133,
    OBJ_PROGRAM = 138,
    OBJ_ALG = 149,
    OBJ_FXPRESET = 151,
    OBJ_SETUP = 155,
    OBJ_FXCHAIN = 156,
    OBJ_SAMPLE = 158,
    OBJ_SHIFTPATTERN = 163,
    OBJ_VELPATTERN = 164,
    OBJ_ARP = 168
};

/** Object ids up to this one are the factory range; the user range starts above it. */
constexpr int lastFactoryObjectId = 1024;
