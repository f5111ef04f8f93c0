/*
 * Edits the riff of one zone through a table of controls and three key strips that mirror five of
 * them. DisplayZone readdresses the controls, reads them from one snapshot, copies the key values
 * into the strips and then settles what is visible. Edits of a control arrive in SourceChanged,
 * which repairs the key ranges and updates the strips; drags of a strip arrive in
 * changeListenerCallback, which writes them back to the controls. The values held by the controls
 * decide what the strips and the visibility show.
 */
#include "Setp_Riff.h"
#include "ControlRow.h"
#include "RangeOrder.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"

namespace
{
    constexpr int riffSection = 35, setpRiffOriginX = 30, setpRiffOriginY = 10;

    constexpr bool control = true, page = false;

    // A row's position is its control's index, so the order must match Setp_Riff::Index: the
    // seventh row, Trigger Low, is index 6. A row added or moved here needs the same change in the
    // enum.
    const std::vector<QvtContSpec>& riffRows()
    {
        // Riff controls: domain 5, data section 35, section 6; the zone byte is written when a zone is shown.
        static const std::vector<QvtContSpec> rows = ControlRowGroup ({5, riffSection, 0, 0, 6, 0, 0}).rows ({
            {257, "Active", 0, 1, 778, 0, 40, 30, 70, 34, 1, control},
            {260, "Song", 1, 2560, 2300, 1, 230, 20, 180, 38, 54, control, 1},
            {262, "Loop", 1, 2, 321, 2, 216, 302, 100, 24, 0, page},
            {263, "Rec Channel", 0, 1, 778, 3, 70, 310, 90, 22, 1, control},
            {264, "Transpose", 0, 1, 778, 4, 70, 280, 90, 22, 1, control},
            {265, "Root Note", 0, 127, 777, 5, 50, 188, 50, 24, 50, page},
            {266, "Trigger Low", 0, 127, 777, 6, 50, 92, 50, 24, 50, page},
            {267, "Trigger High", 0, 127, 777, 7, 626, 92, 50, 24, 50, page},
            {268, "Release Low", 0, 127, 777, 8, 50, 140, 50, 24, 50, page},
            {269, "Release High", 0, 127, 777, 9, 626, 140, 50, 24, 50, page},
            {270, "Cond Rel", 0, 1, 778, 10, 70, 340, 90, 22, 1, control},
            {271, "Local", 0, 1, 778, 11, 70, 370, 90, 22, 1, control},
            {272, "Sync Zone", 0, 35, 355, 12, 702, 76, 100, 40, 0, control},
            {273, "Sync Type", 0, 10, 357, 13, 700, 124, 100, 40, 0, control},
            {274, "Rel Sync Zone", 0, 35, 355, 24, 700, 172, 100, 40, 0, control},
            {275, "Rel Sync Type", 0, 10, 357, 25, 700, 220, 100, 40, 0, control},
            // Tempo Source and Tempo share the instrument's riff tempo parameter.
            {276, "Tempo Source", -2, 1, 380, 14, 382, 286, 100, 40, 0, control},
            {278, "Src Track", -1, 127, 358, 16, 548, 302, 60, 24, 0, page},
            {288, "Velocity", 0, 255, 782, 21, 674, 286, 80, 40, 0, control},
            {290, "Duration", 1, 1000, 782, 22, 674, 340, 80, 40, 0, control},
            {291, "Tick Offset", -16000, 16000, 99, 23, 216, 340, 100, 40, 0, control},
            {292, "Tempo", 20, 400, 359, 14, 397, 340, 70, 80, 3, control},
        });
        return rows;
    }

    using R = Setp_Riff;
    // Names each of the 22 controls once; one left out would keep the value of the zone shown
    // before.
    constexpr R::Index readOrder[] = {
        R::Active,      R::Song,       R::Loop,        R::RecChannel,  R::Transpose,   R::CondRel,     R::Local,    R::SyncZone,
        R::SyncType,    R::SrcTrack,   R::Velocity,    R::Duration,    R::TickOffset,  R::TempoSource, R::RootNote, R::TriggerLow,
        R::TriggerHigh, R::ReleaseLow, R::ReleaseHigh, R::RelSyncZone, R::RelSyncType, R::Tempo};
    // The value of Tempo Source at which the Tempo control is shown.
    constexpr int bpmSource = 1;
} // namespace

Setp_Riff::Setp_Riff (MidiCntrState& engineToUse)
    : SetupTablePage (engineToUse), triggerStrip (505, 2), releaseStrip (505, 2), rootStrip (505, 1)
{
    // The strips are placed by the design of their low or root control, so the controls must exist
    // first.
    buildControls (riffRows());
    controls[Active]->setVisible (true);

    const std::pair<ZoneKeyClass*, Index> strips[] = {
        {&triggerStrip, TriggerLow}, {&releaseStrip, ReleaseLow}, {&rootStrip, RootNote}};
    for (const auto& [strip, beside] : strips)
    {
        const auto& d = controls[beside]->design;
        // Each strip starts 60 to the right of its control's left edge. For the trigger range that
        // is 50 + 60 = 110, and with a width of 505 it ends at 615, short of the high key's box at
        // 626.
        strip->ScaleMe (1.0f, (int)d.getX() + 60, (int)d.getY(), 505, 35);
        // Added without being made visible; RiffOnOff shows the strips once an active riff has
        // been read.
        addChildComponent (*strip);
        strip->addChangeListener (this);
    }
}

Setp_Riff::~Setp_Riff()
{
    for (auto* strip : {&triggerStrip, &releaseStrip, &rootStrip})
        strip->removeChangeListener (this);
}

void Setp_Riff::setZone (int zone)
{
    // No repaint is needed here, since DisplayZone ends in RiffOnOff, which repaints.
    DisplayZone (zone);
}

void Setp_Riff::DisplayZone (int zone)
{
    // Done before the values are read, so that a control showing the new zone's value does not
    // still send its edits to the old zone.
    readdress (zone);

    const auto setup = engine.setupSnapshot();
    for (const auto i : readOrder)
        controls[i]->GET_VALUE_MULTI (*setup, zone);

    // Both calls work from the values just read and so must follow the loop: the strips take the
    // key values, and RiffOnOff looks at Active and TempoSource.
    showStrips();
    RiffOnOff();
}

void Setp_Riff::showStrips()
{
    triggerStrip.PutZoneValue (controls[TriggerLow]->value, controls[TriggerHigh]->value);
    releaseStrip.PutZoneValue (controls[ReleaseLow]->value, controls[ReleaseHigh]->value);
    rootStrip.PutKeyValue (controls[RootNote]->value);
}

void Setp_Riff::RiffOnOff()
{
    const auto on = active();
    // Starts behind Song, so Active is left alone and the user can switch the riff on again. Tempo
    // has to pass two tests: with Active at 1 and the source at 0 the other settings show, but
    // Tempo stays hidden.
    for (int i = Song + 1; i < numControls; ++i)
        controls[i]->setVisible (on && (i != Tempo || controls[TempoSource]->value == bpmSource));
    controls[Song]->setVisible (true);

    for (auto* strip : {&triggerStrip, &releaseStrip, &rootStrip})
        strip->setVisible (on);

    repaint();
}

void Setp_Riff::SourceChanged (juce::ChangeBroadcaster* source)
{
    // A source that is not one of the controls gives -1 and matches no branch below. The
    // TempoSource branch need not ask for active(), because that control is itself shown only
    // while the riff is active.
    const auto index = controls.indexOf (dynamic_cast<QvtCont*> (source));

    if (index == Active)
        RiffOnOff();
    else if (index == TriggerLow || index == TriggerHigh || index == ReleaseLow || index == ReleaseHigh)
    {
        const auto trigger = index == TriggerLow || index == TriggerHigh;
        // Picks the pair the edited key belongs to. If the high key is moved to 48 under a low key
        // of 60, the low key becomes 48 as well, and the strip is then given the corrected pair.
        auto& low = *controls[trigger ? TriggerLow : ReleaseLow];
        auto& high = *controls[trigger ? TriggerHigh : ReleaseHigh];
        // The low key gives way, sent too, or the instrument's range would stay inverted.
        RangeOrder::keep (low, high, controls[index] == &low, 0, RangeOrder::Yield::low);
        (trigger ? triggerStrip : releaseStrip).PutZoneValue (low.value, high.value);
    }
    else if (index == RootNote)
        rootStrip.PutKeyValue (controls[RootNote]->value);
    else if (index == TempoSource)
        controls[Tempo]->setVisible (controls[TempoSource]->value == bpmSource);
}

void Setp_Riff::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A strip's drag goes to the instrument like any other edit of its controls.
    const std::tuple<ZoneKeyClass*, Index, Index> strips[] = {
        {&triggerStrip, TriggerLow, TriggerHigh}, {&releaseStrip, ReleaseLow, ReleaseHigh}, {&rootStrip, RootNote, RootNote}};
    // The root strip lists RootNote as both ends, so the test below keeps its one key from being
    // set twice. A trigger strip dragged to 36 and 60 sets TriggerLow to 36 and TriggerHigh to 60.
    for (const auto& [strip, low, high] : strips)
    {
        if (source != strip)
            continue;

        controls[low]->setValue (strip->lowKey, false, true);
        if (high != low)
            controls[high]->setValue (strip->highKey, false, true);
        return;
    }

    // Reached only when the source is none of the three strips.
    SetupTablePage::changeListenerCallback (source);
}

void Setp_Riff::paint (juce::Graphics& g)
{
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), getHeight(), 0x44000000);
    drawTitle (g, "Riff", 44, 16, 90, 14, juce::Justification::centredLeft);

    // While the riff is off, just the panel and its title are drawn, without the frame and
    // captions of the hidden settings.
    if (!active())
        return;

    // With the origin added, the frame runs from (50, 276) to (800, 426).
    drawFrame (g, (float)setpRiffOriginX + 20.0f, (float)setpRiffOriginY + 266.0f, 750.0f, 150.0f);
    const auto colour = juce::Colour (controls[0]->captionColour);
    for (auto* c : controls)
        if (c->captionHidden)
            drawCaptionAbove (g, *c, colour, 12.0f);
}
