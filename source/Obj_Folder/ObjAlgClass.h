#pragma once

#include "SimpleObjectStore.h"

/** The algorithm store: the bank and edit buffer of algorithms; the bank starts empty. */
class ObjAlgClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_ALG;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 2560;

    ObjAlgClass();
    ~ObjAlgClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjAlgClass)
};
