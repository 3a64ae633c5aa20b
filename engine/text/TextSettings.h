#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ptr.h"

namespace Orvane {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor's place in a box, as fractions of the box's size from its bottom left corner.
inline Vec2 AnchorFraction(TextAnchor nAnchor) {
    const int column = static_cast<int>(nAnchor) % 3;
    const int row = static_cast<int>(nAnchor) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

enum class HorizontalOverflow { Wrap, Overflow };
/// Truncate drops the lines that do not fit, but never the first.
enum class VerticalOverflow { Truncate, Overflow };

/// How a text is set. Lengths are in the units of its box.
struct TextSettings {
    Ptr<Font> Typeface; ///< none: the default font
    float Size = 28;
    FontStyle Style = FontStyle::Normal;
    Color Tint = Color::White;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    HorizontalOverflow Horizontal = HorizontalOverflow::Wrap;
    VerticalOverflow Vertical = VerticalOverflow::Overflow;
    float LineSpacing = 1;
    /// Takes the largest size from MinSize to MaxSize at which the text fits its box without splitting a word.
    bool BestFit = false;
    float MinSize = 10;
    float MaxSize = 40;
    /// Obeys <color=#rrggbb> and </color>.
    bool RichText = false;
    float OutlineWidth = 0;
    Color OutlineTint = Color::Black;

    bool operator==(const TextSettings&) const = default;
};

} // namespace Orvane
