#pragma once

#include "engine/reflect/Object.h"
#include "engine/text/TextSettings.h"

namespace Orvane::Framework {

/// The font settings of a mesh text. Sizes that come from content are clamped to 0..300; those set by code are not.
struct FontData {
    static void Describe(TypeBuilder<FontData>& rType);
    static FontData defaultFontData() { return {}; }

    Ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
};

} // namespace Orvane::Framework
