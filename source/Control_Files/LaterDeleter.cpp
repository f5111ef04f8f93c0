/*
 * Takes a component off the screen at once but deletes it in a later message-loop pass, so that a
 * component can be retired from inside its own callback.
 */
#include "LaterDeleter.h"

LaterDeleter::LaterDeleter() = default;

LaterDeleter::~LaterDeleter() = default;

void LaterDeleter::retire (std::unique_ptr<juce::Component> component)
{
    if (component == nullptr)
        return;

    component->setVisible (false);
    if (auto* parent = component->getParentComponent())
        parent->removeChildComponent (component.get());

    auto* doomed = parked.add (component.release());
    juce::MessageManager::callAsync (
        [self = juce::WeakReference<LaterDeleter> (this), doomed]
        {
            // The weak reference is null once the deleter itself is gone, and parked must not be
            // touched then.
            if (auto* deleter = self.get())
                deleter->parked.removeObject (doomed);
        });
}
