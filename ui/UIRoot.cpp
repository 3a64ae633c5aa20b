/*
 * Binds the root's objects to field names and offers two switches over them: one activates the
 * three roots, the other toggles a blur on the camera.
 */
#include "ui/UIRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/graphics/RapidBlurEffect.h"

namespace Orvane::UI {

void UIRoot::Describe(TypeBuilder<UIRoot>& rType) {
    rType.Field("DynamicRoot", &UIRoot::DynamicRoot)
        .Field("GlobalsRoot", &UIRoot::GlobalsRoot)
        .Field("PopupRoot", &UIRoot::PopupRoot)
        .Field("Canvas", &UIRoot::Canvas)
        .Field("UICamera", &UIRoot::UICamera)
        .Field("UIEventSystem", &UIRoot::UIEventSystem);
}

void UIRoot::Initialize() const {
    for (const Handle<SceneObject>& root : {DynamicRoot, GlobalsRoot, PopupRoot})
        root->SetActive(true);
}

void UIRoot::SetCameraBlur(bool bEnabled) const {
    // The first call adds the effect if the camera has none, even to disable it; later calls reuse
    // it.
    UICamera->Owner()->GetOrAddComponent<Framework::RapidBlurEffect>()->SetEnabled(bEnabled);
}

} // namespace Orvane::UI
