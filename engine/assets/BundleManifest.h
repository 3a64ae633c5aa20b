#pragma once

#include "engine/assets/DataNode.h"

namespace Orvane {

/// What a bundle says about itself.
struct BundleManifest {
    /// Its path below the bundle folder, such as "game/sound.ab".
    std::string Name;
    /// Of what it was made from; the packer leaves a bundle alone while this stays the same.
    std::string SourceDigest;
    /// The bundles whose assets it refers to.
    std::vector<std::string> Dependencies;

    static BundleManifest FromNode(const DataNode& rNode);
    DataNode ToNode() const;
};

} // namespace Orvane
