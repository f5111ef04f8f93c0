#pragma once

#include "ObjectSelectorPage.h"

/** The intonation-table browser (PanelCode 119). */
class PatInSelClass : public ObjectSelectorPage
{
public:
    /** Builds the page hidden; nothing in this program shows it. */
    explicit PatInSelClass (MidiCntrState& engine);

    /** Builds the bank row and the list (once). */
    void Make_Bank_PIn() { MakeBanks(); }

    JUCE_LEAK_DETECTOR (PatInSelClass)
};
