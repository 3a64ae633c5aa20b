#include "game/flow/save/PlayerData.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Ticks.h"
#include "game/flow/tables/Parameter.h"

#include <cmath>

namespace Game {

void Tech::Describe(TypeBuilder<Tech>& rType) {
    rType.Field("ID", &Tech::ID).Field("Level", &Tech::Level).Field("LastDoTime", &Tech::LastDoTime);
}

void SpeedUpRatio::Describe(TypeBuilder<SpeedUpRatio>& rType) {
    rType.Field("Ratio", &SpeedUpRatio::Ratio).Field("Time", &SpeedUpRatio::Time);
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
    return std::abs(fGold) <= Largest;
}

void PlayerData::CheckPlayable() const {
    if (!CanHoldGold(Gold))
        throw FormatError("Its gold is {0}.", Gold);
    if (CurrentPlanetId < 1 || CurrentPlanetId > ValueOf(Parameter::PlanetCount))
        throw FormatError("There is no planet {0}.", CurrentPlanetId);
}

void PlayerData::UpdateTurnTableDateTime() {
    TurnTableDateTime = Ticks::Today();
}

} // namespace Game
