#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace Orvane::Framework {

/// A named reference to a scene object, a component or an asset, as a template hands it to a hosted object. In
/// content: `[Title, Panel/Title#Text]`, or `{Name: Coin, Asset: coin}`.
class VelumObject {
public:
    static void Describe(TypeBuilder<VelumObject>& rType);

    VelumObject() = default;
    VelumObject(std::string rName, const Ptr<Orvane::Object>& rObject) : Name(std::move(rName)) { SetObject(rObject); }

    /// Null when a scene object or component has been destroyed.
    Ptr<Orvane::Object> Object() const { return mNode ? mNode->shared_from_this() : Ptr<Orvane::Object>(mAsset); }
    void SetObject(const Ptr<Orvane::Object>& rObject);

    std::string Name;
    /// The full name of the type that it is offered as; by default the object's own.
    std::string Type;

private:
    // A scene node is not owned: it is often the very object that carries this reference.
    Handle<SceneNode> mNode;
    Ptr<Asset> mAsset;
};

using VelumObjects = std::vector<VelumObject>;

} // namespace Orvane::Framework
