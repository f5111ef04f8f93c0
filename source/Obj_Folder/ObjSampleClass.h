#pragma once

#include "SimpleObjectStore.h"

/** The sample store: the bank and edit buffer of samples; there is no bank file, so the bank is never loaded. */
class ObjSampleClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_SAMPLE;
    /** 0: the bank is never loaded from an image. */
    static constexpr int lastId = 0;

    ObjSampleClass();
    ~ObjSampleClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSampleClass)
};
