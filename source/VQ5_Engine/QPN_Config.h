#pragma once

#include <juce_core/juce_core.h>

/** Parameter-address object of an older build. The engine holds one; it has no data and building
    or destroying it does nothing.
*/
class QPN_Config
{
public:
    QPN_Config() = default;
    ~QPN_Config() = default;

private:
    JUCE_LEAK_DETECTOR (QPN_Config)
};
