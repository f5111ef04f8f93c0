#pragma once

#include "KeyPlayClass.h"
#include "LibBut.h"
#include "LibClass.h"
#include "Plugin_Bank.h"
#include "WinMovCan.h"
#include "winToolListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EditrixAudioProcessor;
class Lib_Manager_Win;

/** The content of the library manager window: a header band that drags the window, the LIBRARY
    page, the DONE button and a computer-keyboard note player. DONE posts 1113 with a change message;
    the main view then deletes the window, and with it the page, which writes its library file. */
class Lib_Manager_Comp : public juce::Component, public LibButListener, public juce::ChangeBroadcaster, public winToolListener
{
public:
    static constexpr int doneCode = 1201, presetBankCode = 1218, libraryCode = 1217, closeCode = 1113;

    /** Builds the content on the processor and shows the LIBRARY page. */
    explicit Lib_Manager_Comp (EditrixAudioProcessor* processor);
    ~Lib_Manager_Comp() override;

    /** From the window-button strip: 120 minimises, 121 toggles full screen, 122 posts 1113. */
    void WIN_Action (int code) override;
    /** DONE posts 1113; LIBRARY shows the LIBRARY page; PRESET BANK the preset bank page. */
    void LibBut_Clicked (LibBut* button, int code) override;
    /** Shows the LIBRARY page (built when missing), the other page deleted. */
    void Show_LIB (bool show);
    /** Shows the PRESET BANK page (built when missing), the LIBRARY page deleted (which writes its
        library file). The page is given no file: it never touches the library. */
    void Show_FXB (bool show);
    /** Presses the LIBRARY button. */
    void DisplayIt();

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    /** The band's words: "ZQ8 CHANNELS ARRANGEMENTS: ", the header and, with the LIBRARY page, the
        name of the file it edits. */
    juce::String bandText() const;

    EditrixAudioProcessor* processor;
    /** The window the content lives in; nullptr when shown on its own. */
    Lib_Manager_Win* window = nullptr;
    /** Shown after "ZQ8 CHANNELS ARRANGEMENTS: ". */
    juce::String header;
    /** Code of the last change message. */
    int code = 0;
    bool dragging = false;
    juce::Point<int> pressPosition, dragPosition;
    /** DONE, PRESET BANK (hidden), LIBRARY. */
    juce::OwnedArray<LibBut> buttons;
    std::unique_ptr<LibClass> libraryPage;
    std::unique_ptr<Plugin_Bank> presetBankPage;
    std::unique_ptr<WinMovCan> windowButtons;
    std::unique_ptr<KeyPlayClass> player;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
