#pragma once

#include "SimpleObjectStore.h"

/** The key map store: the bank and edit buffer of key maps. */
class ObjKeyMapClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_KEYMAP;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 8192;

    ObjKeyMapClass();
    ~ObjKeyMapClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjKeyMapClass)
};
