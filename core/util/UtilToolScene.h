#pragma once

#include "engine/scene/SceneObject.h"

/// The helpers that work on scene objects.
namespace Orvane::Core::UtilTool {

/// A new object with components of those types, at the top of the scene or under that parent.
Handle<SceneObject> CreateGameObject(std::string rName, const std::vector<const Type*>& rComps = {});
Handle<SceneObject> CreateGameObject(const Handle<SceneObject>& rParentGo, std::string rName,
                                     const std::vector<const Type*>& rComps = {});

/// A clone named exactly like its template, with its transform reset.
Handle<SceneObject> CreateGameObject(const Handle<SceneObject>& rTemplateGo, const Handle<SceneObject>& rParentGo = {});

/// Local position zero, no rotation, unit scale.
void ResetTransform(SceneObject& rObject);

/// Destroys an object or a component, unless it is gone already.
template <class T>
void SafeDestroy(const Handle<T>& rObj) {
    if (rObj)
        rObj->Destroy();
}

void SetLayer(const Handle<SceneObject>& rObj, int nLayer, bool bIsIncludeChildren);
void SetLayer(const Handle<SceneObject>& rObj, std::string_view rLayerName, bool bIsIncludeChildren);

/// The object's path below its top-level ancestor; empty for a top object.
std::string GetTransformPath(const Handle<SceneObject>& rTrans);

/// The component's object and its descendants, depth first, without the subtrees that start with another component of
/// its kind.
std::vector<Handle<SceneObject>> ObjectsGovernedBy(const Component& rComp);

/// The T components of those objects.
template <class T>
std::vector<Handle<T>> GetComponentsInChildrenUtilOrigin(const Component& rComp) {
    std::vector<Handle<T>> found;
    for (const Handle<SceneObject>& object : ObjectsGovernedBy(rComp))
        std::ranges::copy(object->GetComponents<T>(), std::back_inserter(found));
    return found;
}

} // namespace Orvane::Core::UtilTool
