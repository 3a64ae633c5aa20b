/*
 * Packs the texts and callbacks of a message box into one event argument, opens the pop-up and
 * sends it the content from the opening callback. The short overload supplies a fixed title and
 * button labels.
 */
#include "ui/messagebox/MessageBoxManager.h"

#include "framework/events/EventManager.h"
#include "ui/view/FrameManager.h"

namespace Game {

void MessageBoxManager::Open(std::string rTitle, std::string rTips, std::string rConfirmName, std::string rCancelName,
                             Action rConfirmAction, Action rCancelAction) const {
    const EventArg content = EventArg::Of(std::move(rTitle), std::move(rTips), std::move(rConfirmName),
                                          std::move(rCancelName), std::move(rConfirmAction), std::move(rCancelAction));
    // The content is captured by value, as the callback may run after Open has returned. Sending
    // it any earlier would find no new box listening.
    FrameManager::Instance().OpenPopupUI("OVMessageBox", [content](const Ptr<View>&) {
        EventManager::Instance().DistributeArg(UI_MESSAGE_BOX_TIPS, content);
    });
}

void MessageBoxManager::Open(std::string rTips, Action rConfirmAction, Action rCancelAction) const {
    Open("提示", std::move(rTips), "确认", "取消", std::move(rConfirmAction), std::move(rCancelAction));
}

} // namespace Game
