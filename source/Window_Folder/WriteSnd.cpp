/*
 * Lets the user pick a destination slot, name and categories for a program or setup, writes the
 * object to the instrument and reads it back to confirm. The grid and the buttons change the
 * display, and the display's number and name are what WriteObject sends. A write starts a timer,
 * whose callback opens a transfer for the same id; transferEnded then either queues a Written
 * message for the owner or shows a notice. Answers are routed to the transfer only while a
 * read-back runs, so showProgressBar and hideProgressBar must stay paired.
 */
#include "WriteSnd.h"

#include "KitText.h"
#include "MidiCntrState.h"
#include "ParDes.h"
#include "SelectorPage.h"

namespace
{
    constexpr int programKind = 11, setupKind = 114;
    constexpr int displayName = 502, displayCategory = 503;
    constexpr int firstUserId = 1025, lastUserId = 2048;
    constexpr const char* noOutputNotice = "Not written: no MIDI output is open.";
    constexpr int readBackDelayMs = 200;
    constexpr int receiveDirection = 2012;
    /** Message types of the store and the read-back: programs and setups. */
    constexpr int programMessage = 2, setupMessage = 11;
    /** The category runs: program common, parameter 0 main and 1 sub category. */
    constexpr juce::uint8 programDomain = 1;

    struct ButtonRow
    {
        const char* caption;
        int id;
        // Offsets in a layout 434 pixels wide. resized adds half of the surplus width to x and 110
        // to y: at width 834, WRITE lands at x 474 + 200 = 674 and y 554 + 110 = 664.
        int x, y, w;
    };

    /** The buttons in ButtonIndex order; the two category buttons exist for programs only. */
    const ButtonRow buttonRows[] = {
        { "WRITE", 1111, 474, 554, 60 },
        { "CANCEL", 1113, 474, 504, 60 },
        { "RENAME", 502, -136, 118, 76 },
        { "Main  Category", 503, -26, 118, 106 },
        { "Sub  Category", 505, -26, 158, 106 },
    };
    constexpr int buttonHeight = 36;
}

WriteSnd::WriteSnd (MidiCntrState& engineToUse, int kindToWrite, int id, int channelToUse)
    : engine (engineToUse), kind (kindToWrite), objectId (id), channel (channelToUse)
{
    // Kinds other than programs take the first three rows, so the two category rows have to stay
    // last in the table.
    const auto buttonCount = kind == programKind ? 5 : 3;
    for (int i = 0; i < buttonCount; ++i)
    {
        const auto& row = buttonRows[i];
        auto* b = buttons.add (new NrvBut (row.caption, row.id, 7, false, 12.0f));
        addChildComponent (b);
    }

    addChildComponent (display);

    grid = std::make_unique<NrvGrid> (*engine.VQ5.getBank (objectType()));

    // The banks change only on the message thread (at a transfer's end), so they are read directly.
    const auto& bank = *engine.VQ5.getBank (objectType());
    // The display starts with the id of the object being written; ShowMe later puts the
    // preselected destination in its place.
    display.Set_LCD (id, bank.GetObjCat_M (id), bank.GetObjCat_S (id), bank.GetObjName (id), bank.GetCategory_M (id), "", "");

    display.ScaleMe (0, 0, 1.0f);
    display.setVisible (true);
    display.addChangeListener (this);

    grid->InitializeProp (0, 34, 2);
    grid->Initialize ({ 50, 180 });
    grid->LoadColorSet (0);
    grid->setPosition (0, 96, 274, 612);
    addAndMakeVisible (*grid);
    grid->addChangeListener (this);

    for (int i = 0; i < buttons.size(); ++i)
    {
        const auto& row = buttonRows[i];
        auto& b = *buttons[i];
        b.setPosition (row.x, row.y, row.w, buttonHeight);
        b.textColour = 0xffffffff;
        b.ledFlag = false;
        b.setVisible (true);
        b.addListener (this);
    }

    grid->SetParams (kind, channel);
    grid->Populate (BLM_BANK, 100);
}

WriteSnd::~WriteSnd()
{
    stopTimer();
    if (progress != nullptr)
    {
        progress->transfer.removeListener (this);
        // The transfer belongs to progress, so the answers must be routed away from it before
        // progress is destroyed.
        engine.getTransferLink().routeToTransfer (false);
        progress.reset();
    }
}

int WriteSnd::objectType() const { return kind == programKind ? OBJ_PROGRAM : OBJ_SETUP; }

//==================================================================================================
// Showing

void WriteSnd::ShowMe (int x, int y, int w, int h, int newCallType)
{
    callType = newCallType;
    setBounds (x, y, w, h);

    // Shown again (the main view re-shows it at every resize), the dialog keeps the chosen destination.
    if (!destinationPreselected)
    {
        destinationPreselected = true;
        selectNextAvailable();
    }
    setVisible (true);
    SelectorPage::bringToFront (*this);
}

void WriteSnd::resized()
{
    const auto c = (getWidth() - 434) / 2;
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->Place (buttonRows[i].x + c, buttonRows[i].y + 110);
    display.setTopLeftPosition (c - 150, displayTop);
    grid->setTopLeftPosition (c + 160, 88);
}

void WriteSnd::selectNextAvailable()
{
    // The first free user id wins: with 1025 and 1026 taken, the result is 1027. When all 1024 ids
    // are taken it stays 1025, an occupied slot.
    auto id = firstUserId;
    const auto& bank = *engine.VQ5.getBank (objectType());
    for (int candidate = firstUserId; candidate <= lastUserId; ++candidate)
        if (!bank.ItemExists (candidate))
        {
            id = candidate;
            break;
        }

    grid->SelectItem (id, true);
    // WriteObject takes the destination from the display and not from the grid, so both are set to
    // the same id.
    display.Set_Num (id);
}

void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xcc221e1f));
    engine.Look.MakeRackPanelSEL (g, 50, 50, getWidth() - 100, 690, 0xff161616);

    const auto gridBounds = grid->getBounds();
    engine.Look.MakeRamka (g, gridBounds.getX(), gridBounds.getY(), gridBounds.getWidth(), gridBounds.getHeight());
    engine.Look.MakeLCDFrame (g, display.getX(), display.getY(), frameWidth, frameHeight, display.getWidth(), display.getHeight());

    for (auto* b : buttons)
        b->DropShadow (g, 0, 0, 2.0f, 3.0f);

    g.setColour (juce::Colour (0xffaaaaaa));
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    KitText::draw (g, "Destination:", gridBounds.getX() + 4, gridBounds.getY() - 25, 100, 20, juce::Justification::topLeft);

    if (notice.isNotEmpty())
    {
        g.setColour (juce::Colour (0xffe0a040));
        KitText::draw (g, notice, display.getX() - 52, 320, frameWidth, 20, juce::Justification::centred);
    }
}

//==================================================================================================
// Messages and buttons

void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        // The words are copied and the grid's list cleared before any is handled, so a word added
        // during the handling is kept for a later callback.
        const auto words = grid->messages;
        grid->messages.clear();
        for (const auto word : words)
            PrgSelMessage (word);
        return;
    }

    if (source == &display)
    {
        if (display.mouseCode == displayName)
            ChangeName (display.name);
        else if (display.mouseCode == displayCategory && kind == programKind)
            Change_CategoryM();
    }
}

void WriteSnd::PrgSelMessage (StateMessage64 word)
{
    // The word's value is an object id, and it becomes the destination of the next write.
    const auto code = MidiCntrState::get_iCALLTYPE (word);
    if ((code == CallType::Chosen || code == CallType::Moved) && (kind == programKind || kind == setupKind))
        display.Set_Num (MidiCntrState::get_iVALUE (word));
}

void WriteSnd::Action_Button (NrvBut* pressed, int)
{
    // Buttons are told apart by address, not by id. The rename box and the progress bar's cancel
    // come first because their buttons live in components that may not exist, hence the null
    // checks before each comparison.
    if (renaming && renameBox != nullptr)
    {
        if (pressed == &renameBox->okButton)
        {
            Rename (renameBox->editor.getText());
            closeRenameBox();
            return;
        }
        if (pressed == &renameBox->cancelButton)
        {
            closeRenameBox();
            return;
        }
    }

    if (progress != nullptr && engine.TransferFlag && pressed == &progress->cancelButton)
    {
        hideProgressBar();
        return;
    }

    if (pressed == button (RenameButton))
        ChangeName (display.name);
    else if (pressed == button (MainCategoryButton))
        Change_CategoryM();
    else if (pressed == button (SubCategoryButton))
        Change_CategoryS (display.mainCategory);
    else if (pressed == button (WriteButton))
        WriteObject();
    else if (pressed == button (CancelButton))
    {
        // A dialog on its way out reads nothing back.
        stopTimer();
        Format_Message (CallType::Close, 0, 0, 0, 0);
    }
}

void WriteSnd::Format_Message (int newCallType, int kEdit, int kIndex, int kChannel, int value)
{
    // The word is queued before the change message, since the receiver finds its content in
    // messages. Note that the word takes the index before the edit value, the reverse of the
    // parameter order here.
    messages.add (makeStateMessage64 (newCallType, kIndex, kEdit, kChannel, value));
    sendChangeMessage();
}

//==================================================================================================
// Name and categories

void WriteSnd::ChangeName (juce::String name)
{
    if (renameBox != nullptr)
        return;

    // The box opens with at most the first 16 characters of the name.
    nameText = name.substring (0, 16);
    renameBox = std::make_unique<RenameCnt> (display.getX(), display.getY() + 10, nameText);
    addAndMakeVisible (*renameBox);
    renameBox->okButton.addListener (this);
    renameBox->cancelButton.addListener (this);
    renaming = true;
}

void WriteSnd::Rename (juce::String text) { display.Set_Name (text); }

void WriteSnd::closeRenameBox()
{
    renaming = false;
    // This runs inside a callback from one of the box's own buttons. Destroying the box right here
    // would delete that button while its code is still running, so the box is handed to retired
    // instead.
    retired.retire (std::move (renameBox));
}

void WriteSnd::Change_CategoryM()
{
    const auto look = ParDes::setLAF();
    const auto chosen = grid->CategoryPopUp_M (look.get());
    // A result below 1 counts as no choice and leaves both the display and the instrument as they
    // were.
    if (chosen < 1)
        return;

    display.Set_Cat_M (chosen, DataMBHolderClass::CategoryPrg_M (chosen));
    // The choice goes out at once, without waiting for WRITE. Cancelling the dialog afterwards
    // sends nothing to take it back.
    engine.SEND_NRPN_ANY ((juce::uint8) channel, programDomain, 0, 0, 0, 0, chosen);
}

void WriteSnd::Change_CategoryS (int mainCategory)
{
    const auto look = ParDes::setLAF();
    const auto chosen = grid->CategoryPopUp_S (mainCategory, look.get());
    // Unlike the main category, 0 is a valid choice here; only a negative result means that
    // nothing was picked.
    if (chosen < 0)
        return;

    display.Set_Cat_S (chosen);
    engine.SEND_NRPN_ANY ((juce::uint8) channel, programDomain, 0, 0, 0, 1, chosen);
}

//==================================================================================================
// Writing and reading back

void WriteSnd::WriteObject()
{
    const auto id = display.number;
    const auto name = display.name;

    // Nothing would reach the instrument, and no read-back would ever answer.
    if (!engine.hasOpenOutput())
    {
        notice = noOutputNotice;
        repaint();
        return;
    }

    // An information write ends here: it starts no timer, so there is no read-back and no Written
    // message.
    if (callType == CallType::WriteInfo && kind == programKind)
    {
        engine.Write_PROGRAM_INFOVPT (id, channel, name);
        return;
    }

    // Ids start at 1, so a display without a valid number writes nothing.
    if (callType != CallType::Write || id < 1)
        return;

    notice = {};
    repaint();
    if (kind == programKind)
        engine.Write_Obj (programMessage, id, channel, 0, 0, name);
    else
        engine.Write_Obj (setupMessage, id, 0, 0, 0, name);
    // The read-back is left to the timer, so this call returns at once and CANCEL can still stop
    // it during the 200 ms.
    startTimer (readBackDelayMs);
}

void WriteSnd::timerCallback()
{
    // A JUCE timer repeats until stopped; without this the read-back would start again every 200
    // ms.
    stopTimer();

    // The instrument's answers go to the transfer before the object is opened, so that none of
    // them reaches the dump decoder.
    readBackId = display.number;
    // readBackId has to be set before this call, which passes it on to the progress bar. It also
    // fixes the id to be checked, as the display's number can change while the transfer runs.
    showProgressBar (objectType());
    if (kind == programKind)
        engine.Get_Written_Obj (programMessage, readBackId, channel, 0, 0);
    else
        engine.Get_Written_Obj (setupMessage, readBackId, 0, 0, 0);
}

void WriteSnd::showProgressBar (int type)
{
    if (progress == nullptr)
    {
        progress = std::make_unique<ProgBar> (engine, 300, 50);
        addAndMakeVisible (*progress);
    }

    // Routing and listeners are set on each call, also when the progress bar already exists, and
    // before ShowMe is called with the object to receive.
    engine.getTransferLink().routeToTransfer (true);
    progress->cancelButton.addListener (this);
    progress->transfer.addListener (this);
    readingBack = true;
    progress->ShowMe (type, receiveDirection, readBackId, 1);
}

void WriteSnd::hideProgressBar()
{
    // Cleared first, so that a transferEnded call arriving from here on returns at once and shows
    // no notice.
    readingBack = false;
    engine.getTransferLink().routeToTransfer (false);

    if (progress != nullptr)
    {
        // The listener is removed before the cancel, so cancelling does not come back into
        // transferEnded.
        progress->transfer.removeListener (this);
        progress->transfer.cancel();
        // The caller may be the bar's own cancel button or its transfer, so the bar is retired and
        // not deleted on the spot.
        retired.retire (std::move (progress));
    }
}

void WriteSnd::transferEnded (bool completed)
{
    if (! readingBack)
        return;

    const auto type = objectType();
    const auto id = readBackId;
    bool confirmed = false;
    // A completed transfer alone proves nothing: one result must match type and id and be stored.
    // After a write to 1030, a stored result for 1031 does not confirm it. The results are read
    // before hideProgressBar, which gives the transfer away.
    if (completed && progress != nullptr)
        for (const auto& result : progress->transfer.results())
            confirmed = confirmed || (result.type == type && result.id == id && result.outcome == ObjectTransfer::Outcome::stored);

    hideProgressBar();

    if (confirmed)
    {
        // The owner learns the written id from the value and the kind from the edit field. This
        // message is sent only for a confirmed write.
        Format_Message (CallType::Written, kind, 0, channel, id);
        return;
    }

    notice = "The write was not confirmed.";
    repaint();
}

void WriteSnd::showPage (const PageCall& call)
{
    const auto& a = call.area;
    // The call's extra value becomes callType, which decides in WriteObject between a full write,
    // an information write and no action.
    ShowMe (a.getX(), a.getY(), a.getWidth(), a.getHeight(), call.extra);
}
