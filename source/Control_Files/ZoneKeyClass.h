#pragma once

#include "EmbeddedImages.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A strip with a picture of the 128 MIDI keys that shows a key range bright and darkens the
    rest. Dragging moves the range along the keyboard, keeping its width, and announces it with a
    change message; listeners read the low and high keys. With the click flag set, a press only
    notifies. Owners set the keys silently with PutZoneValue and PutKeyValue. Strips are 505 or
    341 pixels wide, each with its own picture and key positions.
    Modes: 0 split (bright from the split key on; a drag notifies without moving anything),
    1 single key, 2 key range, 3 key marks (white marks on marked keys; the mouse is ignored). */
class ZoneKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Builds a strip of width 505 or 341 (any other width has no picture) in a mode 0-3. */
    ZoneKeyClass (int width, int mode);
    ~ZoneKeyClass() override;

    /** Sets the range silently: each key held to 0..127, the high key not below the low key. */
    void PutZoneValue (int low, int high);
    /** Sets low and high to one key (held to 0..127) silently. */
    void PutKeyValue (int key);
    /** Sets the scale and the bounds (x, y, w x scale, h x scale). */
    void ScaleMe (float newScale, int x, int y, int w, int h);

    /** The x at which a key begins on the 505 picture, or on the 341 picture, at scale 1.0. */
    static int GetX_505 (int key);
    static int GetX_341 (int key);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** 505 or 341. */
    const int stripWidth;
    /** 0 split, 1 single key, 2 key range, 3 key marks. */
    const int mode;
    /** A press started a drag. */
    bool dragging = false;
    /** When set, a press only sends a change message. */
    bool clickFlag = false;
    /** Mouse x of the press that started the drag. */
    int pressX = 0;
    /** Mode 3: one mark per key, written by the owner; empty in other modes. */
    std::vector<bool> keyMarks;
    /** The drawing scale. */
    float scale = 1.0f;
    /** The highest key, the split key (mode 0), the range and the high key when the drag began. */
    int topKey = 127, splitKey = 0, lowKey = 0, highKey = 0, highKeyAtPress = 0;
    /** The keyboard picture. */
    juce::Image picture;

    /** Built-in pictures. */
    ZQ8_PNG_RESOURCE (uOct127_505x34)
    ZQ8_PNG_RESOURCE (uOct127_341x14)

private:
    /** The key position function of this strip's width. */
    int keyX (int key) const;
    /** The picture's natural height. */
    int pictureHeight() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyClass)
};
