/*
 * Shows and edits the nine drawbar settings of one MIDI channel, each drawbar tied to a parameter
 * row of the engine. A program snapshot flows through UpdateMe into the rows and the drawbars,
 * while ChangeChannel and Get_GUI take the values already in the rows. A drag comes in through
 * Value_Changed, and Action shows it and hands it to the processor. The member channel is the
 * shared state: rowOf builds its result from it, so address has to run before rows of a new
 * channel are read or written.
 */
#include "B3drawers.h"
#include "ImagePieces.h"

#include "EditrixAudioProcessor.h"
#include "FeelAndLook.h"
#include "KitText.h"
#include "NrvResor.h"

#include <cmath>

namespace
{
    constexpr int panelWidth = 944, panelHeight = 600;

    /** A drawbar: its footage mark, its controller and the handle picture by colour. */
    struct Drawbar
    {
        const char* mark;
        int controller;
        const char* image;
        int imageSize;
    };

    // An index outside 0-8 is pulled to the nearest end, so -1 gives the 16' entry and 9 gives the
    // 1' entry instead of reading past the table.
    const Drawbar& drawbarOf (int k)
    {
        static const Drawbar table[B3drawers::numDrawbars] = {
            { "16'", 71, NrvResor::drawbar_brown_png, NrvResor::drawbar_brown_pngSize },
            { "5 1/3'", 72, NrvResor::drawbar_brown_png, NrvResor::drawbar_brown_pngSize },
            { "8'", 73, NrvResor::drawbar_white_png, NrvResor::drawbar_white_pngSize },
            { "4'", 79, NrvResor::drawbar_white_png, NrvResor::drawbar_white_pngSize },
            { "2 2/3'", 12, NrvResor::drawbar_black_png, NrvResor::drawbar_black_pngSize },
            { "2'", 13, NrvResor::drawbar_white_png, NrvResor::drawbar_white_pngSize },
            { "1 3/5'", 22, NrvResor::drawbar_black_png, NrvResor::drawbar_black_pngSize },
            { "1 1/3'", 23, NrvResor::drawbar_black_png, NrvResor::drawbar_black_pngSize },
            { "1'", 25, NrvResor::drawbar_white_png, NrvResor::drawbar_white_pngSize },
        };
        return table[juce::jlimit (0, B3drawers::numDrawbars - 1, k)];
    }

    // Left edge of drawbar k: 190 for the first, 670 for the last. The handles are 35 pixels wide,
    // which leaves 25 pixels between neighbours.
    int drawbarX (int k) { return 190 + 60 * k; }
}

// The processor must be non-null and its engine's ControlRows already filled, because address
// reads them before the constructor ends.
B3drawers::B3drawers (EditrixAudioProcessor* processorToUse) : processor (processorToUse)
{
    setOpaque (true);

    for (int k = 0; k < numDrawbars; ++k)
    {
        auto* bar = drawbars.add (new NrvCont (processor));
        addAndMakeVisible (bar);
        bar->InitializeMe (k, "", drawbarX (k), 24, 35, 178, 0, 127, 77);
        bar->images[0] = drawbarImage (k);
        bar->addListener (this);
    }
    address (0);
}

B3drawers::~B3drawers() = default;

juce::String B3drawers::Drawer_Marks (int k) { return drawbarOf (k).mark; }

int B3drawers::controllerOf (int k) { return drawbarOf (k).controller; }

juce::Image B3drawers::drawbarImage (int k)
{
    return ImagePieces::decode (drawbarOf (k).image, drawbarOf (k).imageSize);
}

// ControlRows gives the row for channel 0, and each channel lies 128 rows further on, so channel 2
// adds 256. Unlike drawbarOf this does not clamp k, so callers keep it within 0-8.
int B3drawers::rowOf (int k) const
{
    // The engine's front-panel controller rows start with the nine drawbar controllers.
    return processor->engine.ControlRows[(size_t) k] + 128 * channel;
}

void B3drawers::address (int channelToShow)
{
    // Set before the loop because rowOf reads it; otherwise the drawbars would be tied to the
    // previous channel's rows.
    channel = channelToShow;
    for (int k = 0; k < numDrawbars; ++k)
        drawbars[k]->setDomainParam (rowOf (k), processor->engine.Params.group (rowOf (k)), channel);
}

// The order matters: address selects the rows to write, and Get_VPT fills the lists that
// Get_DrawBar searches.
void B3drawers::UpdateMe (int channelToShow, const ObjProgramEditClass& program)
{
    address (channelToShow);
    Get_VPT (program);

    for (int k = 0; k < numDrawbars; ++k)
    {
        // A drawbar whose controller has no entry in the program gives -1 and is stored and shown
        // as 0, so no setting of an earlier program stays behind.
        const auto value = juce::jmax (0, Get_DrawBar (k));
        processor->engine.Program_Param_Set (rowOf (k), value);
        drawbars[k]->ValueHasChanged (value, juce::String (value));
    }
}

// The three lists grow together, so one index names the same entry in each. Entries keep the
// program's order, which decides the winner when a controller occurs twice.
void B3drawers::Get_VPT (const ObjProgramEditClass& program)
{
    controllers.clear();
    descriptions.clear();
    values.clear();

    for (int i = 0; i < program.get_Item_Count_VP(); ++i)
    {
        const auto controller = program.get_vp_midi_cc (i);
        // Only controllers 1-127 are kept; 0 and negative numbers are skipped as well as those
        // from 128 up.
        if (controller <= 0 || controller >= 128)
            continue;

        // The info item that describes the entry is found by the entry's control id.
        controllers.add (controller);
        descriptions.add (program.Description_Info (i));
        // Only the upper end is limited here; UpdateMe raises negative values to 0.
        values.add (juce::jmin (127, program.get_vp_value (i)));
    }
}

int B3drawers::Get_DrawBar (int k) const
{
    const auto at = controllers.indexOf (controllerOf (k));
    return at < 0 ? -1 : values[at];
}

// Unlike UpdateMe this reads no program and writes no row: it shows what the engine holds for the
// new channel.
void B3drawers::ChangeChannel (int channelToShow)
{
    address (channelToShow);
    for (int k = 0; k < numDrawbars; ++k)
    {
        const auto value = processor->engine.Params.value (rowOf (k));
        drawbars[k]->ValueHasChanged (value, juce::String (value));
    }
}

void B3drawers::Get_GUI (int channelAsked)
{
    if (channelAsked != channel)
        return;
    for (int k = 0; k < numDrawbars; ++k)
        PARAMETER_b3d_Change (rowOf (k), processor->engine.Params.value (rowOf (k)));
}

void B3drawers::PARAMETER_b3d_Change (int row, int value)
{
    auto& engine = processor->engine;
    // Rows of other channels are dropped early, since no drawbar on show is addressed to them.
    if (engine.Params.channel (row) != channel)
        return;

    // The drawbar is found by its index, so a row of this channel that belongs to no drawbar
    // changes nothing.
    for (auto* bar : drawbars)
        if (bar->index == row)
            bar->ValueHasChanged (value, engine.GetParDesCnt (row, value));
}

void B3drawers::Value_Changed (NrvCont*, StateMessage64 word) { Action (word); }

void B3drawers::Action (StateMessage64 word)
{
    if (MidiCntrState::get_iCALLTYPE (word) != dragged)
        return;

    const auto row = MidiCntrState::get_iK_INDEX (word);
    const auto value = MidiCntrState::get_iVALUE (word);

    // The drawbar is redrawn only if the word is for the shown channel, but the change below goes
    // to the processor in either case.
    if (MidiCntrState::get_iK_CHANNEL (word) == channel)
        PARAMETER_b3d_Change (row, value);
    processor->PARAM_CHANGE (row, value, true, false, false, true);
}

//==================================================================================================

void B3drawers::paint (juce::Graphics& g)
{
    g.drawImageAt (backdrop.get (getWidth(), getHeight(), 0, [this] { return SetBackDrop(); }), 0, 0);
}

juce::Image B3drawers::SetBackDrop()
{
    juce::Image image (juce::Image::ARGB, panelWidth, panelHeight, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff191919));

    // The rack panel follows the component's width while the image keeps its fixed 944 pixels, so
    // the component needs its size before the picture is built.
    MakeRackPanel (g, 0, 0, getWidth(), 250);

    const auto edge = ImagePieces::decode (FeelAndLook::mvpanel_b_png, FeelAndLook::mvpanel_b_pngSize);
    g.drawImage (edge, 0, 17, getWidth(), 7, 0, 0, edge.getWidth(), edge.getHeight());
    g.setColour (juce::Colour (0x77000000));
    g.fillRect (0, 24, panelWidth, 10);
    // Last, so that the edge strip does not cover the lower half of the marks.
    drawMarks (g);
    return image;
}

void B3drawers::MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h)
{
    processor->engine.Look.MakeRackPanelCNTallum (g, x, y, w, h, 0xff000000);
}

void B3drawers::drawMarks (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff68c6e1));
    g.setFont (juce::Font ("Arial", 13.0f * scale, juce::Font::plain));
    // Each box as high as the font, on the same centre line as a 12-pixel box at y 6.
    const auto height = (int) std::ceil (13.0f * scale);
    // For drawbar 0 the box runs from x 107 to 307, centred on 207, the middle of its handle. At
    // scale 1 it is 13 high and starts at y 12 - 6 = 6.
    for (int k = 0; k < numDrawbars; ++k)
        KitText::draw (g, Drawer_Marks (k), drawbarX (k) + 35 / 2 - 100, 12 - height / 2, 200, height, juce::Justification::centred);
}
