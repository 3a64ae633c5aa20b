#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Pack {

/// A picture put together from parts, to be rasterized like any file of `content/art/`.
struct ComposedSprite {
    std::string Atlas; ///< "cats_01" to "cats_10", or "avatars".
    std::string Name;  ///< "cat_10101" or "headIcon0".
    std::string Svg;   ///< A complete document.
};

/// Composes every cat and avatar that the tables in `cats/` of the content folder describe; none without that folder.
/// A fault in a table or a part throws, with a message that starts "file:line: ".
std::vector<ComposedSprite> ComposeCats(const std::filesystem::path& rContentFolder);

} // namespace Orvane::Pack
