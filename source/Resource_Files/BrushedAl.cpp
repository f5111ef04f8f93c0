/*
 * Gives the picture holder its fixed size and empty drawing bodies.
 */
#include "BrushedAl.h"

BrushedAl::BrushedAl() { setSize (600, 400); }

BrushedAl::~BrushedAl() = default;

void BrushedAl::paint (juce::Graphics&) {}

void BrushedAl::resized() {}
