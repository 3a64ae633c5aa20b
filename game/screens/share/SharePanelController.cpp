/*
 * Presents a cat and pays diamonds when the panel is dismissed. An event brings the cat's ID;
 * GetCurCatInfo looks up the row, fills the view model and keeps the ID in mShareCatId. The amount
 * shown and the amount paid are both worked out from that ID, so they agree as long as it does not
 * change in between. Sharing goes to the SDK and neither pays nor closes.
 */
#include "game/screens/share/SharePanelController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/flow/sdk/GameSDK.h"
#include "game/flow/tables/Parameter.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Popups.h"

namespace Game {
namespace {

constexpr int FirstCatID = CatID::kFirstID + 1;
/// The two cats before it are met in the tutorial, which a gift pop-up would interrupt.
constexpr int FirstCatWithGift = CatID::kFirstID + 3;

} // namespace

void SharePanelViewModel::Describe(TypeBuilder<SharePanelViewModel>& rType) {
    using Self = SharePanelViewModel;
    // BtnName and BtnShare are plain strings, unlike the Notifying fields around them, so
    // assigning them announces nothing by itself.
    rType.Mark(Bindable)
        .Property("CurCatIcon", &Self::CurCatIcon, Bindable)
        .Property("CurCatName", &Self::CurCatName, Bindable)
        .Property("CurCatPhrase", &Self::CurCatPhrase, Bindable)
        .Property("DiamondCount", &Self::DiamondCount, Bindable)
        .Property("TaggoleIsOn", &Self::TaggoleIsOn, Bindable)
        .Property("IsBottomDisplayed", &Self::IsBottomDisplayed, Bindable)
        .Property("BtnName", &Self::BtnName, Bindable)
        .Property("BtnShare", &Self::BtnShare, Bindable);
}

void SharePanelController::Describe(TypeBuilder<SharePanelController>& rType) {
    using Self = SharePanelController;
    rType.Field("SharePanel", &Self::SharePanel, GameBindingAttribute{"SharePanel"})
        .Method("GetCurCatInfo", &Self::GetCurCatInfo, EventAttribute{GameEvent::STAGE_OPEN_SHARE_PANEL})
        .Method("OnBtnRecieve_Clicked", &Self::OnBtnRecieve_Clicked, Bindable)
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable)
        .Method("OnBtnShare_Clicked", &Self::OnBtnShare_Clicked, Bindable);
}

Task<> SharePanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    SharePanel->BtnName = Text::Get(Text::Continue);
    SharePanel->BtnShare = Text::Get(Text::Share);
    // Unless the event has already come, mShareCatId is still 0 here; GetCurCatInfo shows the
    // reward again once the cat is known.
    ShowReward();
    SharePanel->TaggoleIsOn = true;
}

void SharePanelController::GetCurCatInfo(const EventArg& rEventArg) {
    const RofCatRow* cat = Lookup::CatRow(rEventArg.Get<int>(0));
    // An ID without a row leaves the panel and mShareCatId as they were.
    if (!cat)
        return;
    SharePanel->CurCatIcon = cat->Pic;
    SharePanel->CurCatName = cat->Name();
    SharePanel->CurCatPhrase = cat->PetPhrase();
    // Must be set before ShowReward, which derives the amount from it.
    mShareCatId = cat->ID;
    ShowReward();
    // Hidden for two cats, kFirstID and the one after it; from kFirstID + 2 on it is shown.
    SharePanel->IsBottomDisplayed = cat->ID != CatID::kFirstID && cat->ID != FirstCatID;
}

void SharePanelController::OnBtnShare_Clicked() const {
    GameSDK::Instance().Share();
}

int SharePanelController::GetAddDiamond() const {
    const bool isOfFirstPlanet = CatID::GetPlanetID(mShareCatId) == 1;
    return ValueOf(isOfFirstPlanet ? Parameter::FirstPlanetShareDiamonds : Parameter::NewCatDiamonds);
}

void SharePanelController::ShowReward() const {
    SharePanel->DiamondCount = fmt::format("X{0}", GetAddDiamond());
}

void SharePanelController::DoRecieve() const {
    const int diamonds = GetAddDiamond();
    Player::Instance().AddDiamonds(diamonds);
    // The diamonds are paid for each cat, but the pop-up has a threshold: kFirstID + 2 is paid
    // silently, while kFirstID + 3 also gets the gift view.
    if (mShareCatId >= FirstCatWithGift)
        Popups::ShowGift({.Icon = "treasure-diamond-icon", .Name = fmt::format("+{0}", diamonds)}, mShareCatId);
    CloseSelf();
}

} // namespace Game
