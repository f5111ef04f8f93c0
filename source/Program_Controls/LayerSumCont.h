#pragma once

#include "ButtonLayerClass.h"
#include "LscrollClass.h"

/** The layer list of the program edit page: 32 rows built once (row j for layer j, at a 50-pixel
    pitch) and a touch scroll strip that moves them, following a drag or wheel step pixel by pixel
    and snapping to a row when the mouse is released.

    Rows for the layers the channel's program has are shown. The list never sends anything; it
    passes the first value-entry (19) or object-selector (18) request of a row up to the page and
    remembers which control of which row asked.
*/
class LayerSumCont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int numRows = 32;

    /** The rows (hidden until UpdateMe) and the scroll strip, listened to. */
    explicit LayerSumCont (MidiCntrState& engine);
    ~LayerSumCont() override;

    /** Shows a row for each layer of a channel's program (0-15), each refreshed from the same
        snapshot of it; the other rows are hidden. */
    void UpdateMe (int channel, const ObjProgramEditClass& program);
    /** Returns the rows to the top and fits the scroll strip to a layer count: shown, with a range
        of the rows below the first seven, only for more than seven layers. */
    void SetScroll (int layerCount);
    /** Moves the rows so that the row area starts top pixels down the list. */
    void SetControlTop (int top);
    /** The control whose request was passed up last. */
    QvtCont* forwardedControl() const;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    /** Takes the requests of a row, or follows the scroll strip. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState& engine;
    int controlTop = 0;             ///< scroll offset of the rows, pixels
    LscrollClass scrollBar;         ///< the touch scroll strip
    int forwardedControlIndex = 0;  ///< control of the row whose word went up last
    int forwardedRowIndex = 0;      ///< row whose word went up last
    juce::OwnedArray<ButtonLayerClass> rows;  ///< row j shows layer j
    juce::Array<StateMessage64> messages;     ///< words for the page, oldest first

private:
    /** Follows a drag or wheel step exactly; after a release rests on the nearest row. */
    void scrolled();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumCont)
};
