#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace Orvane {

/// Copies a tree of objects. A component's state is its type's stored members; assets are shared, not copied.
class Cloner {
public:
    /// The copy is outside the scene, and none of its components is awake.
    static Ptr<SceneObject> Copy(const SceneObject& rOriginal);

private:
    Ptr<SceneObject> CopyStructure(const SceneObject& rOriginal, SceneObject* rParent);
    void CopyState(Component& rOriginal, Component& rCopy) const;
    /// The value with every reference into the original turned into one into the copy.
    Value Remap(Value rValue) const;

    std::unordered_map<const Object*, Ptr<Object>> mCopies;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

} // namespace Orvane
