#pragma once

#include "CellPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The emulated instrument display: a small dark panel with an object's number, name and
    category, as the instrument's own display shows them.

    Four layouts, chosen at construction: type -1 a 216 x 48 plate, 0 a program with its category
    picture, 1 a setup and 2 an FX chain. Presses report a code in mouseCode and send a change
    message: 501 in the number area, 503 in the category area right of it, 502 below, 506 on
    release, and 507 for every press while buttonMode is set. The owner reads mouseCode in its
    change callback, which runs at once from inside the press or release, so that it hears both
    codes of every click.
*/
class LCD_Comp : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Builds a display of the type; type -1 is always 216 x 48, the others take the given size. */
    LCD_Comp (int type, int width, int height);
    ~LCD_Comp() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    /** Fills the whole display: number (none below 1), main and sub category, name and the three
        text lines; leaves typing and repaints. */
    void Set_LCD (int number, int mainCategory, int subCategory, juce::String name, juce::String line2, juce::String line3,
                  juce::String line4);
    /** Sets the name; leaves typing and repaints. */
    void Set_Name (juce::String name);
    /** Sets the number (none below 1); leaves typing and repaints. */
    void Set_Num (int number);
    /** Shows a number being typed in place of the object number and repaints. */
    void Set_Insert_Num (int number);
    /** Sets the main category and line 2; leaves typing and repaints. */
    void Set_Cat_M (int mainCategory, juce::String line2);
    /** Sets the sub category and repaints. */
    void Set_Cat_S (int subCategory);
    /** Sets both categories; repaints when asked to. */
    void Set_LCD_Type (int mainCategory, int subCategory, bool repaintNow);

    /** Switches between the layouts that share the category picture and its padding (0 program,
        1 setup, 2 FX chain); false and no change for any other type or for a type -1 display. */
    bool setAtlasType (int newType);

    /** Main-category text of the program layout; empty for values it does not know. */
    static juce::String CategoryPrg_M (int category);
    /** Sub-category text of the program layout: none is defined, so always empty. */
    static juce::String CategoryPrg_S (int mainCategory, int subCategory);
    /** The tile (column, row) of the category picture the program layout shows. */
    static juce::Point<int> categoryTile (int mainCategory, int subCategory);

    /** Stores the position and the scale, sets the bounds to the scaled size and repaints. */
    void ScaleMe (int x, int y, float newScale);
    /** Places the display at the stored position plus (dx, dy), scaled size; the stored position stays. */
    void MoveMe (int dx, int dy);
    /** Moves the display to (x, y), keeping its size, when that differs from the stored position. */
    void setPosition (int x, int y);

    /** Fills the whole display black: the frame of the picture layouts. */
    void makeFrame (juce::Graphics& g);
    /** The dark band behind the number and the name of the picture layouts. */
    void makeBar (juce::Graphics& g);

    /** True while a typed number is shown in place of the object number. */
    bool insertMode = false;
    juce::String typedText;
    float scale = 1.0f;
    int designX = 0, designY = 0;
    juce::String name, numberText, line2, line3, line4;
    /** When set, the whole display is one button: every press reports 507. */
    bool buttonMode = false;
    int number = 0;
    /** The number being typed; 0 when not typing. */
    int insertNum = 0;
    int mainCategory = 0, subCategory = 0;
    /** Layout: -1 small plate, 0 program, 1 setup, 2 FX chain. */
    int type;
    int line3X = 180;
    /** Code of the last press or release, read by the owner after a change message. */
    int mouseCode = 0;
    int width, height;
    /** The plate, or the category atlas whose tiles are decoded one by one as they are shown. */
    CellPicture picture;
    int padX = 0, padY = 0;
    juce::String nameFont{ "Arial" };

    /** Built-in pictures (tools/images/manifest.txt gives each one's size and role). */
    ZQ8_PNG_RESOURCE (lcd_cat)
    ZQ8_PNG_RESOURCE (lcd_frame)

private:
    void paintPlate (juce::Graphics& g);
    void paintProgram (juce::Graphics& g);
    void paintObject (juce::Graphics& g);
    /** The name and number boxes shared by the picture layouts. */
    void paintNameAndNumber (juce::Graphics& g);
    juce::Font nameFontOf() const;
    void setNumber (int newNumber);
    void reportMouse (int code);

    JUCE_LEAK_DETECTOR (LCD_Comp)
};
