#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <string>
#include <string_view>

namespace Orvane {

/// Whether a search of the hierarchy looks at inactive objects.
enum class Include { Active, Inactive };

/// A node of the scene: a name, a place in the hierarchy, a transform and components. Its parent owns it.
class SceneObject final : public SceneNode {
public:
    /// A new active object under that parent, or at the top of the scene.
    static Handle<SceneObject> Create(std::string rName, const Handle<SceneObject>& rParent = {});
    /// A copy named "<name>(Clone)" with the same local transform, under that parent or at the top of the scene.
    /// References within the original become references within the copy.
    Handle<SceneObject> Clone(const Handle<SceneObject>& rParent = {}) const;
    /// Disables and destroys it with everything below it. Handles read as empty from now on; the memory goes at the end
    /// of the frame.
    void Destroy();

    const std::string& Name() const { return mName; }
    void SetName(std::string rName) { mName = std::move(rName); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string rTag) { mTag = std::move(rTag); }
    int GetLayer() const { return mLayer; }
    void SetLayer(int nLayer) { mLayer = nLayer; }
    /// The names from the top of its hierarchy down to it, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return mIsActiveSelf; }
    /// Whether it and all its ancestors are active, and in the scene.
    bool IsActive() const { return mIsActive; }
    void SetActive(bool bIsActive);

    // Hierarchy

    Handle<SceneObject> Parent() const { return mParent; }
    /// Makes it the last child of that parent, or a top object of the scene.
    void SetParent(const Handle<SceneObject>& rParent, Keep nKeep = Keep::Local);
    /// Whether it is that object or lies below it.
    bool IsWithin(const SceneObject& rAncestor) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Handle<SceneObject> Child(int nIndex) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Handle<SceneObject>> Children() const;
    /// The live list, for walks that run no game code.
    const std::vector<Ptr<SceneObject>>& ChildList() const { return mChildren; }
    /// The descendant, active or not, at a path of names such as "Panel/Title".
    Handle<SceneObject> Find(std::string_view rPath) const;
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int nIndex);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Transform

    Vec3 LocalPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 rPosition);
    Quat LocalRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quat rRotation);
    /// Degrees about x, y and z: as last set, or else worked out from the rotation.
    Vec3 LocalEulerAngles() const { return mLocalEulerAngles; }
    void SetLocalEulerAngles(Vec3 rDegrees);
    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 rScale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 rPosition);
    Quat Rotation() const;
    void SetRotation(Quat rRotation);
    /// The product of its own and its ancestors' scales.
    Vec3 WorldScale() const;
    Mat4 LocalToParent() const;
    const Mat4& LocalToWorld() const;
    /// All zeros when a scale of 0 leaves no way back.
    Mat4 WorldToLocal() const;

    // Components

    template <class T>
    Handle<T> AddComponent() {
        const Ptr<T> component = std::make_shared<T>();
        Attach(component);
        return component.get();
    }

    Handle<Component> AddComponent(const Type& rType);
    /// The live list, in the order they were added.
    const std::vector<Ptr<Component>>& ComponentList() const { return mComponents; }

    /// The first component that is a T, which may be any interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const Ptr<Component>& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return OfType<T>(mComponents);
    }

    /// Its own, then its descendants', depth first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Include nInclude = Include::Active) const {
        return OfType<T>(ComponentsBelow(nInclude));
    }

    template <class T>
    Handle<T> GetComponentInChildren(Include nInclude = Include::Active) const {
        const std::vector<Handle<T>> found = GetComponentsInChildren<T>(nInclude);
        return found.empty() ? nullptr : found.front();
    }

    /// Its own, or else the nearest ancestor's, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->mParent)
            if (T* found = object->FindComponent<T>())
                return found;
        return nullptr;
    }

    ~SceneObject() override;

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;
    friend class Template;

    using Components = std::vector<Ptr<Component>>;

    explicit SceneObject(std::string rName) : mName(std::move(rName)) {}
    /// An object outside the scene; it is inactive until something places it there.
    static Ptr<SceneObject> MakeDetached(std::string rName);

    template <class T>
    static std::vector<Handle<T>> OfType(const Components& rComponents) {
        std::vector<Handle<T>> found;
        for (const Ptr<Component>& component : rComponents)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        return found;
    }

    Components ComponentsBelow(Include nInclude) const;
    void CollectComponents(Include nInclude, Components& rFound) const;
    void Attach(const Ptr<Component>& rComponent);

    /// The list that holds it: its parent's children or the scene's top objects; null outside the scene.
    std::vector<Ptr<SceneObject>>* Siblings() const;
    void Link(SceneObject* rParent);
    void Unlink();
    void KeepWorldTransform(Vec3 rPosition, Quat rRotation, Vec3 rScale);
    void NotifyChildrenChanged();
    void InvalidateWorld();

    void RefreshActive();
    /// Brings the flags of it and its descendants up to date, and gathers the components of those that changed.
    void PropagateActive(Components& rChanged);
    static void SyncComponents(Components rComponents);
    void MarkDying();
    void MarkTreeDestroyed();

    std::string mName;
    std::string mTag;
    int mLayer = Layer::Default;
    bool mIsActiveSelf = true;
    bool mIsActive = false;
    bool mIsSceneRoot = false;
    bool mIsDying = false;
    /// For a top object: whether it outlives the loading of another scene, and the scene it came with.
    bool mIsKept = false;
    std::string mSceneName;

    SceneObject* mParent = nullptr;
    std::vector<Ptr<SceneObject>> mChildren;
    Components mComponents;

    Vec3 mLocalPosition{0};
    Quat mLocalRotation = NoRotation;
    Vec3 mLocalEulerAngles{0};
    Vec3 mLocalScale{1};
    mutable Mat4 mLocalToWorld{1};
    mutable bool mIsWorldStale = true;
};

} // namespace Orvane
