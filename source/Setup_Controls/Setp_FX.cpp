/*
 * Lays out a grid with one column per zone, plus two override groups whose chain and modulation
 * controls appear only while their override is on. Two tables describe the controls: fxRows turns
 * them into specs once, and Change_Sets goes back to the column table whenever the zone count may
 * have changed. DisplayFXPar loads the values from one snapshot, and wordsTaken keeps the override
 * groups in step with later edits.
 */
#include "Setp_FX.h"
#include "ControlRow.h"
#include "KitText.h"
#include "MidiCntrState.h"
#include "ObjMultiClass.h"

namespace
{
    constexpr int originX = 50, columnStep = 80, originY = 30, setpFXPanelHeight = 466;

    /** Up to this many columns the page keeps its wide layout; beyond, the columns close up to fit
        840 pixels: a step of 48 with boxes 44 and knobs 48 wide, from x 40. */
    constexpr int wideColumns = 10;
    constexpr int narrowX = 40, narrowStep = 48, narrowBox = 44, narrowKnob = 48;

    /** A row of columns: the index of its first control, its data section, the control of
        column 0 (each column j is data id j, index j and caption "j + 1" when captioned, and
        lies j column steps to the right) and whether it is captioned. */
    struct ColumnRow
    {
        int first, dataSection;
        ControlRow row;
        bool captioned;
    };

    // The uncaptioned point rows sit right under the captioned level rows, y 222 below y 150 and y
    // 402 below y 330, so the column number above serves both.
    const ColumnRow columnRowTable[] = {
        {Setp_FX::allocationFirst, 13, {0, "", 0, 2, 315, 0, 50, 50, 50, 40, 0, true}, true},
        {Setp_FX::aux1LevelFirst, 17, {0, "", -1, 100, 364, 2, 46, 150, 59, 80, 3, true}, true},
        {Setp_FX::aux1PointFirst, 19, {0, "", 0, 2, 375, 4, 50, 222, 50, 40, 0, true}, false},
        {Setp_FX::aux2LevelFirst, 23, {0, "", -1, 100, 364, 3, 46, 330, 59, 80, 3, true}, true},
        {Setp_FX::aux2PointFirst, 25, {0, "", 0, 2, 375, 5, 50, 402, 50, 40, 0, true}, false},
    };

    /** An override control: its array index, data section and row. */
    struct OverrideRow
    {
        int index, dataSection;
        ControlRow row;
    };

    // These controls belong to the whole setup rather than to a column, so each has its own data
    // section and keeps index 0.
    const OverrideRow overrideRowTable[] = {
        {Setp_FX::override1, 27, {0, "Override", 0, 1, 318, 2, 130, 108, 50, 40, 0, true}},
        {Setp_FX::chain1, 272, {0, "Chain", 0, 8192, 2200, 0, 216, 108, 170, 40, 54, true, 1}},
        {Setp_FX::modulation1, 271, {0, "Modulation", 0, 255, 381, 6, 396, 108, 170, 40, 0, true}},
        {Setp_FX::override2, 31, {0, "Override", 0, 1, 318, 3, 130, 288, 50, 40, 0, true}},
        {Setp_FX::chain2, 312, {0, "Chain", 0, 8192, 2200, 1, 216, 288, 170, 40, 54, true, 1}},
        {Setp_FX::modulation2, 311, {0, "Modulation", 0, 255, 381, 7, 396, 288, 170, 40, 0, true}},
    };

    /** Captions of the columns ("1" to "16"); the rows keep pointers into it. */
    const juce::StringArray& columnCaptions()
    {
        // Static storage keeps the caption text alive for as long as the specs point to it; a
        // local array would leave them dangling.
        static const juce::StringArray captions = []
        {
            juce::StringArray c;
            for (int j = 1; j <= Setp_FX::numColumns; ++j)
                c.add (juce::String (j));
            return c;
        }();
        return captions;
    }

    std::vector<QvtContSpec> fxRows()
    {
        // The vector is sized first and filled by index, so table order does not matter. An index
        // missing from both tables would keep a default spec.
        std::vector<QvtContSpec> rows ((size_t)Setp_FX::numControls);

        for (const auto& r : columnRowTable)
            for (int j = 0; j < Setp_FX::numColumns; ++j)
            {
                // Works on a copy, because the table row is shared by all columns. Column 3 gets
                // id 3, data index 3 and a shift of 240, which puts its allocation box at x 290.
                auto column = r.row;
                column.id = j;
                column.caption = r.captioned ? columnCaptions()[j].toRawUTF8() : "";
                rows[(size_t)(r.first + j)] =
                    ControlRowGroup ({6, (juce::uint16)r.dataSection, 0, 0, 1, (juce::uint8)j, 0}, columnStep * j) (column);
            }

        for (const auto& r : overrideRowTable)
            rows[(size_t)r.index] = ControlRowGroup ({6, (juce::uint16)r.dataSection, 0, 0, 0, 0, 0}) (r.row);
        return rows;
    }
} // namespace

Setp_FX::Setp_FX (MidiCntrState& engineToUse) : SetupTablePage (engineToUse)
{
    buildControls (fxRows());
    for (const auto i : {override1, override2})
        controls[i]->setVisible (true);

    // This call sets positions and visibility only; values arrive with DisplayFXPar.
    Change_Sets (*engine.setupSnapshot());
}

Setp_FX::~Setp_FX() = default;

void Setp_FX::Change_Sets (const ObjMultiClass& setup)
{
    const auto shown = zoneCountOf (setup);
    // Ten zones still use the wide layout; the eleventh switches every column to the narrow one.
    const bool narrow = shown > wideColumns;

    for (const auto& r : columnRowTable)
        for (int j = 0; j < numColumns; ++j)
        {
            auto& c = *controls[r.first + j];
            const auto knob = r.row.type == 3;
            // Positions are computed from the table, not from the current design, so repeated
            // calls do not drift. Wide, column 9 has its box at 50 + 720 = 770. Narrow, column 15
            // has its box at 40 + 720 = 760, ending at 804; a knob starts 2 pixels further left
            // because it is 4 wider, which keeps both on one centre line.
            const auto x = narrow ? narrowX + narrowStep * j - (knob ? 2 : 0) : r.row.x + columnStep * j;
            const auto w = narrow ? (knob ? narrowKnob : narrowBox) : r.row.w;
            c.design.setX ((float)x);
            c.design.setWidth ((float)w);
            c.ScaleMe (1.0f);
            c.setVisible (j < shown);
        }

    repaint();
}

void Setp_FX::DisplayFXPar()
{
    const auto setup = engine.setupSnapshot();

    // Each override is read before its HideOVR call, which decides visibility from the value just
    // loaded.
    controls[override1]->GET_VALUE_MULTI (*setup, 0);
    HideOVR_1();
    controls[modulation1]->GET_VALUE_MULTI (*setup, 0);
    controls[chain1]->GET_VALUE_MULTI (*setup, 0);
    controls[override2]->GET_VALUE_MULTI (*setup, 0);
    HideOVR_2();
    controls[modulation2]->GET_VALUE_MULTI (*setup, 0);
    controls[chain2]->GET_VALUE_MULTI (*setup, 0);

    // The setup may have changed since the page was built: its columns follow it.
    Change_Sets (*setup);

    const auto shown = zoneCountOf (*setup);
    // Column j takes its values from zone j. Columns past the zone count are hidden and not read,
    // so they keep their earlier values.
    for (int j = 0; j < shown; ++j)
        for (const auto first : columnRows)
            controls[first + j]->GET_VALUE_MULTI (*setup, j);
}

bool Setp_FX::showOverride (int overrideIndex, int chainIndex, int modulationIndex)
{
    // Any non-zero value counts as on. Hiding the chain and modulation controls leaves their
    // values untouched.
    const bool on = controls[overrideIndex]->value != 0;
    controls[chainIndex]->setVisible (on);
    controls[modulationIndex]->setVisible (on);
    return on;
}

void Setp_FX::HideOVR_1()
{
    override1On = showOverride (override1, chain1, modulation1);
}

void Setp_FX::HideOVR_2()
{
    override2On = showOverride (override2, chain2, modulation2);
}

void Setp_FX::wordsTaken (int index)
{
    // Only the two override switches affect visibility; other indexes need no action. The control
    // has to hold its new value by now, as the HideOVR methods read it back.
    if (index == override1)
        HideOVR_1();
    else if (index == override2)
        HideOVR_2();
}

void Setp_FX::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    engine.Look.MakeRackPanelCNTallum (g, 0, 0, getWidth(), setpFXPanelHeight, 0x44000000);

    g.setColour (juce::Colour (controls[0]->captionColour));
    g.setFont (juce::Font ("Arial", 12.0f * scale, juce::Font::plain));
    KitText::draw (g, "Allocate FX per Channel:", originX + 20, originY + 6, 300, 12, juce::Justification::centredLeft);

    drawTitle (g, "Multi FX", 44, 16, 90, 14, juce::Justification::centredLeft);
    for (const auto i : {override1, override2})
    {
        // Title and frame follow the override's position. With override 1 at 130, 108 the title
        // starts at x 44 and the frame spans y 98 to 268; the second, at y 288, spans 278 to 448,
        // inside the 466 high panel.
        const auto& o = controls[i]->design;
        drawTitle (g, i == override1 ? "AUX 1" : "AUX 2", (int)o.getX() - 86, (int)o.getY(), 90, 14,
                   juce::Justification::centredLeft);
        drawFrame (g, 30.0f, o.getY() - 10.0f, (float)(getWidth() - 2 * 30), 170.0f);
    }
}
