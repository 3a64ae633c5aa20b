/*
 * Takes a line typed into the console's input field and passes it to the player's command handler
 * when the execute button is clicked. Initialization also moves the view out of the pop-up layer,
 * so the console stays usable during the tutorial.
 */
#include "game/screens/developer/GMController.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/GameEvent.h"
#include "game/world/Player.h"
#include "ui/UIRoot.h"

namespace Game {

void GMViewModel::Describe(TypeBuilder<GMViewModel>& rType) {
    rType.Mark(Bindable).Property("InputText", &GMViewModel::InputText, Bindable);
}

void GMController::Describe(TypeBuilder<GMController>& rType) {
    using Self = GMController;
    // The event attribute makes the last two methods event listeners besides being bindable; their
    // bodies are empty, so a call to them changes nothing.
    rType.Field("GMPanel", &Self::GMPanel, GameBindingAttribute{"GMPanel"})
        .Method("OnExcuteBtn_Clicked", &Self::OnExcuteBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable)
        .Method("AddDiamond", &Self::AddDiamond, Bindable, EventAttribute{GameEvent::UI_MAIN_PANEL_UPDATE})
        .Method("AddGold", &Self::AddGold, Bindable, EventAttribute{GameEvent::UI_MAIN_PANEL_UPDATE});
}

Task<> GMController::OnInitialize() {
    co_await ViewController::OnInitialize();
    GMPanel->InputText = "";
    // Among the pop-ups it would lie under the tutorial's mask, where it could be neither used nor closed.
    View.lock()->SceneObject->SetParent(UIRoot::Instance().GlobalsRoot);
}

void GMController::OnExcuteBtn_Clicked() const {
    // A malformed command throws here, so the line after it is logged only for a command that was
    // accepted.
    Player::Instance().InputGMCommand(GMPanel->InputText.Get());
    Log::Info("ok!");
}

} // namespace Game
