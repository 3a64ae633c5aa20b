/*
 * Runs the settings panel. On opening it fills the view model with the labels and the player's
 * name and icon, then sets the faces of the switches from the stored mute flags. A tap on a switch
 * writes the flag to the player data and to the SoundManager together, and leaves the view model
 * alone. A tap on the avatar opens another view, and the chosen icon comes back as an event that
 * replaces the picture.
 */
#include "game/screens/settings/SetUpPanelContorller.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/sound/SoundManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"

namespace Game {
namespace {

constexpr const char* OnText = "on";
constexpr const char* OffText = "off";

// One face of each pair is active and the other is not: with IsBGMMuted true, BGMToggle1 is hidden
// and BGMToggle2 is shown. OnInitialize calls this once; the click handlers do not.
void ShowSwitches(const PlayerData& rPlayer) {
    const SetUpPanelData& faces = SetUpPanelData::Instance();
    faces.BGMToggle1->SetActive(!rPlayer.IsBGMMuted);
    faces.BGMToggle2->SetActive(rPlayer.IsBGMMuted);
    faces.SoundToggle1->SetActive(!rPlayer.IsEFXMuted);
    faces.SoundToggle2->SetActive(rPlayer.IsEFXMuted);
}

// The flag lives in two places: the player data, which ShowSwitches reads at the next opening, and
// the SoundManager, which governs the sound. Setting only one of them would let the switch and the
// sound disagree.
void SetMusicMuted(bool bIsMuted) {
    PlayerData& player = Player::Instance().Data();
    player.IsBGMMuted = bIsMuted;
    SoundManager::Instance().SetIsBGMMuted(bIsMuted);
    player.SetDirty();
}

void SetEffectsMuted(bool bIsMuted) {
    PlayerData& player = Player::Instance().Data();
    player.IsEFXMuted = bIsMuted;
    SoundManager::Instance().SetIsEFXMuted(bIsMuted);
    player.SetDirty();
}

} // namespace

void SetUpPanelData::Describe(TypeBuilder<SetUpPanelData>& rType) {
    using Self = SetUpPanelData;
    // The compiler does not tie these strings to the members, so renaming a member leaves its
    // string as it was.
    rType.Field("BGMToggle1", &Self::BGMToggle1, GameBindingAttribute{"BGMToggle1"})
        .Field("BGMToggle2", &Self::BGMToggle2, GameBindingAttribute{"BGMToggle2"})
        .Field("SoundToggle1", &Self::SoundToggle1, GameBindingAttribute{"SoundToggle1"})
        .Field("SoundToggle2", &Self::SoundToggle2, GameBindingAttribute{"SoundToggle2"});
}

void SetUpPanelContorller::Describe(TypeBuilder<SetUpPanelContorller>& rType) {
    using Self = SetUpPanelContorller;
    rType.Field("SetupPanel", &Self::SetupPanel, GameBindingAttribute{"SetupPanel"})
        .Method("OnOpenMusicBtn_Clicked", &Self::OnOpenMusicBtn_Clicked, Bindable)
        .Method("OnCloseMusicBtn_Clicked", &Self::OnCloseMusicBtn_Clicked, Bindable)
        .Method("OnOpenCookBtn_Clicked", &Self::OnOpenCookBtn_Clicked, Bindable)
        .Method("OnCloseCookBtn_Clicked", &Self::OnCloseCookBtn_Clicked, Bindable)
        .Method("OnPlayerAvatarIcon_Clicked", &Self::OnPlayerAvatarIcon_Clicked, Bindable)
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable)
        .Method("OnHandler", &Self::OnHandler, EventAttribute{GameEvent::CHANGE_PLAYER_HEAD_ICON});
}

Task<> SetUpPanelContorller::OnInitialize() {
    co_await ViewController::OnInitialize();
    // Taken after the await, so no reference into the player data is held across the suspension.
    const PlayerData& player = Player::Instance().Data();
    SetupPanel->TitleName = Text::Get(Text::Settings);
    SetupPanel->UserName = player.Name;
    SetupPanel->MusicName = Text::Get(Text::Music);
    SetupPanel->MusicOpenName = OnText;
    SetupPanel->MusicCloseName = OffText;
    SetupPanel->CookName = Text::Get(Text::Sounds);
    SetupPanel->CookOpenName = OnText;
    SetupPanel->CookCloseName = OffText;
    SetupPanel->UserFarmName = player.Icon;
    ShowSwitches(player);
}

void SetUpPanelContorller::OnOpenMusicBtn_Clicked() const {
    Log::Info("打开BGM");
    // The button turns the music on while the flag says muted, hence the reversed value.
    SetMusicMuted(false);
}

void SetUpPanelContorller::OnCloseMusicBtn_Clicked() const {
    Log::Info("关闭BGM");
    SetMusicMuted(true);
}

void SetUpPanelContorller::OnOpenCookBtn_Clicked() const {
    Log::Info("打开EFX");
    SetEffectsMuted(false);
}

void SetUpPanelContorller::OnCloseCookBtn_Clicked() const {
    Log::Info("关闭EFX");
    SetEffectsMuted(true);
}

void SetUpPanelContorller::OnPlayerAvatarIcon_Clicked() const {
    Popups::Open(ViewName::AvatarPicker);
}

void SetUpPanelContorller::OnHandler(const EventArg& rEventArg) const {
    // Argument 0 of the event must be a string, the name of the new icon. Only the picture on this
    // panel changes here; the player data is not written.
    SetupPanel->UserFarmName = rEventArg.Get<std::string>(0);
}

} // namespace Game
