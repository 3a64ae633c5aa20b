#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Orvane {
class SpriteRenderer;
}

namespace Game {

/// What a finger did to a sprite of the stage.
enum class SIType { Click, DragStart, Draging, DragEnd };

/// A component's handler of stage input: `{this, &Box::OnInput}`. It is handed the sprite, the kind of report, a screen
/// position, and the offset from the finger's world point to the sprite at the start of the press.
class SICallback {
public:
    template <class T>
    using Method = void (T::*)(const Handle<SpriteRenderer>&, SIType, Vec3, Vec3);

    SICallback() = default;

    template <class T>
    SICallback(T* rReceiver, Method<T> rMethod)
        : mReceiver(rReceiver), mMethod(static_cast<Method<Component>>(rMethod)) {}

    /// Does nothing without a receiver.
    void operator()(const Handle<SpriteRenderer>& rSprite, SIType nType, Vec3 rPosition, Vec3 rDragOffset) const {
        if (mReceiver)
            (*mReceiver.*mMethod)(rSprite, nType, rPosition, rDragOffset);
    }

    bool operator==(const SICallback&) const = default;

private:
    Handle<Component> mReceiver;
    Method<Component> mMethod = nullptr;
};

} // namespace Game
