#pragma once

#include "ObjectSelectorPage.h"

/** The song browser (PanelCode 124). */
class SngSelClass : public ObjectSelectorPage
{
public:
    /** Builds the page hidden; nothing in this program shows it. */
    explicit SngSelClass (MidiCntrState& engine);

    /** Builds the bank row and the list (once). */
    void Make_Bank_Sng() { MakeBanks(); }

    JUCE_LEAK_DETECTOR (SngSelClass)
};
