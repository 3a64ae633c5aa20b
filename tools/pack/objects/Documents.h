#pragma once

#include "tools/pack/Packing.h"
#include "tools/pack/objects/Pieces.h"

namespace Orvane::Pack {

/// Turns the YAML of templates, scenes and data assets into bundle entries: expands it, builds it once as the game
/// will, and runs the checks on what was built.
class Documents {
public:
    /// Reads pieces/.
    explicit Documents(const Packing& rPacking);

    /// The file with its pieces expanded.
    DataNode Read(const std::filesystem::path& rFile) const;

    /// `rEnding` says what the file holds: a template, a scene or a data asset. It is named after the file.
    ZipFile::Entry Compile(const std::filesystem::path& rFile, std::string_view rEnding,
                           const AssetFinder& rFindAsset) const;

private:
    const Packing& mPacking;
    Pieces mPieces;
    DataNode mPalette;
};

} // namespace Orvane::Pack
