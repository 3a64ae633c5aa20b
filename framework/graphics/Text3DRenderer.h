#pragma once

#include "engine/base/Event.h"
#include "framework/graphics/Layout3DRenderer.h"
#include "framework/graphics/TextLayout.h"

namespace Orvane::Framework {

/// A text as a mesh in the scene. It rebuilds by itself only when its font starts a new texture.
class Text3DRenderer : public Layout3DRenderer {
public:
    static void Describe(TypeBuilder<Text3DRenderer>& rType);

    void RebuildText();
    void RebuildByFont(const Orvane::Font& rFont);

    /// The layout's font, or null.
    Ptr<Orvane::Font> Font() const { return TextLayout ? TextLayout->FontData.font : nullptr; }
    TextAnchor Alignment() const { return TextLayout ? TextLayout->FontData.alignment : TextAnchor::MiddleCenter; }
    void SetAlignment(TextAnchor nAlignment);

    /// Made on waking when there is none.
    std::optional<Framework::TextLayout> TextLayout;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillMaterial(Material& rMat) const override;
    void FillMesh(Mesh& rMesh) override;
    Orvane::Font& FontInUse() const;

    ListenerId mFontListener = 0;
};

} // namespace Orvane::Framework
