/*
 * Connects one parameter control with three ways of choosing its value. Opening the pop-up fills
 * the list from the control and gives the slider one place per list row, so the slider holds a row
 * index and not a value. List clicks, ENTER, INC and DEC reach the control through the list's
 * queued words, while slider moves look their value up in the list; both paths end in changeValue.
 * Opening and mode changes move list and slider without notification, so they send nothing to the
 * control.
 */
#include "i_Control.h"

#include "QvtCont.h"
#include "SelectorPage.h"

namespace
{
    void setUpLabel (juce::Label& label)
    {
        label.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
        label.setJustificationType (juce::Justification::centred);
        label.setEditable (false);
        label.setColour (juce::Label::textColourId, juce::Colour (0xffdadada));
    }
}

i_Control::i_Control (MidiCntrState& engineToUse) : engine (engineToUse), list (engineToUse)
{
    // Added first so that it lies behind the labels, list, slider and buttons added after it.
    addAndMakeVisible (container);
    container.ShowMe (752, 14, 248, 730, 0, 0);

    slider.InitBounds (844, 60, 80, 480);
    // Starts hidden because the initial mode is the list.
    addChildComponent (slider);
    slider.addChangeListener (this);

    for (auto* label : { &captionLabel, &valueLabel, &typedField })
    {
        setUpLabel (*label);
        addAndMakeVisible (*label);
    }
    captionLabel.setBounds (754, 15, 240, 20);
    valueLabel.setBounds (754, 35, 240, 20);
    typedField.setBounds (746, 35, 50, 20);

    // The 128 rows hold only until the first Populate, which takes the row count from the values
    // it is given.
    list.InitializeProp (128, 30, 2);
    list.LoadColorSet (0);
    list.setPosition (754, 60, 240, 480);
    addAndMakeVisible (list);
    list.addChangeListener (this);

    InitNumericButtons();
    modeButton.setPosition (928, 550, 60, 25);
    modeButton.addListener (this);
    addAndMakeVisible (modeButton);

    setVisible (false);
}

i_Control::~i_Control()
{
    list.removeChangeListener (this);
    slider.removeChangeListener (this);
}

void i_Control::InitNumericButtons()
{
    struct Key
    {
        const char* caption;
        int id, x, y, w, h;
        float font;
    };
    static const Key layout[] {
        { "1", 1, 774, 550, 40, 40, 12.0f },   { "2", 2, 822, 550, 40, 40, 12.0f },  { "3", 3, 870, 550, 40, 40, 12.0f },
        { "4", 4, 774, 598, 40, 40, 12.0f },   { "5", 5, 822, 598, 40, 40, 12.0f },  { "6", 6, 870, 598, 40, 40, 12.0f },
        { "7", 7, 774, 646, 40, 40, 12.0f },   { "8", 8, 822, 646, 40, 40, 12.0f },  { "9", 9, 870, 646, 40, 40, 12.0f },
        { "-", -1, 774, 694, 40, 40, 12.0f },  { "0", 0, 822, 694, 40, 40, 12.0f },  { "C", 99, 870, 694, 40, 40, 12.0f },
        { "INC", 201, 938, 598, 40, 40, 15.0f }, { "DEC", 200, 938, 646, 40, 40, 15.0f }, { "ENTER", 100, 928, 694, 60, 40, 12.0f },
    };
    for (const auto& key : layout)
    {
        auto* button = keys.add (new NrvBut (key.caption, key.id, 140, false, key.font));
        button->setPosition (key.x, key.y, key.w, key.h);
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

void i_Control::ShowMe (int x, int y, int w, int h, QvtCont* newControl)
{
    setBounds (x, y, w, h);
    SelectorPage::bringToFront (*this);
    shown = true;
    setVisible (true);

    control = newControl;
    juce::StringArray names;
    juce::Array<int> values;
    if (control != nullptr)
        control->getDecriptions (names, values);
    // The list must be filled before the slider is set up, because sliderFollowsList reads the
    // selected row. A control value that is not in the list selects no row, and the slider then
    // goes to 0.
    list.Populate (names, values, control != nullptr ? control->value : 0);

    // An empty list leaves the slider a single place that changes nothing.
    slider.maximum = juce::jmax (0, values.size() - 1);
    sliderFollowsList();

    captionLabel.setText (control != nullptr ? control->caption : juce::String(), juce::dontSendNotification);
    valueLabel.setText (control != nullptr ? control->ValCap() : juce::String(), juce::dontSendNotification);
    typedField.setText ({}, juce::dontSendNotification);
}

void i_Control::HideMe()
{
    setBounds (-500, -500, 50, 50);
    shown = false;
    setVisible (false);
}

void i_Control::sliderFollowsList()
{
    slider.setValue (juce::jmax (0, list.getRow()), false);
}

void i_Control::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &list)
    {
        // Change messages are asynchronous and several may merge into one, so the list queues its
        // words. They are copied and cleared first, so that a word added while these are handled
        // stays for the next callback.
        const auto words = list.messages;
        list.messages.clearQuick();
        for (const auto word : words)
        {
            cLISTMessage (word);
            // A double click has closed the pop-up; the words behind it are dropped.
            if (! shown)
                break;
        }
        return;
    }

    // The slider's value is a row index: with the values 0, 10, 20 its position 1 sets 10. The
    // range check also covers an empty list.
    if (source == &slider && juce::isPositiveAndBelow (slider.getValue(), list.values.size()))
        changeValue (list.values[slider.getValue()]);
}

void i_Control::cLISTMessage (StateMessage64 word)
{
    // The value travels in the low 16 bits and is read as signed, so 0xFFFD becomes -3. Values
    // outside -32768..32767 would not survive this path.
    changeValue ((juce::int16) (juce::uint16) word);
    if ((int) (word >> 48) == 13)
        HideMe();
}

void i_Control::changeValue (int value)
{
    // The control's page went away while the pop-up was open: nothing to set.
    if (control == nullptr)
    {
        HideMe();
        return;
    }
    control->setValue (value, true, true);
    // Read after setValue, so the text is the control's own wording for the value it now has.
    valueLabel.setText (control->ValCap(), juce::dontSendNotification);
}

void i_Control::Action_Button (NrvBut* button, int id)
{
    // Compared by address, since the id alone would make the mode button act as DEC.
    if (button == &modeButton)
        ChangeMode();
    else
        ManualEntry (id);
}

void i_Control::ManualEntry (int id)
{
    const auto text = typedField.getText();
    const auto number = text.getIntValue();

    if (juce::isPositiveAndBelow (id, 10))
    {
        // Limits the length by the digits of the row count plus one: 128 rows allow 4 characters,
        // or 5 for a negative number to make room for the minus sign.
        auto allowed = juce::String (list.rowCount).length() + 1;
        // An empty field or a lone 0 is replaced and not extended, so 0 followed by 5 gives "5".
        auto current = number == 0 ? juce::String() : text;
        if (number < 0)
            ++allowed;
        if (current.length() < allowed)
            current += juce::String (id);
        typedField.setText (current, juce::dontSendNotification);
        return;
    }

    switch (id)
    {
        case -1:
            // On an empty field the number is 0, so this writes "0", which the next digit
            // replaces.
            typedField.setText (juce::String (-number), juce::dontSendNotification);
            break;
        case 99:
            typedField.setText ({}, juce::dontSendNotification);
            break;
        case 100:
            if (text.isEmpty())
                return;
            // The number is looked up among the values and is not a row index. A match reaches the
            // control through the list's message; without one, list, slider and control stay as
            // they are, and the field is cleared in both cases.
            if (list.EnterValue (number, true))
                sliderFollowsList();
            typedField.setText ({}, juce::dontSendNotification);
            break;
        case 200:
        case 201:
            // A step past either end does nothing. With no row selected (-1), INC takes the first
            // row and DEC has no effect.
            list.Increment (id == 200 ? -1 : 1, true);
            sliderFollowsList();
            break;
        default:
            break;
    }
}

void i_Control::ChangeMode()
{
    if (mode == 0)
    {
        mode = 1;
        // The caption names the view the next press leads to, not the current one.
        modeButton.SetCaption ("LIST");
        sliderFollowsList();
        slider.setVisible (true);
        list.setVisible (false);
        return;
    }
    mode = 0;
    modeButton.SetCaption ("SLIDER");
    slider.setVisible (false);
    list.setVisible (true);
    // Brings the list to the row the slider reached. No notification is needed, as the slider's
    // moves have been announced already.
    list.SelectItem (slider.getValue(), false);
}

void i_Control::mouseDown (const juce::MouseEvent& e)
{
    // Clicks on the child components go to those components, so this sees only presses on the
    // pop-up's own surface.
    if (e.x < panelX)
        HideMe();
}

void i_Control::paint (juce::Graphics& g)
{
    if (! shown)
        return;
    // Dims the whole covered area; the panel is then drawn on top of it.
    g.fillAll (juce::Colour (0x66000000));
    const juce::Rectangle<float> panel (744.0f, 10.0f, 280.0f, 748.0f);
    g.setColour (juce::Colour (0xff222222));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);
}

void i_Control::showPage (const PageCall& call)
{
    const auto& a = call.area;
    ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight(), call.control);
}
