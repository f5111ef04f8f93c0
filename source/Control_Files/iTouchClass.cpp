/*
 * Keeps first the start time, then the duration in DragTime, so each EndDrag needs its own
 * StartDrag.
 */
#include "iTouchClass.h"

iTouchClass::~iTouchClass()
{
    stopTimer();
}

void iTouchClass::StartDrag()
{
    DragTime = juce::Time::getMillisecondCounterHiRes();
}

void iTouchClass::EndDrag()
{
    DragTime = juce::Time::getMillisecondCounterHiRes() - DragTime;
}
