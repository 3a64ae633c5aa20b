/*
 * Shows a small dialog that invites the player to share. Opening it sets the title and the button
 * label, and the button passes the request on to the SDK.
 */
#include "game/screens/share/ShareTipController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Text.h"
#include "game/flow/sdk/GameSDK.h"

namespace Game {

void ShareTipViewModel::Describe(TypeBuilder<ShareTipViewModel>& rType) {
    using Self = ShareTipViewModel;
    rType.Mark(Bindable)
        .Property("Title", &Self::Title, Bindable)
        .Property("ButtonLabel", &Self::ButtonLabel, Bindable)
        .Property("ShareImgSrc", &Self::ShareImgSrc, Bindable);
}

void ShareTipController::Describe(TypeBuilder<ShareTipController>& rType) {
    using Self = ShareTipController;
    // The binding name, ShareTipDialog, differs from the field name, ShareTip. They are separate
    // strings, so one can change without the other.
    rType.Field("ShareTip", &Self::ShareTip, GameBindingAttribute{"ShareTipDialog"})
        .Method("OnShareButton_Clicked", &Self::OnShareButton_Clicked, Bindable)
        .Method("OnClose_Clicked", &Self::OnClose_Clicked, Bindable);
}

Task<> ShareTipController::OnInitialize() {
    co_await ViewController::OnInitialize();
    ShareTip->Title = Text::Get(Text::Share);
    ShareTip->ButtonLabel = Text::Get(Text::ShareNow);
}

void ShareTipController::OnShareButton_Clicked() const {
    // The dialog stays open after this; OnClose_Clicked is what closes it.
    GameSDK::Instance().Share();
}

} // namespace Game
