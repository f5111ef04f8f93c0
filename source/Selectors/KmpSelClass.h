#pragma once

#include "ObjectSelectorPage.h"

/** The key-map browser (PanelCode 118). */
class KmpSelClass : public ObjectSelectorPage
{
public:
    /** Builds the page hidden; nothing in this program shows it. */
    explicit KmpSelClass (MidiCntrState& engine);

    /** Builds the bank row and the list (once). */
    void Make_Bank_Kmp() { MakeBanks(); }

    JUCE_LEAK_DETECTOR (KmpSelClass)
};
