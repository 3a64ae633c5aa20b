#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/TextSettings.h"

namespace Orvane {

/// A text ready to draw: four vertices a glyph, all outlines before all glyphs.
struct TextMesh {
    Mesh Quads;
    Ptr<Texture> Glyphs;
    float Size = 0; ///< the one that best fit chose
    int LineCount = 0;
    /// Where the next letter would go: as high as a line, and without width.
    Rect Caret;
};

/// A glyph where it stands in its box. It points into its typesetter's text, and lasts as long.
struct PlacedGlyph {
    const ShapedGlyph* Source;
    const TextCluster* Cluster; ///< whose tint it takes
    Vec2 Pen;
};

/// Measures one UTF-8 text and sets it in a box. Needs no window.
class Typesetter {
public:
    /// Shapes the text, unless it was shaped lately with the same font. Throws IoError.
    Typesetter(std::string_view rText, TextSettings rSettings);

    /// Of the longest line when none is wrapped. Both measure at the settings' Size, whatever best fit would choose.
    float PreferredWidth() const;
    float PreferredHeight(float fWidth) const;

    /// Refills rMesh, with glyphs drawn for a screen on which a unit of the box covers fPixelsPerUnit pixels. They
    /// lie on whole pixels counted from the origin, so draw them with Paint::SnapToPixels.
    void Build(const Rect& rBox, float fPixelsPerUnit, TextMesh& rMesh) const;
    /// The glyphs that Build draws, line by line and each line from left to right. Notes in rMesh the size, the
    /// number of lines and the caret.
    std::vector<PlacedGlyph> Place(const Rect& rBox, TextMesh& rMesh) const;
    const ShapedText& Shaped() const { return *mText; }

private:
    std::vector<TextLine> Lines(float fWidth, float fSize) const;
    float Height(size_t nLines, float fSize) const;
    bool Fits(Vec2 rBoxSize, float fSize) const;
    float BestSize(Vec2 rBoxSize) const;
    /// The text from the start of rLine on, as much of it as leaves room for an ellipsis within fWidth ems.
    TextLine Elided(const TextLine& rLine, float fWidth) const;
    /// Adds the line's glyphs, and the ellipsis after a cut one, in the order in which they are drawn; gives the pen
    /// after them.
    Vec2 PlaceLine(const TextLine& rLine, bool bIsCut, Vec2 rPen, float fSize, std::vector<PlacedGlyph>& rGlyphs) const;
    bool AddGlyphs(std::span<const PlacedGlyph> rGlyphs, float fPixelsPerUnit, bool bOutlines, TextMesh& rMesh) const;
    bool FillMesh(std::span<const PlacedGlyph> rGlyphs, float fPixelsPerUnit, TextMesh& rMesh) const;

    TextSettings mSettings;
    Ptr<Font> mFont;
    Ptr<const ShapedText> mText;
    /// Ends the last line that a truncated text keeps; only such a text reads it.
    Ptr<const ShapedText> mEllipsis;
    float mEllipsisWidth = 0;
};

} // namespace Orvane
