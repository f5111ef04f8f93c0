#pragma once

#include "EmbeddedImages.h"
#include "ScaledImageCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** The shared painter of panel backgrounds: brushed-metal rack panels, flat framed selector
    panels, black plates behind emulated displays and thin frames around boxes. It loads its
    picture pieces on first use. The engine owns the one instance; it is never shown. */
class FeelAndLook : public juce::Component
{
public:
    /** Builds the painter with no rack or box pieces loaded. */
    FeelAndLook();
    ~FeelAndLook() override;

    /** Brushed-metal control panel of w x h at (x, y); the alpha of gloss is the gloss overlay's opacity. */
    void MakeRackPanelCNTallum (juce::Graphics& g, int x, int y, int w, int h, unsigned int gloss);
    /** Flat framed panel of w x h at (x, y) filled with the ARGB colour fill. */
    void MakeRackPanelSEL (juce::Graphics& g, int x, int y, int w, int h, unsigned int fill);
    /** Opaque black plate of w x h centred on the display rectangle (x, y, innerW, innerH). */
    void MakeLCDFrame (juce::Graphics& g, int x, int y, int w, int h, int innerW, int innerH);
    /** Thin frame just outside the rectangle (x, y, w, h). */
    void MakeRamka (juce::Graphics& g, int x, int y, int w, int h);
    /** Rack panel filled flat with 0xff161616 under a full gloss; the colour is not used. */
    void MakeRackPanelCNT (juce::Graphics& g, int x, int y, int w, int h, unsigned int colour);
    /** Framed panel over the stretched background gradient, without gloss; the colour is not used. */
    void MakeRackPanel (juce::Graphics& g, int x, int y, int w, int h, unsigned int colour);
    /** Rounded rectangle (x, y, w, h) with corner size filled with 0x6c000000, moved by offset. */
    void Drop_Shadow (juce::Graphics& g, float x, float y, float w, float h, float cornerSize, float offset);

    /** True once the rack pieces (frame, gloss, brushed strip) are decoded. */
    bool rackPiecesLoaded = false;
    /** True once the box frame pieces are decoded. */
    bool boxPiecesLoaded = false;

    /** Rack frame pieces (edges, corners, inner corners), gloss and brushed strip. */
    juce::Image mvpanel_t, mvpanel_b, mvpanel_l, mvpanel_r, mvpanel_tl, mvpanel_tr_, mvpanel_bl, mvpanel_br, mvpanel_i_tl,
        mvpanel_i_tr, mvpanel_i_bl, mvpanel_i_br, mvpanel_gloss, topPortion_noGloss;
    /** Box frame pieces. */
    juce::Image gridFrame_tl, gridFrame_tr, gridFrame_bl, gridFrame_br, gridFrame_t, gridFrame_b, gridFrame_l, gridFrame_r;
    /** Recessed pad, decoded at construction and not drawn. */
    juce::Image recessedPad;

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (mvpanel_t)
    ZQ8_PNG_RESOURCE (mvpanel_b)
    ZQ8_PNG_RESOURCE (mvpanel_l)
    ZQ8_PNG_RESOURCE (mvpanel_r)
    ZQ8_PNG_RESOURCE (mvpanel_tl)
    ZQ8_PNG_RESOURCE (mvpanel_tr_)
    ZQ8_PNG_RESOURCE (mvpanel_bl)
    ZQ8_PNG_RESOURCE (mvpanel_br)
    ZQ8_PNG_RESOURCE (mvpanel_i_tl)
    ZQ8_PNG_RESOURCE (mvpanel_i_tr)
    ZQ8_PNG_RESOURCE (mvpanel_i_bl)
    ZQ8_PNG_RESOURCE (mvpanel_i_br)
    ZQ8_PNG_RESOURCE (mvpanel_gloss)
    ZQ8_PNG_RESOURCE (gridFrame_tl)
    ZQ8_PNG_RESOURCE (gridFrame_tr)
    ZQ8_PNG_RESOURCE (gridFrame_bl)
    ZQ8_PNG_RESOURCE (gridFrame_br)
    ZQ8_PNG_RESOURCE (gridFrame_t)
    ZQ8_PNG_RESOURCE (gridFrame_b)
    ZQ8_PNG_RESOURCE (gridFrame_l)
    ZQ8_PNG_RESOURCE (gridFrame_r)
    ZQ8_PNG_RESOURCE (bgrnd_gradient)
    ZQ8_PNG_RESOURCE (recessedPad)

    /** How many rack and selector panel pictures are kept for painting again. */
    size_t keptPanelCount() const noexcept { return panels.size(); }

private:
    /** The decoded piece, held by the pieces every painter shares. */
    juce::Image keep (const juce::Image& piece);
    void loadRackPieces();
    /** The panels composePanel makes, each with its colour or gloss. */
    enum class PanelKind
    {
        rack,
        selector,
        flatRack,
        gradient
    };
    /** Loads the rack pieces, paints a w x h RGB panel image with paintPanel (given a context on the
        picture and the picture) and draws it at (x, y);
        a kept panel is drawn again without painting when kind, colour and size match. */
    void composePanel (juce::Graphics& g, int x, int y, int w, int h, PanelKind kind, unsigned int colour,
                       const std::function<void (juce::Graphics&, juce::Image&)>& paintPanel);
    /** The gloss stretched over the w x h panel picture, blended onto it with opacity alpha. */
    void blendGloss (juce::Image& panel, int w, int h, int alpha);
    void loadBoxPieces();
    /** The 7-pixel frame of a rack or selector panel of w x h, drawn with g's current opacity. */
    void drawPanelFrame (juce::Graphics& g, int w, int h);
    /** The brushed strips that cover a rack panel from 5 pixels inside its top to 5 above its bottom. */
    void drawBrushedStrips (juce::Graphics& g, int w, int h);

    /** The decoded pieces, held for as long as any painter lives: a painter made while another
        lives finds every piece decoded (the framework's cache could drop one that nobody holds). */
    struct KeptPieces
    {
        juce::Array<juce::Image> pictures;
    };
    juce::SharedResourcePointer<KeptPieces> keptPieces;
    /** Stretched pieces (strips, edges, background) at the sizes last painted. */
    ScaledImageCache scaledPieces { 3 * 1024 * 768 };
    /** A rack or selector panel picture made by composePanel, with what it shows. */
    struct KeptPanel
    {
        PanelKind kind;
        unsigned int colour;
        juce::Image picture;
        juce::uint64 lastUse;
    };
    /** The panels last painted, most recently used kept, up to a budget of pixels (the view's
        head, its pages and their backdrops at the view's size). */
    std::vector<KeptPanel> panels;
    static constexpr size_t panelPixelBudget = 3 * 1024 * 768;
    size_t panelPixels = 0;
    juce::uint64 panelUses = 0;
    /** The last display plate, kept for the next one of the same size. */
    juce::Image plate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};
