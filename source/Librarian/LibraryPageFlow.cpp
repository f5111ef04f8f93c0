/*
 * Runs the questions and updates shared by the library pages. A derived page hands its list to
 * takeList, which sets the list this class listens to; before that, placePreview and
 * changeListenerCallback do nothing. An operation first calls askToSaveFirst, and if that returns
 * true it must stop and wait for the prompt's answer, which savedFirst then turns into go on or
 * stay.
 */
#include "LibraryPageFlow.h"

LibraryPageFlow::LibraryPageFlow (int widthOfThePreview) : previewWidth (widthOfThePreview)
{
    preview = std::make_unique<LibPreview>();
    // Added without being shown; it stays invisible until ShowMe shows it.
    addChildComponent (*preview);
}

LibraryPageFlow::~LibraryPageFlow() = default;

void LibraryPageFlow::addButton (const char* caption, int code)
{
    // The array owns the button, and its index picks the y in layOutPage, so the order of the
    // calls matters.
    auto* button = buttons.add (new LibBut (caption, code, 12.0f));
    addAndMakeVisible (button);
    button->addListener (this);
}

void LibraryPageFlow::getTextInput (const juce::String& title, const juce::String& text, const juce::String& cancelCaption,
                                    const juce::String& okCaption, int context)
{
    TextInputCont::openOver (prompt, *this, *this, true).showTextInp (title, text, cancelCaption, okCaption, {}, context);
}

void LibraryPageFlow::getMessBox (const juce::String& title, const juce::String& cancelCaption, const juce::String& okCaption,
                                  const juce::String& noCaption, int context)
{
    TextInputCont::openOver (prompt, *this, *this, false).showTextInp (title, {}, cancelCaption, okCaption, noCaption, context);
}

bool LibraryPageFlow::askToSaveFirst (bool worthSaving, int context)
{
    if (!worthSaving)
        return false;

    getMessBox ("Save changes?", "CANCEL", "YES", "NO", context);
    Keep_Status();
    return true;
}

bool LibraryPageFlow::savedFirst (bool save, const std::function<bool()>& saveChanges)
{
    // With NO the save function is not called at all, and the operation goes on.
    if (!save || saveChanges())
        return true;

    Keep_Status(); // the changes stay until they are saved or the user says NO
    return false;
}

bool LibraryPageFlow::closePrompt()
{
    if (prompt == nullptr)
        return false;

    // The prompt is hidden but kept, so a later call still returns true.
    prompt->HideMe();
    return true;
}

void LibraryPageFlow::followSelection()
{
    Keep_Status();
    Function_Preview();
}

void LibraryPageFlow::placePreview()
{
    if (rows != nullptr)
        preview->setBounds (rows->getRight() + 10, rows->getY(), previewWidth, 520);
}

void LibraryPageFlow::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (rows == nullptr || source != rows)
        return;

    // The messages can go unread because the update works from the list's present selection.
    rows->messages.clearQuick();
    followSelection();
}

void LibraryPageFlow::paint (juce::Graphics& g)
{
    LibraryPageLook::paintPage (g, getWidth());
}
