#include "game/flow/save/PlayerData.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Ticks.h"
#include "game/flow/save/RecordCheck.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/tutorial/GameNavigationConfig.h"

#include <algorithm>
#include <set>

namespace Game {
namespace {

using namespace RecordCheck;

/// Every cat ID that is saved names a kind of the cat table.
void CheckCat(std::string_view rField, int nCatID) {
    if (const RofTable<RofCatRow>* cats = RofManager::Instance().FindCatTable())
        Holds(cats->GetDataByID(nCatID) != nullptr, rField, nCatID, "which has no row in the cat table");
}

void CheckPurchases(const Dict<int, int>& rCounts) {
    for (const auto& [catID, count] : rCounts) {
        CheckCat("A key of CatPurchaseCountDic", catID);
        NotNegative(fmt::format("CatPurchaseCountDic[{0}]", catID), count);
    }
}

/// A ratio of 1 changes nothing, and the game grants each ratio once, extending its time.
void CheckSpeedUps(const std::vector<SpeedUpRatio>& rSpeedUps) {
    std::set<int> ratios;
    for (std::size_t index = 0; index < rSpeedUps.size(); ++index) {
        const SpeedUpRatio& speedUp = rSpeedUps[index];
        const std::string field = Element("SpeedUpList", index, "Ratio");
        InRange(field, speedUp.Ratio, 1, SpeedUpRatio::Largest());
        Holds(ratios.insert(speedUp.Ratio).second, field, speedUp.Ratio, "which runs twice");
        // Speed-ups extend each other without limit, as far as the 32 bits hold.
        NotNegative(Element("SpeedUpList", index, "Time"), speedUp.Time);
    }
}

void CheckTech(const Tech& rTech, std::size_t nIndex) {
    const RofManager& tables = RofManager::Instance();
    if (const RofTable<RofTechRow>* techs = tables.FindTechTable())
        Holds(techs->GetDataByID(rTech.ID) != nullptr, Element("TechList", nIndex, "ID"), rTech.ID,
              "which has no row in the technology table");
    if (const RofTable<RofTechLevelRow>* levels = tables.FindTechLevelTable())
        Holds(levels->GetDataByID(RofTechLevelRow::MakeID(rTech.ID, rTech.Level)) != nullptr,
              Element("TechList", nIndex, "Level"), rTech.Level, "which has no row in the technology levels");
    InRange(Element("TechList", nIndex, "LastDoTime"), rTech.LastDoTime, std::int64_t{0}, LatestClockSecond);
}

void CheckTechs(const std::vector<Tech>& rTechs) {
    std::set<int> owned;
    for (std::size_t index = 0; index < rTechs.size(); ++index) {
        CheckTech(rTechs[index], index);
        Holds(owned.insert(rTechs[index].ID).second, Element("TechList", index, "ID"), rTechs[index].ID,
              "which is owned twice");
    }
}

void CheckSuperBoxes(const std::vector<int>& rCatIDs) {
    for (std::size_t index = 0; index < rCatIDs.size(); ++index)
        CheckCat(fmt::format("SuperBox[{0}]", index), rCatIDs[index]);
}

} // namespace

void Tech::Describe(TypeBuilder<Tech>& rType) {
    rType.Field("ID", &Tech::ID).Field("Level", &Tech::Level).Field("LastDoTime", &Tech::LastDoTime);
}

void SpeedUpRatio::Describe(TypeBuilder<SpeedUpRatio>& rType) {
    rType.Field("Ratio", &SpeedUpRatio::Ratio).Field("Time", &SpeedUpRatio::Time);
}

int SpeedUpRatio::Largest() {
    return std::max(FivefoldPrize, FindValueOf(Parameter::SpeedUpRatio).value_or(0));
}

void PlayerData::Describe(TypeBuilder<PlayerData>& rType) {
    rType.Field("uId", &PlayerData::uId)
        .Field("Icon", &PlayerData::Icon)
        .Field("Name", &PlayerData::Name)
        .Field("Gold", &PlayerData::Gold)
        .Field("Diamond", &PlayerData::Diamond)
        .Field("TurnTableCount", &PlayerData::TurnTableCount)
        .Field("TurnTableDateTime", &PlayerData::TurnTableDateTime)
        .Field("LastIncProductionTime", &PlayerData::LastIncProductionTime)
        .Field("CatPurchaseCountDic", &PlayerData::CatPurchaseCountDic)
        .Field("SpeedUpList", &PlayerData::SpeedUpList)
        .Field("TechList", &PlayerData::TechList)
        .Field("SuperBox", &PlayerData::SuperBox)
        .Field("CurrentPlanetId", &PlayerData::CurrentPlanetId)
        .Field("IsEFXMuted", &PlayerData::IsEFXMuted)
        .Field("IsBGMMuted", &PlayerData::IsBGMMuted)
        .Field("GameNavigationStep", &PlayerData::GameNavigationStep)
        .Field("IsShowScorePage", &PlayerData::IsShowScorePage)
        .Field("IsShowSocialShare", &PlayerData::IsShowSocialShare)
        .Field("StartGameDatetime", &PlayerData::StartGameDatetime)
        .Field("TriggerD2", &PlayerData::TriggerD2)
        .Field("TriggerD7", &PlayerData::TriggerD7);
}

bool PlayerData::CanHoldGold(double fGold) {
    // A record keeps 15 digits, and the few finite numbers above this one round up to infinity.
    constexpr double Largest = 1.79769313486231e308;
    return fGold >= 0 && fGold <= Largest;
}

void PlayerData::CheckPlayable(std::string_view /*rTableName*/) const {
    Holds(CanHoldGold(Gold), "Gold", Gold, "which cannot be played");
    NotNegative("Diamond", Diamond);
    NotNegative("TurnTableCount", TurnTableCount);
    NotNegative("TurnTableDateTime", TurnTableDateTime);
    InRange("LastIncProductionTime", LastIncProductionTime, std::int64_t{0}, LatestClockSecond);
    CheckPurchases(CatPurchaseCountDic);
    CheckSpeedUps(SpeedUpList);
    CheckTechs(TechList);
    CheckSuperBoxes(SuperBox);
    if (const std::optional<int> planets = FindValueOf(Parameter::PlanetCount))
        InRange("CurrentPlanetId", CurrentPlanetId, 1, *planets);
    // The step after the last one marks the tutorial as done.
    InRange("GameNavigationStep", GameNavigationStep, 0,
            static_cast<int>(GameNavigationConfig::GameNavigations().size()));
    NotNegative("StartGameDatetime", StartGameDatetime);
}

void PlayerData::UpdateTurnTableDateTime() {
    TurnTableDateTime = Ticks::Today();
}

} // namespace Game
