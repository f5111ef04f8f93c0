#pragma once

#include "LscrollClass.h"
#include "NrvBut.h"
#include "QvtCont.h"
#include "SeqArp_Cont.h"
#include "ZoneKeyClass.h"

#include <memory>

class MidiCntrState;

/** The arpeggiator page: the arpeggiator of the program on a MIDI channel (context kind 1) or of a
    setup zone (context kind 13), as the engine's arpeggiator context says when the page is built.

    It holds 24 parameter controls (ids 1-23 in use, each bound to one arpeggiator parameter), the
    preset display, a key-range strip mirroring the two key-zone controls, the step grid with its
    scroll bar and CLOSE. The mode (Off, Classic, Step Sequencer) decides what is shown. The page
    keeps no arpeggiator data: every edit goes out through its control, the page asks the
    instrument for the arpeggiator again, and the owning editor hands the answer to Arrange_Arp.

    Touch-entry (19) and object-selector (18) requests of the controls are passed on to the owner
    through the page's own queue and change message. In the setup context Mode and Number Steps are
    locked: a press on Mode shows a warning for 2000 ms.

    Message thread only.
*/
class Arp_Cont : public juce::Component,
                 public juce::ChangeListener,
                 public nrvbutListener,
                 public juce::ChangeBroadcaster,
                 public juce::Timer
{
public:
    /** Control ids, equal to their index in the controls array. */
    enum Control
    {
        Beats = 1,
        Duration,
        DurationMode,
        DurationPattern,
        KeyZoneHigh,
        KeyZoneLow,
        Latch,
        LimitOption,
        Mode,
        NumberSteps,
        PlayOrder,
        Amount,
        ShiftLimit,
        ShiftMode,
        ShiftPattern,
        State,
        Tempo,
        Fraction,
        Velocity,
        FixedVelocity,
        VelocityPattern,
        ArpPreset,
        SyncType,
        controlCount
    };

    /** Context kinds of the engine's arpeggiator context. */
    static constexpr int programContext = 1, setupContext = 13;
    /** The Mode warning's text and its time on screen. */
    static const char* const warningText;
    static constexpr int warningMs = 2000;

    explicit Arp_Cont (MidiCntrState& engine);
    ~Arp_Cont() override;

    /** Builds every child and applies the control table for the engine's context. */
    void InitializeMe();
    /** Sets up the preset display and applies the control table (address, range, place) for the
        context's address parts. */
    void Initialize_STSPRG_IF_Arp (int domain, int dataSection, int section, int channel, int zone);

    /** The layouts of the modes Off, Classic and Step Sequencer. */
    void Mode_0();
    void Mode_1();
    void Mode_2();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** A user edit of a control: a Mode edit asks for the arpeggiator again. */
    void SourceChanged (juce::ChangeBroadcaster* source);
    /** Sends the dump request of the page's arpeggiator (program or setup zone, as when built). */
    void AskForData();
    /** Decodes an arpeggiator block (its first four bytes skipped) into the controls and the step
        rows and lays the page out by its mode. Nothing is sent. */
    void Arrange_Arp (const juce::MemoryBlock& block);
    /** Shows the scroll bar when the grid is shown and holds more steps than fit, else hides it. */
    void SetScroll();
    /** Scrolls the grid to the bar's position. */
    void Scroll_Changed (int position);
    /** Shows the Mode warning (replacing one on show) and starts its 2000 ms. */
    void showWarning();
    /** Removes the warning. */
    void timerCallback() override;
    /** CLOSE hides the page. */
    void Action_Button (NrvBut* button, int id) override;
    /** Sets the page's bounds; the scale is not used. */
    void SetPosition (float scale, int x, int y, int w, int h);

    /** A press on the page itself asks for the arpeggiator again. */
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    /** Places CLOSE at the bottom right. */
    void resized() override;

    /** True in a setup-zone context. */
    bool isSetupContext() const { return setup; }

    MidiCntrState& engine;
    juce::Array<StateMessage64> messages; ///< words passed on for the owner (19 and 18), oldest first
    int requestingControl = 0;            ///< index of the control whose entry request went on last
    std::unique_ptr<NrvBut> closeButton;
    std::unique_ptr<QvtCont> presetDisplay;
    juce::OwnedArray<QvtCont> controls;   ///< index = control id 0-23
    std::unique_ptr<juce::Label> warning; ///< null when no warning is shown
    std::unique_ptr<SeqArp_Cont> grid;
    float scale = 1.0f;
    int visibleSteps = 16;
    std::unique_ptr<LscrollClass> scrollBar;
    std::unique_ptr<ZoneKeyClass> keyStrip;

private:
    QvtCont& control (int id) const { return *controls[id]; }
    /** Lays the step grid out below the key-zone strip, as wide as the visible steps. */
    void placeGrid();
    void showControls (std::initializer_list<int> ids, bool visible);
    /** Amount (and Play Order when asked) or Shift Pattern, by Shift Mode. */
    void applyShiftMode (bool withPlayOrder);
    /** Fixed Velocity or Velocity Pattern, by Velocity. */
    void applyVelocity();
    /** Duration or Duration Pattern, by Duration Mode. */
    void applyDurationMode();
    /** In the program context Fraction is shown only for a tempo above 19. */
    void applyFraction();
    /** What every mode does: the managed parts shown by the list, the rest of them hidden, and the
        caption areas above the key zones repainted. */
    void applyMode (std::initializer_list<int> shown, bool withKeys);
    /** Takes the words of control i; false when a request went on to the owner. */
    bool takeWords (int i);
    /** The reaction to a value of control i. */
    void reactTo (int i);

    bool setup = false;     ///< a setup zone's arpeggiator, taken from the engine's context when built
    int contextIndex = 0;   ///< the channel or the zone, taken when built

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Arp_Cont)
};
