#pragma once

#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

namespace Orvane::UI {

/// Takes the colour out of the graphics on its object, and of some others, or gives it back.
class GrayGraphics : public Component {
public:
    static void Describe(TypeBuilder<GrayGraphics>& rType);

    bool IsGray() const { return mIsGray; }
    void SetGray(bool bIsGray);
    bool IsGrayDisable() const { return !mIsGray; }
    void SetGrayDisable(bool bIsGrayDisable) { SetGray(!bIsGrayDisable); }

    /// Shared by all its graphics from its waking on.
    Ptr<Material> GrayMat;
    std::vector<Handle<Graphic>> WillGrayGraphics;

private:
    void OnWake() override;
    void OnDestroy() override;
    void Apply() const;

    bool mIsGray = true;
};

} // namespace Orvane::UI
