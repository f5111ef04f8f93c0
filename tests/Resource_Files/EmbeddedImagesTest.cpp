/*
 * Checks the embedded picture table against the manifest that lists its pictures and against the
 * data and size constants of each holder. The manifest is parsed afresh from the source tree at
 * run time, so these tests need that tree at ZQ8_SOURCE_DIR. A line's holder and name together
 * look up a table entry, which is decoded and measured; pictures made of several cells are then
 * cut up by the line's geometry and neighbouring cells compared. The remaining tests use fixed
 * names to check shared data and failed look-ups.
 */
#include "BrushedAl.h"
#include "EmbeddedImages.h"
#include "FeelAndLook.h"
#include "NrvResor.h"
#include "QuinRes.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    /** One line of tools/images/manifest.txt, read here apart from the generator. */
    struct ManifestLine
    {
        juce::String holder, name, format, kind;
        int width = 0, height = 0;
        juce::StringPairArray geometry;
    };

    std::vector<ManifestLine> readManifest()
    {
        juce::StringArray lines;
        // An unreadable file leaves the list empty, so the result is empty too; the size check in
        // the first test reports that.
        juce::File (ZQ8_SOURCE_DIR).getChildFile ("tools/images/manifest.txt").readLines (lines);
        std::vector<ManifestLine> result;
        for (const auto& text : lines)
        {
            // Runs of blanks produce empty tokens, which must go or the columns read by position
            // below would shift.
            auto tokens = juce::StringArray::fromTokens (text.trim(), " \t", "");
            tokens.removeEmptyStrings();
            if (tokens.isEmpty() || tokens[0].startsWithChar ('#'))
                continue;
            // Column order is holder, name, width, height, format, kind. Indexing a StringArray
            // past its end gives an empty string, so a short line yields empty fields and zero
            // sizes.
            ManifestLine line { tokens[0], tokens[1], tokens[4], tokens[5], tokens[2].getIntValue(), tokens[3].getIntValue(), {} };
            // Geometry is recognised by its equals sign, not its position: "frames=31" stores "31"
            // under "frames". A key that is absent reads back as an empty string, hence 0 as a
            // number.
            for (const auto& token : tokens)
                if (token.containsChar ('='))
                    line.geometry.set (token.upToFirstOccurrenceOf ("=", false, false), token.fromFirstOccurrenceOf ("=", false, false));
            result.push_back (line);
        }
        return result;
    }

    /** Count of pixels that differ between two equal-sized areas of one picture. */
    int differingPixels (const juce::Image& image, juce::Rectangle<int> a, juce::Rectangle<int> b)
    {
        int count = 0;
        // Alpha counts in the comparison as well as colour.
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (image.getPixelAt (a.getX() + x, a.getY() + y) != image.getPixelAt (b.getX() + x, b.getY() + y))
                    ++count;
        return count;
    }
}

TEST (EmbeddedImages, EveryManifestPictureDecodesAtItsSizeAndFormat)
{
    const auto manifest = readManifest();
    // Without this floor an empty manifest would match an empty table and the loop would check
    // nothing.
    ASSERT_GT (manifest.size(), 150u);
    EXPECT_EQ ((int) manifest.size(), EmbeddedImages::size());

    for (const auto& line : manifest)
    {
        SCOPED_TRACE ((line.holder + "::" + line.name).toStdString());
        const auto* entry = EmbeddedImages::find (line.holder, line.name);
        ASSERT_NE (entry, nullptr);
        const auto image = EmbeddedImages::decode (*entry);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), line.width);
        EXPECT_EQ (image.getHeight(), line.height);
        EXPECT_EQ (image.hasAlphaChannel(), line.format == "argb");
        // The sizes stored in the table are checked separately from those of the decoded picture,
        // since either could be out of step with the manifest.
        EXPECT_EQ (entry->width, line.width);
        EXPECT_EQ (entry->height, line.height);
    }
}

TEST (EmbeddedImages, FilmstripFramesAndAtlasCellsDifferVisibly)
{
    for (const auto& line : readManifest())
    {
        if (line.kind == "plain")
            continue;
        SCOPED_TRACE ((line.holder + "::" + line.name).toStdString());
        const auto image = EmbeddedImages::decode (*EmbeddedImages::find (line.holder, line.name));
        // Every kind other than "plain" and "filmstrip" is treated as an atlas.
        const auto size = line.geometry[line.kind == "filmstrip" ? "frame" : "cell"];
        const int w = size.upToFirstOccurrenceOf ("x", false, false).getIntValue();
        const int h = size.fromFirstOccurrenceOf ("x", false, false).getIntValue();
        // A missing size, or one without an "x", leaves at least one side 0 and stops here.
        ASSERT_GT (w * h, 0);

        std::vector<juce::Rectangle<int>> cells;
        // Frames lie in one row and may have gaps: offset 2, pitch 50 and width 46 put the third
        // at x = 102. Atlas cells touch and are listed row by row.
        if (line.kind == "filmstrip")
            for (int i = 0; i < line.geometry["frames"].getIntValue(); ++i)
                cells.emplace_back (line.geometry["offset"].getIntValue() + i * line.geometry["pitch"].getIntValue(), 0, w, h);
        else
            for (int r = 0; r < line.geometry["rows"].getIntValue(); ++r)
                for (int c = 0; c < line.geometry["cols"].getIntValue(); ++c)
                    cells.emplace_back (c * w, r * h, w, h);

        // Guarantees that back() is valid and at least one pair is compared.
        ASSERT_GE (cells.size(), 2u);
        EXPECT_EQ (cells.back().getRight() <= line.width && cells.back().getBottom() <= line.height, true);
        // Neighbours differ in a visible number of pixels, so a test can tell which one was drawn.
        for (size_t i = 1; i < cells.size(); ++i)
            EXPECT_GE (differingPixels (image, cells[i - 1], cells[i]), 4) << "cells " << i - 1 << " and " << i;
    }
}

TEST (EmbeddedImages, HolderPairsPointAtTheTableEntries)
{
    struct Pair
    {
        const char* holder;
        const char* name;
        const char* data;
        int size;
    };
    const Pair pairs[] = {
        { "NrvResor", "knob_zq8_46_filmstrip", NrvResor::knob_zq8_46_filmstrip_png, NrvResor::knob_zq8_46_filmstrip_pngSize },
        { "NrvResor", "lableGlass", NrvResor::lableGlass_png, NrvResor::lableGlass_pngSize },
        { "NrvResor", "eqvlab", NrvResor::eqvlab_png, NrvResor::eqvlab_pngSize },
        { "FeelAndLook", "mvpanel_tr_", FeelAndLook::mvpanel_tr__png, FeelAndLook::mvpanel_tr__pngSize },
        { "FeelAndLook", "recessedPad", FeelAndLook::recessedPad_png, FeelAndLook::recessedPad_pngSize },
        { "FeelAndLook", "bgrnd_gradient", FeelAndLook::bgrnd_gradient_png, FeelAndLook::bgrnd_gradient_pngSize },
        { "QuinRes", "button_down_on_orange_r", QuinRes::button_down_on_orange_r_png, QuinRes::button_down_on_orange_r_pngSize },
        { "BrushedAl", "topPortion_noGloss", BrushedAl::topPortion_noGloss_png, BrushedAl::topPortion_noGloss_pngSize },
        { "BrushedAl", "contolrs_bkgrnd", BrushedAl::contolrs_bkgrnd_png, BrushedAl::contolrs_bkgrnd_pngSize },
    };
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE (pair.name);
        const auto* entry = EmbeddedImages::find (pair.holder, pair.name);
        ASSERT_NE (entry, nullptr);
        // Compares addresses, not contents: constant and entry must share the same bytes.
        EXPECT_EQ (pair.data, entry->data);
        EXPECT_EQ (pair.size, entry->size);
        // Ensures the signature bytes read next exist.
        ASSERT_GT (pair.size, 8);
        // A PNG file starts with byte 0x89, so the letters begin at index 1.
        EXPECT_EQ (juce::String (pair.data + 1, 3), "PNG");
    }
}

TEST (EmbeddedImages, ThePicturesOfTwoHoldersThatAreAlikeAreEmbeddedOnce)
{
    const auto* a = EmbeddedImages::find ("NrvResor", "Screenshadow");
    const auto* b = EmbeddedImages::find ("i_Image", "Screenshadow");
    ASSERT_TRUE (a != nullptr && b != nullptr);
    EXPECT_EQ (a->data, b->data);
    // Equal names under different holders may be different pictures, so the name alone is no key.
    EXPECT_NE (EmbeddedImages::find ("NrvResor", "keyWhiteUp")->data, EmbeddedImages::find ("PianoKey", "keyWhiteUp")->data);
}

TEST (EmbeddedImages, LookUpsOutsideTheTableGiveNothing)
{
    EXPECT_EQ (EmbeddedImages::get (-1), nullptr);
    // The count itself is the first index past the end.
    EXPECT_EQ (EmbeddedImages::get (EmbeddedImages::size()), nullptr);
    EXPECT_EQ (EmbeddedImages::find ("NrvResor", "nothing"), nullptr);
    EXPECT_EQ (EmbeddedImages::find ("Nobody", "lcd_pic"), nullptr);
}
