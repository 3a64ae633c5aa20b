#pragma once

/// What the text drawing needs to know of a character beyond its picture.
namespace Orvane::Characters {

/// Marks that only steer how neighbours join, turn or look, such as the joiner inside an emoji sequence or the selector
/// after a heart. No font need draw them, and one that does shows a box.
bool IsInvisible(char32_t nCode);

/// Combining marks, which a font draws over the character before them.
bool IsMark(char32_t nCode);

} // namespace Orvane::Characters
