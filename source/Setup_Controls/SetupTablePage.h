#pragma once

#include "KeptBackdrop.h"
#include "QvtCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class ObjMultiClass;

/** A page of the setup editor built from a control table: the parameter controls of one part of
    the setup edit buffer, which send their own edits to the instrument.

    The page fills its controls from the setup edit buffer without sending. Of each control's words
    it handles the edits (17) through SourceChanged and passes the first request for the touch value
    entry (19, with the control's index recorded as the touched index) or for the object selector
    (18) up to the setup editor through its own queue and change message.
*/
class SetupTablePage : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    ~SetupTablePage() override;

    /** Places the page; the controls keep their positions (the scale is not used). */
    void SetPosition (float scaleToUse, int x, int y, int width, int height);
    void resized() override {}
    /** Takes the words of the control that sent the message. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Called for every edit (17) of a control, in order. */
    virtual void SourceChanged (juce::ChangeBroadcaster* source) { juce::ignoreUnused (source); }

    MidiCntrState& engine;
    juce::Array<StateMessage64> messages; ///< words for the setup editor, oldest first
    int touchedIndex = 0;                 ///< control whose value-entry word went up last
    juce::OwnedArray<QvtCont> controls;   ///< in table order
    float scale = 1.0f;                   ///< font scale of the page's own texts
    int shownZone = 0;                    ///< the zone the controls address (zone pages)

protected:
    explicit SetupTablePage (MidiCntrState& engine);

    /** Makes one hidden control per row, applies the table and listens to every control. */
    void buildControls (const std::vector<QvtContSpec>& rows);
    /** Addresses every control to the zone, which becomes the shown zone. */
    void readdress (int zone);
    /** Gives every control the part of the backdrop under it as its background. */
    void giveBackgrounds (juce::Image& backdrop);
    /** Called after a control's words were taken without a request. */
    virtual void wordsTaken (int index) { juce::ignoreUnused (index); }

    /** A setup's zone count, at most 16. */
    static int zoneCountOf (const ObjMultiClass& setup);

    /** Draws a control's caption above it, centred in a 200 x 12 box, in plain Arial of the size
        (times the scale). */
    void drawCaptionAbove (juce::Graphics& g, const QvtCont& control, juce::Colour colour, float fontSize) const;
    /** A frame of the page: a rounded outline in 0x33aaaaaa, corner 10, line 2. */
    static void drawFrame (juce::Graphics& g, float x, float y, float w, float h);
    /** A bold Arial 14 title (times the scale) in 0xffdddddd. */
    void drawTitle (juce::Graphics& g, const juce::String& text, int x, int y, int w, int h, juce::Justification j) const;

    /** The page's backdrop, kept for its size and what it shows: paint draws it, never builds it anew. */
    KeptBackdrop backdrop;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupTablePage)
};
