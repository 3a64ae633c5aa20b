/*
 * Fills the universe map with an item for each planet and animates the coins and cats on it. The
 * items are built at initialization from the planets, their table rows and their earnings at that
 * moment; opening then scrolls to the displayed planet, and updates move only timers and animation
 * values. A tap on an earning planet switches the display to it, while the close button resets the
 * display. Planet IDs start at 1 but positions and button indices at 0, so the code shifts by one
 * between them.
 */
#include "game/screens/cosmos/CosmosPanelController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/PanArea.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Sound.h"
#include "game/world/stage/StageRoot.h"
#include "ui/widgets/Toast.h"

namespace Game {
namespace {

/// The two planets that have a third picture.
constexpr int PlanetWithBoat = 2;
constexpr int PlanetWithRing = 4;

constexpr float SecondsBetweenCoins = 4;
constexpr float BounceSeconds = 0.2f;
constexpr float SecondsBetweenBounces = 1;
constexpr float ShortestFacingPeriod = 1.5f;
constexpr float LongestFacingPeriod = 4;
constexpr float ToastSeconds = 3;

float Now() {
    return static_cast<float>(Time::Elapsed());
}

/// A planet whose record was lost has a cat even before it is reached, but nothing of it is credited.
double EarningsOf(const Planet& rPlanet) {
    // The current planet counts as reached even without its unlock flag. A result of 0 hides the
    // coins and the cat and makes a tap on the planet answer with a toast.
    const bool isReached = rPlanet.IsUnlock || rPlanet.PlanetID == Player::Instance().StageMgr.CurPlanetID();
    return isReached ? rPlanet.GetPlanetProduction() : 0;
}

void ChoosePictures(CosmosePlanetItem& rItem, const RofPlanetRow& rRow, bool bIsProducing) {
    rItem.CatIcon = Deref(Lookup::CatRow(rRow.MaxLevelCatID)).Pic;
    rItem.PlanetIcon0 = rRow.Pic + "_01";
    rItem.PlanetIcon1 = rRow.Pic + "_02";
    if (rRow.ID == PlanetWithBoat) {
        rItem.PlanetIcon2 = rRow.Pic + "_03";
        // The second planet's extra picture shows only while that planet earns; the fourth's shows
        // regardless.
        rItem.PlanetIconActive = bIsProducing;
    } else if (rRow.ID == PlanetWithRing) {
        rItem.PlanetIcon3 = rRow.Pic + "_03";
        rItem.PlanetIconActive1 = true;
    }
}

Ptr<CosmosePlanetItem> MakeItem(const Planet& rPlanet, Vec3 rPosition) {
    const RofPlanetRow& row = Deref(RofManager::Instance().RofPlanetTable().GetDataByID(rPlanet.PlanetID));
    const double production = EarningsOf(rPlanet);
    const bool isProducing = production > 0;
    auto item = std::make_shared<CosmosePlanetItem>();
    item->Position = rPosition;
    item->Name = row.Name();
    ChoosePictures(*item, row, isProducing);
    // A planet that earns but lacks its last cat shows coins, while its cat stays black and does
    // not bounce.
    item->IsDisplayCat = isProducing && rPlanet.IsLastCatUnlock();
    item->CatColor = item->IsDisplayCat ? Color::White : Color::Black;
    item->IsDisplayGold = isProducing;
    item->ActiveCoinAnim = isProducing;
    // The facing period is still 0 here, so the first update after this moment draws a random one.
    item->CatStartTime = item->CatSideStartTime = Now();
    // Worked out once: a production of 10 at a ratio of 2 gives UnitConversion 20, and a later
    // change of either does not alter the text while the map is open.
    item->CoinText = "+" + LogicUtilTool::UnitConversion(production * Player::Instance().CalcCurRatio());
    return item;
}

// The frame's time is added after the test, so the coins restart in the first update that finds
// more than 4 seconds gathered by earlier ones.
void RepeatCoinAnim(CosmosePlanetItem& rItem) {
    if (rItem.CurTime > SecondsBetweenCoins) {
        // Showing the coins anew starts their animation over.
        rItem.ActiveCoinAnim = false;
        rItem.ActiveCoinAnim = true;
        rItem.CurTime = 0;
    }
    rItem.CurTime += Time::Delta();
}

} // namespace

void CosmosPanelController::Describe(TypeBuilder<CosmosPanelController>& rType) {
    using Self = CosmosPanelController;
    rType.Field("CosmosPanel", &Self::CosmosPanel, GameBindingAttribute{"CosmosPanel"})
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable)
        .Method("OnBtnPlanet_Clicked", &Self::OnBtnPlanet_Clicked, Bindable);
}

Task<> CosmosPanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    RefreshUI();
}

Task<> CosmosPanelController::OnOpen() {
    co_await ViewController::OnOpen();
    // The map is several screens wide; it opens where the player is.
    const Handle<PanArea> window = Deref(View.lock()).SceneObject->GetComponentInChildren<PanArea>();
    // Planet 1 takes entry 0 and planet 10 entry 9; at() throws for an ID outside that range.
    window->CenterOn(mPlanetPositions.at(Player::Instance().CurrentDisplayPlanetID - 1));
}

void CosmosPanelController::RefreshUI() const {
    std::vector<Ptr<CosmosePlanetItem>> items;
    // The size before the push is the new planet's index, so the planets must be stored in the
    // order of the positions, and there may be no more of them than positions.
    for (const Planet& planet : Player::Instance().StageMgr.Planets)
        items.push_back(MakeItem(planet, mPlanetPositions.at(items.size())));
    // Texts and pictures are plain fields, not Notifying ones, so they are filled in before the
    // list is handed over.
    CosmosPanel->PlanetItems = std::move(items);
}

void CosmosPanelController::OnUpdate() {
    for (const Ptr<CosmosePlanetItem>& item : CosmosPanel->PlanetItems.Get()) {
        if (item->IsDisplayGold)
            RepeatCoinAnim(*item);
        if (item->IsDisplayCat)
            PlayCatAnim(*item);
    }
}

// Runs two independent clocks, one for the bounce and one for the side the cat faces. The bounce
// takes 0.2 seconds of each cycle: 0.1 seconds in, progress is 0.5, and from 0.2 on it stays at 1,
// which holds the cat at the end of both curves until more than a second has passed.
void CosmosPanelController::PlayCatAnim(CosmosePlanetItem& rItem) {
    const float bouncing = Now() - rItem.CatStartTime;
    if (bouncing > 0) {
        const StageRoot& stage = StageRoot::Instance();
        const float progress = Clamp01(bouncing / BounceSeconds);
        rItem.CatLocalScale = Vec3(stage.CatSpwanAnimX.Evaluate(progress), stage.CatSpwanAnimY.Evaluate(progress),
                                   rItem.CatLocalScale.Get().z);
    }
    if (bouncing > SecondsBetweenBounces)
        rItem.CatStartTime = Now();

    const float facing = Now() - rItem.CatSideStartTime;
    // With a period of 3 seconds the cat faces one way for 1.5 seconds and is mirrored for the
    // rest.
    rItem.CatLocalScaleSide = Vec3(facing > rItem.CatSideTotalTime / 2 ? -1 : 1, 1, 1);
    if (facing > rItem.CatSideTotalTime) {
        rItem.CatSideStartTime = Now();
        rItem.CatSideTotalTime = Random::Range(ShortestFacingPeriod, LongestFacingPeriod);
    }
}

// True means that there is nothing to show, so callers refuse on true. An ID without a planet
// makes Deref throw.
bool CosmosPanelController::BeFunbool(int nPlanetID) {
    return EarningsOf(Deref(Player::Instance().StageMgr.GetPlanetByID(nPlanetID))) <= 0;
}

void CosmosPanelController::OnBtnPlanet_Clicked(int nIndex, const EventArg&) const {
    const int planetID = nIndex + 1;
    if (BeFunbool(planetID))
        return Toast::Instance().Show(Text::Get(Text::PlanetNotReached), ToastSeconds);
    Player::Instance().ChangeDisplayPlanet(planetID);
    CloseView();
}

void CosmosPanelController::OnBtnClose_Clicked() const {
    Player::Instance().ResetDisplayPlanet();
    CloseView();
}

void CosmosPanelController::CloseView() const {
    EventManager::Instance().Distribute(GameEvent::UI_STAR_ANIM_START, /*backwards*/ true);
    CloseSelf();
    Sound::Play(Sound::Close);
}

} // namespace Game
