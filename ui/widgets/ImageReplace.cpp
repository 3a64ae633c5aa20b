/*
 * Supplies the image side of PictureReplace. TakeGraphic must run first, on waking, because the
 * other hooks use Image without a check.
 */
#include "ui/widgets/ImageReplace.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void ImageReplace::Describe(TypeBuilder<ImageReplace>& rType) {
    rType.Field("IsSetNativeSize", &ImageReplace::IsSetNativeSize)
        .Field("IsPeserveAspect", &ImageReplace::IsPeserveAspect);
}

std::string ImageReplace::TakeGraphic() {
    Image = Owner()->GetOrAddComponent<Orvane::Image>();
    return Image->GetSprite() ? Image->GetSprite()->Name() : "";
}

bool ImageReplace::Show(const UIAtlasManager::SpriteRequest& rLoaded) {
    // False makes the base log the name and call ShowMissing, which clears the sprite.
    if (!rLoaded.Sprite)
        return false;
    Image->SetSprite(rLoaded.Sprite);
    if (IsSetNativeSize)
        Image->SetNativeSize();
    // Only ever switched on here; clearing the flag later leaves the image as it is.
    if (IsPeserveAspect)
        Image->SetPreserveAspect(true);
    return true;
}

} // namespace Orvane::UI
