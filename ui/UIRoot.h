#pragma once

#include "core/TSceneSingleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Orvane::UI {

/// The start scene's user interface: where views go, and what draws them and feeds them touches.
class UIRoot : public Core::TSceneSingleton<UIRoot> {
public:
    static void Describe(TypeBuilder<UIRoot>& rType);

    /// Activates the three roots.
    void Initialize() const;
    void SetCameraBlur(bool bEnabled) const;
    void SetEventSystemEnable(bool bEnabled) const { UIEventSystem->SetEnabled(bEnabled); }

    /// The parent of fixed views, frames and pages.
    Handle<SceneObject> DynamicRoot;
    Handle<SceneObject> GlobalsRoot;
    Handle<SceneObject> PopupRoot;
    Handle<CanvasScaler> Canvas;
    Handle<Camera> UICamera;
    Handle<EventSystem> UIEventSystem;
};

} // namespace Orvane::UI
