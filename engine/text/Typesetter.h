#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/text/LineBreaking.h"

namespace Orvane {

/// A text ready to draw: four vertices a glyph, all outlines before all letters.
struct TextMesh {
    Mesh Quads;
    Ptr<Texture> Glyphs;
    float Size = 0; ///< the one that best fit chose
    int LineCount = 0;
    /// Where the next letter would go: as high as a line, and without width.
    Rect Caret;
};

/// Measures one UTF-8 text and sets it in a box. Needs no window.
class Typesetter {
public:
    Typesetter(std::string_view rText, TextSettings rSettings);

    /// Of the longest line when none is wrapped. Both measure at the settings' Size, whatever best fit would choose.
    float PreferredWidth() const;
    float PreferredHeight(float fWidth) const;

    /// Refills rMesh, with glyphs drawn for a screen on which a unit of the box covers fPixelsPerUnit pixels. They
    /// lie on whole pixels counted from the origin, so draw them with Paint::SnapToPixels.
    void Build(const Rect& rBox, float fPixelsPerUnit, TextMesh& rMesh) const;

private:
    struct PlacedLetter {
        const Letter* Source;
        Vec2 Pen;
    };

    std::vector<TextLine> Lines(float fWidth, float fSize) const;
    float Height(size_t nLines, float fSize) const;
    bool Fits(Vec2 rBoxSize, float fSize) const;
    float BestSize(Vec2 rBoxSize) const;
    std::vector<PlacedLetter> Place(const Rect& rBox, TextMesh& rMesh) const;
    /// The text from the start of rLine on, as much of it as leaves room for an ellipsis within fWidth ems.
    TextLine Elided(const TextLine& rLine, float fWidth) const;
    bool AddGlyphs(std::span<const PlacedLetter> rLetters, float fPixelsPerUnit, bool bOutlines, TextMesh& rMesh) const;
    bool FillMesh(std::span<const PlacedLetter> rLetters, float fPixelsPerUnit, TextMesh& rMesh) const;

    TextSettings mSettings;
    Ptr<Font> mFont;
    std::vector<Letter> mLetters;
    /// Ends the last line that a truncated text keeps; only such a text reads it.
    Letter mEllipsis{};
};

} // namespace Orvane
