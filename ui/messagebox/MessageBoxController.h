/*
 * Declares the texts a message box shows and the controller that receives them and handles its
 * buttons. Content arrives once by event, and each click goes through Answer with one of the two
 * stored callbacks.
 */
#pragma once

#include "ui/messagebox/MessageBoxManager.h"
#include "ui/view/ViewController.h"

namespace Game {

struct MessageBoxViewModel : ViewModel {
    static void Describe(TypeBuilder<MessageBoxViewModel>& rType);

    Notifying<std::string> MessageTips;
    Notifying<std::string> MessageTitle;
    Notifying<std::string> ConfirmName;
    Notifying<std::string> CancelName;
};

/// The pop-up of MessageBoxManager. A button runs its callback first and closes the box after.
class MessageBoxController : public ViewController {
public:
    static void Describe(TypeBuilder<MessageBoxController>& rType);

    // The content handler writes through this pointer unchecked, so it has to be set before the
    // event arrives.
    Ptr<MessageBoxViewModel> MessageInfo;

private:
    void OnMessageTipsHandler(const EventArg& rEventArg);
    void OnBtnConfirm_Clicked() const { Answer(mConfirmHandler); }
    void OnBtnCancel_Clicked() const { Answer(mCancelHandler); }
    // Closing counts as cancelling, so the caller gets an answer whichever button is used.
    void OnBtnClose_Clicked() const { Answer(mCancelHandler); }
    void Answer(const MessageBoxManager::Action& rHandler) const;

    MessageBoxManager::Action mConfirmHandler;
    MessageBoxManager::Action mCancelHandler;
    // Set by the first content event and never cleared: a box shows one message in its life.
    bool mHasContent = false;
};

} // namespace Game
