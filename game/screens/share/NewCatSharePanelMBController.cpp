/*
 * Registers the names through which a template reaches the new-cat pop-up: the model's properties,
 * the model itself, and the handlers of its two buttons.
 */
#include "game/screens/share/NewCatSharePanelMBController.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Game {

void NewCatSharePanelMBViewModel::Describe(TypeBuilder<NewCatSharePanelMBViewModel>& rType) {
    using Self = NewCatSharePanelMBViewModel;
    rType.Mark(Bindable)
        .Property("CatNameText", &Self::CatNameText, Bindable)
        .Property("CatDescriptionText", &Self::CatDescriptionText, Bindable)
        .Property("CatIconPath", &Self::CatIconPath, Bindable)
        .Property("ShareText", &Self::ShareText, Bindable);
}

void NewCatSharePanelMBController::Describe(TypeBuilder<NewCatSharePanelMBController>& rType) {
    using Self = NewCatSharePanelMBController;
    // The model is registered as a field of the controller and the handlers as methods.
    // OnCloseBtn_Clicked is private, which is no obstacle, because its address is taken inside the
    // class's own static method.
    rType.Field("NewCatSharePanelMB", &Self::NewCatSharePanelMB, GameBindingAttribute{"NewCatSharePanelMB"})
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable)
        .Method("OnShareBtn_Clicked", &Self::OnShareBtn_Clicked, Bindable);
}

void NewCatSharePanelMBController::OnShareBtn_Clicked() const {
    Log::Error("分享按钮被点击");
}

} // namespace Game
