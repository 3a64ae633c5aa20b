/*
 * Sorts a reference by what it points to, a scene node or an asset, and describes it for
 * reflection.
 */
#include "framework/objects/VelumObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {

void VelumObject::Describe(TypeBuilder<VelumObject>& rType) {
    rType.Field("Name", &VelumObject::Name)
        .Property("Object", &VelumObject::Object, &VelumObject::SetObject)
        .Field("Type", &VelumObject::Type)
        .Property(
            "Asset", [](VelumObject& rSelf) { return rSelf.mAsset; }, &VelumObject::SetObject, Transient{});
}

void VelumObject::SetObject(const Ptr<Orvane::Object>& rObject) {
    // Each cast gives null for the other kind, so a new object displaces the old one whichever
    // kind that was, and null clears both.
    mNode = dynamic_cast<SceneNode*>(rObject.get());
    mAsset = std::dynamic_pointer_cast<Asset>(rObject);
    // A name given earlier is kept, even if the new object is of another class.
    if (Type.empty() && rObject)
        Type = rObject->GetType().FullName;
}

} // namespace Orvane::Framework
