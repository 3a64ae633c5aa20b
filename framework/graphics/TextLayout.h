#pragma once

#include "engine/text/Typesetter.h"
#include "framework/graphics/FontData.h"
#include "framework/graphics/VertexElement.h"

namespace Orvane::Framework {

/// Lays a text out as a flat mesh in a box from (0, 0) to Extents, at one glyph pixel a unit.
class TextLayout {
public:
    static void Describe(TypeBuilder<TextLayout>& rType);

    /// Refills VertexElement; a layout without a font uses the game's own.
    void GeneratorText();
    TextSettings GetGenerationSettings() const;
    void SetMeshVertices(Mesh& rMesh) const { VertexElement.SetMeshVertices(rMesh); }
    void SetMeshIndices(Mesh& rMesh) const { VertexElement.SetMeshIndices(rMesh); }

    std::string Text;
    Vec2 Extents{0};
    Framework::FontData FontData;
    Color FontColor = Color::White;
    Framework::VertexElement VertexElement;

private:
    /// Kept for its storage.
    TextMesh mGenerated;
};

} // namespace Orvane::Framework
