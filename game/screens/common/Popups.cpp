/*
 * Opens pop-ups through the shared ViewManager, and hands data to those that need it by an event
 * sent from the opening callback. The gift and hint helpers all funnel into that one route and
 * differ in the event code and the values they pack. The hints about the lucky wheel first check
 * that the wheel is unlocked.
 */
#include "game/screens/common/Popups.h"

#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/screens/common/Sound.h"
#include "game/world/tutorial/GameNavigation.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/Toast.h"

namespace Game::Popups {

void Open(const char* rViewName) {
    ViewManager::Instance().Open(rViewName, View::State::Popup);
}

void OpenWithSound(const char* rViewName) {
    Sound::Play(Sound::Open);
    Open(rViewName);
}

// The arguments are moved into the callback, which keeps them alive after the caller's own
// variables have gone.
void OpenAndSend(const char* rViewName, int nEventCode, EventArg rArguments) {
    const auto send = [nEventCode, arguments = std::move(rArguments)](const Ptr<View>&) {
        EventManager::Instance().DistributeArg(nEventCode, arguments);
    };
    ViewManager::Instance().Open(rViewName, View::State::Popup, send);
}

bool IsOpen(const char* rViewName) {
    return ViewManager::Instance().IsShowInPopup(rViewName);
}

void ShowToast(const std::string& rText) {
    constexpr float Seconds = 1.5f;
    Toast::Instance().Show(rText, Seconds);
}

void ShowGift(CommonGiftData rGift) {
    OpenAndSend(ViewName::Gift, GameEvent::SHOW_COMMON_GIFT_PANEL,
                EventArg::Of(std::make_shared<CommonGiftData>(std::move(rGift))));
}

// The cat ID travels as a second value beside the gift, under the same event as the plain gift.
void ShowGift(CommonGiftData rGift, int nCatID) {
    OpenAndSend(ViewName::Gift, GameEvent::SHOW_COMMON_GIFT_PANEL,
                EventArg::Of(std::make_shared<CommonGiftData>(std::move(rGift)), nCatID));
}

// The closing true is what sets a tip apart from a wheel hint, which sends the same event to the
// same view with false.
void ShowTip(std::string rTitle, std::string rText) {
    OpenAndSend(ViewName::Hint, GameEvent::SHOW_GET_DIAMOND_PANEL,
                EventArg::Of(std::move(rTitle), std::move(rText), true));
}

void ShowWheelHint(std::string rTitle, std::string rText) {
    if (GameNavigation::IsUnlockTurtable())
        OpenAndSend(ViewName::Hint, GameEvent::SHOW_GET_DIAMOND_PANEL,
                    EventArg::Of(std::move(rTitle), std::move(rText), false));
}

// While the wheel is locked this shows nothing, so a refused Diamonds::Pay then gives only its
// false.
void ShowDiamondShortage() {
    ShowWheelHint(Text::Get(Text::NotEnoughDiamonds), Text::Get(Text::DiamondHint));
}

} // namespace Game::Popups
