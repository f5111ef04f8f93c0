#pragma once

#include "DataMBHolderClass.h"
#include "EditDataClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The common shape of the stores of the simpler object types (key maps, patterns, arpeggiator
    presets, algorithms, songs, samples, FX presets): one bank of the type and an edit buffer.

    Callers read names, categories and id lists straight from the public bank. A store sends no
    change messages; it is a Component only so that an owner may hold it as a child.
*/
class SimpleObjectStore : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ~SimpleObjectStore() override;

    /** Copies the payload of bank object id into the edit buffer. */
    void LoadFromRomToEdit (int id);

    /** The bank of the store's object type. */
    DataMBHolderClass Holder;
    /** The edit buffer; empty unless LoadFromRomToEdit fills it. */
    EditDataClass Payload;

protected:
    SimpleObjectStore();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleObjectStore)
};
