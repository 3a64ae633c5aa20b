#include "framework/objects/VelumObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {

void VelumObject::Describe(TypeBuilder<VelumObject>& rType) {
    rType.Field("Name", &VelumObject::Name)
        .Property("Object", &VelumObject::Object, &VelumObject::SetObject)
        .Field("Type", &VelumObject::Type);
}

void VelumObject::SetObject(const Ptr<Orvane::Object>& rObject) {
    SceneNode* node = dynamic_cast<SceneNode*>(rObject.get());
    mNode = node;
    mAsset = node ? nullptr : rObject;
}

} // namespace Orvane::Framework
