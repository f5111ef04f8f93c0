#include "ControlPieces.h"

#include <map>

namespace ControlPieces
{
    Colours themed (int theme, int type, Colours current)
    {
        if (theme == 80)
            return {0xaacacaca, current.value};

        // the value boxes and the state button differ from the plain white of the others
        static const std::map<int, Colours> byType{
            {0, {0xddffffff, 0xfffcfcfc}}, {54, {0xddffffff, 0xfffcfcfc}},  {55, {0xddffffff, 0xfffcfcfc}},
            {8, {0xddffffff, 0xffdadada}}, {203, {0xff555555, 0xff6e6e6e}},
        };
        const auto found = byType.find (type);
        return found != byType.end() ? found->second : Colours{0xddffffff, 0xffffffff};
    }

    juce::Image backgroundUnder (const juce::Image& panel, juce::Rectangle<int> bounds)
    {
        juce::Image background (juce::Image::RGB, juce::jmax (1, bounds.getWidth()), juce::jmax (1, bounds.getHeight()), true);
        juce::Graphics g (background);
        g.drawImageAt (panel, -bounds.getX(), -bounds.getY());
        return background;
    }

    void paintGroove (juce::Graphics& g, float x, float y, float scale)
    {
        const auto scaled = [scale] (float measure) { return (float)(int)(measure * scale); };
        const juce::Rectangle<float> groove (scaled (x), scaled (y), scaled (8.0f), scaled (124.0f));
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (groove, 7.0f * scale);
        g.setColour (juce::Colour (0xff434242));
        g.drawRoundedRectangle (groove, 7.0f * scale, 1.0f);
    }

    int knobDragValue (int startValue, juce::Point<int> travel, float stepPixels)
    {
        return startValue - (int)((float)travel.y / stepPixels) + (int)((float)travel.x / stepPixels);
    }
} // namespace ControlPieces
