/*
 * Turns the attributes of an SVG's root tag into the size, density, pivot and border of a sprite.
 * The tag is found by scanning the text, and the whole document is kept for drawing later. The
 * density is read first, because pixel size and border are both multiplied by it.
 */
#include "tools/pack/art/SvgPicture.h"

#include "tools/pack/Words.h"

namespace Orvane::Pack {
namespace {

constexpr float LongestSide = 4096;

/// The root element's attributes, each as the list of its words.
DataNode RootAttributes(std::string_view rDocument, const std::string& rFile) {
    const std::size_t start = rDocument.find("<svg");
    if (start == std::string_view::npos)
        throw ContentError({rFile}, "no <svg> element");
    const SourceLocation where{rFile, 1 + static_cast<int>(std::ranges::count(rDocument.substr(0, start), '\n'))};
    std::string_view rest = rDocument.substr(start, rDocument.find('>', start) - start);

    DataNode attributes = DataNode::Map(where);
    while (true) {
        const std::size_t open = rest.find_first_of("\"'");
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t close = open == std::string_view::npos ? open : rest.find(rest[open], open + 1);
        // The attribute's name is the last word before the quote: the first turn may see "<svg"
        // and "width" and takes "width". The loop ends when no complete quoted value with a name
        // before it is left.
        const std::vector<std::string> before = Split(rest.substr(0, open), " \t\r\n=");
        if (close == std::string_view::npos || before.empty())
            return attributes;
        DataNode& words = attributes.Set(before.back(), DataNode::List({}, where));
        // Commas and spaces both separate words, so "1,2 3,4" becomes four.
        for (std::string& word : Split(rest.substr(open + 1, close - open - 1), " ,"))
            words.Items.push_back(DataNode::Scalar(std::move(word), where));
        rest.remove_prefix(close + 1);
    }
}

Vec4 ReadBorder(const DataNode& rSource, Vec2 rSize) {
    const std::vector<float> sides = rSource.AsFloats(4, 4);
    if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > rSize.x || sides[1] + sides[3] > rSize.y)
        rSource.Fail("the border does not fit inside the picture");
    // The attribute runs left, top, right, bottom, but the sprite wants left, bottom, right, top:
    // "10 20 30 40" becomes (10, 40, 30, 20).
    return {sides[0], sides[3], sides[2], sides[1]};
}

} // namespace

SvgPicture SvgPicture::Read(std::string rName, std::string rDocument, const std::string& rFile) {
    const DataNode root = RootAttributes(rDocument, rFile);
    // The attributes are strings of their own, so the document can be moved away here.
    SvgPicture picture{std::move(rName), root.Where, std::move(rDocument)};
    if (const DataNode* scale = root.Find("data-scale"))
        picture.Density = scale->AsFloats(1, 1)[0];

    const Vec2 size(root.At("width").AsFloats(1, 1)[0], root.At("height").AsFloats(1, 1)[0]);
    const Vec2 pixels = glm::round(size * picture.Density);
    // The limits apply after rounding, so a side of 0.3 pixels counts as 0 and is refused. The
    // density needs its own test, since a negative one times negative sides would give a valid
    // size.
    if (picture.Density <= 0 || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > LongestSide)
        root.Fail(fmt::format("each side must come to between 1 and {0} pixels", LongestSide));
    picture.Pixels = pixels;

    if (const DataNode* pivot = root.Find("data-pivot"))
        picture.Pivot = {pivot->AsFloats(2, 2)[0], pivot->AsFloats(2, 2)[1]};
    // The border is compared with the unscaled size and only then scaled: 10 units at density 1.5
    // become 15 pixels.
    if (const DataNode* border = root.Find("data-border"))
        picture.Border = ReadBorder(*border, size) * picture.Density;
    picture.WithCats = root.Find("data-with-cats") != nullptr;
    return picture;
}

} // namespace Orvane::Pack
