#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct ShareTipViewModel : ViewModel {
    static void Describe(TypeBuilder<ShareTipViewModel>& rType);

    Notifying<std::string> Title;
    Notifying<std::string> ButtonLabel;
    /// Not set: the template has a picture of its own.
    Notifying<std::string> ShareImgSrc;
};

/// Invites the player to share the game.
class ShareTipController : public ViewController {
public:
    static void Describe(TypeBuilder<ShareTipController>& rType);

    Ptr<ShareTipViewModel> ShareTip;

private:
    Task<> OnInitialize() override;
    void OnShareButton_Clicked() const;
    void OnClose_Clicked() const { CloseSelf(); }
};

} // namespace Game
