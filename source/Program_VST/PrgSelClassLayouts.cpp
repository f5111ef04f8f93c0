// The two layouts of the program view: standard (ZOLT) and organ (HW7) programs.

#include "B3drawers.h"
#include "ImagePieces.h"

#include "EditrixAudioProcessor.h"
#include "KitText.h"
#include "PrgSelClass.h"

namespace
{
    /** A standard field: caption, channel parameter k, field type and place in either layout. */
    struct StandardField
    {
        const char* caption;
        int k, type;
        // Both rectangles are in the view's pixels, as x, y, width and height.
        juce::Rectangle<int> standard, organ;
    };

    constexpr int sliderType = 4, knobType = 3, textType = 0, drawbarType = 77;

    /** In the standard layout's order: Level, Pan, Insert, Aux 1 FX, Aux 1 Send, Aux 2 FX, Aux 2 Send. */
    const StandardField standardFields[PrgSelClass::numStandardFields]{
        {"Level", 10, sliderType, {320, 10, 50, 180}, {10, 200, 50, 180}},
        {"Pan", 9, knobType, {390, 115, 60, 80}, {5, 400, 60, 80}},
        {"Insert", 0, textType, {480, 10, 140, 36}, {90, 200, 140, 36}},
        {"Aux 1 FX", 3, textType, {480, 65, 140, 36}, {90, 260, 140, 36}},
        {"Aux 1 Send", 4, knobType, {520, 115, 60, 80}, {90, 400, 60, 80}},
        {"Aux 2 FX", 6, textType, {650, 65, 140, 36}, {90, 320, 140, 36}},
        {"Aux 2 Send", 7, knobType, {690, 115, 60, 80}, {170, 400, 60, 80}},
    };

    /** The organ layout places the two FX fields before the two sends. */
    constexpr int organOrder[PrgSelClass::numStandardFields]{0, 1, 2, 3, 5, 4, 6};
    // The plain table order, kept as an array so that both layouts run through the same loop.
    constexpr int standardOrder[PrgSelClass::numStandardFields]{0, 1, 2, 3, 4, 5, 6};

    constexpr int panK = 9;
    constexpr int controllerWidth = 74, controllerHeight = 80, switchHeight = 50;
    // A new row starts once x has passed 900, and 900 itself still takes a field: a row from x 20
    // holds 11 fields, the last at 20 + 10 * 88 = 900.
    constexpr int controllerPitchX = 88, lastControllerX = 900;
    constexpr int drawbarFirstX = 360, drawbarPitch = 66, drawbarY = 212, drawbarWidth = 35, drawbarHeight = 178;

    // 66 - 4 = 62 pixels, which leaves 4 pixels between neighbouring marks.
    constexpr int footageBoxWidth = drawbarPitch - 4;
    constexpr juce::uint32 backdropFill = 0xff131313, footageColour = 0xff2cadd3;
    constexpr int organPictureWidth = 976;
} // namespace

//==================================================================================================
// Fields

void PrgSelClass::clearFields()
{
    // Fields are hidden, not deleted. Whatever the next layout doesn't reach stays hidden, so a
    // program with fewer controllers shows no leftovers.
    for (auto* field : fields)
        field->setVisible (false);
    placed = 0;
}

NrvCont& PrgSelClass::placeField (const juce::String& caption, juce::Rectangle<int> where, int row, int min, int max, int type)
{
    // Takes the next free field, so `placed` must be below numFields on entry. The standard fields
    // start from 0 and the controller loop checks the limit before each call.
    const auto i = placed;
    fieldX[(size_t)i] = where.getX();
    fieldY[(size_t)i] = where.getY();
    fieldW[(size_t)i] = where.getWidth();
    fieldH[(size_t)i] = where.getHeight();

    auto& field = *fields[i];
    field.InitializeMe (i, caption, where.getX(), where.getY(), where.getWidth(), where.getHeight(), min, max, type);
    field.setDomainParam (row, processor->engine.Params.group (row), channel);
    field.setVisible (true);
    ++placed;
    return field;
}

void PrgSelClass::placeStandardFields (bool organ)
{
    clearFields();
    const auto& table = processor->engine.Params;
    const std::pair<int, int*> chainSlots[]{{0, &insertField}, {3, &aux1Field}, {6, &aux2Field}};
    for (const auto entry : organ ? organOrder : standardOrder)
    {
        const auto& standard = standardFields[entry];
        const auto row = ParamTable::channelRow (channel, standard.k);
        // `placed` is still the index of the field about to be placed. This and the chain indexes
        // below must be set before placeField, which moves the count on.
        fields[placed]->panKnob = standard.k == panK;
        for (const auto& [k, index] : chainSlots)
            if (k == standard.k)
                *index = placed;

        auto& field = placeField (standard.caption, organ ? standard.organ : standard.standard, row, table.min (row),
                                  table.max (row), standard.type);
        // The standard backdrop is painted before its fields are placed; the organ one after.
        if (!organ)
            field.SetBackground (backdrop);
    }
}

void PrgSelClass::setStandardCntr_ZOLT()
{
    placeStandardFields (false);
}

void PrgSelClass::setStandardCntr_HW7()
{
    placeStandardFields (true);
}

void PrgSelClass::setDrawbars()
{
    // The drawbars follow the seven standard fields, so this is 7 and they end up in fields 7-15.
    // It is kept because `placed` has moved on by the time the second loop binds them.
    const auto first = placed;
    for (int k = 0; k < numDrawbars; ++k)
    {
        const juce::Rectangle<int> where (drawbarFirstX + drawbarPitch * k, drawbarY, drawbarWidth, drawbarHeight);
        fieldX[(size_t)placed] = where.getX();
        fieldY[(size_t)placed] = where.getY();
        fieldW[(size_t)placed] = where.getWidth();
        fieldH[(size_t)placed] = where.getHeight();
        fields[placed]->InitializeMe (placed, {}, where.getX(), where.getY(), where.getWidth(), where.getHeight(), 0, 127,
                                      drawbarType);
        fields[placed]->setVisible (true);
        ++placed;
    }

    auto& engine = processor->engine;
    for (int k = 0; k < numDrawbars; ++k)
    {
        // ControlRows holds the rows for channel 0, and each channel lies 128 rows further on: on
        // channel 2 the offset is 256.
        const auto row = engine.ControlRows[(size_t)k] + 128 * channel;
        auto& bar = *fields[first + k];
        bar.setDomainParam (row, engine.Params.group (row), channel);
        bar.images[0] = B3drawers::drawbarImage (k);
    }
}

void PrgSelClass::placeControllerPositions (std::initializer_list<FieldRow> rows)
{
    auto row = rows.begin();
    // The first row is read before the loop starts, so the list must not be empty.
    auto x = row->firstX;
    for (int i = placed; i < numFields && row != rows.end(); ++i)
    {
        fieldX[(size_t)i] = x;
        fieldY[(size_t)i] = row->y;
        fieldW[(size_t)i] = controllerWidth;
        fieldH[(size_t)i] = controllerHeight;

        x += controllerPitchX;
        // When the last row is full, `row` reaches the end and the loop stops, so later fields
        // keep whatever positions they had. Otherwise x returns to the start of the next row: with
        // rows {230, 20} and {320, 20}, the twelfth field stands at (20, 320).
        if (x > lastControllerX && ++row != rows.end())
            x = row->firstX;
    }
}

void PrgSelClass::set_Cnt_Pos_ZOLT()
{
    // Four rows of 11 give 44 places, enough for the 43 fields left after the seven standard ones.
    placeControllerPositions ({{230, 20}, {320, 20}, {410, 20}, {500, 20}});
}

void PrgSelClass::set_Cnt_Pos_HW7()
{
    // The view is 642 pixels high in a 1024 x 768 window: rows 80 apart from y 400 end at 640,
    // and the rows widen as the standard fields on the left end, so all 34 fields fit.
    placeControllerPositions ({{36, 372}, {400, 240}, {480, 240}, {560, 20}});
}

void PrgSelClass::placeControllerFields (bool organ)
{
    auto& engine = processor->engine;
    const auto lists = engine.controllerLists (channel);
    for (size_t list = 0; list < lists.size(); ++list)
    {
        for (const auto controller : lists[list])
        {
            // Returning ends both loops. The lists are taken in order, so when the fields run out
            // it is the later controllers that get none.
            if (placed >= numFields)
                return;
            // The drawbars already show these controllers. The test covers the first list alone,
            // so a drawbar controller named in one of the other lists still gets a field of its
            // own.
            if (organ && list == 0 && CntAlreadyExists (controller))
                continue;

            const auto i = (size_t)placed;
            // The clamp keeps the lookup inside the table's 128 entries; the row below is built
            // from the controller number as listed.
            const auto type = controllerTypes[(size_t)juce::jlimit (0, 127, controller)];
            if (type == switchField)
                fieldH[i] = switchHeight;

            const auto row = ParamTable::controllerRow (channel, controller);
            const juce::Rectangle<int> where (fieldX[i], fieldY[i], fieldW[i], fieldH[i]);
            placeField (engine.Params.caption (row), where, row, 0, 127, type).SetBackground (backdrop);
        }
    }
}

void PrgSelClass::set_Controls_ZOLT()
{
    placeControllerFields (false);
}

void PrgSelClass::set_Controls_HW7()
{
    placeControllerFields (true);
}

juce::String PrgSelClass::Drawer_Marks (int k)
{
    return B3drawers::Drawer_Marks (k);
}

bool PrgSelClass::CntAlreadyExists (int controller)
{
    for (int k = 0; k < numDrawbars; ++k)
        if (B3drawers::controllerOf (k) == controller)
            return true;
    return false;
}

bool PrgSelClass::HW7ControlExist (int controller)
{
    static constexpr int organControllers[]{12, 13, 22, 23, 24, 25, 26, 27, 28, 80, 81, 82, 83, 85, 86, 87, 89, 90};
    return std::find (std::begin (organControllers), std::end (organControllers), controller) != std::end (organControllers);
}

//==================================================================================================
// Arranging and the backdrop

void PrgSelClass::Arrange_ZOLT()
{
    // The picture is decoded before SetBackdrop, which draws from it. The backdrop in turn must be
    // ready before the fields, because each is given it when placed.
    panelImage = ImagePieces::decode (piano_panel_w_shadow_png, piano_panel_w_shadow_pngSize);
    SetBackdrop();
    setStandardCntr_ZOLT();
    set_Cnt_Pos_ZOLT();
    set_Controls_ZOLT();
}

void PrgSelClass::Arrange_HW7()
{
    panelImage = ImagePieces::decode (hw7_panel_w_shadow_png, hw7_panel_w_shadow_pngSize);
    setStandardCntr_HW7();
    // The order matters: the drawbars continue after the standard fields, and the position pass
    // starts at the count they leave, 16.
    setDrawbars();
    set_Cnt_Pos_HW7();
    set_Controls_HW7();
    SetBackdrop();
    // The controller fields were given the earlier backdrop when they were placed, and the
    // standard fields and drawbars none, so all in use get the new one here.
    for (int i = 0; i < placed; ++i)
        fields[i]->SetBackground (backdrop);
}

void PrgSelClass::SetBackdrop()
{
    // Programs with the same code share the painted image. A different category repaints it, even
    // though every code except the organ one leads to the same drawing method.
    if (layoutCode == lastBackdropCode)
        return;

    lastBackdropCode = layoutCode;
    // At least one pixel each way, so that a view without a size still gets a valid image to draw
    // into.
    backdrop = juce::Image (juce::Image::RGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    if (layoutCode == organLayoutCode)
        draw_Arrange_HW7();
    else
        draw_Arrange_ZOLT();
}

void PrgSelClass::draw_Arrange_ZOLT()
{
    juce::Graphics g (backdrop);
    g.fillAll (juce::Colour (backdropFill));
    g.setColour (juce::Colours::black);
    // The 142 rows of the picture are stretched to 198, while the width stays as it is.
    g.drawImage (panelImage, 0, 0, 960, 198, 0, 0, 960, 142);
    // A wider view is filled by stretching a 10-pixel strip of the picture: at a width of 1024 it
    // covers the remaining 64 pixels.
    if (viewWidth > 960)
        g.drawImage (panelImage, 960, 0, viewWidth - 960, 198, 960, 0, 10, 142);
    g.drawImage (panelImage, 0, 198, viewWidth, 24, 0, 142, 100, 24);
}

void PrgSelClass::draw_Arrange_HW7()
{
    juce::Graphics g (backdrop);
    g.fillAll (juce::Colour (backdropFill));
    g.setColour (juce::Colours::black);
    // The picture's first 100 columns are drawn twice: once here to fill the left margin and again
    // as the start of the full picture at x 100.
    g.drawImage (panelImage, 0, 12, 100, 221, 0, 0, 100, 221);
    g.drawImage (panelImage, 100, 12, organPictureWidth, 221, 0, 0, organPictureWidth, 221);

    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    g.setColour (juce::Colour (footageColour));
    // Each mark centred over its drawbar, in a box as wide as the space between drawbars and as high
    // as the font: the widest marks ("1 3/5'") are wider than a drawbar.
    for (int k = 0; k < numDrawbars; ++k)
    {
        // For drawbar 0 the centre is 360 - 2 + 17 = 375, with 35 / 2 rounded down. Its box runs
        // from 344 to 406 and the next one starts at 410.
        const auto centre = drawbarFirstX + drawbarPitch * k - 2 + drawbarWidth / 2;
        KitText::draw (g, Drawer_Marks (k), centre - footageBoxWidth / 2, drawbarY - 25, footageBoxWidth, 14,
                       juce::Justification::centred);
    }

    if (viewWidth > organPictureWidth)
        g.drawImage (panelImage, 1076, 12, viewWidth - organPictureWidth, 221, 956, 0, 10, 221);
}

void PrgSelClass::MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h)
{
    processor->engine.Look.MakeRackPanelSEL (g, x, y, w, h, 0xff161616);
    for (auto* button : buttons)
        button->DropShadow (g, 740, 60, 2.0f, 3.0f);
}
