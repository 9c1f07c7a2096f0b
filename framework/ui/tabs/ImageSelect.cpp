/*
 * Swaps an image's sprite by number and can resize the image to match.
 */
#include "framework/ui/tabs/ImageSelect.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage {

void ImageSelect::Describe(Engine::TypeBuilder<ImageSelect>& type)
{
    type.Field("targetImg", &ImageSelect::targetImg);
    type.Field("setNative", &ImageSelect::setNative);
    type.Field("srcImg", &ImageSelect::srcImg);
}

void ImageSelect::Select(int num) const
{
    // A number outside the list gives null, which clears the image and leaves its size alone.
    Engine::Sprite* sprite = IntExtension::PickOneOrDefault(num, srcImg);
    targetImg->SetSprite(sprite);
    if (sprite && setNative)
        targetImg->SetNativeSize();
}

} // namespace OrbPackage
