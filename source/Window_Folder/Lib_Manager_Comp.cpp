/*
 * Switches the library window between two pages and turns its DONE and close buttons into one
 * close code for the owner. The constructor builds the buttons, registers itself as their
 * listener, sizes itself and then presses LIBRARY, so the first page arrives by the same route as
 * a user's click. Showing one page deletes the other, so the two do not exist side by side.
 * Closing sets the code and sends a change message; the component does not destroy itself.
 */
#include "Lib_Manager_Comp.h"

#include "EditrixAudioProcessor.h"
#include "FileMan.h"
#include "KitText.h"
#include "Lib_Manager_Win.h"

namespace
{
    constexpr int bandHeight = 20;
    constexpr juce::uint32 contentColour = 0xff373535, bandColour = 0xff0a0a0a, bandTextColour = 0xffede9e9;
} // namespace

Lib_Manager_Comp::Lib_Manager_Comp (EditrixAudioProcessor* processorToUse) : processor (processorToUse)
{
    const std::pair<const char*, int> captions[] = {
        {"DONE", doneCode}, {"PRESET BANK", presetBankCode}, {"LIBRARY", libraryCode}};
    for (const auto& [caption, buttonCode] : captions)
    {
        auto* button = buttons.add (new LibBut (caption, buttonCode, 12.0f));
        addAndMakeVisible (button);
        button->addListener (this);
    }
    // The preset bank page is not offered in this window.
    buttons[1]->setVisible (false);

    windowButtons = std::make_unique<WinMovCan> (false, false, true);
    addChildComponent (*windowButtons);
    windowButtons->addListener (this);

    // This calls resized, which uses windowButtons and the entries of buttons without a null
    // check, so all of them must exist by now. The pages may still be null there.
    setSize (500, 620);
    DisplayIt();

    player = std::make_unique<KeyPlayClass> (processor->engine);
    player->backgroundColour = 0x000a0a0a;
    player->textColour = 0xffffffff;
    addAndMakeVisible (*player);
    player->setBounds (100, 4, 200, 20);
}

Lib_Manager_Comp::~Lib_Manager_Comp()
{
    // The page goes first: it writes its library file.
    libraryPage.reset();
}

void Lib_Manager_Comp::DisplayIt()
{
    buttons[2]->Clicked();
}

void Lib_Manager_Comp::LibBut_Clicked (LibBut*, int buttonCode)
{
    if (buttonCode == doneCode)
    {
        code = closeCode;
        sendChangeMessage();
    }
    else if (buttonCode == libraryCode)
    {
        Show_LIB (true);
    }
    else if (buttonCode == presetBankCode)
    {
        Show_FXB (true);
    }
}

void Lib_Manager_Comp::Show_LIB (bool show)
{
    // The other page goes whatever show says. With show false, a library page that already exists
    // stays and none is built.
    presetBankPage.reset();
    if (show && libraryPage == nullptr)
    {
        libraryPage = std::make_unique<LibClass> (processor, FileMan::ObjectLib());
        addAndMakeVisible (*libraryPage);
        header = "LIBRARY";
        repaint();
    }

    // A new page has no bounds yet and gets them here. At 500 x 620 it takes y 50 to 578, just
    // above the DONE button at y 580.
    resized();
}

void Lib_Manager_Comp::Show_FXB (bool show)
{
    libraryPage.reset();
    if (show && presetBankPage == nullptr)
    {
        presetBankPage = std::make_unique<Plugin_Bank> (processor);
        addAndMakeVisible (*presetBankPage);
        header = "PRESET BANK";
        repaint();
    }

    resized();
}

void Lib_Manager_Comp::WIN_Action (int winCode)
{
    if (winCode == 120 && window != nullptr)
        window->setMinimised (true);
    else if (winCode == 121 && window != nullptr)
        window->setFullScreen (!window->isFullScreen());
    else if (winCode == 122)
    {
        code = closeCode;
        sendChangeMessage();
    }
}

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.y < bandHeight ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    // The press alone decides whether this is a window drag, so the pointer may leave the band
    // later without stopping it.
    dragging = e.y < bandHeight;
    pressPosition = e.getPosition();
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging)
        return;

    dragPosition = e.getPosition();
    auto* target = window != nullptr ? static_cast<juce::Component*> (window) : this;
    // Positions are relative to this component, which moves along with the window, so the
    // difference is the distance still to go. Pressed at (40, 10) and now at (45, 12), the target
    // moves by (5, 2).
    target->setTopLeftPosition (target->getPosition() + dragPosition - pressPosition);
}

void Lib_Manager_Comp::resized()
{
    const auto w = getWidth(), h = getHeight();
    windowButtons->setBounds (2, 3, 54, 22);
    for (auto* page : {static_cast<juce::Component*> (libraryPage.get()), static_cast<juce::Component*> (presetBankPage.get())})
        if (page != nullptr)
            page->setBounds (0, 50, w, h - 92);
    buttons[2]->setPosition (20, 22, 100, 34);
    buttons[0]->setPosition (w - 120, h - 40, 100, 34);
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (contentColour));
    g.setColour (juce::Colour (bandColour));
    g.fillRect (0, 4, getWidth(), bandHeight);
    g.setColour (juce::Colour (bandTextColour));
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    KitText::draw (g, bandText(), 0, 4, getWidth(), bandHeight, juce::Justification::centred);
}

juce::String Lib_Manager_Comp::bandText() const
{
    const auto edited = libraryPage != nullptr ? " - " + libraryPage->list->editedFile.getFileName() : juce::String();
    return "ZQ8 CHANNELS ARRANGEMENTS: " + header + edited;
}
