/*
 * Queues values and gestures and posts an asynchronous change message; entry i of a value array
 * belongs to entry i of its index array, so both must be added to and cleared together.
 */
#include "HandlerComp.h"

HandlerComp::~HandlerComp() = default;

void HandlerComp::Send_Param_Int (int index, int value, bool notify)
{
    IntKind = 99;
    IntValues.add (value);
    IntIndexes.add (index);
    // Without notify the pair waits in the arrays until a later send or SendSA announces it.
    if (notify)
        sendChangeMessage();
}

void HandlerComp::SendParam (int index, float value)
{
    FloatValues.add (value);
    FloatIndexes.add (index);
    sendChangeMessage();
}

void HandlerComp::SendStartGesture (int index)
{
    GestureStarts.add (index);
    sendChangeMessage();
}

void HandlerComp::SendStopGesture (int index)
{
    GestureEnds.add (index);
    sendChangeMessage();
}

void HandlerComp::SendSA()
{
    sendChangeMessage();
}
