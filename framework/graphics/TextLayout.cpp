/*
 * Typesets a text into glyph quads and copies them into the vertex lists from which a mesh is
 * filled. Changes to the text, font or box are not tracked, so GeneratorText has to run again
 * before the mesh setters can pass them on.
 */
#include "framework/graphics/TextLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {

void TextLayout::Describe(TypeBuilder<TextLayout>& rType) {
    rType.Field("Text", &TextLayout::Text)
        .Field("Extents", &TextLayout::Extents)
        .Field("FontData", &TextLayout::FontData)
        .Field("FontColor", &TextLayout::FontColor);
}

TextSettings TextLayout::GetGenerationSettings() const {
    return {.Typeface = FontData.font,
            .Size = static_cast<float>(FontData.fontSize),
            .Style = FontData.fontStyle,
            .Tint = FontColor,
            .Alignment = FontData.alignment,
            .Horizontal = FontData.horizontalOverflow,
            .Vertical = FontData.verticalOverflow,
            .LineSpacing = FontData.lineSpacing,
            .BestFit = FontData.bestFit,
            .MinSize = static_cast<float>(FontData.minSize),
            .MaxSize = static_cast<float>(FontData.maxSize),
            .RichText = FontData.richText};
}

void TextLayout::GeneratorText() {
    constexpr int VerticesPerGlyph = 4;
    Typesetter(Text, GetGenerationSettings()).Build({Vec2(0), Extents}, 1, mGenerated);
    // Without this the quads of the former text would stay in front of the new ones.
    VertexElement.Clear();
    for (const Vertex& vertex : mGenerated.Quads.Vertices) {
        // Tested before the vertex is added, so it holds at counts 0, 4, 8 and so on, once a
        // glyph. At 4 it writes the indices 4, 5, 6 and 6, 7, 4, which name vertices that this and
        // the next three rounds add.
        if (VertexElement.VertexCount() % VerticesPerGlyph == 0)
            VertexElement.AddQuadTriangles(VertexElement.VertexCount());
        VertexElement.AddVert(vertex.Position, vertex.Tint, vertex.Uv);
    }
}

} // namespace Orvane::Framework
