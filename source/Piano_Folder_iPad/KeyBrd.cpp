/*
 * Builds all child components in the constructor, then keeps them in step with the engine, which
 * holds the octave, the channel and the touch mode. Changes of the octave strip and clicks on the
 * channel label arrive in changeListenerCallback, are passed to the engine and then shown in the
 * captions. The mouse handlers serve both the drawer and its top panel and share the dragging flag
 * from press to release.
 */
#include "KeyBrd.h"

#include "KeyPlayClass.h"
#include "MidiCntrState.h"
#include "ParDes.h"

namespace
{
    /** A key of the two octaves: its index (semitone above the octave's C), type and x. */
    struct KeyPlace
    {
        int index, type, x;
    };

    // White keys stand 60 pixels apart and an octave spans 7 x 60 = 420, so index 13 lies at 162 +
    // 420 = 582.
    const KeyPlace keyPlaces[] = {
        {0, PianoKey::white, 130},  {1, PianoKey::black, 162},  {2, PianoKey::white, 190},  {3, PianoKey::black, 239},
        {4, PianoKey::white, 250},  {5, PianoKey::white, 310},  {6, PianoKey::black, 343},  {7, PianoKey::white, 370},
        {8, PianoKey::black, 411},  {9, PianoKey::white, 430},  {10, PianoKey::black, 477}, {11, PianoKey::white, 490},
        {12, PianoKey::white, 550}, {13, PianoKey::black, 582}, {14, PianoKey::white, 610}, {15, PianoKey::black, 659},
        {16, PianoKey::white, 670}, {17, PianoKey::white, 730}, {18, PianoKey::black, 763}, {19, PianoKey::white, 790},
        {20, PianoKey::black, 831}, {21, PianoKey::white, 850}, {22, PianoKey::black, 897}, {23, PianoKey::white, 910},
    };

    const char* const whiteKeyLetters[] = {"C-", "D-", "E-", "F-", "G-", "A-", "B-"};

    // Start and pitch equal those of the white keys, so label 7 lands at 130 + 7 x 60 = 550, the x
    // of key 12.
    constexpr int firstLabelX = 130, labelPitch = 60, labelY = 51;
    /** Presses above this height on the top strip drag the drawer. */
    constexpr int dragAreaHeight = 45;
    constexpr juce::uint32 panelColour = 0xff17191c;
    constexpr float stripScale = 1.2f;
} // namespace

KeyBrd::KeyBrd (MidiCntrState& engineToUse) : engine (engineToUse)
{
    setOpaque (true);

    topPanel = std::make_unique<i_Image> (1);
    topPanel->Initialize (0, false, 0, 0, 0, 0);
    topPanel->Initialize (1, false, 357, 19, 0, 0);
    // The panel covers the drag area and would otherwise keep the mouse events from the drawer.
    topPanel->addMouseListener (this, false);
    addAndMakeVisible (*topPanel);
    sidePanel = std::make_unique<i_Image> (2);
    sidePanel->Initialize (0, false, 0, 0, 0, 0);
    addAndMakeVisible (*sidePanel);

    for (const auto& place : keyPlaces)
    {
        auto* key = keys.add (new PianoKey (engine));
        addChildComponent (key);
        key->InitializeMe (place.index, place.type, place.x, keyRowY + keyTop);
        // Black keys overlap their white neighbours and must stay above them to be seen and
        // pressed.
        if (place.type == PianoKey::black)
            key->setAlwaysOnTop (true);
    }
    for (auto* key : keys)
        key->setVisible (true);

    octaveStrip = std::make_unique<OctaveKeyClass>();
    octaveStrip->ScaleMe (stripScale, 300, 19, 269, 18);
    addAndMakeVisible (*octaveStrip);
    octaveStrip->PutValue (60);
    octaveStrip->addChangeListener (this);

    pitchWheel = std::make_unique<WheelCnt> (0, 127, 64, true);
    pitchWheel->setPosition (12, 160, 44, 200);
    addAndMakeVisible (*pitchWheel);
    modWheel = std::make_unique<WheelCnt> (0, 127, 0, false);
    modWheel->setPosition (76, 160, 44, 200);
    addAndMakeVisible (*modWheel);

    for (int i = 0; i < 14; ++i)
    {
        auto* label = noteLabels.add (new NrvLabel());
        label->InitializeMe ({}, "Arial", 9.0f, 0xffbbbbbb, juce::Font::bold, juce::Justification::centred);
        label->SetStyle (1, 0xff000000, 0xff000000);
        label->setOpaque (true);
        label->setAlwaysOnTop (true);
        // The labels fill y 51 to 61, from the top panel's lower edge to the top of the keys.
        label->setBounds (firstLabelX + labelPitch * i, labelY, labelPitch, 10);
        addAndMakeVisible (label);
    }

    channelLabel = std::make_unique<NrvLabel>();
    channelLabel->InitializeMe ({}, "Arial", 14.0f, 0xffffffff, juce::Font::plain, juce::Justification::centred);
    channelLabel->SetStyle (2, 0xff000000, 0xff9f9f9f);
    channelLabel->setBounds (878, 20, 84, 24);
    addAndMakeVisible (*channelLabel);
    channelLabel->addChangeListener (this);
    captionChannel();

    topPanel->setBounds (0, 0, 1024, 51);
    sidePanel->setBounds (0, 51, 129, 400);

    touchButton = std::make_unique<NrvBut> (engine.TouchModeFlag ? "Touch Mode ON" : "Touch Mode OFF", 1, 6, false, 12.0f);
    touchButton->setPosition (8, 70, 106, 22);
    touchButton->textColour = 0xffffffff;
    touchButton->ledFlag = false;
    touchButton->addListener (this);
    addAndMakeVisible (*touchButton);

    // Comes last because it captions the note labels and moves the strip, which must exist by
    // then.
    SetOctave (3, false);
}

KeyBrd::~KeyBrd()
{
    // Listeners are removed here, while the members they are registered with still exist.
    topPanel->removeMouseListener (this);
    octaveStrip->removeChangeListener (this);
    channelLabel->removeChangeListener (this);
    noteLabels.clear();
    keys.clear();
}

int KeyBrd::channel() const
{
    // The engine counts channels from 0, while captions, the menu and note messages here use 1 to
    // 16.
    return engine.QVT_CHANNEL() + 1;
}

juce::String KeyBrd::KeyListCol (int note)
{
    return KeyPlayClass::KeyListCol (note);
}

void KeyBrd::captionChannel()
{
    channelLabel->Caption ("Channel  " + juce::String (channel()));
}

void KeyBrd::ShowMe()
{
    captionChannel();
    // JUCE ignores an always-on-top call that does not change the flag, so it is cleared before
    // being set again. toFront (false) raises the drawer without taking the keyboard focus.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    toFront (false);
    setVisible (true);
}

void KeyBrd::moved()
{
    captionChannel();
    repaintAbove();
}

void KeyBrd::visibilityChanged()
{
    repaintAbove();
}

void KeyBrd::repaintAbove()
{
    // Lists under the drawer's edge draw only the rows it leaves whole: when the edge moves or the
    // drawer comes or goes, those rows change.
    if (auto* parent = getParentComponent())
        parent->repaint (getX(), 0, getWidth(), getY());
}

void KeyBrd::SetOctave (int octave, bool)
{
    engine.KeyboardOctave = octave;
    octaveStrip->PutValue (octave * 12);

    // At octave 3, label 8 takes letter 8 % 7 = 1 and octave 3 + 8 / 7 = 4, giving "D-4".
    for (int i = 0; i < noteLabels.size(); ++i)
        noteLabels[i]->Caption (whiteKeyLetters[i % 7] + juce::String (octave + i / 7));
}

void KeyBrd::NotesAllOff()
{
    for (int note = 0; note < 128; ++note)
        engine.Send_NoteOff_Message (channel(), note, true, false);
}

juce::PopupMenu KeyBrd::makeChannelMenu()
{
    juce::PopupMenu menu;
    for (int n = 1; n <= 16; ++n)
        menu.addItem (n, "Channel " + juce::String (n), true, false);
    return menu;
}

void KeyBrd::PopChannel()
{
    auto menu = makeChannelMenu();
    // The menu does not own its look, so the member keeps it alive while the menu is open.
    menuLook = ParDes::setLAF();
    menu.setLookAndFeel (menuLook.get());

    juce::Component::SafePointer<KeyBrd> alive (this);
    const auto result = menu.showMenu (juce::PopupMenu::Options().withTargetComponent (channelLabel.get()));

    // The drawer may be deleted while the menu is open; no member may be touched before this
    // check.
    if (alive != nullptr)
        ChooseChannel (result);
}

void KeyBrd::ChooseChannel (int result)
{
    // The JUCE test accepts 0 to 15, so a dismissed menu's 0 becomes -1 and stops here, while 16
    // becomes 15 and passes.
    if (!juce::isPositiveAndNotGreaterThan (result - 1, 15))
        return;

    engine.ChangeChannelsOnVQ5 (result - 1);
    captionChannel();
}

void KeyBrd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == octaveStrip.get())
    {
        // The new octave is set first; the note offs then cover all notes, including those begun
        // in the old octave.
        SetOctave (octaveStrip->octave, true);
        NotesAllOff();
    }
    else if (source == channelLabel.get())
    {
        PopChannel();
    }
}

void KeyBrd::Action_Button (NrvBut* button, int)
{
    if (button != touchButton.get())
        return;

    engine.TouchModeFlag = !engine.TouchModeFlag;
    touchButton->SetCaption (engine.TouchModeFlag ? "Touch Mode ON" : "Touch Mode OFF");
}

void KeyBrd::MoveComponents (int dx, int dy)
{
    // Shifts add up over calls while the stored offset is replaced: (10, 0) given twice moves the
    // parts 20 pixels and leaves offsetX at 10. The panels, the channel label and the touch button
    // stay in place.
    offsetX = dx;
    offsetY = dy;

    const auto shift = [dx, dy] (juce::Component& c) { c.setTopLeftPosition (c.getPosition().translated (dx, dy)); };

    for (auto* key : keys)
        shift (*key);
    for (auto* label : noteLabels)
        shift (*label);
    shift (*octaveStrip);
    shift (*pitchWheel);
    shift (*modWheel);
}

bool KeyBrd::overOctaveStrip (int x) const
{
    return x > octaveStrip->getX() && x < octaveStrip->getRight();
}

void KeyBrd::mouseDown (const juce::MouseEvent& e)
{
    // Events may come from the top panel, so positions are converted to drawer coordinates first.
    const auto at = e.getEventRelativeTo (this).getPosition();
    // Cleared before the area test, so a press outside the drag area leaves the following drag and
    // release without effect.
    dragging = false;

    if (overOctaveStrip (at.x) || at.y > dragAreaHeight)
        return;

    dragStartX = getX();
    dragStartY = at.y;
    dragging = true;
}

void KeyBrd::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging)
        return;

    const auto y = e.getEventRelativeTo (this).y;
    // The pointer's y is measured in the drawer, which moves along with it. With the drawer at 315
    // and a press at y 20, a pointer at y 50 moves it to 345; the pointer then reads 20 again and
    // the drawer rests. The x stays as it was at the press.
    setTopLeftPosition (dragStartX, getY() + y - dragStartY);
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    if (!dragging)
        return;

    // Stored before the message is sent, because listeners get no code with it and pageCode
    // returns this field.
    code = dragReleasedCode;
    sendChangeMessage();
    dragging = false;
}

void KeyBrd::mouseMove (const juce::MouseEvent& e)
{
    const auto at = e.getEventRelativeTo (this).getPosition();
    // Uses the same limits as mouseDown, so the hand shows exactly where a press would start a
    // drag.
    const auto inDragArea = !overOctaveStrip (at.x) && at.y <= dragAreaHeight;
    // The top strip's picture lies over the drag area, so the cursor is set where the pointer is.
    e.eventComponent->setMouseCursor (inDragArea ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void KeyBrd::paint (juce::Graphics& g)
{
    // The drawer is declared opaque, so JUCE may skip what lies behind it and this fill must cover
    // its whole area.
    g.fillAll (juce::Colour (panelColour));
}

void KeyBrd::showPage (const PageCall& call)
{
    // Placed before it is shown, so it does not appear at its old position first.
    setBounds (call.area);
    ShowMe();
}
