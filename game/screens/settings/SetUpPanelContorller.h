#pragma once

#include "game/screens/common/PopupController.h"
#include "game/screens/settings/SetUpPanelViewModel.h"
#include "ui/view/TGameMB.h"

namespace Game {

/// The faces of the two switches: 1 is on and 2 is off. Once the panel is open, the template swaps them by itself.
struct SetUpPanelData : TGameMB<SetUpPanelData> {
    static void Describe(TypeBuilder<SetUpPanelData>& rType);

    Handle<Orvane::SceneObject> BGMToggle1;
    Handle<Orvane::SceneObject> BGMToggle2;
    Handle<Orvane::SceneObject> SoundToggle1;
    Handle<Orvane::SceneObject> SoundToggle2;
};

/// The settings: music, sound effects, and the way to the avatar picker.
class SetUpPanelContorller : public PopupController {
public:
    static void Describe(TypeBuilder<SetUpPanelContorller>& rType);

    Ptr<SetUpPanelViewModel> SetupPanel;

private:
    Task<> OnInitialize() override;

    void OnOpenMusicBtn_Clicked() const;
    void OnCloseMusicBtn_Clicked() const;
    void OnOpenCookBtn_Clicked() const;
    void OnCloseCookBtn_Clicked() const;
    void OnPlayerAvatarIcon_Clicked() const;
    void OnBtnClose_Clicked() const { CloseWithSound(); }
    /// An avatar was chosen.
    void OnHandler(const EventArg& rEventArg) const;
};

} // namespace Game
