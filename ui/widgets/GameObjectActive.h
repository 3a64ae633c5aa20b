/*
 * Offers an object's active flag to bindings twice, as it is and inverted; no copy is kept, since
 * both getters read the scene object and both setters end in SetActive, so the two properties
 * cannot disagree.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::UI {

/// Lets a bound flag show or hide its object.
class GameObjectActive : public Component {
public:
    static void Describe(TypeBuilder<GameObjectActive>& rType) {
        rType.Property("IsActive", &GameObjectActive::IsActive, &GameObjectActive::SetActive, Transient{})
            .Property("IsDeActive", &GameObjectActive::IsDeActive, &GameObjectActive::SetDeActive, Transient{});
    }

    bool IsActive() const { return Owner()->IsActiveSelf(); }
    void SetActive(bool bIsActive) const { Owner()->SetActive(bIsActive); }
    bool IsDeActive() const { return !IsActive(); }
    void SetDeActive(bool bIsDeActive) const { SetActive(!bIsDeActive); }
};

} // namespace Orvane::UI
