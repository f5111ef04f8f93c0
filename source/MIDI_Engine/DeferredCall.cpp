/*
 * Runs the stored function when the message loop delivers the pending update.
 */
#include "DeferredCall.h"

DeferredCall::DeferredCall (std::function<void()> c)
    : call (std::move (c))
{
}

DeferredCall::~DeferredCall()
{
    // Done while call still exists, so that no pending update reaches a destroyed object.
    cancelPendingUpdate();
}

void DeferredCall::handleAsyncUpdate()
{
    if (call)
        call();
}
