/*
 * Exposes the font settings to reflection as named properties, with the three sizes going through
 * one helper that clamps what is written.
 */
#include "framework/graphics/FontData.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace Orvane::Framework {
namespace {

// Captures the member pointer by value, so the accessors outlive this call. Writing 500 stores 300
// and writing -5 stores 0.
void DescribeSize(TypeBuilder<FontData>& rType, const char* rName, int FontData::*rSize) {
    // Static because std::clamp takes it by reference, and the setter, which does not capture it,
    // runs after this function has returned.
    static constexpr int LargestSize = 300;
    rType.Property(
        rName, [rSize](const FontData& rData) { return rData.*rSize; },
        [rSize](FontData& rData, int nSize) { rData.*rSize = std::clamp(nSize, 0, LargestSize); });
}

} // namespace

void FontData::Describe(TypeBuilder<FontData>& rType) {
    rType.Property("font", &FontData::font)
        .Property("fontStyle", &FontData::fontStyle)
        .Property("bestFit", &FontData::bestFit)
        .Property("alignment", &FontData::alignment)
        .Property("richText", &FontData::richText)
        .Property("horizontalOverflow", &FontData::horizontalOverflow)
        .Property("verticalOverflow", &FontData::verticalOverflow)
        .Property("lineSpacing", &FontData::lineSpacing);
    DescribeSize(rType, "fontSize", &FontData::fontSize);
    DescribeSize(rType, "minSize", &FontData::minSize);
    DescribeSize(rType, "maxSize", &FontData::maxSize);
}

} // namespace Orvane::Framework
