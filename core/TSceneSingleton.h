#pragma once

#include "engine/base/Runtime.h"
#include "engine/scene/Component.h"

namespace Orvane::Core {

/// Base of a component that the scene holds one of. The first to wake is the instance for as long as it lives.
/// A class that overrides OnWake calls this one first.
template <class T>
class TSceneSingleton : public Component {
public:
    /// Throws NullError when none has woken.
    static T& Instance() { return *Slot(); }
    static Ptr<T> SharedInstance() { return Share(&Instance()); }
    static bool HasInstance() { return static_cast<bool>(Slot()); }

protected:
    void OnWake() override {
        if (!HasInstance())
            Slot() = static_cast<T*>(this);
    }

    bool IsInstance() const { return Slot().Get() == this; }

private:
    struct Holder {
        Handle<T> First;
    };

    static Handle<T>& Slot() { return Runtime::Local<Holder>().First; }
};

} // namespace Orvane::Core
