#pragma once

#include "LayerSumCont.h"
#include "ProgComm_CommonCont.h"
#include "ProgComm_FXCont.h"
#include "ProgramEditPage.h"

/** The edit page of a (non-organ) program on one MIDI channel (PanelCode 115): the display, the
    Common and Program FX sections, the layer list and the buttons CLOSE, INFO, ARP, WRITE and
    IMPORT LAYER.

    A layer dump of the page's channel refreshes the whole page (and asks for the common section
    again); a common-section dump refreshes both sections. Value-entry requests of the sections and
    the layer list go up to the main view with the asking control bound.
*/
class ProgramEdit : public ProgramEditPage
{
public:
    /** A chosen FX chain: the FX section reads the channel's program again. */
    void selectItem (const PageCall& call) override;

    /** Button indexes. */
    enum ButtonIndex
    {
        closeButton,
        infoButton,
        arpButton,
        writeButton,
        importLayerButton
    };

    /** Builds the sections, the buttons and the display, and listens to the program edit buffers. */
    explicit ProgramEdit (EditrixAudioProcessor* processor);
    ~ProgramEdit() override;

    /** CLOSE 67 pixels from the right and 46 from the bottom. */
    void resized() override;

    ProgComm_CommonCont common;
    ProgComm_FXCont fx;
    LayerSumCont layers;

private:
    bool ownsProgram (const ObjProgramEditClass& program) const override;
    void refreshSections (const ObjProgramEditClass& program) override;
    void bufferChanged (int code) override;
    bool sectionSent (juce::ChangeBroadcaster* source) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEdit)
};
