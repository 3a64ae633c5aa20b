#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "ui/widgets/PictureReplace.h"

namespace Orvane::UI {

/// Gives the raw image on its object the texture of a name; a name that is not found leaves the texture it has.
class RawImageReplace : public PictureReplace {
public:
    static void Describe(TypeBuilder<RawImageReplace>& rType);

    Handle<Orvane::RawImage> RawImage;
    /// True: a new name does not release the bundle of the one before.
    bool IsCannotUnload = false;

private:
    std::string TakeGraphic() override;
    bool UnloadsOnChange() const override { return !IsCannotUnload; }
    bool Show(const UIAtlasManager::SpriteRequest& rLoaded) override;
    void ShowNothing() override { RawImage->SetTexture(nullptr); }
    void ShowMissing() override {}
};

} // namespace Orvane::UI
