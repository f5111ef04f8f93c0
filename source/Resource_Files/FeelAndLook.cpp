/*
 * Paints panel backgrounds, display plates and box frames from small decoded pictures. The four
 * panel painters hand composePanel a lambda that paints one panel at the origin; composePanel runs
 * it only when no kept picture matches, then draws the picture at the caller's position. Rack
 * pieces load inside composePanel and box pieces inside MakeRamka, so callers need no loading
 * step. Plates and box frames bypass the kept panels.
 */
#include "FeelAndLook.h"

#include "BrushedAl.h"
#include "ImagePieces.h"
#include "PictureStretch.h"

#include <algorithm>
#include <tuple>

namespace
{
    /** Height of the brushed strip picture, and the panel height below which one strip suffices. */
    constexpr int stripRows = 114;
    // Columns taken from the strip. Narrower panels take w - 10 columns unscaled; from w = 1009 on
    // the full width is fitted to w - 10, an exact match at w = 1019.
    constexpr int stripWidth = 1009;
}

FeelAndLook::FeelAndLook() : recessedPad (ImagePieces::decode (recessedPad_png, recessedPad_pngSize)) {}

FeelAndLook::~FeelAndLook() = default;

// Image equality compares the shared pixel data, not the pixels, so adding the same decoded
// picture again does not grow the list.
juce::Image FeelAndLook::keep (const juce::Image& piece)
{
    if (!keptPieces->pictures.contains (piece))
        keptPieces->pictures.add (piece);
    return piece;
}

void FeelAndLook::loadRackPieces()
{
    if (rackPiecesLoaded)
        return;

    // Pairs each member with its PNG bytes, so a new piece needs one row here besides its
    // declarations.
    const std::tuple<juce::Image*, const char*, int> pieces[] = {
        { &topPortion_noGloss, BrushedAl::topPortion_noGloss_png, BrushedAl::topPortion_noGloss_pngSize },
        { &mvpanel_t, mvpanel_t_png, mvpanel_t_pngSize },
        { &mvpanel_b, mvpanel_b_png, mvpanel_b_pngSize },
        { &mvpanel_l, mvpanel_l_png, mvpanel_l_pngSize },
        { &mvpanel_r, mvpanel_r_png, mvpanel_r_pngSize },
        { &mvpanel_i_tl, mvpanel_i_tl_png, mvpanel_i_tl_pngSize },
        { &mvpanel_i_tr, mvpanel_i_tr_png, mvpanel_i_tr_pngSize },
        { &mvpanel_i_bl, mvpanel_i_bl_png, mvpanel_i_bl_pngSize },
        { &mvpanel_i_br, mvpanel_i_br_png, mvpanel_i_br_pngSize },
        { &mvpanel_tl, mvpanel_tl_png, mvpanel_tl_pngSize },
        { &mvpanel_tr_, mvpanel_tr__png, mvpanel_tr__pngSize },
        { &mvpanel_bl, mvpanel_bl_png, mvpanel_bl_pngSize },
        { &mvpanel_br, mvpanel_br_png, mvpanel_br_pngSize },
        { &mvpanel_gloss, mvpanel_gloss_png, mvpanel_gloss_pngSize },
    };
    for (const auto& [image, data, size] : pieces)
        *image = keep (ImagePieces::decode (data, size));
    // Set last, so the flag is true only once the whole list has been assigned.
    rackPiecesLoaded = true;
}

void FeelAndLook::loadBoxPieces()
{
    if (boxPiecesLoaded)
        return;

    const std::tuple<juce::Image*, const char*, int> pieces[] = {
        { &gridFrame_tl, gridFrame_tl_png, gridFrame_tl_pngSize }, { &gridFrame_tr, gridFrame_tr_png, gridFrame_tr_pngSize },
        { &gridFrame_bl, gridFrame_bl_png, gridFrame_bl_pngSize }, { &gridFrame_br, gridFrame_br_png, gridFrame_br_pngSize },
        { &gridFrame_t, gridFrame_t_png, gridFrame_t_pngSize },    { &gridFrame_b, gridFrame_b_png, gridFrame_b_pngSize },
        { &gridFrame_l, gridFrame_l_png, gridFrame_l_pngSize },    { &gridFrame_r, gridFrame_r_png, gridFrame_r_pngSize },
    };
    for (const auto& [image, data, size] : pieces)
        *image = keep (ImagePieces::decode (data, size));
    boxPiecesLoaded = true;
}

void FeelAndLook::drawPanelFrame (juce::Graphics& g, int w, int h)
{
    // The top left corner's width places the other three corners both across and down, so all four
    // must be squares of one size. They come after the edges, which run the full length beneath
    // them.
    const int cw = mvpanel_tl.getWidth();
    scaledPieces.draw (g, mvpanel_t, 0, 0, w, 7, 0, 0, 50, 7);
    scaledPieces.draw (g, mvpanel_b, 0, h - 7, w, 7, 0, 0, 50, 7);
    scaledPieces.draw (g, mvpanel_l, 0, 0, 7, h, 0, 0, 7, 50);
    scaledPieces.draw (g, mvpanel_r, w - 7, 0, 7, h, 0, 0, 7, 50);
    g.drawImageAt (mvpanel_tl, 0, 0);
    g.drawImageAt (mvpanel_tr_, w - cw, 0);
    g.drawImageAt (mvpanel_bl, 0, h - cw);
    g.drawImageAt (mvpanel_br, w - cw, h - cw);
}

// Tiles downwards without a gap. For h = 300, full strips go at y = 5 and 119, and the last, at
// 233, takes 62 rows and ends at 295.
void FeelAndLook::drawBrushedStrips (juce::Graphics& g, int w, int h)
{
    const int dw = w - 10;
    const int sw = w < stripWidth ? w - 10 : stripWidth;

    if (h < stripRows + 10)
    {
        scaledPieces.draw (g, topPortion_noGloss, 5, 5, dw, h - 10, 0, 0, sw, h - 10);
        return;
    }

    // Full strips; the last one takes the rest (a rest of 115 to 118 rows stretches the strip).
    for (int y = 5;; y += stripRows)
    {
        // A full strip is drawn only if at least 5 rows remain after it, so the last piece is
        // never empty.
        if (y > h - (stripRows + 10))
        {
            scaledPieces.draw (g, topPortion_noGloss, 5, y, dw, h - 5 - y, 0, 0, sw, h - 5 - y);
            return;
        }
        scaledPieces.draw (g, topPortion_noGloss, 5, y, dw, stripRows, 0, 0, sw, stripRows);
    }
}

void FeelAndLook::blendGloss (juce::Image& panel, int w, int h, int alpha)
{
    // Stretched straight onto the panel: every new size makes a new panel picture, and a kept
    // stretch of the size would cost a whole-panel picture of fresh memory more.
    const juce::Rectangle<int> section (0, 0, 953, 253);
    // A panel of exactly the gloss size needs no stretching and is blended directly.
    if (section.getWidth() == w && section.getHeight() == h)
        ImagePieces::blendAt (panel, mvpanel_gloss, 0, 0, alpha);
    else
        PictureStretch::stretchOnto (panel, mvpanel_gloss, section, w, h, alpha);
}

void FeelAndLook::composePanel (juce::Graphics& g, int x, int y, int w, int h, PanelKind kind, unsigned int colour,
                                const std::function<void (juce::Graphics&, juce::Image&)>& paintPanel)
{
    // Comes before the size test, so even a call with an empty size leaves the rack pieces loaded.
    loadRackPieces();
    if (w <= 0 || h <= 0)
        return;

    // The same panel again (a repaint, or a page shown again) is a picture already made: the view's
    // head and every page paint panels of their own sizes, so several are kept.
    ++panelUses;
    for (auto& kept : panels)
        if (kept.kind == kind && kept.colour == colour && kept.picture.getWidth() == w && kept.picture.getHeight() == h)
        {
            kept.lastUse = panelUses;
            g.drawImageAt (kept.picture, x, y);
            return;
        }

    // The least recently used panels go when the new one would pass the budget; one of the same
    // size is painted over rather than freed: a fresh picture would touch megabytes of new memory.
    juce::Image picture;
    const auto pixels = (size_t) w * (size_t) h;
    // The budget is counted in pixels: three 1024 x 768 panels fill it exactly and a fourth drops
    // the oldest. A panel larger than the whole budget empties the list and is still kept.
    while (! panels.empty() && panelPixels + pixels > panelPixelBudget)
    {
        const auto oldest = std::min_element (panels.begin(), panels.end(),
                                              [] (const KeptPanel& a, const KeptPanel& b) { return a.lastUse < b.lastUse; });
        // This second handle keeps the pixels alive when the entry is erased below.
        if (oldest->picture.getWidth() == w && oldest->picture.getHeight() == h)
            picture = oldest->picture;
        panelPixels -= (size_t) oldest->picture.getWidth() * (size_t) oldest->picture.getHeight();
        panels.erase (oldest);
    }
    // Both branches give paintPanel a black picture, so nothing of a reused panel shows through.
    if (picture.isValid())
        picture.clear (picture.getBounds());
    else
        picture = juce::Image (juce::Image::RGB, w, h, true);

    {
        // The block closes this context before the picture is stored and drawn.
        juce::Graphics pg (picture);
        paintPanel (pg, picture);
    }
    // Stored only after painting, with panelPixels raised by the same amount that eviction later
    // takes off; the two must stay in step.
    panels.push_back ({ kind, colour, picture, panelUses });
    panelPixels += pixels;
    g.drawImageAt (picture, x, y);
}

void FeelAndLook::MakeRackPanelCNTallum (juce::Graphics& g, int x, int y, int w, int h, unsigned int gloss)
{
    // Images are drawn with the context's current opacity, so an opaque colour is set to bring the
    // finished panel out at full strength.
    if (w > 0 && h > 0)
        g.setColour (juce::Colours::black);
    // The whole gloss value is the key although only its alpha is painted: 0x80ffffff and
    // 0x80000000 look alike but are kept as two pictures.
    composePanel (g, x, y, w, h, PanelKind::rack, gloss,
                  [&] (juce::Graphics& pg, juce::Image& picture)
                  {
                      pg.setColour (juce::Colours::black);
                      drawPanelFrame (pg, w, h);
                      drawBrushedStrips (pg, w, h);
                      blendGloss (picture, w, h, juce::Colour (gloss).getAlpha());
                  });
}

// Leaves the colour of g alone, so the finished panel is drawn with the caller's current opacity.
void FeelAndLook::MakeRackPanelSEL (juce::Graphics& g, int x, int y, int w, int h, unsigned int fill)
{
    composePanel (g, x, y, w, h, PanelKind::selector, fill,
                  [&] (juce::Graphics& pg, juce::Image&)
                  {
                      // The alpha of fill counts twice: 0x80ffffff gives mid grey over the black
                      // picture, and the frame is then drawn at the same half opacity.
                      pg.setColour (juce::Colour (fill));
                      pg.fillAll();
                      drawPanelFrame (pg, w, h);
                  });
}

void FeelAndLook::MakeLCDFrame (juce::Graphics& g, int x, int y, int w, int h, int innerW, int innerH)
{
    if (w <= 0 || h <= 0)
        return;

    if (plate.getWidth() != w || plate.getHeight() != h)
    {
        plate = juce::Image (juce::Image::RGB, w, h, true);
        plate.clear (plate.getBounds(), juce::Colour (0xff000000));
    }
    // A 220 x 52 plate for a 200 x 40 display at (50, 30) lands at (40, 24). An odd difference
    // puts the extra pixel on the right or bottom.
    g.drawImageAt (plate, x - (w - innerW) / 2, y - (h - innerH) / 2);
}

void FeelAndLook::MakeRamka (juce::Graphics& g, int x, int y, int w, int h)
{
    loadBoxPieces();

    // Widens the box by 2 on each side. A box at (20, 20) of 100 x 50 gives X = 18 and W = 104, so
    // the frame spans x = 14 to 126, 6 pixels beyond the box.
    const int X = x - 2, Y = y - 2, W = w + 4, H = h + 4;
    g.setColour (juce::Colours::black);

    ImagePieces::draw (g, gridFrame_tl, X - 4, Y - 4, 10, 10, 0, 0, 10, 10);
    ImagePieces::draw (g, gridFrame_tr, X + W - 6, Y - 4, 10, 10, 0, 0, 10, 10);
    ImagePieces::draw (g, gridFrame_br, X + W - 6, Y + H - 6, 10, 10, 0, 0, 10, 10);
    ImagePieces::draw (g, gridFrame_bl, X - 4, Y + H - 6, 10, 10, 0, 0, 10, 10);

    // The thin edges are drawn straight onto the caller's context: stretching them costs little.
    ImagePieces::draw (g, gridFrame_l, X - 4, Y + 6, 4, H - 12, 0, 0, 4, 425);
    ImagePieces::draw (g, gridFrame_r, X + W, Y + 6, 4, H - 12, 0, 0, 4, 425);

    ImagePieces::draw (g, gridFrame_t, X + 6, Y - 4, W - 12, 4, 0, 0, 267, 4);
    ImagePieces::draw (g, gridFrame_b, X + 6, Y + H, W - 12, 4, 0, 0, 267, 4);
}

void FeelAndLook::MakeRackPanelCNT (juce::Graphics& g, int x, int y, int w, int h, unsigned int)
{
    g.setColour (juce::Colours::black);
    // The colour key is a constant 0, so calls with different colours share one kept picture.
    composePanel (g, x, y, w, h, PanelKind::flatRack, 0,
                  [&] (juce::Graphics& pg, juce::Image& picture)
                  {
                      pg.setColour (juce::Colours::black);
                      drawPanelFrame (pg, w, h);
                      pg.setColour (juce::Colour (0xff161616));
                      // Painted after the frame on purpose: it starts at 5 and so covers the inner
                      // 2 pixels of the 7-pixel edges. The gloss must follow, as it lies over
                      // both.
                      pg.fillRect (5, 5, w - 10, h - 10);
                      blendGloss (picture, w, h, 255);
                  });
}

void FeelAndLook::MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h, unsigned int)
{
    // Runs on each call, even when the panel is already kept; holding the gradient saves it from
    // being dropped between calls.
    const auto background = keep (ImagePieces::decode (bgrnd_gradient_png, bgrnd_gradient_pngSize));
    g.setColour (juce::Colours::black);
    composePanel (g, x, y, w, h, PanelKind::gradient, 0,
                  [&] (juce::Graphics& pg, juce::Image&)
                  {
                      pg.setColour (juce::Colours::black);
                      // Fills the whole panel, so the frame has to be drawn after it.
                      scaledPieces.draw (pg, background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
                      drawPanelFrame (pg, w, h);
                  });
}

// Draws just the displaced shape, with a hard edge and about 42% black (0x6c is 108 of 255). Call
// it before drawing the object that casts it, and set the colour again afterwards, since g keeps
// the shadow colour.
void FeelAndLook::Drop_Shadow (juce::Graphics& g, float x, float y, float w, float h, float cornerSize, float offset)
{
    g.setColour (juce::Colour (0x6c000000));
    g.fillRoundedRectangle (x + offset, y + offset, w, h, cornerSize);
}
