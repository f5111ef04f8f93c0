#pragma once

#include "SimpleObjectStore.h"

/** The song store: the bank and edit buffer of songs; the bank starts empty. */
class ObjSongClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_SONG;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 2560;

    ObjSongClass();
    ~ObjSongClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSongClass)
};
