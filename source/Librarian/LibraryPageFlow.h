#pragma once

#include "LibBut.h"
#include "LibPreview.h"
#include "LibraryPageLook.h"
#include "ScrollingRowList.h"
#include "TextInputCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** What the library manager's two pages share: a list of items beside a preview and a column of
    buttons, the prompt box laid over the page, and the flow of their questions. An operation that
    would drop unsaved changes asks "Save changes?" (CANCEL, YES, NO) first; YES goes on only after
    the changes were saved, a cancelled or failed save keeps them; the buttons and the preview follow
    the selection and every change of the selected item. */
class LibraryPageFlow : public juce::Component,
                        public LibButListener,
                        public textmsgListener,
                        public juce::ChangeListener,
                        public juce::ChangeBroadcaster
{
public:
    /** The prompt's answers. */
    enum Answer
    {
        noAnswer = TextInputCont::noCode,
        okAnswer = TextInputCont::okCode,
        cancelAnswer = TextInputCont::cancelCode
    };

    ~LibraryPageFlow() override;

    /** Shows the buttons that apply to the list and its selection and hides the others. */
    virtual void Keep_Status() = 0;
    /** Shows the selected item in the preview; nothing when none is selected. */
    virtual void Function_Preview() = 0;

    /** Opens the prompt as a text prompt. */
    void getTextInput (const juce::String& title, const juce::String& text, const juce::String& cancelCaption,
                       const juce::String& okCaption, int context);
    /** Opens the prompt as a message prompt (no text field). */
    void getMessBox (const juce::String& title, const juce::String& cancelCaption, const juce::String& okCaption,
                     const juce::String& noCaption, int context);

    /** The list's words: taken unread, then the buttons and the preview follow the selection. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    std::unique_ptr<LibPreview> preview;
    std::unique_ptr<TextInputCont> prompt;
    /** The page's buttons in the order of their places. */
    juce::OwnedArray<LibBut> buttons;

protected:
    /** A page whose preview is the given width when shown beside the list. */
    explicit LibraryPageFlow (int previewWidth);

    /** Sets the page's list up in the pages' look, shows it and follows its words. */
    template <typename List> void takeList (List& list)
    {
        list.Initialize ({50, 180, 0, 0});
        list.InitializeProp (0, LibraryPageLook::rowHeight, 2);
        list.LoadColorSet (0);
        list.backgroundColour = LibraryPageLook::pageColour;
        addAndMakeVisible (list);
        list.addChangeListener (this);
        rows = &list;
    }

    /** Adds a button, in the order of the page's places, answering to this page. */
    void addButton (const char* caption, int code);

    /** Asks "Save changes?" in the context when there is something worth saving, and says so; when
        there is not, nothing is asked and the caller goes on at once. */
    bool askToSaveFirst (bool worthSaving, int context);
    /** The answer YES (save set) or NO: true when the operation may go on, which after YES needs the
        save to have written the changes. A cancelled or failed save keeps them and the page as it is. */
    bool savedFirst (bool save, const std::function<bool()>& saveChanges);
    /** Hides the prompt; false when none was ever opened (the answer then means nothing). */
    bool closePrompt();
    /** The buttons and then the preview follow what is selected now, after the selected item changed. */
    void followSelection();
    /** Places the preview beside the list, 520 high. */
    void placePreview();

    /** Lays the list, the buttons (each place has a member y) and a shown preview out, and keeps an
        open prompt over the whole page. */
    template <typename List, typename Places> void layOutPage (List& list, const Places& places)
    {
        LibraryPageLook::layOut (list, buttons, places, *preview, previewWidth, getWidth(), getHeight());
        if (prompt != nullptr && prompt->isVisible())
            prompt->setBounds (getLocalBounds());
    }

private:
    const int previewWidth;
    /** The list whose words the page follows. */
    ScrollingRowList* rows = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryPageFlow)
};
