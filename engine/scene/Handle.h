#pragma once

#include "engine/reflect/Traits.h"
#include "engine/scene/SceneNode.h"

namespace Orvane {

/// A checked reference to a scene object or component. It reads as empty once its target is destroyed, and using an
/// empty handle throws NullError.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    Handle(T* rTarget) : mTarget(rTarget) {
        if (rTarget)
            mIsAlive = static_cast<const SceneNode*>(rTarget)->mIsAlive;
    }

    template <class TDerived>
    requires(!std::is_same_v<T, TDerived> && std::is_convertible_v<TDerived*, T*>)
        Handle(const Handle<TDerived>& rOther)
        : Handle(rOther.Get()) {}

    /// The target, or null.
    T* Get() const { return mIsAlive && *mIsAlive ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!*this)
            ThrowMissing(typeid(Handle));
        return *mTarget;
    }

    /// The same target as another type; empty when it is none of that type.
    template <class TOther>
    Handle<TOther> As() const {
        return dynamic_cast<TOther*>(Get());
    }

    bool operator==(const Handle& rOther) const { return Get() == rOther.Get(); }

private:
    T* mTarget = nullptr;
    Ptr<bool> mIsAlive;
};

template <class T>
struct ReferenceTraits<Handle<T>> {
    using Target = T;
    static constexpr TypeKind Kind = TypeKind::Handle;
    static Ptr<Object> ToObject(const Handle<T>& rHandle) { return rHandle ? rHandle->shared_from_this() : nullptr; }
    static Handle<T> FromTarget(const Ptr<T>& rTarget) { return rTarget.get(); }
};

} // namespace Orvane
