#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Holder of the brushed-aluminium pictures; the panel painter decodes its topPortion_noGloss
    strip. Nothing constructs one. */
class BrushedAl : public juce::Component
{
public:
    /** Builds the holder at 600 x 400. */
    BrushedAl();
    ~BrushedAl() override;

    /** Paints nothing. */
    void paint (juce::Graphics&) override;
    /** Lays out nothing. */
    void resized() override;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size). */
    ZQ8_PNG_RESOURCE (blackBrushedAluminum)
    ZQ8_PNG_RESOURCE (blackBrushedAluminum_glossOnly)
    ZQ8_PNG_RESOURCE (blackBrushedAluminum_sm_sq)
    ZQ8_PNG_RESOURCE (contolrs_bkgrnd)
    ZQ8_PNG_RESOURCE (controls_bkgrnd_no_shadow_noGloss)
    ZQ8_PNG_RESOURCE (controls_gloss)
    ZQ8_PNG_RESOURCE (controls_top_menu_bkgrnd)
    ZQ8_PNG_RESOURCE (controls_top_menu_bkgrnd_noShadow_noGloss)
    ZQ8_PNG_RESOURCE (controls_top_menu_gloss)
    ZQ8_PNG_RESOURCE (topPortion_noGloss)
    ZQ8_PNG_RESOURCE (topPortion1)
    ZQ8_PNG_RESOURCE (topPortion_glossOnly)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrushedAl)
};
