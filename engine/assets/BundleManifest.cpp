/*
 * Converts a bundle's manifest to and from a data tree, with the same three keys in both
 * directions.
 */
#include "engine/assets/BundleManifest.h"

namespace Orvane {

BundleManifest BundleManifest::FromNode(const DataNode& rNode) {
    BundleManifest manifest{rNode.At("name").AsText(), rNode.At("digest").AsText(), {}};
    for (const DataNode& dependency : rNode.At("dependencies").AsList())
        manifest.Dependencies.push_back(dependency.AsText());
    return manifest;
}

DataNode BundleManifest::ToNode() const {
    DataNode node;
    node.Set("name", DataNode::Scalar(Name));
    node.Set("digest", DataNode::Scalar(SourceDigest));
    // Set returns the stored child, so the names are added in place. The list is written even when
    // empty, because FromNode insists on the key.
    DataNode& dependencies = node.Set("dependencies", DataNode::List());
    for (const std::string& dependency : Dependencies)
        dependencies.Items.push_back(DataNode::Scalar(dependency));
    return node;
}

} // namespace Orvane
