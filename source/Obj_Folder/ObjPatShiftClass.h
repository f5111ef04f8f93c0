#pragma once

#include "SimpleObjectStore.h"

/** The shift pattern store: the bank and edit buffer of arpeggiator shift patterns. */
class ObjPatShiftClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_SHIFTPATTERN;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 2560;

    ObjPatShiftClass();
    ~ObjPatShiftClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjPatShiftClass)
};
