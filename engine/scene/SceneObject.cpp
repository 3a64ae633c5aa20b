#include "engine/scene/SceneObject.h"

#include "engine/reflect/Value.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"

namespace Orvane {

Ptr<SceneObject> SceneObject::MakeDetached(std::string rName) {
    return Ptr<SceneObject>(new SceneObject(std::move(rName)));
}

Handle<SceneObject> SceneObject::Create(std::string rName, const Handle<SceneObject>& rParent) {
    const Ptr<SceneObject> object = MakeDetached(std::move(rName));
    object->SetParent(rParent);
    return object.get();
}

Handle<SceneObject> SceneObject::Clone(const Handle<SceneObject>& rParent) const {
    const Ptr<SceneObject> copy = Cloner::Copy(*this);
    copy->mName += "(Clone)";
    copy->SetParent(rParent);
    return copy.get();
}

SceneObject::~SceneObject() {
    // A waiting task may hold a component or a child for longer than its object lives.
    for (const Ptr<Component>& component : mComponents) {
        component->mIsDying = true;
        component->MarkDestroyed();
    }
    for (const Ptr<SceneObject>& child : mChildren)
        child->mParent = nullptr;
}

void SceneObject::Destroy() {
    if (mIsDying)
        return;
    Scene::Current().FreeAtEndOfFrame(Share(this));
    MarkDying();
    RefreshActive();
    for (const Ptr<Component>& component : ComponentsBelow(Include::Inactive))
        component->BeginDestroy();
    Unlink();
    MarkTreeDestroyed();
}

void SceneObject::MarkDying() {
    mIsDying = true;
    for (const Ptr<SceneObject>& child : mChildren)
        child->MarkDying();
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const Ptr<Component>& component : mComponents) {
        component->mIsDying = true;
        component->MarkDestroyed();
    }
    for (const Ptr<SceneObject>& child : mChildren)
        child->MarkTreeDestroyed();
}

void SceneObject::SetActive(bool bIsActive) {
    if (mIsActiveSelf == bIsActive)
        return;
    mIsActiveSelf = bIsActive;
    if (mParent)
        mParent->NotifyChildrenChanged();
    RefreshActive();
}

void SceneObject::RefreshActive() {
    Components changed;
    PropagateActive(changed);
    SyncComponents(std::move(changed));
}

void SceneObject::PropagateActive(Components& rChanged) {
    const bool isActive = mIsActiveSelf && !mIsDying && (mParent ? mParent->mIsActive : mIsSceneRoot);
    if (isActive == mIsActive)
        return;
    mIsActive = isActive;
    rChanged.insert(rChanged.end(), mComponents.begin(), mComponents.end());
    for (const Ptr<SceneObject>& child : mChildren)
        child->PropagateActive(rChanged);
}

void SceneObject::SyncComponents(Components rComponents) {
    std::ranges::stable_sort(rComponents, {}, &Component::ExecutionOrder);
    for (const Ptr<Component>& component : rComponents)
        component->Wake();
    for (const Ptr<Component>& component : rComponents) {
        component->SyncRunning();
        if (component->mOwner && !component->mOwner->mIsActive)
            component->StopAllRoutines();
    }
}

Handle<Component> SceneObject::AddComponent(const Type& rType) {
    const auto component = rType.Construct().As<Ptr<Component>>();
    Attach(component);
    return component.get();
}

void SceneObject::Attach(const Ptr<Component>& rComponent) {
    rComponent->mOwner = this;
    mComponents.push_back(rComponent);
    rComponent->OnAttached();
    if (mIsActive)
        SyncComponents({rComponent});
}

SceneObject::Components SceneObject::ComponentsBelow(Include nInclude) const {
    Components found;
    CollectComponents(nInclude, found);
    return found;
}

void SceneObject::CollectComponents(Include nInclude, Components& rFound) const {
    rFound.insert(rFound.end(), mComponents.begin(), mComponents.end());
    for (const Ptr<SceneObject>& child : mChildren)
        if (child->mIsActiveSelf || nInclude == Include::Inactive)
            child->CollectComponents(nInclude, rFound);
}

} // namespace Orvane
