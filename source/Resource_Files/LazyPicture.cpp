/*
 * Decodes when asked and keeps the result; an invalid one is retried.
 */
#include "LazyPicture.h"

#include "ImagePieces.h"

const juce::Image& LazyPicture::get() const
{
    if (!picture.isValid() && data != nullptr)
        picture = ImagePieces::decode (data, size);
    return picture;
}
