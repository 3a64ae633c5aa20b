/*
 * Answers the main panel's buttons that open other screens, and the event that announces a new
 * cat. Most clicks go straight to a pop-up with a sound; the wheel also depends on being unlocked,
 * and the universe button starts the star animation first.
 */
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/Parameter.h"
#include "game/screens/common/Popups.h"
#include "game/screens/common/Sound.h"
#include "game/screens/main/MainPanelController.h"
#include "game/world/Player.h"
#include "game/world/tutorial/GameNavigation.h"

namespace Game {

void MainPanelController::OnDiamondPanel_Clicked() const {
    Popups::OpenWithSound(ViewName::DiamondExchange);
}

void MainPanelController::OnGoldPanel_Clicked() const {
    Popups::OpenWithSound(ViewName::GoldUnits);
}

void MainPanelController::OnReturnBtn_Clicked() const {
    Popups::OpenWithSound(ViewName::UniverseMap);
}

void MainPanelController::OnCatteryBtn_Clicked() const {
    Popups::OpenWithSound(ViewName::CatShop);
}

void MainPanelController::OnSpeedUpBtn_Clicked() const {
    Popups::OpenWithSound(ViewName::SpeedUp);
}

void MainPanelController::OnTechnologyBtn_Clicked() const {
    Popups::OpenWithSound(ViewName::Technology);
}

void MainPanelController::OnTurnPlate_Clicked() const {
    Sound::Play(Sound::Open);
    // Checked after the sound, so a click is heard even while the wheel is locked.
    if (GameNavigation::IsUnlockTurtable())
        Popups::Open(ViewName::LuckyWheel);
}

void MainPanelController::OnUniverse_Clicked() {
    StartStarAnim(/*bIsBackwards=*/false);
    Popups::OpenWithSound(ViewName::UniverseMap);
}

void MainPanelController::OnTestBtn_Clicked() const {
    Popups::Open(ViewName::GameMaster);
}

void MainPanelController::OnEventShowSharePanel(const EventArg& rEventArg) const {
    // Only argument 2 of the incoming event is passed on, repacked so that receivers find it at
    // index 0.
    const EventArg newCat = EventArg::Of(rEventArg.Get<int>(2));
    if (!Popups::IsOpen(ViewName::UniverseMap)) {
        // With neither screen open, the pop-up is opened and sent the cat, and the return skips
        // the payment below. If the pop-up is already open, it is sent the event and the diamonds
        // are added here; with the universe map open, only the diamonds are added.
        if (!Popups::IsOpen(ViewName::NewCat))
            return Popups::OpenAndSend(ViewName::NewCat, GameEvent::STAGE_OPEN_SHARE_PANEL, newCat);
        EventManager::Instance().DistributeArg(GameEvent::STAGE_OPEN_SHARE_PANEL, newCat);
    }
    // A cat that gets no pop-up of its own is paid for here.
    Player::Instance().AddDiamonds(ValueOf(Parameter::NewCatDiamonds));
}

} // namespace Game
