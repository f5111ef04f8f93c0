/*
 * Runs a prompt laid over a page, from opening to answer. A page calls openOver, which makes the
 * box once and keeps it, then showTextInp, which fills in the texts and the context and lays out
 * the buttons left visible. A click arrives at LibBut_Clicked and goes on to Msg_Action, which
 * hands the stored context and the button's code to the listeners. Neither step hides the box;
 * HideMe does that.
 */
#include "TextInputCont.h"

TextInputCont::TextInputCont()
{
    textField.setMultiLine (false);
    textField.setReturnKeyStartsNewLine (false);
    textField.setReadOnly (false);
    textField.setScrollbarsShown (true);
    textField.setCaretVisible (true);
    textField.setPopupMenuEnabled (true);
    addAndMakeVisible (textField);

    // The buttons are added hidden, so that only OK shows until showTextInp decides by caption.
    for (auto* button : {&okButton, &cancelButton, &noButton})
    {
        addChildComponent (*button);
        button->addListener (this);
    }
    okButton.setVisible (true);

    title.setFont (juce::Font (27.0f, juce::Font::plain));
    title.setJustificationType (juce::Justification::centred);
    title.setEditable (false);
    title.setColour (juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible (title);

    // setSize leads to resized, which reads the visibility of noButton, so it comes after the
    // buttons are set up.
    setSize (600, 400);
}

TextInputCont::~TextInputCont() = default;

void TextInputCont::addListener (textmsgListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

TextInputCont& TextInputCont::openOver (std::unique_ptr<TextInputCont>& box, juce::Component& page,
                                        textmsgListener& listener, bool withField)
{
    // The listener is registered only when the box is made; a later call with another listener
    // does not add that one.
    if (box == nullptr)
    {
        box = std::make_unique<TextInputCont>();
        page.addChildComponent (*box);
        box->addListener (&listener);
    }

    box->textField.setVisible (withField);
    box->setBounds (page.getLocalBounds());
    box->setVisible (true);
    // Raises the box above siblings added to the page since, without taking the keyboard focus.
    box->toFront (false);
    return *box;
}

void TextInputCont::showTextInp (const juce::String& titleText, const juce::String& text, const juce::String& cancelCaption,
                                 const juce::String& okCaption, const juce::String& noCaption, int contextCode)
{
    title.setText (titleText, juce::dontSendNotification);
    textField.setText (text, true);
    context = contextCode;

    const std::pair<LibBut*, const juce::String*> captions[] = {
        {&cancelButton, &cancelCaption}, {&okButton, &okCaption}, {&noButton, &noCaption}};
    for (const auto& [button, caption] : captions)
    {
        if (caption->isNotEmpty())
        {
            button->caption = *caption;
            button->repaint();
        }
        button->setVisible (caption->isNotEmpty());
    }

    // The button places depend on which are visible, and a box whose size did not change gets no
    // resized call of its own.
    resized();
}

void TextInputCont::HideMe()
{
    setVisible (false);
    setBounds (-100, -100, 50, 50);
}

void TextInputCont::LibBut_Clicked (LibBut*, int code)
{
    Msg_Action (code);
}

void TextInputCont::Msg_Action (int code)
{
    // A listener may delete the box while it answers (the page closes): stop at once then.
    juce::Component::SafePointer<TextInputCont> alive (this);
    // The list and the context are copied first: a listener may open the next prompt while it
    // answers, and the remaining listeners must still get the context of this one.
    const auto snapshot = listeners;
    const auto contextCode = context;

    for (int i = snapshot.size(); --i >= 0;)
    {
        snapshot.getUnchecked (i)->Msg_Action (contextCode, code);
        if (alive == nullptr)
            return;
    }
}

void TextInputCont::resized()
{
    const auto w = getWidth();
    textField.setBounds ((w - 280) / 2, 64, 280, 24);
    title.setBounds (20, 24, w - 40, 30);

    // Centres the row of 100-wide buttons with gaps of 20. At width 600, three buttons take 340
    // and start at 130, 250 and 370; two take 220 and start at 190 and 310.
    const auto x = noButton.isVisible() ? (w - 340) / 2 : (w - 220) / 2;
    okButton.setPosition (x, 116, 100, 34);
    if (noButton.isVisible())
    {
        noButton.setPosition (x + 120, 116, 100, 34);
        cancelButton.setPosition (x + 240, 116, 100, 34);
    }
    else
    {
        cancelButton.setPosition (x + 120, 116, 100, 34);
    }
}

void TextInputCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}
