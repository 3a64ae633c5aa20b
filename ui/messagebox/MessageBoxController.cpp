/*
 * Fills a message box from the event that announces its content, and answers it when a button is
 * clicked. Reflection ties the parts together: the event attribute routes the content to
 * OnMessageTipsHandler, and the Bindable marks expose the texts and click methods to the view's
 * bindings. The handler stores both callbacks, and Answer later runs one of them.
 */
#include "ui/messagebox/MessageBoxController.h"

#include "core/util/UtilTool.h"
#include "engine/reflect/TypeBuilder.h"

namespace Game {

void MessageBoxViewModel::Describe(TypeBuilder<MessageBoxViewModel>& rType) {
    rType.Mark(Bindable)
        .Property("MessageTips", &MessageBoxViewModel::MessageTips, Bindable)
        .Property("MessageTitle", &MessageBoxViewModel::MessageTitle, Bindable)
        .Property("ConfirmName", &MessageBoxViewModel::ConfirmName, Bindable)
        .Property("CancelName", &MessageBoxViewModel::CancelName, Bindable);
}

void MessageBoxController::Describe(TypeBuilder<MessageBoxController>& rType) {
    using Self = MessageBoxController;
    // The marks refer to members by string, so the view template's binding paths depend on these
    // names; renaming one here means changing the templates too.
    rType.Field("MessageInfo", &Self::MessageInfo, GameBindingAttribute{"MessageInfo"})
        .Method("OnMessageTipsHandler", &Self::OnMessageTipsHandler,
                EventAttribute{MessageBoxManager::UI_MESSAGE_BOX_TIPS})
        .Method("OnBtnConfirm_Clicked", &Self::OnBtnConfirm_Clicked, Bindable)
        .Method("OnBtnCancel_Clicked", &Self::OnBtnCancel_Clicked, Bindable)
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable);
}

void MessageBoxController::OnMessageTipsHandler(const EventArg& rEventArg) {
    // Every open box hears the event; any content after its first is meant for a newer box.
    if (std::exchange(mHasContent, true))
        return;
    // Index and type must match the order in which MessageBoxManager::Open packs them: title,
    // tips, confirm label, cancel label, confirm action, cancel action. Title comes before tips.
    MessageInfo->MessageTitle = rEventArg.Get<std::string>(0);
    MessageInfo->MessageTips = rEventArg.Get<std::string>(1);
    MessageInfo->ConfirmName = rEventArg.Get<std::string>(2);
    MessageInfo->CancelName = rEventArg.Get<std::string>(3);
    mConfirmHandler = rEventArg.Get<MessageBoxManager::Action>(4);
    mCancelHandler = rEventArg.Get<MessageBoxManager::Action>(5);
}

void MessageBoxController::Answer(const MessageBoxManager::Action& rHandler) const {
    // The callback may open another box while this one still listens. mHasContent then keeps the
    // new content from replacing the very handler that is running.
    UtilTool::SafeExecute(rHandler);
    CloseSelf();
}

} // namespace Game
