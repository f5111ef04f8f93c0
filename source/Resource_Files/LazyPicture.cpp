#include "LazyPicture.h"

const juce::Image& LazyPicture::get() const
{
    if (!picture.isValid() && data != nullptr)
        picture = juce::ImageCache::getFromMemory (data, size);
    return picture;
}
