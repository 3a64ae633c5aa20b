/*
 * Supplies the raw image side of PictureReplace, taking the Texture of a finished load instead of
 * its Sprite; TakeGraphic has to run first, because the other hooks use RawImage without a check.
 */
#include "ui/widgets/RawImageReplace.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void RawImageReplace::Describe(TypeBuilder<RawImageReplace>& rType) {
    rType.Field("IsCannotUnload", &RawImageReplace::IsCannotUnload);
}

std::string RawImageReplace::TakeGraphic() {
    RawImage = Owner()->GetOrAddComponent<Orvane::RawImage>();
    return RawImage->GetTexture() ? RawImage->GetTexture()->Name() : "";
}

bool RawImageReplace::Show(const UIAtlasManager::SpriteRequest& rLoaded) {
    if (rLoaded.Texture)
        RawImage->SetTexture(rLoaded.Texture);
    return rLoaded.Texture != nullptr;
}

} // namespace Orvane::UI
