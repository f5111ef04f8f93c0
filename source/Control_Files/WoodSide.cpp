#include "WoodSide.h"
#include "ImagePieces.h"
#include "NrvResor.h"

WoodSide::WoodSide (bool rightSide)
    : edgeImage (ImagePieces::decode (NrvResor::RightEdge_png, NrvResor::RightEdge_pngSize)),
      isRightSide (rightSide)
{
    setOpaque (true);
}

void WoodSide::paint (juce::Graphics& g)
{
    // an opaque component covers every pixel, also the soft edge of the stretched picture
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::black);
    ImagePieces::draw (g, edgeImage, 0, 0, getWidth(), getHeight(), 0, 0, edgeImage.getWidth(), 768);
}
