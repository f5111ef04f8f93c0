/*
 * Builds a column of parameter strips from the table row of a page id, places and scrolls it, and
 * routes what its controls report. The constructor turns the row into owned strips and, for some
 * rows, a drag strip, and listens to both. A control's change message either has its request
 * relayed into the page's own queue or, for a Mode control, switches its strip's mode; a
 * drag-strip message moves the column through SetControlTop. SetPosition must run before any
 * scrolling, because the width and height it stores decide strip width and visibility.
 */
#include "ControllerPage.h"
#include "ControlWords.h"
#include "MidiCntrState.h"
#include "Multi_Key.h"
#include "Multi_Slider.h"
#include "Multi_Switch.h"

namespace
{
    using MakeStrip = ControllerStrip* (*) (MidiCntrState&, juce::String, int);

    // Gives the strip classes one function-pointer type, so that a table row can name its class;
    // the caller owns the returned object.
    template <typename Strip>
    ControllerStrip* makeStrip (MidiCntrState& engine, juce::String label, int index)
    {
        return new Strip (engine, label, index);
    }

    enum class DragStrip
    {
        none,
        shown,
        // The drag strip is built and listened to but not visible.
        hidden
    };

    /** One page of the family. */
    struct Member
    {
        int pageId;
        MakeStrip make;
        std::vector<std::pair<juce::String, int>> strips;  ///< caption and record index, top to bottom
        int widthCut;                                       ///< strip width = page width - this
        DragStrip drag;
        int dragMaximum;
        int wheelStep;
    };

    std::vector<std::pair<juce::String, int>> keyTriggers()
    {
        std::vector<std::pair<juce::String, int>> strips;
        // Gives indexes 18 to 29: n = 1 is 17 + 1, n = 12 is 17 + 12.
        for (int n = 1; n <= 12; ++n)
            strips.emplace_back ("Key " + juce::String (n), 17 + n);
        return strips;
    }

    const std::vector<Member>& members()
    {
        static const std::vector<Member> table {
            { 2, makeStrip<Multi_Slider>, { { "Pitch Up", 0 }, { "Pitch Down", 1 }, { "Mod Wheel", 2 } }, 0, DragStrip::none, 0, 1 },
            { 3,
              makeStrip<Multi_Slider>,
              { { "ZN1 VOL/P1", 4 },
                { "ZN2 VOL/P2", 5 },
                { "ZN3 VOL/P2", 6 },
                { "ZN4 VOL/P4", 7 },
                { "FILTER 1", 14 },
                { "FILTER 2", 19 },
                { "ATTACK", 20 },
                { "RELEASE", 21 },
                { "FX 1", 15 },
                { "FX 2", 16 },
                { "DELAY", 17 },
                { "REVERB", 18 } },
              60,
              DragStrip::shown,
              420,
              20 },
            { 4,
              makeStrip<Multi_Switch>,
              { { "Variation Sw.", 4 }, { "Arp Switch", 3 }, { "Zone 1", 8 }, { "Zone 2", 9 }, { "Zone 3", 10 }, { "Zone 4", 11 } },
              60,
              DragStrip::hidden,
              360,
              20 },
            { 8,
              makeStrip<Multi_Switch>,
              { { "Pedal SW 1a", 5 }, { "Pedal SW 1b", 17 }, { "Pedal SW 2a", 6 }, { "Pedal SW 2b", 7 } },
              0,
              DragStrip::none,
              0,
              1 },
            { 13, makeStrip<Multi_Slider>, { { "CC Pedal", 8 } }, 0, DragStrip::none, 0, 1 },
            { 14, makeStrip<Multi_Slider>, { { "Pressure", 3 } }, 0, DragStrip::none, 0, 1 },
            { 12, makeStrip<Multi_Key>, keyTriggers(), 60, DragStrip::shown, 440, 1 },
        };
        return table;
    }

    // An unknown id asserts in a debug build and otherwise yields the first row, page 2.
    const Member& memberOf (int pageId)
    {
        for (const auto& m : members())
            if (m.pageId == pageId)
                return m;
        jassertfalse;
        return members().front();
    }

    constexpr int modeDisplayId = 382;
    // Equals widthCut of the rows that have a drag strip, so scrolling keeps the strip width that
    // SetPosition gave.
    constexpr int scrollingStripCut = 60;
}

ControllerPage::ControllerPage (MidiCntrState& engineToUse, int pageId) : engine (engineToUse)
{
    const auto& member = memberOf (pageId);
    setOpaque (true);
    stripWidthCut = member.widthCut;

    // A key-trigger strip listens to its own controls from its constructor: the page registers
    // after it, so that it is told first.
    for (const auto& [caption, index] : member.strips)
    {
        auto* strip = strips.add (member.make (engine, caption, index));
        addAndMakeVisible (strip);
        for (auto* c : strip->controls)
            c->addChangeListener (this);
    }
    stripCount = strips.size();

    if (member.drag == DragStrip::none)
        return;

    dragStrip = std::make_unique<LscrollClass>();
    addAndMakeVisible (*dragStrip);
    dragStrip->InitBounds (795, 10, 44, 460, 2, 0);
    dragStrip->maximum = member.dragMaximum;
    dragStrip->addChangeListener (this);
    dragStrip->wheelStep = member.wheelStep;
    dragStrip->setVisible (member.drag == DragStrip::shown);
}

ControllerPage::~ControllerPage()
{
    // The strips, and with them their controls, are destroyed only after this body, so each
    // control still exists here.
    for (auto* strip : strips)
        for (auto* c : strip->controls)
            c->removeChangeListener (this);
}

void ControllerPage::SetPosition (float, int x, int y, int w, int h)
{
    // Stored first because placeStrips compares with height: at 470 pixels strips 0 to 5 fit (6 x
    // 76 = 456), while strip 6 would end at 532 and is hidden.
    width = w;
    height = h;
    placeStrips (0, width - stripWidthCut);
    setBounds (x, y, w, h);
}

void ControllerPage::setZone (int zone)
{
    DisplayZone (zone);
    repaint();
}

void ControllerPage::DisplayZone (int zone)
{
    // One snapshot serves the whole column, so all strips show the same state of the buffer.
    const auto setup = engine.setupSnapshot();
    for (auto* strip : strips)
        strip->DisplayZone (*setup, zone);
}

void ControllerPage::SetControlTop (int top)
{
    controlTop = top;
    placeStrips (top, width - scrollingStripCut);
}

void ControllerPage::placeStrips (int top, int stripWidth)
{
    for (int i = 0; i < strips.size(); ++i)
    {
        // With top = 76, strip 0 lands at -76 and is hidden, and strip 1 takes its place at 0.
        const auto stripY = stripHeight * i - top;
        strips[i]->SetPosition (scale, 0, stripY, stripWidth, stripHeight);
        strips[i]->setVisible (stripY >= 0 && stripY + stripHeight <= height);
    }
}

int ControllerPage::snapToStrip (int position)
{
    // Rounds to the nearest strip, with a tie going to the lower value: 100 / 76 = 1.32 gives 76,
    // 120 / 76 = 1.58 gives 152, and 38, exactly half, gives 0. The result can pass the drag
    // strip's maximum: 420 gives 456.
    const auto n = position / stripHeight;
    return (double) position / stripHeight - n > 0.5 ? (n + 1) * stripHeight : n * stripHeight;
}

void ControllerPage::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < strips.size(); ++i)
    {
        auto& strip = *strips[i];
        for (int j = 0; j < strip.controls.size(); ++j)
        {
            auto& control = *strip.controls[j];
            if (&control != source)
                continue;

            // A relayed request ends the callback, so a Mode change is looked at only when the
            // control had no request.
            if (const auto request = ControlWords::relay (control.messages, messages, *this))
            {
                if (ControlWords::isValueEntry (request))
                {
                    stripPosition = i;
                    controlPosition = j;
                }
                return;
            }

            if (control.displayId == modeDisplayId)
                strip.setMode (control.value);
        }
    }

    // During a move the column follows pixel by pixel; any other gesture code snaps it.
    if (dragStrip != nullptr && source == dragStrip.get())
        SetControlTop (dragStrip->gestureCode == LscrollClass::gestureMove ? dragStrip->position : snapToStrip (dragStrip->position));
}

void ControllerPage::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff191919)); }

QvtCont* ControllerPage::touchedControl() const
{
    // Both arrays return nullptr for a position out of range.
    if (auto* strip = strips[stripPosition])
        return strip->controls[controlPosition];
    return nullptr;
}
