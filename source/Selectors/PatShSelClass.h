#pragma once

#include "ObjectSelectorPage.h"

/** The shift-pattern browser (PanelCode 120). */
class PatShSelClass : public ObjectSelectorPage
{
public:
    /** Builds the page hidden; nothing in this program shows it. */
    explicit PatShSelClass (MidiCntrState& engine);

    /** Builds the bank row and the list (once). */
    void Make_Bank_Psh() { MakeBanks(); }

    JUCE_LEAK_DETECTOR (PatShSelClass)
};
