/*
 * Stacks four step rows under numbered column heads, with a scroll strip at the bottom, and keeps
 * at most one row expanded. The layout array is the shared state: SetCntHeights fills it from top
 * to bottom, and placement, hit testing and painting take their y positions from it, so it must
 * run before them. Presses and change messages from the rows decide which row is open, while drags
 * on the strip choose the first step shown.
 */
#include "SeqArp_Cont.h"

#include "KitText.h"

namespace
{
    constexpr juce::uint32 gridFill = 0xff141618;
    constexpr int stripHeight = 18;

    /** Each row's collapsed and expanded height, and its label, in band order. */
    struct RowLook
    {
        int collapsed, expanded;
        const char* label;
    };
    // Expanding adds 274 pixels to whichever row it is (294 - 20 or 314 - 40), so the total height
    // stays the same when another row opens.
    constexpr RowLook rowLooks[] = {{20, 294, "Note:"}, {20, 294, "Velocity:"}, {40, 314, "Duration:"}, {40, 314, "Beat:"}};

    // Relies on the row bands being numbered two apart in row order, starting at noteBand.
    int bandOf (int row)
    {
        return SeqArp_Cont::noteBand + 2 * row;
    }
} // namespace

SeqArp_Cont::SeqArp_Cont (MidiCntrState& engineToUse)
    : engine (engineToUse), noteRow (std::make_unique<ArpSeq_Note> (engineToUse)),
      velocityRow (std::make_unique<ArpSeq_Vel> (engineToUse)), durationRow (std::make_unique<ArpSeq_Dur> (engineToUse)),
      beatRow (std::make_unique<ArpSeq_Beat> (engineToUse))
{
    setOpaque (true);
    for (auto* row : rows())
    {
        addChildComponent (row);
        row->addChangeListener (this);
        row->initializeRow();
    }
    SetCntHeights (noteBand);
    // The height comes from layout[12], so the row heights have to be set first: 510 with the note
    // row open, plus 18 for the strip.
    setSize (getWidth() / columnWidth * columnWidth, layout[12] + stripHeight);
    SetStepNum (maxSteps);
    setVisible (true);
}

SeqArp_Cont::~SeqArp_Cont() = default;

std::array<ArpSeqRow*, 4> SeqArp_Cont::rows() const
{
    return {{noteRow.get(), velocityRow.get(), durationRow.get(), beatRow.get()}};
}

void SeqArp_Cont::placeRows (int x)
{
    const auto all = rows();
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->SetPosition (x, layout[4 + 2 * i], stepCount * columnWidth, rowHeights[i]);
}

void SeqArp_Cont::SetCntHeights (int band)
{
    layout[0] = layout[1] = layout[2] = 0;
    layout[3] = 34;
    layout[4] = layout[3] + 2;

    const auto all = rows();
    // Each pass reads the top that the previous one wrote. The next row starts 20 below the end of
    // this one, which leaves room for its caption: with the note row open the tops are 36, 350,
    // 390 and 450.
    for (size_t i = 0; i < all.size(); ++i)
    {
        const bool expand = band == bandOf ((int)i);
        all[i]->collapsed = !expand;
        rowHeights[i] = expand ? rowLooks[i].expanded : rowLooks[i].collapsed;

        const auto top = layout[4 + 2 * i];
        layout[5 + 2 * i] = top + rowHeights[i];
        layout[6 + 2 * i] = layout[5 + 2 * i] + 20;
    }
    placeRows (getLeft());
    repaint();
}

void SeqArp_Cont::SetStepNum (int steps)
{
    stepCount = juce::jlimit (0, maxSteps, steps);
    // Back to the first step, since the old scroll could lie beyond a shorter count.
    scroll = 0;
    placeRows (0);
    for (auto* row : rows())
        row->setNumberOfSteps (stepCount);
    setScroll (0);
    repaint();
}

void SeqArp_Cont::SetPosition (int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
}

void SeqArp_Cont::setScroll (int firstStep)
{
    scroll = firstStep;
    placeRows (getLeft());
    stripPosition = firstStep;
    repaint();
}

int SeqArp_Cont::getCol (int x) const
{
    const auto c = juce::jmax (0, x) / columnWidth;
    return c > stepCount - 1 ? -1 : c + scroll;
}

int SeqArp_Cont::getRow (int y, int) const
{
    // Spans include both ends and the first match wins, so a shared edge belongs to the upper
    // band: with the note row open, y 330 is note and 331 velocity. A caption counts with the row
    // beneath it; the gap above the strip gives 0.
    const std::pair<int, juce::Range<int>> bands[] = {
        {noteBand, {0, layout[5]}},
        {velocityBand, {layout[5], layout[7]}},
        {durationBand, {layout[7], layout[9]}},
        {beatBand, {layout[9], layout[11]}},
        {scrollBand, {layout[12], layout[12] + stripHeight}},
    };
    for (const auto& [band, span] : bands)
        if (y >= span.getStart() && y <= span.getEnd())
            return band;
    return 0;
}

int SeqArp_Cont::get_ScrollThumbWidth() const
{
    const auto w = (double)getWidth();
    // The thumb is to the strip as the visible width is to the width of all steps: half of them in
    // view gives half the strip.
    return stepCount > 0 ? (int)(w * w / (stepCount * columnWidth)) : 0;
}

void SeqArp_Cont::DragScroll (int x)
{
    const auto visible = getWidth() / columnWidth;
    // Returning here keeps most at 1 or more for the division below.
    if (visible >= stepCount)
        return;

    const auto thumb = get_ScrollThumbWidth();
    const auto most = stepCount - visible;
    const auto pixelsPerStep = (getWidth() - thumb) / most;
    const auto d = x - pressX;
    const auto position = pixelsPerStep == 0 ? 0 : juce::jlimit (0, most, (int)((d + thumb / 2) / (double)pixelsPerStep));
    if (position != stripPosition)
    {
        stripPosition = position;
        setScroll (position);
    }
}

void SeqArp_Cont::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.x;
    // Disarmed first, so that after a rejected press a drag cannot act on the band kept from an
    // earlier one.
    scrollArmed = false;
    const auto c = getCol (e.x);
    const auto b = getRow (e.y, e.x);
    if (c < 0 || b < 1)
        return;

    pressedBand = b;
    const auto all = rows();
    for (size_t i = 0; i < all.size(); ++i)
        if (b == bandOf ((int)i) && all[i]->collapsed)
            SetCntHeights (b);
    scrollArmed = true;
}

void SeqArp_Cont::mouseDrag (const juce::MouseEvent& e)
{
    if (scrollArmed && pressedBand == scrollBand)
        DragScroll (e.x);
}

void SeqArp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const auto all = rows();
    for (size_t i = 0; i < all.size(); ++i)
        if (source == all[i] && all[i]->collapsed)
            SetCntHeights (bandOf ((int)i));
}

void SeqArp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (gridFill));
    if (!isVisible())
        return;

    for (int step = scroll; step < stepCount; ++step)
        drawHead (g, step);
    drawScroll (g);

    g.setColour (juce::Colour (0xffd7d7d7));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // Drawn after the heads, whose fill covers y 0 to 34 and would wipe out the first caption at y
    // 20.
    for (size_t i = 0; i < 4; ++i)
        KitText::draw (g, rowLooks[i].label, 4, layout[4 + 2 * i] - 16, 50, 14, juce::Justification::centredLeft);
}

void SeqArp_Cont::drawHead (juce::Graphics& g, int step)
{
    const auto x = (step - scroll) * columnWidth;
    g.setColour (juce::Colour (gridFill));
    g.fillRect (x + 2, layout[2], 52, layout[3] - layout[2]);
    g.setColour (juce::Colour (0xfff5f5f5));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    KitText::draw (g, juce::String (step + 1), x, layout[2], columnWidth, 22, juce::Justification::centred);
}

void SeqArp_Cont::drawScroll (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto visible = w / columnWidth;
    const juce::Rectangle<int> strip (0, layout[12], w, stripHeight);

    if (visible >= stepCount)
    {
        g.setColour (juce::Colour (gridFill));
        g.fillRect (strip);
        return;
    }

    const auto thumb = get_ScrollThumbWidth();
    // Rounding down to whole pixels keeps the thumb inside the strip at the last position: 390
    // free pixels over 16 hidden steps give 24 each, ending at 384.
    const auto pixelsPerStep = (w - thumb) / (stepCount - visible);
    stripPosition = scroll;
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (strip);
    g.setColour (juce::Colour (0xff515151));
    g.fillRoundedRectangle ((float)(2 + stripPosition * pixelsPerStep), (float)(layout[12] + 4), (float)(thumb - 4), 10.0f, 6.0f);
}
