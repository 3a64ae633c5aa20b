/*
 * Runs the cat shop, from filling the list to taking the gold and delivering the cat.
 * Initialisation creates the rows from the cat table and starts a coroutine that scrolls to the
 * best cat on sale. Each update compares the player's gold with the prices, so rows change as gold
 * comes in. A click passes the checks in OnUpGradeBtn_Clicked and then those in
 * CatteryItemIndexToDo, which pays, counts the purchase, delivers and redraws.
 */
#include "game/screens/cattery/CatteryPanelMBController.h"

#include "core/async/CoroutineManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/flow/tables/Parameter.h"
#include "game/screens/cattery/ShopRules.h"
#include "game/screens/common/Interstitial.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Popups.h"
#include "game/screens/common/Sound.h"
#include "game/screens/common/TwoLines.h"
#include "game/world/stage/StageRoot.h"

namespace Game {
namespace {

bool CannotPay(const RofCatRow& rCat) {
    // Exactly the price is enough. Thanks to the negated comparison, a NaN would count as unable
    // to pay.
    return !(Player::Instance().Data().Gold >= Lookup::CurrentPrice(rCat));
}

/// Fills in what changes with a purchase.
void ShowPrice(CatteryItem& rItem) {
    const RofCatRow& cat = *rItem.CatItemData;
    rItem.PurchasedStr = Text::Format(Text::Purchased, Player::Instance().GetPurchaseCount(cat.ID));
    rItem.CurPriceOfCat = LogicUtilTool::UnitConversion(Lookup::CurrentPrice(cat));
    rItem.IsMoneyEnough = CannotPay(cat);
}

// With a best level of 10, cats up to level 7 are on sale, levels 8 to 10 are shown but locked,
// and level 11 is locked and not shown.
Ptr<CatteryItem> MakeRow(const RofCatRow& rCat, int nBestLevel) {
    const int level = CatID::GetCatIndex(rCat.ID);
    auto item = std::make_shared<CatteryItem>();
    // Points at the table's own row rather than a copy, and must be set before ShowPrice, which
    // reads it.
    item->CatItemData = &rCat;
    item->CatNameStr = rCat.Name();
    item->CatInSceneIconPath = fmt::format("num{0}", level);
    item->CatIconPath = rCat.Pic;
    item->OutPutPerSecondStr =
        TwoLines(Text::Get(Text::Output), LogicUtilTool::UnitConversion(rCat.Pps) + Text::Get(Text::PerSecond));
    item->IsNewCat = level == nBestLevel && Player::Instance().GetPurchaseCount(rCat.ID) == 0;
    // IsLocked expects a row index, which is one less than the level.
    item->isLock = ShopRules::IsLocked(level - 1, nBestLevel);
    item->isShow = level <= nBestLevel;
    ShowPrice(*item);
    return item;
}

/// Puts a bought cat on the map, and on the stage if the stage shows that very map.
void Deliver(Map& rMap, int nCatID) {
    StageRoot& stage = StageRoot::Instance();
    if (!rMap.AddCat(nCatID, 1) || !stage.IsShowing(rMap.PlanetID, rMap.MapID))
        return;
    // The last of its kind is the new one: if the map now holds three, the index passed is 2.
    stage.AddCat(nCatID, rMap.GetCatNum(nCatID) - 1, Vec3(0), /*bPlaySpawnAnim=*/false, /*bRandomPosition=*/true);
    EventManager::Instance().Distribute(GameEvent::UI_BUY_CAT, nCatID);
}

} // namespace

void CatteryPanelMBController::Describe(TypeBuilder<CatteryPanelMBController>& rType) {
    using Self = CatteryPanelMBController;
    rType.Field("CatteryPanelMB", &Self::CatteryPanelMB, GameBindingAttribute{"CatteryPanelMB"})
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable)
        .Method("OnUpGradeBtn_Clicked", &Self::OnUpGradeBtn_Clicked, Bindable)
        .Method("CatteryItemIndexToDo", &Self::CatteryItemIndexToDo, Bindable)
        .Method("OnEvetShowStarAnim", &Self::OnEvetShowStarAnim, EventAttribute{GameEvent::SHOW_STAR_ANIM});
}

Task<> CatteryPanelMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    CatteryPanelMB->CatteryTitleStr = Text::Get(Text::CatShop);
    // The list has to exist before AddRows, because Rows() dereferences it.
    CatteryPanelMB->CatteryItemList = std::make_shared<ObservableList<CatteryItem>>();
    const Planet& planet = Deref(Player::Instance().StageMgr.GetCurPlanet());
    for (const Map& map : planet.Maps)
        if (map.MapID <= planet.CurMapID)
            AddRows(planet.PlanetID);
    CoroutineManager::Instance().Start(ScrollToBestRow(CatteryPanelMB));
}

void CatteryPanelMBController::AddRows(int nPlanetID) const {
    const int bestLevel = Lookup::BestCatLevel();
    for (int level = 1; level <= CatID::kTopIndex; ++level) {
        // A level without a table row is logged and skipped, so a row's index equals its level
        // minus one only while none is missing.
        const int catID = CatID::MakeID(nPlanetID, CatID::kHomeMapID, level);
        if (const RofCatRow* cat = Lookup::CatRow(catID)) {
            Log::Info("当前猫咪等级{0}", bestLevel);
            Rows().Add(MakeRow(*cat, bestLevel));
        } else {
            Log::Error("找不到猫咪: {0}", catID);
        }
    }
    Rows().Refresh();
}

// Static, with its own shared pointer to the model, so it doesn't depend on the controller still
// existing a frame later.
Routine CatteryPanelMBController::ScrollToBestRow(Ptr<CatteryPanelMBViewModel> rShop) {
    // By the next frame the list is bound and has its cells.
    co_await Wait::NextFrame();
    const int bestLevel = Lookup::BestCatLevel();
    // A best level of 10 gives row 6, and 9 gives row 4, as rows are taken in twos.
    const int row = ShopRules::FirstShownRow(bestLevel);
    rShop->CurDisplayIndex = row;
    if (row > 0)
        Log::Info("<color=#00ff00>{0}__{1}</color>", bestLevel, row);
}

void CatteryPanelMBController::OnUpdate() {
    bool hasChanged = false;
    for (const Ptr<CatteryItem>& item : Rows()) {
        const bool cannotPay = CannotPay(*item->CatItemData);
        // Stores the new state and compares it with the old one. The |= always evaluates its right
        // side, so every row is updated even after a change was found.
        hasChanged |= std::exchange(item->IsMoneyEnough, cannotPay) != cannotPay;
    }
    if (hasChanged)
        Rows().Refresh();
}

void CatteryPanelMBController::OnUpGradeBtn_Clicked(int nIndex, const EventArg&) const {
    if (Player::Instance().CanMoveNextPlanet()) {
        Log::Info("<color=#00ff00>CatterPanelMBController");
        // A player who missed the offer to move on, and has no two cats to merge, would never get another.
        EventManager::Instance().Distribute(GameEvent::STAGE_MOVE_TO_NEXT);
    } else if (nIndex >= 0 && nIndex <= ShopRules::LastSellingRow) {
        // Rows 0 to 21 get through, which are the cats of levels 1 to 22.
        CatteryItemIndexToDo(nIndex);
    }
}

void CatteryPanelMBController::CatteryItemIndexToDo(int nIndex) const {
    Player& player = Player::Instance();
    const Ptr<CatteryItem> item = Rows().Get(nIndex);
    const RofCatRow& cat = *item->CatItemData;
    // The cat goes to the home map of its own planet, whichever map the stage shows.
    Map& map = Deref(player.StageMgr.FindMap(CatID::GetPlanetID(cat.ID), CatID::kHomeMapID));
    if (map.IsCatNumFull())
        return Popups::ShowToast(Text::Format(Text::MapFull, ValueOf(Parameter::MapCapacity)));
    if (item->isLock)
        return;
    Sound::Play(Sound::Button);
    if (CannotPay(cat))
        return Popups::Open(ViewName::GoldShortage);

    // Pay before counting the purchase, since the count raises the price that CurrentPrice
    // returns.
    player.Data().Gold -= Lookup::CurrentPrice(cat);
    player.IncrementPurchaseCount(cat.ID);
    item->IsNewCat = false;
    Deliver(map, cat.ID);
    // Runs after the count has gone up, so the row shows the next price.
    ShowPrice(*item);
    Rows().Refresh();
    Popups::ShowToast(Text::Format(Text::CatBought, item->CatNameStr));
}

void CatteryPanelMBController::OnCloseBtn_Clicked() const {
    Sound::Play(Sound::Close);
    Rows().Refresh();
    CloseSelf();
    Interstitial::OfferAfter(Player::Instance().StageMgr.GetCurHighLevelCatID());
}

} // namespace Game
