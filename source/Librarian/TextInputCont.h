#pragma once

#include "LibBut.h"
#include "textmsgListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The prompt box of the library pages: it covers its page and shows a title, an optional one-line
    text field and up to three answer buttons (OK 1201, NO 1200, Cancel 1202), each relabelled or
    hidden per prompt. An answer is reported with the prompt's context code to every listener, the
    last registered first; the box stays until a listener hides it. */
class TextInputCont : public juce::Component, public LibButListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int noCode = 1200, okCode = 1201, cancelCode = 1202;

    /** A 600 x 400 box with an empty field, OK shown and NO and Cancel hidden. */
    TextInputCont();
    ~TextInputCont() override;

    /** Registers a listener once; listeners are not owned and outlive the box. */
    void addListener (textmsgListener* listener);
    /** Sets the title and the field's text and stores the context; an empty caption hides its
        button, any other relabels and shows it; then lays the box out. */
    void showTextInp (const juce::String& title, const juce::String& text, const juce::String& cancelCaption,
                      const juce::String& okCaption, const juce::String& noCaption, int context);
    /** The pages' way to open a prompt: makes the box on first use (a child of the page, the
        listener registered), lays it over the whole page with or without its text field, shows it
        and returns it for showTextInp. */
    static TextInputCont& openOver (std::unique_ptr<TextInputCont>& box, juce::Component& page, textmsgListener& listener,
                                    bool withField);
    /** Hides the box and parks it at (-100, -100), 50 x 50. */
    void HideMe();
    /** Reports an answer with the stored context to every listener, the last registered first. */
    void Msg_Action (int code);
    void LibBut_Clicked (LibBut* button, int code) override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    /** Handles no key: Return in the field answers nothing. */
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::TextEditor textField;
    juce::Label title;
    LibBut okButton{"OK", okCode, 12.0f};
    LibBut cancelButton{"Cancel", cancelCode, 12.0f};
    LibBut noButton{"NO", noCode, 12.0f};
    juce::uint32 backgroundColour = 0xff191919;
    /** The context code of the prompt on show. */
    int context = 0;

private:
    juce::Array<textmsgListener*> listeners;
    juce::CriticalSection listenerLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};
