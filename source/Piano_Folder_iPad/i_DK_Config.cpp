/*
 * Builds a strip of labels and two buttons for editing one pad's settings, and reports what the
 * user does with them. Values come in through SetConfig, which stays silent; typing comes in
 * through labelTextChanged, which marks the field and sends a change message. Fields, Texts and
 * Edited share one index, the field number, and the places table is ordered by it too. The strip
 * changes no pad itself: a listener has to read the texts and flags and act on them.
 */
#include "i_DK_Config.h"

#include "KitText.h"

namespace
{
    /** Where each field sits (all at y 20, 24 high), whether it takes typing, and its caption. */
    struct FieldPlace
    {
        int x, width;
        bool editable;
    };
    // The row number is the field number, so rows can't be reordered alone. The mode field lies
    // far off the strip and is hidden as well, since ModeButton shows its text.
    const FieldPlace places[i_DK_Config::fieldCount] = {{790, 40, true},  {840, 40, true},  {890, 40, true}, {940, 40, true},
                                                        {270, 100, true}, {384, 40, false}, {460, 40, true}, {-3600, 40, true},
                                                        {590, 40, true},  {640, 40, true},  {96, 160, true}};
    constexpr int modeField = 7, lowField = 8, highField = 9;

    std::unique_ptr<NrvBut> stripButton (const juce::String& caption, int x, nrvbutListener& listener)
    {
        auto button = std::make_unique<NrvBut> (caption, 1, 6, false, 12.0f);
        button->textColour = 0xffffffff;
        button->ledFlag = false;
        button->addListener (&listener);
        button->setPosition (x, 20, 60, 18);
        return button;
    }
} // namespace

i_DK_Config::i_DK_Config()
{
    for (int f = 0; f < fieldCount; ++f)
    {
        auto* field = Fields.add (new juce::Label ({}, "---"));
        field->setFont (juce::Font (15.0f));
        field->setJustificationType (juce::Justification::centredLeft);
        // The last argument keeps typed text when the field loses focus.
        field->setEditable (places[f].editable, places[f].editable, false);
        field->setColour (juce::Label::textColourId, juce::Colours::white);
        field->setColour (juce::Label::outlineColourId, juce::Colour (0xff808486));
        field->setColour (juce::TextEditor::textColourId, juce::Colours::white);
        field->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
        field->setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40958787));
        field->setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
        field->setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff000000));
        field->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x10ffffff));
        field->addListener (this);
        field->setBounds (places[f].x, 20, places[f].width, 24);
        addChildComponent (field);
        field->setVisible (f != modeField);
        // Both lists grow together with Fields, so that the field number is a valid index in each.
        Texts.add ({});
        Edited.add (false);
    }

    LearnButton = stripButton ("LEARN", 20, *this);
    ModeButton = stripButton ("STATIC", 510, *this);
    addAndMakeVisible (*LearnButton);
    addAndMakeVisible (*ModeButton);
    setSize (600, 400);
}

i_DK_Config::~i_DK_Config() = default;

void i_DK_Config::SetConfig (const juce::String& text, int field)
{
    // OwnedArray returns null for an index out of range, so an unknown field number is ignored.
    auto* label = Fields[field];
    if (label == nullptr)
        return;

    // Notifying here would call labelTextChanged and mark the field as edited by the user.
    label->setText (text, juce::dontSendNotification);
    Texts.set (field, text);
    if (field != modeField)
        return;

    ModeButton->SetCaption (text);
    const bool dynamic = text == "DYNAMIC";
    // Other texts still become the button's caption but leave the range fields as they were.
    if (dynamic || text == "STATIC")
    {
        Fields[lowField]->setVisible (dynamic);
        Fields[highField]->setVisible (dynamic);
        // The Lo and Hi captions are drawn by paint, not by the labels, so the strip must be
        // redrawn to show or drop them.
        repaint();
    }
}

void i_DK_Config::labelTextChanged (juce::Label* label)
{
    const auto field = Fields.indexOf (label);
    if (field < 0)
        return;
    Texts.set (field, label->getText());
    // A change message names no field, and JUCE may merge several into one, so the listener needs
    // these marks to find what changed. No method of this class resets them.
    Edited.set (field, true);
    EditedFlag = true;
    sendChangeMessage();
}

void i_DK_Config::Action_Button (NrvBut* button, int)
{
    if (button != LearnButton.get())
        return;

    // The caption itself holds the state: the first click finds "LEARN" and starts learning, the
    // next finds "Learning" and ends it. Changing the wording here means changing the comparison
    // too.
    LearnFlag = button->caption == "LEARN";
    button->SetCaption (LearnFlag ? "Learning" : "LEARN");
    sendChangeMessage();
}

void i_DK_Config::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff292828));
    g.setColour (juce::Colour (0xffeeeeee));
    g.setFont (juce::Font (13.0f));

    auto caption = [&g] (const char* text, int x, int width)
    { KitText::draw (g, text, x, 0, width, 20, juce::Justification::centred); };
    caption ("Drum Pad Set:", places[10].x, places[10].width);
    caption ("Pad Name:", places[4].x, places[4].width);
    caption ("Note #", places[5].x, places[5].width);
    // Wider than its field, so that it also reaches over the mode button at 510.
    caption ("Velocity", places[6].x, 100);
    if (Fields[lowField]->isVisible())
    {
        caption ("Lo", places[lowField].x, places[highField].width);
        caption ("Hi", places[highField].x, places[highField].width);
    }
    // Relies on the first four fields being evenly spaced: "Width" (i = 2) lands at 790 + 2 x 50 =
    // 890, the x of field 2.
    const char* const sizeCaptions[] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i)
        caption (sizeCaptions[i], places[0].x + i * (places[0].width + 10), places[0].width);
}
