#pragma once

#include "ObjectSelectorPage.h"

/** The algorithm browser (PanelCode 116): the page without a list. */
class AlgSelClass : public ObjectSelectorPage
{
public:
    /** Builds the page hidden; nothing in this program shows it. */
    explicit AlgSelClass (MidiCntrState& engine);

    /** Records the edit kind: the algorithm page has no list to build. */
    void Make_Bank_Alg() { MakeBanks(); }

    JUCE_LEAK_DETECTOR (AlgSelClass)
};
