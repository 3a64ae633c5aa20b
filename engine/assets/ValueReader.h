#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/assets/DataNode.h"
#include "engine/reflect/Value.h"

namespace Orvane {

class SceneObject;

/// Turns authored data into values of reflected types; content/README.md lists the forms. Whatever does not fit its
/// type throws a `ContentError` at its line.
class ValueReader {
public:
    /// `rOwner` is where references to objects start from; null outside a template.
    ValueReader(const DataNode& rPalette, const AssetFinder& rFindAsset, SceneObject* rOwner)
        : mPalette(rPalette), mFindAsset(rFindAsset), mOwner(rOwner) {}

    /// Sets the members that the map names, in its order.
    void Fill(Instance rTarget, const DataNode& rMembers) const;
    Value Read(const DataNode& rSource, const Type& rType) const;
    /// A new instance of exactly that class.
    Value Construct(const DataNode& rSource, const Type& rType) const;

private:
    void Assign(Instance rTarget, const Member& rMember, const DataNode& rSource) const;
    Value ReadList(const DataNode& rSource, const Type& rType) const;
    Value ReadMap(const DataNode& rSource, const Type& rType) const;
    Value ReadClass(const DataNode& rSource, const Type& rType) const;
    Value ReadReference(const DataNode& rSource, const Type& rType) const;
    Value ReadAsset(const DataNode& rSource, const Type& rType) const;

    const DataNode& mPalette;
    const AssetFinder& mFindAsset;
    SceneObject* mOwner;
};

} // namespace Orvane
