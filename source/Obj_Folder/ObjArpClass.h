#pragma once

#include "SimpleObjectStore.h"

/** The arpeggiator preset store: the bank and edit buffer of arpeggiator presets (the preset chooser lists its bank). */
class ObjArpClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_ARP;
    /** The highest id indexed when the bank loads. */
    static constexpr int lastId = 2047;

    ObjArpClass();
    ~ObjArpClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjArpClass)
};
