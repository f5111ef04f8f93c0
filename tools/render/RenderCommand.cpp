// Writes pictures to PNG files so that a person can look at them:
//
//     zq8_render list                              names of all built-in pictures
//     zq8_render image <Holder> <name> <out.png> [zoom]
//                                                  one built-in picture, optionally enlarged
//     zq8_render sheet <out.png>                   every built-in picture on one labelled sheet
//     zq8_render panel <out.png>                   the panel painter and image set at work:
//                                                  rack and selector panels, display plate,
//                                                  framed box, titled frame, knobs and sliders
//     zq8_render arp <off|classic|steps> <out.png> the arpeggiator page in a mode, from a fixture
//                                                  arpeggiator block (steps: 20 steps)

#include "Arp_Cont.h"
#include "EmbeddedImages.h"
#include "FeelAndLook.h"
#include "MidiCntrState.h"
#include "NrvResor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
    // Returns the exit code 1, so that main can report and leave in a single return statement.
    int fail (const juce::String& message)
    {
        std::cerr << "zq8_render: " << message << std::endl;
        return 1;
    }

    // A relative path counts from the current working directory; an absolute one is used as it is.
    bool writePng (const juce::Image& image, const juce::String& path)
    {
        const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);
        // A FileOutputStream opens an existing file at its end, so without the deletion a new PNG
        // would be appended to the old one.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;
        return out.openedOk() && png.writeImageToStream (image, out);
    }

    // Lays the pictures out in rows of eight, each a square cell with a label strip below. The row
    // count rounds up: 20 pictures give (20 + 7) / 8 = 3 rows, hence a sheet of 1440 x 624.
    juce::Image contactSheet()
    {
        constexpr int cell = 180, label = 28, columns = 8;
        const int rows = (EmbeddedImages::size() + columns - 1) / columns;
        juce::Image sheet (juce::Image::RGB, columns * cell, rows * (cell + label), true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff404040));
        g.setFont (11.0f);

        for (int i = 0; i < EmbeddedImages::size(); ++i)
        {
            const auto& entry = *EmbeddedImages::get (i);
            const auto picture = EmbeddedImages::decode (entry);
            // Picture 10 lands in column 2 of row 1, so its area starts at (360, 208).
            const juce::Rectangle<int> area ((i % columns) * cell, (i / columns) * (cell + label), cell, cell + label);
            const auto box = area.withHeight (cell).reduced (6);
            g.setColour (juce::Colour (0xff202020));
            g.fillRect (box);
            g.setColour (juce::Colours::black);
            // Images are drawn with the opacity of the current colour, so it must be full here.
            // The placement flags shrink large pictures into the box but leave small ones at their
            // own size.
            g.setOpacity (1.0f);
            g.drawImageWithin (picture, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                               juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
            g.setColour (juce::Colours::white);
            g.drawFittedText (juce::String (entry.holder) + "::" + entry.name + "\n" + juce::String (entry.width) + " x " +
                                  juce::String (entry.height),
                              area.withTop (area.getBottom() - label), juce::Justification::centred, 2);
        }
        return sheet;
    }

    // Paints in back-to-front order: each panel has to come before the frames, knobs and sliders
    // that lie on it.
    juce::Image panelDemo()
    {
        FeelAndLook painter;
        NrvResor images;
        juce::Image canvas (juce::Image::RGB, 1024, 700, true);
        juce::Graphics g (canvas);
        g.fillAll (juce::Colour (0xff191919));

        painter.MakeRackPanelCNTallum (g, 0, 0, 1024, 64, 0xff000000);
        painter.MakeRackPanelCNTallum (g, 16, 80, 600, 300, 0x44000000);
        images.FrameIt (g, 40, 100, 250, 150, "KNOBS");
        // Four columns pass 0, 18, 36 and 54; the two rows differ only in the flag.
        for (int i = 0; i < 4; ++i)
        {
            images.Draw_Knobs (g, 55 + 55 * i, 150, i * 18, false, 1.0f);
            images.Draw_Knobs (g, 55 + 55 * i, 210, i * 18, true, 1.0f);
        }
        images.FrameIt (g, 310, 100, 280, 150, "SLIDERS");
        for (int i = 0; i < 5; ++i)
            images.Draw_Sliders (g, 330 + 50 * i, 130 + 15 * i, i == 2, 1.0f);

        painter.MakeRackPanelSEL (g, 640, 80, 368, 300, 0xff161616);
        painter.MakeLCDFrame (g, 680, 110, 226, 58, 216, 48);
        g.setColour (juce::Colours::black);
        g.drawImageAt (juce::ImageCache::getFromMemory (NrvResor::lcd_pic_png, NrvResor::lcd_pic_pngSize), 680, 110);
        painter.MakeRamka (g, 680, 200, 280, 150);

        painter.MakeRackPanelCNTallum (g, 16, 400, 992, 280, 0x44000000);
        g.setColour (juce::Colours::black);
        for (int i = 0; i < 14; ++i)
        {
            // setOrigin is relative to the current origin, so the state is restored after each
            // key. Otherwise the shifts would add up, and the second key would start at (106,
            // 880), below the canvas, instead of (66, 440).
            g.saveState();
            g.setOrigin (40 + 26 * i, 440);
            images.Paint_Key_White (g, 1.0f, i == 3);
            g.restoreState();
        }
        return canvas;
    }

    /** An arpeggiator block as the instrument sends it: four leading bytes, then the fields at their
        offsets; in the step mode 20 steps with their four lists. */
    juce::MemoryBlock arpFixture (int mode)
    {
        constexpr int lead = 4, steps = 20;
        // The size is 4 + 74 + 80 + 4 = 162 bytes, zeroed, so fields not written below read as 0.
        // The highest byte written is index 157.
        juce::MemoryBlock block ((size_t)(lead + 74 + 4 * steps + 4), true);
        // Offsets count from the end of the leading bytes. Values are cut to one byte, so -24 is
        // stored as 232.
        const auto put = [&block] (int offset, int value) { block[(size_t)(lead + offset)] = (char)(juce::uint8)value; };

        const std::pair<int, int> fields[] = {{4, 36},    {5, 96},    {6, 1},  {7, 2},    {8, 1},     {13, 4},  {15, 50},
                                              {16, 0x2E}, {17, 0xE0}, {18, 5}, {19, 100}, {21, 0xF4}, {22, 24}, {23, 1}};
        for (const auto& [offset, value] : fields)
            put (offset, value);
        // A negative mode is stored as 0x80, others as they are.
        put (41, mode < 0 ? 0x80 : mode);
        put (51, steps);
        // The lists are filled in whatever mode is asked for. With 20 steps they start at offsets
        // 52, 78, 104 and 134, so the starts of the later ones move with the step count and gaps
        // of zero bytes lie between them. The first list runs from -24 to 33, the last repeats 1
        // to 8.
        for (int j = 0; j < steps; ++j)
        {
            put (52 + j, j * 3 - 24);
            put (58 + steps + j, 40 + j * 4);
            put (64 + 2 * steps + j, 10 + j * 4);
            put (74 + 3 * steps + j, 1 + j % 8);
        }
        return block;
    }

    /** The arpeggiator page of channel 1's program laid out from the fixture block. The engine starts
        with HOME in a temporary folder, so that nothing of the user's is read or written. */
    juce::Image arpPage (int mode)
    {
        // A free sibling name is chosen, so a folder left by another run is neither reused nor
        // deleted.
        const auto home =
            juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zq8_render_home").getNonexistentSibling();
        home.createDirectory();
        const auto previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        // HOME has to change before the engine is constructed in the block below.
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        // Declared outside the block so that the picture outlives the page and engine. Both are
        // destroyed at the closing brace, the page first since it was built on the engine, and
        // only then is HOME put back and the folder removed.
        juce::Image picture;
        {
            MidiCntrState engine;
            engine.ArpContextKind = Arp_Cont::programContext;
            engine.ArpContextIndex = 0;
            Arp_Cont page (engine);
            page.setBounds (0, 0, 1000, 700);
            page.Arrange_Arp (arpFixture (mode));
            // The snapshot paints the component into an image without a window, at scale 1, so it
            // measures 1000 x 700.
            picture = page.createComponentSnapshot (page.getLocalBounds(), true, 1.0f);
        }

        setenv ("HOME", previousHome.toRawUTF8(), 1);
        home.deleteRecursively();
        return picture;
    }
} // namespace

// Every command except list only fills picture and path; the check and the writing are shared at
// the end.
int main (int argc, char** argv)
{
    // Keeps JUCE's GUI side initialised until main returns, which the component in arpPage depends
    // on.
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::StringArray args (argv + 1, argc - 1);
    // Indexing a StringArray out of range gives an empty string, so a call without arguments falls
    // through to the usage message.
    const auto command = args[0];

    if (command == "list")
    {
        // The sizes come from the table entries, without decoding a picture.
        for (int i = 0; i < EmbeddedImages::size(); ++i)
        {
            const auto& e = *EmbeddedImages::get (i);
            std::cout << e.holder << " " << e.name << " " << e.width << "x" << e.height << std::endl;
        }
        return 0;
    }

    juce::Image picture;
    juce::String path;
    if (command == "image" && (args.size() == 4 || args.size() == 5))
    {
        const auto* entry = EmbeddedImages::find (args[1], args[2]);
        if (entry == nullptr)
            return fail ("no picture " + args[1] + "::" + args[2]);
        picture = EmbeddedImages::decode (*entry);
        // Without a zoom argument the text is empty, reads as 0 and is limited to 1; 40 becomes
        // 16. Low resampling quality keeps enlarged pixels as hard-edged blocks.
        const int zoom = juce::jlimit (1, 16, args[4].getIntValue());
        if (zoom > 1)
            picture =
                picture.rescaled (picture.getWidth() * zoom, picture.getHeight() * zoom, juce::Graphics::lowResamplingQuality);
        path = args[3];
    }
    else if (command == "sheet" && args.size() == 2)
    {
        picture = contactSheet();
        path = args[1];
    }
    else if (command == "panel" && args.size() == 2)
    {
        picture = panelDemo();
        path = args[1];
    }
    else if (command == "arp" && args.size() == 3 && juce::StringArray{"off", "classic", "steps"}.contains (args[1]))
    {
        // Maps off, classic and steps to -1, 0 and 1, the values arpFixture expects.
        picture = arpPage (args[1] == "off" ? -1 : args[1] == "classic" ? 0 : 1);
        path = args[2];
    }
    else
        return fail ("usage: zq8_render list | image <Holder> <name> <out.png> [zoom] | sheet <out.png> | panel <out.png>"
                     " | arp <off|classic|steps> <out.png>");

    // Validity is tested first, so a picture that failed to decode does not cost the user an
    // existing output file.
    if (!picture.isValid() || !writePng (picture, path))
        return fail ("cannot write " + path);
    return 0;
}
