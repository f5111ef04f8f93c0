#pragma once

#include "SimpleObjectStore.h"

/** The velocity pattern store: the bank and edit buffer of arpeggiator velocity patterns. */
class ObjPatVelClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_VELPATTERN;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 2560;

    ObjPatVelClass();
    ~ObjPatVelClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjPatVelClass)
};
