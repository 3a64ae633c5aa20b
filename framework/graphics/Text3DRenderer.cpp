/*
 * Shows a text layout in the scene, with FillMaterial supplying the font's texture and FillMesh
 * the glyph quads. Both are renewed together, because the texture coordinates in the mesh fit only
 * the texture they were made for. While enabled it listens for fonts that start a new texture, and
 * on enabling it compares textures to catch up.
 */
#include "framework/graphics/Text3DRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace Orvane::Framework {

void Text3DRenderer::Describe(TypeBuilder<Text3DRenderer>& rType) {
    rType.Property(
        "TextLayout", [](const Text3DRenderer& rSelf) { return rSelf.TextLayout.value_or(Framework::TextLayout()); },
        [](Text3DRenderer& rSelf, const Framework::TextLayout& rLayout) { rSelf.TextLayout = rLayout; });
}

void Text3DRenderer::RebuildText() {
    RebuildMaterial();
    RebuildGemotry();
}

void Text3DRenderer::RebuildByFont(const Orvane::Font& rFont) {
    // Fonts are told apart by address. Without a layout font the default one counts, so its new
    // texture also leads here.
    if (&rFont == &FontInUse())
        RebuildText();
}

void Text3DRenderer::SetAlignment(TextAnchor nAlignment) {
    // Without a layout nothing is stored, and Alignment goes on giving MiddleCenter.
    if (TextLayout)
        TextLayout->FontData.alignment = nAlignment;
}

void Text3DRenderer::OnEnable() {
    mFontListener = Font::TextureRebuilt().AddListener([this](const Orvane::Font& rFont) { RebuildByFont(rFont); });
    // The font may have started a new texture while nobody was listening, even for this very text.
    if (Mat && Mat->MainTexture() != FontInUse().GetTexture())
        RebuildText();
}

void Text3DRenderer::OnDisable() {
    Font::TextureRebuilt().RemoveListener(mFontListener);
}

void Text3DRenderer::FillMaterial(Material& rMat) const {
    rMat.SetMainTexture(FontInUse().GetTexture());
}

void Text3DRenderer::FillMesh(Mesh& rMesh) {
    if (!TextLayout)
        TextLayout.emplace();
    TextLayout->GeneratorText();
    TextLayout->SetMeshVertices(rMesh);
    TextLayout->SetMeshIndices(rMesh);
}

Orvane::Font& Text3DRenderer::FontInUse() const {
    return Font() ? *Font() : *Font::Default();
}

} // namespace Orvane::Framework
