#pragma once

#include "engine/base/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/objects/GameBindingAttribute.h"
#include "framework/objects/IMBProxy.h"
#include "ui/GameNamespace.h"

namespace Game::Core {

/// A data object that an MBContainer hosts. Its fields marked GameBindingAttribute are filled from the host's named
/// references before Awake; a reference's Type must be the full name of the class that the field refers to.
class GameMB : public IMBProxy {
public:
    void AwakeProxy(Handle<Orvane::SceneObject> rGo, Ptr<const VelumObjects> rObjects) final;
    void StartProxy() final { Start(); }
    void UpdateProxy() final { Update(); }
    void OnDestroyProxy() final;
    void OnEnableProxy() final { OnEnable(); }
    void OnDisableProxy() final {}

    /// Null when there is no such reference.
    const VelumObject* Get(std::string_view rName) const;
    const VelumObject* Get(int nIndex) const;
    void BindHotfixMB();

    Handle<Orvane::SceneObject> SceneObject;
    /// The host's own list, which it empties when it is destroyed.
    Ptr<const VelumObjects> Objects;

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
};

/// A data object whose class knows the one that woke last. Register it with GameMB as its base; one that overrides
/// Awake calls this one first.
template <class T>
class TGameMB : public GameMB {
public:
    /// Throws NullError before any has woken.
    static T& Instance() { return Deref(Runtime::Local<Latest>().Object); }
    static bool HasInstance() { return Runtime::Local<Latest>().Object != nullptr; }

protected:
    void Awake() override { Runtime::Local<Latest>().Object = Share(static_cast<T*>(this)); }

private:
    struct Latest {
        Ptr<T> Object;
    };
};

} // namespace Game::Core
