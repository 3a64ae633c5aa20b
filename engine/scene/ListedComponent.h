#pragma once

#include "engine/base/Runtime.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Base of a kind of component, T, that one of the engine's systems looks for all over the scene. A class that
/// overrides OnEnable or OnDisable must call its base's.
template <class T>
class ListedComponent : public Component {
public:
    /// Those that are active and enabled, in the order they became so. It is a snapshot, safe to walk while they
    /// change.
    static std::vector<Handle<T>> Running() { return Runtime::Local<List>().Members; }

protected:
    void OnEnable() override { Runtime::Local<List>().Members.emplace_back(static_cast<T*>(this)); }

    void OnDisable() override {
        std::erase_if(Runtime::Local<List>().Members,
                      [this](const Handle<T>& rMember) { return !rMember || rMember.Get() == this; });
    }

private:
    struct List {
        std::vector<Handle<T>> Members;
    };
};

} // namespace Orvane
