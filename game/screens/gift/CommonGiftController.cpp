#include "game/screens/gift/CommonGiftController.h"

#include "core/async/WaitAsync.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/screens/common/Interstitial.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"

namespace Game {
namespace {

constexpr float FollowUpSeconds = 1;
/// On every planet but the first, the cat of this level brings an invitation to share the game.
constexpr int InvitingLevel = 10;

} // namespace

void CommonGiftViewModel::Describe(TypeBuilder<CommonGiftViewModel>& rType) {
    rType.Mark(Bindable)
        .Property("Icon", &CommonGiftViewModel::Icon, Bindable)
        .Property("Name", &CommonGiftViewModel::Name, Bindable);
}

void CommonGiftController::Describe(TypeBuilder<CommonGiftController>& rType) {
    using Self = CommonGiftController;
    rType.Field("giftPanel", &Self::giftPanel, GameBindingAttribute{"CommonGiftPanel"})
        .Method("OnTurnTabelGiftReceived", &Self::OnTurnTabelGiftReceived,
                EventAttribute{GameEvent::SHOW_COMMON_GIFT_PANEL})
        .Method("OnGiftBg_Clicked", &Self::OnGiftBg_Clicked, Bindable);
}

void CommonGiftController::OnTurnTabelGiftReceived(const EventArg& rEventArg) {
    // Every open gift pop-up hears the event; any gift after its first is meant for a newer one.
    if (mData)
        return;
    mData = rEventArg.Get<Ptr<CommonGiftData>>(0);
    mCatID = rEventArg.Get<int>(1);
    if (!mData)
        return;
    giftPanel->Icon = mData->Icon;
    giftPanel->Name = mData->Name;
}

void CommonGiftController::OnGiftBg_Clicked() const {
    CloseSelf();
    FollowUp(mCatID);
}

Task<> CommonGiftController::FollowUp(int nCatID) {
    co_await WaitAsync::WaitForSeconds(FollowUpSeconds);
    EventManager::Instance().Distribute(GameEvent::UI_UNLOCK_CAT_DELAY, nCatID);
    if (Player::Instance().CanMoveNextPlanet())
        EventManager::Instance().Distribute(GameEvent::STAGE_MOVE_TO_NEXT);
    if (CatID::GetPlanetID(nCatID) != 1 && CatID::GetCatIndex(nCatID) == InvitingLevel)
        Popups::Open(ViewName::ShareInvitation);
    Interstitial::OfferAfter(nCatID);
}

} // namespace Game
