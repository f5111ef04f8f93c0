#pragma once

#include "EmbeddedImages.h"
#include "LazyPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The shared image set: the most used pictures (knob filmstrips, knob shadow, slider thumb,
    label-box pieces, key images), each decoded when it is first drawn, and the drawing of knobs,
    slider thumbs and titled frames from them. A plain object that is never shown; the engine owns one, and so does every
    channel controls view. Its static pairs also expose pictures that other widgets decode. */
class NrvResor : public juce::Component
{
public:
    /** Builds the set; no picture is decoded yet. */
    NrvResor();
    ~NrvResor() override;

    /** Knob with its shadow: filmstrip frame `frame` (pan filmstrip when `pan`) at x, y, scale s. */
    void Draw_Knobs (juce::Graphics& g, int x, int y, int frame, bool pan, float s);
    /** Knob without its shadow, placed as Draw_Knobs places it. */
    void Draw_SmKnobs (juce::Graphics& g, int x, int y, int frame, bool pan, float s);
    /** Vertical slider thumb with its shadow; the shadow moves one pixel right while pressed. */
    void Draw_Sliders (juce::Graphics& g, int x, int y, bool pressed, float s);
    /** Titled frame: rounded outline with a light title band holding the title. */
    void FrameIt (juce::Graphics& g, int x, int y, int w, int h, juce::String title);
    /** White key (pressed image when `pressed`) at the origin, its natural size times scale. */
    void Paint_Key_White (juce::Graphics& g, float scale, bool pressed);
    /** Black key (pressed image when `pressed`) at the origin, its natural size times scale. */
    void Paint_Key_Black (juce::Graphics& g, float scale, bool pressed);
    /** Label box of width w at row y: left piece, right end and glass, sizes times scale. */
    void Draw_Labels (juce::Graphics& g, int y, int w, float scale);

    /** The pictures of the set, decoded on first use. */
    LazyPicture Screenshadow{Screenshadow_png, Screenshadow_pngSize};
    LazyPicture labelBoxL{labelBoxL_png, labelBoxL_pngSize};
    LazyPicture labelBoxR{labelBoxR_png, labelBoxR_pngSize};
    LazyPicture lableGlass{lableGlass_png, lableGlass_pngSize};
    LazyPicture knob_zq8_46_filmstrip{knob_zq8_46_filmstrip_png, knob_zq8_46_filmstrip_pngSize};
    LazyPicture knob_zq8_46_filmstrip_pan{knob_zq8_46_filmstrip_pan_png, knob_zq8_46_filmstrip_pan_pngSize};
    LazyPicture knob_tarsk_x4shadow{knob_tarsk_x4shadow_png, knob_tarsk_x4shadow_pngSize};
    LazyPicture suv_thumb{suv_thumb_png, suv_thumb_pngSize};
    LazyPicture keyWhiteUp{keyWhiteUp_png, keyWhiteUp_pngSize};
    LazyPicture keyWhiteDn{keyWhiteDn_png, keyWhiteDn_pngSize};
    LazyPicture keyBlackUp{keyBlackUp_png, keyBlackUp_pngSize};
    LazyPicture keyBlackDn{keyBlackDn_png, keyBlackDn_pngSize};

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (Screenshadow)
    ZQ8_PNG_RESOURCE (labelBoxL)
    ZQ8_PNG_RESOURCE (labelBoxR)
    ZQ8_PNG_RESOURCE (lableGlass)
    ZQ8_PNG_RESOURCE (knob_zq8_46_filmstrip)
    ZQ8_PNG_RESOURCE (knob_zq8_46_filmstrip_pan)
    ZQ8_PNG_RESOURCE (knob_tarsk_x4shadow)
    ZQ8_PNG_RESOURCE (suv_thumb)
    ZQ8_PNG_RESOURCE (keyWhiteUp)
    ZQ8_PNG_RESOURCE (keyWhiteDn)
    ZQ8_PNG_RESOURCE (keyBlackUp)
    ZQ8_PNG_RESOURCE (keyBlackDn)
    ZQ8_PNG_RESOURCE (zq8frame_lt)
    ZQ8_PNG_RESOURCE (zq8frame_rt)
    ZQ8_PNG_RESOURCE (boxBlue_obj_180)
    ZQ8_PNG_RESOURCE (suv_thumb_h)
    ZQ8_PNG_RESOURCE (lcd_pic)
    ZQ8_PNG_RESOURCE (TopEdge)
    ZQ8_PNG_RESOURCE (BottomEdge)
    ZQ8_PNG_RESOURCE (RightEdge)
    ZQ8_PNG_RESOURCE (LeftEdge)
    ZQ8_PNG_RESOURCE (quintrel_logo)
    ZQ8_PNG_RESOURCE (quinlogo)
    ZQ8_PNG_RESOURCE (ZoneOct127)
    ZQ8_PNG_RESOURCE (drawbar_white)
    ZQ8_PNG_RESOURCE (drawbar_black)
    ZQ8_PNG_RESOURCE (drawbar_brown)
    ZQ8_PNG_RESOURCE (bgrnd_gradient)
    ZQ8_PNG_RESOURCE (quin_suv_h)
    ZQ8_PNG_RESOURCE (iledR0)
    ZQ8_PNG_RESOURCE (iledR1)
    ZQ8_PNG_RESOURCE (iledR2)
    ZQ8_PNG_RESOURCE (iledY0)
    ZQ8_PNG_RESOURCE (iledY1)
    ZQ8_PNG_RESOURCE (iledY2)
    ZQ8_PNG_RESOURCE (box_l)
    ZQ8_PNG_RESOURCE (box_r)
    ZQ8_PNG_RESOURCE (suvTmb)
    ZQ8_PNG_RESOURCE (eqvlab)

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NrvResor)
};
