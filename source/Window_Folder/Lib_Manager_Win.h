#pragma once

#include "MainPage.h"
#include "Lib_Manager_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EditrixAudioProcessor;

/** The library manager's own window: black, no title bar and no title-bar buttons, holding a
    Lib_Manager_Comp on the processor. Destroying it destroys the content. */
class Lib_Manager_Win : public juce::DocumentWindow, public MainPage
{
public:
    //==============================================================================================
    // As a page of the main view

    /** The window over the call's area, its content filling it, on top. */
    void showPage (const PageCall& call) override;
    /** The content tells the view, not the window. */
    juce::ChangeBroadcaster* pageSender() override { return content(); }
    int pageCode() const override;

    /** Builds the window on the desktop and its content. */
    explicit Lib_Manager_Win (EditrixAudioProcessor* processor);
    ~Lib_Manager_Win() override;

    /** The window's close button does not exist; nothing to do. */
    void closeButtonPressed() override {}
    void paint (juce::Graphics&) override {}
    void resized() override;

    /** The content, owned by the window. */
    Lib_Manager_Comp* content() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
