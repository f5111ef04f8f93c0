/*
 * Maps a pointer position on a small strip of window buttons to a code, lights the button under
 * the pointer and reports clicks to listeners. codeAt is the single place where x becomes a code,
 * used alike for hovering, pressing and releasing. The enabled flags select the mode: three
 * buttons, close alone, or an inert strip whose code 0 has no hover slot.
 */
#include "WinMovCan.h"

#include "ImagePieces.h"

namespace
{
    /** The hover slot of a code: close 0, minimise 1, full screen 2. */
    int slotOf (int code)
    {
        return code == WinMovCan::closeCode ? 0 : code == WinMovCan::minimiseCode ? 1 : code == WinMovCan::fullScreenCode ? 2 : -1;
    }
}

WinMovCan::WinMovCan (bool first, bool second, bool third)
    : idle (ImagePieces::decode (buttonsOff_mac_png, buttonsOff_mac_pngSize)),
      lit (ImagePieces::decode (buttonsOn_mac_png, buttonsOn_mac_pngSize)),
      enabled { first, second, third }
{
    setSize (70, 22);
}

WinMovCan::~WinMovCan() = default;

int WinMovCan::codeAt (int x) const
{
    if (closeOnly())
        return closeCode;
    if (! threeButtons())
        return 0;
    // With edges 0, 18 and 34, x 17 closes, x 18 to 34 minimises and x 35 onwards is full screen.
    if (x < edges[1])
        return closeCode;
    return x <= edges[2] ? minimiseCode : fullScreenCode;
}

void WinMovCan::setHover (int code)
{
    std::array<bool, 3> next { false, false, false };
    if (const auto slot = slotOf (code); slot >= 0)
        next[(size_t) slot] = true;

    // Mouse moves arrive in quick succession, so the strip is repainted only when another button
    // lights up.
    if (next != hover)
    {
        hover = next;
        repaint();
    }
}

void WinMovCan::mouseMove (const juce::MouseEvent& e) { setHover (codeAt (e.x)); }

void WinMovCan::mouseExit (const juce::MouseEvent&)
{
    hover = { false, false, false };
    repaint();
}

void WinMovCan::mouseDown (const juce::MouseEvent& e) { pressedCode = codeAt (e.x); }

void WinMovCan::mouseUp (const juce::MouseEvent& e)
{
    if (closeOnly())
    {
        WIN_Action (closeCode);
        return;
    }

    // JUCE sends the release to the component where the press began, even when the pointer has
    // left it, so a release outside is dropped here.
    if (! threeButtons() || ! getLocalBounds().contains (e.getPosition()))
        return;

    releasedCode = codeAt (e.x);
    // A press at x 20 and a release at x 40 give 120 and 121, so nothing is reported.
    if (releasedCode == pressedCode)
        WIN_Action (releasedCode);
}

void WinMovCan::paint (juce::Graphics& g)
{
    if (threeButtons())
    {
        ImagePieces::draw (g, idle, 0, 2, 54, 17, 0, 0, 54, 17);
        for (size_t i = 0; i < hover.size(); ++i)
            if (hover[i])
                ImagePieces::draw (g, lit, edges[i], 2, 16, 17, edges[i], 0, 16, 17);
    }
    else if (closeOnly())
    {
        ImagePieces::draw (g, idle, 0, 2, 16, 17, 0, 0, 16, 17);
        if (hover[0])
            ImagePieces::draw (g, lit, 0, 2, 16, 17, 0, 0, 16, 17);
    }
}

void WinMovCan::addListener (winToolListener* listener)
{
    const juce::ScopedLock lock (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void WinMovCan::WIN_Action (int code)
{
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->WIN_Action (code);
}
