#pragma once

#include "engine/ui/graphics/Image.h"
#include "ui/widgets/PictureReplace.h"

namespace Orvane::UI {

/// Gives the image on its object the sprite of a name. The atlases it has loaded stay loaded.
class ImageReplace : public PictureReplace {
public:
    static void Describe(TypeBuilder<ImageReplace>& rType);

    Handle<Orvane::Image> Image;
    /// What to do to the image after each load.
    bool IsSetNativeSize = false;
    bool IsPeserveAspect = false;

private:
    std::string TakeGraphic() override;
    bool UnloadsOnChange() const override { return false; }
    bool Show(const UIAtlasManager::SpriteRequest& rLoaded) override;
    void ShowNothing() override { Image->SetSprite(nullptr); }
    void ShowMissing() override { ShowNothing(); }
};

} // namespace Orvane::UI
