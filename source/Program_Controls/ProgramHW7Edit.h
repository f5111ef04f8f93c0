#pragma once

#include "B3drawers.h"
#include "ProgComm_FXCont.h"
#include "ProgramEditPage.h"

/** The edit page of an organ-mode (HW7) program on one MIDI channel (PanelCode 1151): the display,
    the Program FX section above the organ drawbars, and the buttons CLOSE, INFO, ARP and WRITE.

    A common-section dump of the page's channel refreshes the FX section; a VP-table or organ-block
    dump refreshes the drawbars. CLOSE stays where it was built whatever the page's size.
*/
class ProgramHW7Edit : public ProgramEditPage
{
public:
    /** A chosen FX chain: the FX section reads the channel's program again. */
    void selectItem (const PageCall& call) override;
    /** A controller row: the drawbars follow. */
    void parameterChanged (int row, int value) override { drawbars.PARAMETER_b3d_Change (row, value); }

    /** Button indexes. */
    enum ButtonIndex
    {
        closeButton,
        infoButton,
        arpButton,
        writeButton
    };

    /** Builds the FX section, the drawbars, the buttons and the display, and listens to the
        program edit buffers. */
    explicit ProgramHW7Edit (EditrixAudioProcessor* processor);
    ~ProgramHW7Edit() override;

    /** Nothing moves. */
    void resized() override {}

    ProgComm_FXCont fx;
    B3drawers drawbars;

private:
    bool ownsProgram (const ObjProgramEditClass& program) const override;
    void refreshSections (const ObjProgramEditClass& program) override;
    void bufferChanged (int code) override;
    bool sectionSent (juce::ChangeBroadcaster* source) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramHW7Edit)
};
