#pragma once

#include "ObjectSelectorPage.h"

/** The velocity-pattern browser (PanelCode 121). */
class PatVlSelClass : public ObjectSelectorPage
{
public:
    /** Builds the page hidden; nothing in this program shows it. */
    explicit PatVlSelClass (MidiCntrState& engine);

    /** Builds the bank row and the list (once). */
    void Make_Bank_Pvl() { MakeBanks(); }

    JUCE_LEAK_DETECTOR (PatVlSelClass)
};
