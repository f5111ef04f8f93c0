/*
 * Hosts a Lib_Manager_Comp in a window without a title bar and answers page calls with that
 * content's code, or 0 when there is none.
 */
#include "Lib_Manager_Win.h"

Lib_Manager_Win::Lib_Manager_Win (EditrixAudioProcessor* processor)
    : juce::DocumentWindow ({}, juce::Colour (0xff000000), 0, true)
{
    setTitleBarHeight (0);
    auto* comp = new Lib_Manager_Comp (processor);
    comp->window = this;
    setContentOwned (comp, true);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    clearContentComponent();
}

void Lib_Manager_Win::resized()
{
    // The content fills the window (the framework's layout, with no title bar).
    juce::DocumentWindow::resized();
}

Lib_Manager_Comp* Lib_Manager_Win::content() const
{
    return dynamic_cast<Lib_Manager_Comp*> (getContentComponent());
}

void Lib_Manager_Win::showPage (const PageCall& call)
{
    if (auto* inside = content())
        inside->setBounds (0, 0, call.area.getWidth(), call.area.getHeight());
    setBounds (call.area);
    // JUCE raises the window only when this flag changes, so it is cleared first to bring an
    // already topmost window forward again.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
}

int Lib_Manager_Win::pageCode() const
{
    const auto* inside = content();
    return inside != nullptr ? inside->code : 0;
}
