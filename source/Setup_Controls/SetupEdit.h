#pragma once

#include "MainPage.h"
#include "LCD_Comp.h"
#include "LaterDeleter.h"
#include "NrvBut.h"
#include "QvtCont.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class Edit_Arp;

/** The setup editor (PanelCode 114): the current setup, edited zone by zone.

    A row of 16 zone buttons, a column of page tabs, the display with the setup's name and the
    buttons WRITE, IMPORT ZONE and CLOSE; below the zone row one page at a time, built anew for each
    tab (the arpeggiator page covers the whole editor and hides its CLOSE). Building a page or
    choosing a zone sends the dump requests that page needs; the setup edit buffer's dumps refresh
    the pages they concern, every dump that arrived, in order. A page's request for the touch value
    entry (19, and 18 where the page passes it) goes up to the main view with the control bound;
    CLOSE (13), WRITE (20) and IMPORT ZONE (22) are words for the main view.
*/
class SetupEdit : public juce::Component, public MainPage, public juce::ChangeListener, public juce::ChangeBroadcaster, public nrvbutListener
{
public:
    //==============================================================================================
    // As a page of the main view

    /** Shows the editor for the setup in the call's item. */
    void showPage (const PageCall& call) override;
    void hidePage() override { HideMe(); }
    void restorePage (const PageCall& call) override { RestoreMe (call.item); }
    juce::Array<StateMessage64>* pageWords() override { return &messages; }
    QvtCont* requestedControl() override { return boundControl; }

    /** Page numbers: the tab ids (5, 9 and 14 have pages but no tab). */
    enum Page
    {
        ZonePage = 0,
        CommonPage = 1,
        WheelPage = 2,
        KnobPage = 3,
        SwitchPage = 4,
        RiffPage = 5,
        MultiFXPage = 6,
        PedalSwitchPage = 8,
        DrumPadPage = 9,
        ArpPage = 11,
        KeysPage = 12,
        CCPedalPage = 13,
        PressurePage = 14,
        MixPage = 15
    };
    /** Button ids. */
    static constexpr int closeId = 1111, writeId = 969, importZoneId = 968;
    static constexpr int numZones = 16;

    /** Builds the editor on the ZONE page of zone 0 (which asks for zone 0). */
    explicit SetupEdit (MidiCntrState& engine);
    ~SetupEdit() override;

    /** Shows the editor over the area at zone index 0, with the setup's number, name and category.
        An editor parked with the arpeggiator page open comes back on the ZONE page. */
    void ShowMe (int number, int x, int y, int width, int height);
    /** Closes the arpeggiator page and parks the editor out of sight, remembering its bounds. */
    void HideMe();
    /** Shows the editor again at its remembered bounds. */
    void RestoreMe (int number);
    /** The page factory: builds the page of the number for the zone and sends its dump requests. */
    void SetZoneControls (int zone, int page);
    /** Chooses a zone: lights its button, shows it on the page and asks for what the page needs. */
    void SetZone (int zone);
    /** Zone buttons 0 .. count - 1 visible; every visible lit one put out; the zone's button lit. */
    void ResetButtons (int count, int zone);
    /** Deletes the page that exists, the arpeggiator page included. */
    void CleanUp();
    /** Deletes the arpeggiator page if it is open. */
    void HideArp();

    /** Dumps of the setup edit buffer refresh pages; a page's requests go up to the main view. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** Zone buttons, tabs, the action buttons and the arpeggiator page's CLOSE. */
    void Action_Button (NrvBut* button, int id) override;
    /** Appends a word for the main view and announces it. */
    void Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value);
    void paint (juce::Graphics& g) override;
    /** Keeps CLOSE at the bottom right corner. */
    void resized() override;

    /** The page as the class that shows it, or nullptr (the arpeggiator page is Edit_Arp). */
    template <typename PageClass> PageClass* pageAs() const { return dynamic_cast<PageClass*> (page.get()); }

    MidiCntrState& engine;
    juce::OwnedArray<NrvBut> actionButtons; ///< 0 CLOSE, 1 WRITE, 2 IMPORT ZONE
    QvtCont* boundControl = nullptr;        ///< the control a forwarded 19 asked the value entry for
    juce::Rectangle<int> rememberedBounds;  ///< the bounds before HideMe parked the editor
    juce::OwnedArray<NrvBut> zoneButtons;   ///< index = zone
    LCD_Comp display;
    juce::OwnedArray<NrvBut> tabs;         ///< in tab order; id = page number
    std::unique_ptr<juce::Component> page; ///< the one page that exists, or none
    juce::Array<StateMessage64> messages;  ///< words for the main view
    int pageNumber = ZonePage;
    int offsetX = 0; ///< content offset set by ShowMe
    int currentZone = 0;
    juce::Point<int> displayPosition; ///< where ShowMe moved the display

private:
    struct PageRule;
    static const PageRule* ruleOf (int pageNumber);
    /** Builds the page of a number for a zone, without asking for anything. */
    void buildPage (int zone, int number);
    /** The arpeggiator page for a zone, over the whole editor. */
    void openArp (int zone);
    /** Sends a dump request block. */
    void ask (const juce::MemoryBlock& request);
    /** Refreshes the pages a dump concerns. */
    void refresh (int changeCode);
    /** Passes the first request the page hands up to the main view and empties its queue. */
    void forward (juce::Array<StateMessage64>& words, QvtCont* touched, bool takesObjectRequests);
    /** The arpeggiator frame, when that page is open. */
    Edit_Arp* arp() const;

    /** Closed pages waiting for the message loop to delete them (they may be inside their own callback). */
    LaterDeleter retired;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
