#pragma once

#include "ControllerStrip.h"
#include "LscrollClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** A controller page of the setup edit page: a column of 76-pixel controller strips, one per
    wheel, knob, switch, pedal, CC pedal, pressure or key trigger, built from one row of the page
    family's member table (page id, strip class, captions and indexes, strip width, drag strip).

    The page listens to every control of every strip: it applies a new mode to a strip as soon as
    the strip's Mode control changes, and hands requests for the touch value entry (19) and the
    object selector (18) up to the setup edit page through its own word queue, keeping the strip
    and control that asked. Edits go to the instrument from the controls themselves; the page never
    writes the setup edit buffer and sends no dump request. The knob, switch and key-trigger pages
    have a drag strip at their right edge that scrolls the column and, when released, snaps it to
    a strip (the switch page's is hidden).
*/
class ControllerPage : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** Height of a strip and the step a released drag strip snaps to. */
    static constexpr int stripHeight = 76;

    ~ControllerPage() override;

    /** Stores w and h, places strip i at (0, 76 x i) with the page's strip width and places the
        page at (x, y, w, h); the scale is not used. Only the strips wholly inside the page are
        shown (see SetControlTop). */
    void SetPosition (float scale, int x, int y, int w, int h);
    /** Shows a zone (0-15): DisplayZone, then a repaint. */
    void setZone (int zone);
    /** Has the setup edit buffer walk its zones again, then shows the zone on every strip. */
    void DisplayZone (int zone);
    /** Scrolls the column: strip i at (0, 76 x i - top), stored width - 60 wide. A strip that the
        page's edge would cut is hidden, so that no row of values shows only half its height. */
    void SetControlTop (int top);

    /** Requests and Mode changes of the controls; moves of the drag strip. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Fills the page with 0xff191919. */
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** The control at the strip and control positions (nullptr when they name none). */
    QvtCont* touchedControl() const;

    MidiCntrState& engine;
    juce::Array<StateMessage64> messages;  ///< words of call types 19 and 18 for the setup edit page
    int stripPosition = 0;                 ///< strip of the control that last asked for the value entry
    int controlPosition = 0;               ///< that control's position in its strip
    int controlTop = 0;                    ///< pixels the column is scrolled up
    juce::OwnedArray<ControllerStrip> strips;
    int stripCount = 0;
    std::unique_ptr<LscrollClass> dragStrip;  ///< scrolling pages only
    float scale = 1.0f;
    int width = 0, height = 0;  ///< as last given to SetPosition

protected:
    /** Builds the page of a page id of the member table: 2 WHEEL, 3 KNOB, 4 SWITCH, 8 PEDAL SW,
        12 KEYS, 13 CC PEDAL, 14 pressure. */
    ControllerPage (MidiCntrState& engine, int pageId);

private:
    /** The snapped control top for a released drag strip at a position. */
    static int snapToStrip (int position);
    /** Strip i at (0, 76 x i - top), stripWidth wide, shown only when wholly inside the page. */
    void placeStrips (int top, int stripWidth);

    int stripWidthCut = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControllerPage)
};
