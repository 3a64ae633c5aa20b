/*
 * Creates scene objects, and walks their trees to set layers, build paths and collect the objects
 * that belong to a component. The walks are recursive and go from parent to child, except for the
 * path, which climbs from the object to its ancestors. Handles to the objects worked on are
 * dereferenced unchecked, so they must not be empty; only a parent may be.
 */
#include "core/util/UtilToolScene.h"

namespace Orvane::Core::UtilTool {
namespace {

bool Carries(const SceneObject& rObject, const Type& rKind) {
    return std::ranges::any_of(rObject.ComponentList(),
                               [&](const Ptr<Component>& rComponent) { return rComponent->GetType().IsA(rKind); });
}

// Adds the object itself without testing it, since the first one carries the component that
// governs. A child with a component of that kind is left out with its whole subtree: if A governs
// B and C, and C carries the kind too, the result is A and B, without anything below C.
void CollectGoverned(SceneObject& rObject, const Type& rKind, std::vector<Handle<SceneObject>>& rFound) {
    rFound.emplace_back(&rObject);
    for (const Ptr<SceneObject>& child : rObject.ChildList())
        if (!Carries(*child, rKind))
            CollectGoverned(*child, rKind, rFound);
}

} // namespace

Handle<SceneObject> CreateGameObject(std::string rName, const std::vector<const Type*>& rComps) {
    // An empty parent handle stands for the top of the scene.
    return CreateGameObject(Handle<SceneObject>(), std::move(rName), rComps);
}

Handle<SceneObject> CreateGameObject(const Handle<SceneObject>& rParentGo, std::string rName,
                                     const std::vector<const Type*>& rComps) {
    Handle<SceneObject> object = SceneObject::Create(std::move(rName), rParentGo);
    for (const Type* type : rComps)
        object->AddComponent(Deref(type));
    return object;
}

Handle<SceneObject> CreateGameObject(const Handle<SceneObject>& rTemplateGo, const Handle<SceneObject>& rParentGo) {
    Handle<SceneObject> clone = rTemplateGo->Clone(rParentGo);
    // Set explicitly, so that the name does not depend on what Clone calls the copy.
    clone->SetName(rTemplateGo->Name());
    ResetTransform(*clone);
    return clone;
}

void ResetTransform(SceneObject& rObject) {
    rObject.SetLocalPosition(Vec3(0));
    rObject.SetLocalRotation(NoRotation);
    rObject.SetLocalScale(Vec3(1));
}

void SetLayer(const Handle<SceneObject>& rObj, int nLayer, bool bIsIncludeChildren) {
    rObj->SetLayer(nLayer);
    if (bIsIncludeChildren)
        for (const Ptr<SceneObject>& child : rObj->ChildList())
            SetLayer(child.get(), nLayer, true);
}

void SetLayer(const Handle<SceneObject>& rObj, std::string_view rLayerName, bool bIsIncludeChildren) {
    // The name is looked up once here; the recursion then works with the number.
    SetLayer(rObj, Layer::FromName(rLayerName), bIsIncludeChildren);
}

std::string GetTransformPath(const Handle<SceneObject>& rTrans) {
    const Handle<SceneObject> parent = rTrans->Parent();
    if (!parent)
        return "";
    // Stops at the child of the top object, whose own name is left out: for Button in
    // Root/Panel/Button the path is "Panel/Button".
    return parent->Parent() ? GetTransformPath(parent) + '/' + rTrans->Name() : rTrans->Name();
}

std::vector<Handle<SceneObject>> ObjectsGovernedBy(const Component& rComp) {
    std::vector<Handle<SceneObject>> found;
    CollectGoverned(*rComp.Owner(), rComp.GetType(), found);
    return found;
}

} // namespace Orvane::Core::UtilTool
