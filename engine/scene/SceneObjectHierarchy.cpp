#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

std::string SceneObject::Path() const {
    return mParent ? mParent->Path() + '/' + mName : mName;
}

void SceneObject::SetParent(const Handle<SceneObject>& rParent, Keep nKeep) {
    SceneObject* parent = rParent.Get();
    // An object that is being destroyed goes with the hierarchy it is in.
    if (mIsDying || (Siblings() && parent == mParent))
        return;
    if (parent && parent->IsWithin(*this))
        throw ArgumentError("{0} cannot become its own descendant.", Path());

    const Ptr<SceneObject> self = Share(this);
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent);
    if (nKeep == Keep::World)
        KeepWorldTransform(position, rotation, scale);
    for (size_t index = 0; index < mComponents.size(); ++index)
        mComponents[index]->OnParentChanged(nKeep);
    RefreshActive();
}

std::vector<Ptr<SceneObject>>* SceneObject::Siblings() const {
    if (mParent)
        return &mParent->mChildren;
    return mIsSceneRoot ? &Scene::Current().mRoots : nullptr;
}

void SceneObject::Link(SceneObject* rParent) {
    mParent = rParent;
    mIsSceneRoot = !rParent;
    if (mIsSceneRoot)
        Scene::Current().AddRoot(Share(this));
    else
        rParent->mChildren.push_back(Share(this));
    InvalidateWorld();
    if (rParent)
        rParent->NotifyChildrenChanged();
}

void SceneObject::Unlink() {
    if (std::vector<Ptr<SceneObject>>* siblings = Siblings())
        std::erase(*siblings, Share(this));
    mIsSceneRoot = false;
    if (SceneObject* parent = std::exchange(mParent, nullptr))
        parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t index = 0; index < mComponents.size(); ++index)
        mComponents[index]->OnChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& rAncestor) const {
    return this == &rAncestor || (mParent && mParent->IsWithin(rAncestor));
}

Handle<SceneObject> SceneObject::Child(int nIndex) const {
    if (nIndex < 0 || nIndex >= ChildCount())
        throw ArgumentError("{0} has no child {1}.", Path(), nIndex);
    return mChildren[nIndex].get();
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(mChildren.size());
    for (const Ptr<SceneObject>& child : mChildren)
        children.emplace_back(child.get());
    return children;
}

Handle<SceneObject> SceneObject::Find(std::string_view rPath) const {
    const size_t slash = rPath.find('/');
    for (const Ptr<SceneObject>& child : mChildren) {
        if (child->mName != rPath.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        if (Handle<SceneObject> found = child->Find(rPath.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const std::vector<Ptr<SceneObject>>* siblings = Siblings();
    if (!siblings)
        return 0;
    return static_cast<int>(std::find(siblings->begin(), siblings->end(), Share(this)) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int nIndex) {
    std::vector<Ptr<SceneObject>>* siblings = Siblings();
    if (!siblings)
        return;
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + std::clamp(nIndex, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to)
        return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (mParent)
        mParent->NotifyChildrenChanged();
}

} // namespace Orvane
