#pragma once

#include "EmbeddedImages.h"
#include "StateMessage64.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A mixer tile. Type 0 is a channel's name tile (its program number over the program name split
    on two lines), which posts a word asking for the program selector on its channel when released;
    type 1 is the small category tile at the foot of a channel strip. Message thread only.
*/
class NameSlot : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** The tile types. */
    enum
    {
        nameTile = 0,
        categoryTile = 1
    };

    /** Builds a tile of the type for the channel, showing "Standard Grand" and the category "Piano". */
    NameSlot (int type, int channel);
    ~NameSlot() override;

    /** Shows a program: its number text and its name (split with FilterText). */
    void SetMe (juce::String number, const juce::String& name);
    /** Shows a category text. */
    void SetCatName (juce::String text);
    /** Shows a number text alone. */
    void SetBankName (juce::String text);
    /** Shows a program name alone. */
    void SetProgName (const juce::String& name);
    /** Splits a program name into the two name lines: a name of ten or more characters breaks at its
        first space, or at its second when the first word is shorter than five characters. */
    void FilterText (const juce::String& name);
    /** Queues the tile's word (call type 12, K_EDIT 11, the tile's channel) and announces it. */
    void Format_Message();

    void mouseDown (const juce::MouseEvent& e) override;
    /** Any release of a press that began on the tile posts the word, wherever the pointer is. */
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

    int type;    ///< nameTile or categoryTile
    int channel; ///< K_CHANNEL of the tile's word
    juce::String categoryText{"Piano"};
    juce::String numberText{"BS1:0001"};
    juce::String nameLine1, nameLine2;
    juce::Array<StateMessage64> messages; ///< read and emptied by the page
    bool pressed = false;
    juce::uint32 numberColour = 0xffffffff, nameColour = 0xffd3ecf0, categoryColour = 0xffd3ecf0;
    juce::Image nameImage, categoryImage;

    /** Built-in pictures: the name tile 58 x 44 and the category tile 58 x 18. */
    ZQ8_PNG_RESOURCE (mixLab)
    ZQ8_PNG_RESOURCE (mixCat)

private:
    void paintNameTile (juce::Graphics& g);
    void paintCategoryTile (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameSlot)
};
