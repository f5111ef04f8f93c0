#pragma once

#include "SimpleObjectStore.h"

/** The FX preset store: the bank and edit buffer of FX presets; the bank loader refuses the type and nothing builds this store. */
class ObjFXPresetClass : public SimpleObjectStore
{
public:
    /** The object type. */
    static constexpr int objectType = OBJ_FXPRESET;
    /** 0: the bank is never loaded from an image. */
    static constexpr int lastId = 0;

    ObjFXPresetClass();
    ~ObjFXPresetClass() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjFXPresetClass)
};
