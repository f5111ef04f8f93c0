/*
 * Holds one row of step values, draws them as columns and turns mouse drags into edits for the
 * engine. A press records the step, its value and the mouse position; each drag computes a new
 * value from that record, and sendStep clamps, stores and sends it. Loading through Update_ARR
 * stores values without sending. SetPosition must have made the column image before a step can be
 * drawn, because every column is painted into that one image first.
 */
#include "ArpSeqRow.h"

#include "KitText.h"
#include "MidiCntrState.h"

namespace
{
    constexpr juce::uint32 columnFill = 0xff000000, columnOutline = 0xff414141;
    constexpr juce::uint32 boxFill = 0xff404040, boxOutline = 0xff8c8c8c, boxText = 0xfff5f5f5;
    constexpr int valueBoxHeight = 20;
    constexpr int contextSetupZone = 13;
} // namespace

ArpSeqRow::ArpSeqRow (MidiCntrState& engineToUse, Family rowFamily)
    : family (rowFamily), engine (engineToUse), setupContext (engineToUse.ArpContextKind == contextSetupZone),
      contextIndex (engineToUse.ArpContextIndex)
{
}

ArpSeqRow::~ArpSeqRow() = default;

int ArpSeqRow::dragValue (int startValue, juce::Point<int> pressAt, juce::Point<int> mouse, int height, int minimum, int maximum,
                          int divisor)
{
    const auto range = (double)(maximum - minimum);
    // With the range -127 to 127, divisor 4 and height 274, this is 254 / 254 x 4 = 4 pixels per
    // step, so 40 pixels up add 10.
    const auto pixelsPerStep = (height - 20) / range * divisor;
    // An empty range or a height of 20 or less gives no vertical change, which also keeps the
    // division from meeting zero.
    const auto vertical = range > 0.0 && pixelsPerStep > 0.0 ? (pressAt.y - mouse.y) / pixelsPerStep : 0.0;
    // Whole-number division: 3 pixels sideways count for nothing, 8 to the right add 2.
    const auto delta = vertical - (double)((pressAt.x - mouse.x) / 4);
    return (int)(startValue + delta);
}

void ArpSeqRow::initializeRow()
{
    setVisible (true);
    // Written past ValidateVal, so a row whose minimum is 1 also starts at 0.
    values.fill (0);
}

void ArpSeqRow::SetPosition (int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
    if (h > 0)
        column = juce::Image (juce::Image::RGB, columnWidth, h, true);
}

void ArpSeqRow::setNumberOfSteps (int n)
{
    stepCount = juce::jlimit (0, maxValues, n);
    if (getWidth() >= stepCount * columnWidth)
        firstStep = 0;
    repaint();
}

void ArpSeqRow::Update_ARR (int n, const juce::Array<int>& list)
{
    // ValidateVal stores without repainting; setNumberOfSteps then repaints the whole row once.
    for (int j = 0; j < n && j < list.size() && j < maxValues; ++j)
        ValidateVal (j, list[j]);
    setNumberOfSteps (n);
}

void ArpSeqRow::setValue (int step, int v)
{
    if (ValidateVal (step, v))
        redrawStep (step);
}

bool ArpSeqRow::ValidateVal (int step, int v)
{
    if (!juce::isPositiveAndBelow (step, maxValues))
        return false;
    // Clamping comes before the comparison, so dragging on past a limit reports no further change:
    // 70 in a row ending at 64 is 64 again.
    const auto clamped = juce::jlimit (family.minimum, family.maximum, v);
    if (clamped == values[(size_t)step])
        return false;
    values[(size_t)step] = clamped;
    return true;
}

void ArpSeqRow::redrawStep (int step)
{
    if (!juce::isPositiveAndBelow (step, maxValues) || values[(size_t)step] == drawnValues[(size_t)step])
        return;
    repaint (step * columnWidth + getLeft(), 0, columnWidth, getHeight());
    drawnValues[(size_t)step] = values[(size_t)step];
}

void ArpSeqRow::sendStep (int step, int v, bool store)
{
    if (!juce::isPositiveAndBelow (step, maxValues))
        return;
    if (store)
        setValue (step, v);

    const auto setup = setupContext;
    const auto index = (juce::uint8)contextIndex;
    // A setup zone puts the index in the zone place with channel 0; a program puts it in the
    // channel place with zone 0. The stored value is sent, not v, so 200 in a row ending at 127
    // goes out as 127.
    engine.EditParameter (0, setup ? 5 : 1, (juce::uint8)dataSection, setup ? 0 : index, setup ? index : 0, setup ? 5 : 6,
                          (juce::uint8)step, (juce::uint8)family.param, values[(size_t)step]);
}

int ArpSeqRow::getCol (int x) const
{
    // With three steps, x 120 gives column 2, while x 170 gives column 3 and so -1.
    const auto c = juce::jmax (0, x) / columnWidth;
    return c > stepCount - 1 ? -1 : c + firstStep;
}

int ArpSeqRow::valueAt (int step) const
{
    return juce::isPositiveAndBelow (step, maxValues) ? values[(size_t)step] : 0;
}

void ArpSeqRow::mouseDown (const juce::MouseEvent& e)
{
    editing = false;
    // A collapsed row leaves editing false, so the drag that may follow this press changes
    // nothing.
    if (collapsed)
    {
        sendChangeMessage();
        return;
    }

    // The position and start value stay fixed for the whole gesture, so rounding does not build up
    // from one drag event to the next.
    press = e.getPosition();
    const auto s = getCol (e.x);
    if (s < 0)
        return;
    editedStep = s;
    startValue = values[(size_t)s];
    redrawStep (s);
    editing = true;
}

void ArpSeqRow::mouseDrag (const juce::MouseEvent& e)
{
    if (!editing)
        return;
    sendStep (editedStep,
              dragValue (startValue, press, e.getPosition(), getHeight(), family.minimum, family.maximum, family.divisor), true);
}

void ArpSeqRow::paint (juce::Graphics& g)
{
    Re_Paint (g);
}

void ArpSeqRow::Re_Paint (juce::Graphics& g)
{
    for (int step = firstStep; step < stepCount; ++step)
        drawStep (g, step);
}

void ArpSeqRow::drawStep (juce::Graphics& g, int step)
{
    const auto x = step * columnWidth + getLeft();
    // Without a valid image, as before SetPosition, nothing is drawn.
    if (x < 0 || !column.isValid() || !juce::isPositiveAndBelow (step, maxValues))
        return;

    const auto h = column.getHeight();
    const auto v = values[(size_t)step];
    {
        // The inner scope ends this context before the image is drawn to the component. Filling
        // the full column first removes what the previous step left in the shared image.
        juce::Graphics c (column);
        filledBox (c, {0, 0, columnWidth, h}, columnFill, columnOutline);
        if (!collapsed)
            drawGraph (c, h, v);
        drawIndicator (c, h, v);

        filledBox (c, {1, h - valueBoxHeight, 52, valueBoxHeight}, boxFill, boxOutline);
        c.setColour (juce::Colour (boxText));
        c.setFont (juce::Font ("Arial", family.fontSize, juce::Font::plain));
        KitText::draw (c, valueText (v), 0, h - valueBoxHeight, columnWidth, valueBoxHeight, juce::Justification::centred);
    }
    g.drawImageAt (column, x, 0);
}

void ArpSeqRow::filledBox (juce::Graphics& g, juce::Rectangle<int> r, juce::uint32 fill, juce::uint32 outline)
{
    g.setColour (juce::Colour (fill));
    g.fillRect (r);
    g.setColour (juce::Colour (outline));
    g.drawRect (r, 1);
}

void ArpSeqRow::drawBar (juce::Graphics& g, int height, int spare, int v, int minimum, int maximum)
{
    // The maximum must exceed the minimum, as their difference divides. For 0 to 100, height 241,
    // spare 41 and value 75, y is 200 / 100 x 25 = 50 and the bar is 241 - 40 - 50 = 151 high.
    const auto y = (int)((double)(height - spare) / (maximum - minimum) * (maximum - v));
    filledBox (g, {4, y, 46, height - 40 - y}, 0xff3e1f00, 0xff643200);
}
