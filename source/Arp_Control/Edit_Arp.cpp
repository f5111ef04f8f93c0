/*
 * Runs the arpeggiator page with a preset chooser that opens over it, driven by change messages
 * told apart by their sender. The page's preset display asks for the chooser, the chooser's grid
 * delivers queued words that choose or end, and the chooser itself asks to be closed. A choice
 * goes back into the page, which then requests its data again.
 */
#include "Edit_Arp.h"
#include "MidiCntrState.h"

Edit_Arp::Edit_Arp (MidiCntrState& engineToUse) : engine (engineToUse), page (std::make_unique<Arp_Cont> (engineToUse))
{
    addAndMakeVisible (*page);
    page->presetDisplay->addChangeListener (this);
    page->AskForData();
}

Edit_Arp::~Edit_Arp()
{
    page->presetDisplay->removeChangeListener (this);
}

void Edit_Arp::SetPosition (float, int x, int y, int w, int h)
{
    setBounds (x, y, w, h);
    page->setBounds (0, 0, w, h);
}

void Edit_Arp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == page->presetDisplay.get())
    {
        page->presetDisplay->messages.clear();
        Show_Select();
        return;
    }
    if (chooser == nullptr)
        return;

    if (source == chooser->grid.get())
    {
        auto& words = chooser->grid->messages;
        // The loop runs over a copy, so whatever the handling of a word does to the queue cannot
        // disturb it. A double-click word ends the loop at once and the words behind it are
        // dropped.
        for (const auto word : juce::Array<StateMessage64> (words))
        {
            APSelMessage (word);
            if (MidiCntrState::get_iCALLTYPE (word) == ScrollingRowList::doubleClickEnd)
            {
                closeChooser();
                return;
            }
        }
        words.clear();
        sendChangeMessage();
    }
    else if (source == chooser.get())
    {
        closeChooser();
    }
}

void Edit_Arp::Show_Select()
{
    if (chooser != nullptr)
        closeChooser();

    chooser = std::make_unique<APC_Container> (engine);
    addAndMakeVisible (*chooser);
    chooser->setBounds (0, 0, getWidth(), getHeight());
    chooser->grid->addChangeListener (this);
    chooser->addChangeListener (this);
}

void Edit_Arp::closeChooser()
{
    // Called from the chooser's own callbacks: it must outlive them.
    chooser->grid->removeChangeListener (this);
    chooser->removeChangeListener (this);
    // Moving the pointer out leaves chooser null, so a later change message stops at the null test
    // above.
    retired.retire (std::move (chooser));
}

void Edit_Arp::APSelMessage (StateMessage64 word)
{
    if (MidiCntrState::get_iCALLTYPE (word) == ScrollingRowList::chosen)
        DisplayPreset (MidiCntrState::get_iVALUE (word));
}

void Edit_Arp::DisplayPreset (int preset)
{
    // The preset is set before the request, so that the data asked for follows the change.
    page->controls[Arp_Cont::ArpPreset]->setValue (preset, false, true);
    page->presetDisplay->setValue (preset, false, false);
    page->AskForData();
}
