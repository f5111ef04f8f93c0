#pragma once

#include "SimpleObjectStore.h"

/** The intonation table store: the bank and edit buffer of intonation tables. */
class ObjPatIntClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_INTONATION;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 2560;

    ObjPatIntClass();
    ~ObjPatIntClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjPatIntClass)
};
