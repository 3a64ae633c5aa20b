#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// One event of a component.
struct BindableEvent {
    Handle<Orvane::Component> Component;
    AnyEvent VelumEvent;
    std::string Name;
    const Type* DeclaringType = nullptr;
    const Type* ComponentType = nullptr;
};

} // namespace Orvane::UI
