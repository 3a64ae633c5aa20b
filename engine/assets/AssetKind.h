#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/ZipFile.h"

namespace Orvane {

/// The entries of an archive that belong to one asset.
struct PackedEntry {
    const ZipFile& Archive;
    std::string Name;

    Bytes Content(std::string_view rEnding) const;
    DataNode Tree(std::string_view rEnding) const;
    [[noreturn]] void Fail(std::string_view rReason) const;
};

/// How the entries with one ending become assets.
struct AssetKind {
    std::string_view Ending;
    /// Null when only the entry's content tells.
    const Type* Makes;
    Ptr<Asset> (*Make)(const PackedEntry&, const AssetFinder&);

    /// Null for an ending that makes no asset.
    static const AssetKind* OfEnding(std::string_view rEnding);
};

} // namespace Orvane
