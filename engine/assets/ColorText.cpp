/*
 * Reads a colour from a data node: a list of components, a hex text or a palette name, the texts
 * with an optional opacity. Errors are reported at the node that was read.
 */
#include "engine/assets/ColorText.h"

#include <charconv>

namespace Orvane {
namespace {

constexpr std::size_t OpaqueLength = std::string_view("#rrggbb").size();
constexpr std::size_t FullLength = std::string_view("#rrggbbaa").size();

Color FromHex(std::string rText, const DataNode& rSource) {
    if (rText.size() == OpaqueLength)
        rText += "ff";
    std::uint32_t bits = 0;
    const char* end = rText.data() + rText.size();
    // Parsing must reach the end, so a character that is no hex digit is refused. "#ff8000" has
    // become "#ff8000ff" by now and gives red 1, green 128/255, blue 0 and alpha 1.
    if (rText.size() != FullLength || rText[0] != '#' || std::from_chars(rText.data() + 1, end, bits, 16).ptr != end)
        rSource.Fail(fmt::format("'{0}' is neither \"#rrggbb\", \"#rrggbbaa\" nor in the palette", rSource.Text));
    const auto channel = [bits](int nShift) { return static_cast<float>(bits >> nShift & 0xff) / 0xff; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

Color ReadColor(const DataNode& rSource, const DataNode& rPalette) {
    if (rSource.IsNull())
        rSource.Fail("expected a colour (\"#rrggbb\" needs its quotes, or it is a comment)");
    if (rSource.IsList()) {
        const std::vector<float> parts = rSource.AsFloats(3, 4);
        return {parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : 1};
    }
    const std::string& text = rSource.AsText();
    // In "accent 50%" the space is at 6: the name is "accent", the 2 characters from 7 on are
    // "50", and WithAlpha gets 0.5.
    const std::size_t space = text.ends_with('%') ? text.find(' ') : std::string::npos;
    const std::string name = text.substr(0, space);
    const DataNode* named = rPalette.Find(name);
    // A palette entry is read with an empty palette, so entries cannot refer to each other and
    // never recurse in a circle.
    const Color color = named ? ReadColor(*named, {}) : FromHex(name, rSource);
    if (space == std::string::npos)
        return color;
    return color.WithAlpha(DataNode::Scalar(text.substr(space + 1, text.size() - space - 2), rSource.Where).AsFloat() /
                           100);
}

} // namespace Orvane
