/*
 * Shows one channel's program as a display and a pool of reusable fields, and turns field gestures
 * into parameter changes. A program change goes through a short timer to DisplayMePrgSel, which
 * picks the layout, lets it bind the fields to parameter rows and then loads their values.
 * Gestures come back as packed words through Action, which updates the view's own fields before
 * the processor applies the change. Clicks on FX-chain fields open a chooser instead, whose queued
 * words are worked off in Fxc_SelAction. The channel has to be set by ShowMePrgSel before a
 * program is displayed, because requests for another channel are dropped.
 */
#include "PrgSelClass.h"
#include "EditrixAudioProcessor.h"

namespace
{
    /** The controllers whose fields are switches; every other controller gets a knob. */
    constexpr int switchControllers[] = {29, 64, 66, 80, 81, 82, 83, 85, 86, 87, 89, 90};

    /** Where the display stands before the first program and once a layout is in place. */
    constexpr int displayDesignX = 50, displayDesignY = 34, displayShownX = 10, displayShownY = 10;

    /** The press codes of the display (its release reports 506). */
    constexpr int displayRelease = 506;
} // namespace

PrgSelClass::PrgSelClass (EditrixAudioProcessor* processorToUse) : processor (processorToUse)
{
    auto& engine = processor->engine;
    setOpaque (true);

    progPanel = std::make_unique<ProgPanel> (engine);
    addChildComponent (*progPanel);
    progPanel->setBounds (-2000, -100, 50, 50);
    // One listener serves all three groups; Action_Button later tells them apart by asking which
    // group contains the pressed button.
    for (auto* group : {&progPanel->bankButtons, &progPanel->categoryButtons, &progPanel->keypad})
        for (auto* button : *group)
            button->addListener (this);
    progPanel->closeButton.addListener (this);
    progPanel->list.addChangeListener (this);

    display = std::make_unique<LCD_Comp> (0, 280, 150);
    addAndMakeVisible (*display);
    display->ScaleMe (displayDesignX, displayDesignY, 1.0f);
    display->addChangeListener (this);

    for (int i = 0; i < numFields; ++i)
    {
        auto* field = fields.add (new NrvCont (processor));
        addChildComponent (field);
        field->addListener (this);
        // The flag belongs to the field's index, not to what is bound to it: fields 0-6 have it
        // off and 7-49 on, so the organ layout's drawbars (7-15) have it on as well.
        field->hoverReport = i >= numStandardFields;
    }

    // Knobs are the default and the listed switch controllers overwrite their entries afterwards.
    // The table has 128 entries, so a number added to the list must lie in 0-127.
    controllerTypes.fill (knobField);
    for (const auto controller : switchControllers)
        controllerTypes[(size_t)controller] = switchField;

    status = std::make_unique<NrvLabel>();
    status->InitializeMe ({}, "Arial", 12.0f, 0xffe6c86c, 0, juce::Justification::centred);
    addAndMakeVisible (*status);
    status->setBounds (50, 176, 200, 14);
}

PrgSelClass::~PrgSelClass()
{
    stopTimer();
    // The fields are deleted here, while the other members still exist, instead of during member
    // destruction.
    fields.clear();
    buttons.clear();
}

MidiCntrState& PrgSelClass::processorEngine() const
{
    return processor->engine;
}

//==================================================================================================
// Listeners and words

void PrgSelClass::addListener (PrgSelListener* listener)
{
    listeners.add (listener);
}

void PrgSelClass::PrgSelMessage (StateMessage64 word)
{
    listeners.call ([word] (PrgSelListener& listener) { listener.PrgSelMessage (word); });
}

void PrgSelClass::Format_Message (int callType, int kEdit, int kIndex, int kChannel, int value)
{
    // The word takes the index before the edit kind, the reverse of this method's parameter order.
    PrgSelMessage (makeStateMessage64 (callType, kIndex, kEdit, kChannel, value));
}

//==================================================================================================
// Showing and hiding

void PrgSelClass::ShowMePrgSel (int channelToShow, int x, int y, int w, int h)
{
    channel = channelToShow;
    visibility.showing();
    setVisible (true);
    // The size is stored before setBounds, because a changed size makes JUCE call resized at once,
    // and the backdrop painted there reads viewWidth.
    viewWidth = w;
    viewHeight = h;
    setBounds (x, y, w, h);

    if (listShown)
    {
        progPanel->PrgShowMe (channel, 0, 0, viewWidth, viewHeight);
        display->toFront (false);
    }
}

void PrgSelClass::HideMe()
{
    visibility.hide();
}

void PrgSelClass::RestoreMe()
{
    visibility.restore();
}

//==================================================================================================
// Display and values

void PrgSelClass::DisplayMePrgSel (int channelShown, int program)
{
    if (channelShown != channel)
        return;

    // The layout below rebinds the chain fields that an open chooser writes to, so the chooser is
    // closed first.
    if (fxcShown)
        show_FXC_SEL (false, 0, 0, 0);

    auto& engine = processor->engine;
    const auto& programs = *engine.VQ5.ProgramBank;
    const auto category = programs.getCategory_M (program, 0);
    display->Set_LCD (program, category, programs.getCategory_S (program, 0), programs.GETNAME (program, 0),
                      DataMBHolderClass::CategoryPrg_M (category), "Ch. " + juce::String (channel + 1),
                      programs.getZOLTHW7 (program, 0));
    programId = program;

    if (programs.HW7on (program, 0))
    {
        // The code has to be set before arranging: SetBackdrop compares it with the last painted
        // one and also chooses the picture by it.
        layoutCode = organLayoutCode;
        Arrange_HW7();
    }
    else
    {
        layoutCode = category;
        Arrange_ZOLT();
    }

    // A layout binds fields to rows but loads no values, so each field in use now gets its row's
    // current value and the text for it. Fields from `placed` on are hidden and skipped.
    for (int i = 0; i < placed; ++i)
    {
        const auto row = fields[i]->index;
        const auto value = engine.Params.value (row);
        fields[i]->ValueHasChanged (value, engine.GetParDesCnt (row, value));
    }

    if (!listShown)
        display->setPosition (displayShownX, displayShownY);
    repaint();
}

void PrgSelClass::EngagePrgSel (int channelShown, int program)
{
    pendingChannel = channelShown;
    pendingProgram = program;
    // Restarting makes the delay count from the latest request: with requests at 0 and 30 ms, the
    // view is filled once, at about 80 ms, with the second program.
    if (timerArmed)
        stopTimer();
    timerArmed = true;
    startTimer (redisplayMs);
}

void PrgSelClass::timerCallback()
{
    // If the view has moved to another channel since the request, DisplayMePrgSel drops it. JUCE
    // timers repeat until stopped, hence the stopTimer below.
    DisplayMePrgSel (pendingChannel, pendingProgram);
    timerArmed = false;
    stopTimer();
}

void PrgSelClass::Prg_Parameter_Changed (int row, int value)
{
    auto& engine = processor->engine;
    if (engine.Params.channel (row) != channel)
        return;

    // The value of a program row is the program number. The new layout comes later through the
    // timer, and the loop below still runs for this row.
    if (engine.Params.kind (row) == ParamKind::Program)
        EngagePrgSel (channel, value);

    // The search doesn't end at the first match, so if two fields are bound to the same row, both
    // move.
    for (int i = 0; i < placed; ++i)
        if (fields[i]->index == row)
            fields[i]->ValueHasChanged (value, engine.GetParDesCnt (row, value));
}

void PrgSelClass::SetStat (int, int row)
{
    status->Caption (processor->engine.GetCapDescription (row));
}

//==================================================================================================
// Gestures

bool PrgSelClass::isChainRow (int row) const
{
    const auto& table = processor->engine.Params;
    const auto number = table.number (row);
    // The group is tested as well as the number, because rows of other groups can carry the
    // numbers 0, 3 or 6 too.
    return table.group (row) == ParamGroup::Channel && (number == 0 || number == 3 || number == 6);
}

void PrgSelClass::Value_Changed (NrvCont*, StateMessage64 word)
{
    Action (word);
}

void PrgSelClass::Action (StateMessage64 word)
{
    const auto callType = (int)MidiCntrState::get_iCTIX (word);
    const auto row = MidiCntrState::get_iK_INDEX (word);
    const auto wordChannel = MidiCntrState::get_iK_CHANNEL (word);
    const auto value = MidiCntrState::get_iVALUE (word);

    // The FX-chain fields are value boxes: a click opens the chooser, which applies the chain.
    if (isChainRow (row))
    {
        if (callType == clicked)
            show_FXC_SEL (true, processor->engine.Params.number (row), channel, value);
        return;
    }

    switch (callType)
    {
    case dragged:
    case switched:
    case stepped:
        // The view's own fields follow first and the processor is told afterwards. A word for
        // another channel still reaches the processor but leaves these fields alone.
        if (wordChannel == channel)
            Prg_Parameter_Changed (row, value);
        processor->PARAM_CHANGE (row, value, true, false, false, true);
        break;
    case entered:
        SetStat (channel, row);
        break;
    case left:
        status->Caption ({});
        break;
    default:
        break;
    }
}

//==================================================================================================
// The FX-chain chooser

NrvCont* PrgSelClass::chainField (int number)
{
    // The indexes are filled in by the layouts and differ between them: Aux 2 FX is field 5 in the
    // standard layout and field 4 in the organ one. Before the first layout they are -1, which the
    // range check turns into null.
    const std::pair<int, int> byNumber[]{{0, insertField}, {3, aux1Field}, {6, aux2Field}};
    for (const auto& [slot, field] : byNumber)
        if (slot == number && juce::isPositiveAndBelow (field, placed))
            return fields[field];
    return nullptr;
}

void PrgSelClass::show_FXC_SEL (bool show, int slotKind, int channelShown, int chain)
{
    if (!show)
    {
        fxcShown = false;
        retireChooser();
        return;
    }

    // A chooser that is already open is reused and merely pointed at the new slot; a closed one
    // has been given up, so it is built again here.
    if (fxcSel == nullptr)
    {
        fxcSel = std::make_unique<FxcSelClass> (processor->engine, false);
        addChildComponent (*fxcSel);
        fxcSel->addChangeListener (this);
    }
    fxcShown = true;
    fxcSel->MakeBanks (slotKind);
    fxcSel->list->SetParams (slotKind, channelShown);
    fxcSel->SortBank (BLM_EXISTING, 0);
    // The chain is selected after SortBank has been asked for the list, so the selection applies
    // to the new contents.
    fxcSel->list->SelectItem (chain, false);
    fxcSel->FxcShowMe (channelShown, slotKind, 0, 0, viewWidth, viewHeight - 20, chain);
}

void PrgSelClass::retireChooser()
{
    if (fxcSel == nullptr)
        return;

    // The listener goes first, so the closed chooser can't call back while it waits for deletion.
    // Moving it out leaves fxcSel null at once, which is what the other methods test.
    fxcSel->removeChangeListener (this);
    // The chooser may be closing from inside its own change message: it is deleted afterwards.
    retired.retire (std::move (fxcSel));
}

void PrgSelClass::Fxc_SelAction()
{
    if (fxcSel == nullptr)
        return;

    auto* chooser = fxcSel.get();
    // The loop runs over a copy because a close word retires the chooser that owns the queue.
    // After such a word the method returns without touching the chooser again, and the words
    // behind it are not handled.
    const auto words = chooser->messages;
    for (const auto word : words)
        if (!Fxc_SelMessage (word))
            return;
    chooser->messages.clearQuick();
}

bool PrgSelClass::Fxc_SelMessage (StateMessage64 word)
{
    const auto callType = MidiCntrState::get_iCALLTYPE (word);
    if (callType == CallType::Close)
    {
        show_FXC_SEL (false, 0, 0, 0);
        // The program is displayed again so that the fields show the engine's values; a chain that
        // was merely stepped to has changed its field without being applied.
        DisplayMePrgSel (channel, programId);
        return false;
    }
    if (callType != CallType::Chosen && callType != CallType::Moved)
        return true;

    const auto slotKind = MidiCntrState::get_iK_EDIT (word);
    const auto wordChannel = MidiCntrState::get_iK_CHANNEL (word);
    const auto chain = MidiCntrState::get_iVALUE (word);
    auto* field = chainField (slotKind);
    if (field == nullptr)
        return true;

    // The slot kind finds the field, whereas the row is built from the word's own channel and
    // index.
    const auto row = ParamTable::channelRow (wordChannel, MidiCntrState::get_iK_INDEX (word));
    auto& engine = processor->engine;
    field->ValueHasChanged (chain, engine.GetParDesCnt (row, chain));

    // The grid reports a moved selection (14) when it opens on the current chain and on every
    // step; only a chosen chain (7) is applied and sent.
    if (callType == CallType::Chosen)
    {
        if (wordChannel == channel)
            Prg_Parameter_Changed (row, chain);
        processor->PARAM_CHANGE (row, chain, true, false, false, true);
    }
    if (fxcShown && fxcSel != nullptr)
        fxcSel->UpdateMe (wordChannel, slotKind, chain);
    return true;
}

//==================================================================================================
// Change messages and the program list panel

void PrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == display.get())
    {
        // The first press asks the main view to close the view; the release that follows finds
        // it closed.
        if (visibility.shown && display->mouseCode != displayRelease)
            Format_Message (CallType::Close, editKind, 0, channel, programId);
        return;
    }

    if (source == &progPanel->list)
    {
        auto& queue = progPanel->list.messages;
        for (const auto word : queue)
            PrgSelMessage (word);
        queue.clearQuick();
        return;
    }

    if (fxcSel != nullptr && source == fxcSel.get() && fxcShown)
        Fxc_SelAction();
}

void PrgSelClass::Action_Button (NrvBut* button, int id)
{
    auto& panel = *progPanel;
    const auto lightOnly = [&panel] (juce::OwnedArray<NrvBut>& group, int& lit, NrvBut* pressed)
    {
        // One button is lit across both groups, so the lit one of each is switched off before the
        // pressed one goes on. Both stored indexes must point at existing buttons, because
        // OwnedArray returns null for an index outside its range.
        panel.categoryButtons[panel.litCategory]->SetValue (false);
        panel.bankButtons[panel.litBank]->SetValue (false);
        lit = group.indexOf (pressed);
        pressed->SetValue (true);
    };

    if (panel.bankButtons.contains (button))
    {
        lightOnly (panel.bankButtons, panel.litBank, button);
        // Ids below 100 are passed on as the bank number itself.
        if (id < 100)
            panel.SortBank (BLM_BANK, id);
        else if (id == SelectorButtons::allBanks)
            panel.SortBank (BLM_EXISTING, 0);
    }
    else if (panel.categoryButtons.contains (button))
    {
        lightOnly (panel.categoryButtons, panel.litCategory, button);
        // Category ids start at firstCategory, so that id gives category 0 and the next one
        // category 1.
        panel.SortBank (BLM_CATEGORY, id - SelectorButtons::firstCategory);
    }
    else if (panel.keypad.contains (button))
    {
        SelectorButtons::ManualEntry (id, *display, panel.list, [&panel] { panel.SortBank (BLM_EXISTING, 0); });
    }
    else if (button == &panel.closeButton)
    {
        listShown = false;
        panel.visibility.shown = false;
        display->setPosition (displayShownX, displayShownY);
        panel.setVisible (false);
        panel.setBounds (-2000, -100, 50, 50);
        repaint();
    }
}

void PrgSelClass::command_EDIT()
{
    auto& engine = processor->engine;
    if (engine.VQ5.ProgramBank->exists (engine.Get_CUR_PROGRAM (channel)))
        Format_Message (CallType::Edit, editKind, 0, progPanel->list.channel, 0);
}

void PrgSelClass::command_INFO()
{
    auto& engine = processor->engine;
    const auto gridChannel = progPanel->list.channel;
    if (engine.VQ5.ProgramBank->exists (engine.Get_CUR_PROGRAM (channel)))
        Format_Message (CallType::Info, editKind, engine.Get_CUR_PROGRAM (gridChannel), gridChannel, 0);
}

//==================================================================================================
// Painting

void PrgSelClass::paint (juce::Graphics& g)
{
    if (!visibility.shown || listShown)
        return;
    // The component is opaque, so JUCE draws nothing behind it and the whole area has to be filled
    // here.
    g.fillAll (juce::Colour (0xff131313));
    g.drawImageAt (backdrop, 0, 0);
}

void PrgSelClass::resized()
{
    // The layout code is unchanged after a resize, so the remembered one is reset to force a
    // repaint at the new size. The fields receive the new picture with the next layout.
    lastBackdropCode = -1;
    SetBackdrop();
    if (fxcShown && fxcSel != nullptr)
        fxcSel->FxcShowMe (channel, fxcSel->slotKind, 0, 0, getWidth(), getHeight(), fxcSel->chainId);
}

void PrgSelClass::showPage (const PageCall& call)
{
    const auto& a = call.area;
    // This comes first because it sets the channel, without which DisplayMePrgSel would return
    // early for a page on a different channel.
    ShowMePrgSel (call.channel, a.getX(), a.getY(), a.getWidth(), a.getHeight());
    DisplayMePrgSel (call.channel, call.item);
}
