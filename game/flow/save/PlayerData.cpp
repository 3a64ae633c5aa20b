/*
 * Lays down how the player's record is read back: the range and safe value of its fields, and how
 * they must agree with the game's tables. In a list of records, an element's fields are mended
 * first, then its agreements run, and only then is it decided whether the element is kept. Bounds
 * from the tables are passed as functions, asked during a reading and not stored in the layouts. A
 * table that is not loaded gives no bound and no objection, so the value passes; only the largest
 * ratio then falls back to the prizes.
 */
#include "game/flow/save/PlayerData.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Ticks.h"
#include "game/flow/save/RecordLayout.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/tutorial/GameNavigationConfig.h"

#include <algorithm>
#include <limits>

namespace Game {
namespace {

/// Every finite amount reads back as it was written.
constexpr double LargestGold = std::numeric_limits<double>::max();
/// The device's identifier and a tick count, with room to spare.
constexpr std::size_t LongestId = 128;
/// The names of the names table are a few letters; a longer one was not given by the game.
constexpr std::size_t LongestName = 64;
constexpr std::size_t LongestIcon = 32;

template <class E>
bool IsOneOf(const std::vector<E>& rList, int nValue, int E::*rMember) {
    return std::ranges::find(rList, nValue, rMember) != rList.end();
}

// Gives the reason to refuse a cat ID, or nothing when it is good. While the cat table is not
// loaded no ID is refused, so purchases and super boxes are not dropped for want of it.
std::optional<std::string> UnlessCat(int nCatID) {
    const RofTable<RofCatRow>* cats = RofManager::Instance().FindCatTable();
    if (cats && !cats->GetDataByID(nCatID))
        return "which has no row in the cat table";
    return std::nullopt;
}

/// The highest level of the technology that has a row; levels run from 0 without a gap.
std::optional<int> HighestLevel(int nTechID) {
    const RofTable<RofTechLevelRow>* levels = RofManager::Instance().FindTechLevelTable();
    if (!levels)
        return std::nullopt;
    // Stays -1 for a technology without a row for level 0, and the caller must test for that. With
    // rows for levels 0, 1 and 2 the loop climbs from -1 to 2 and stops when the lookup of level 3
    // fails.
    int level = -1;
    while (level < levels->RowNum() && levels->GetDataByID(RofTechLevelRow::MakeID(nTechID, level + 1)))
        ++level;
    return level;
}

// Without the table each technology counts as known, so KeepTech drops none for that reason.
bool HasTechRow(int nTechID) {
    const RofTable<RofTechRow>* techs = RofManager::Instance().FindTechTable();
    return !techs || techs->GetDataByID(nTechID);
}

// Runs once the element's fields are read, before KeepTech decides on it. A technology without a
// row is skipped here, so that its level is not mended and noted just before the whole element is
// left out.
void AgreeOnLevel(FieldReading& rReading, Tech& rTech) {
    const std::optional<int> highest = HighestLevel(rTech.ID);
    const RofTable<RofTechLevelRow>* levels = RofManager::Instance().FindTechLevelTable();
    // The order matters: a highest level is known only when the level table is there, so the
    // lookup at the end has a table to ask. The clamp below also needs a highest of at least 0.
    if (!highest || *highest < 0 || !HasTechRow(rTech.ID) ||
        levels->GetDataByID(RofTechLevelRow::MakeID(rTech.ID, rTech.Level)))
        return;
    // Level 9 of a technology whose rows end at 5 becomes 5.
    const int used = std::clamp(rTech.Level, 0, *highest);
    const std::string field = rReading.Path("Level");
    rReading.Note(field, TextOf(rTech.Level), "which has no row in the technology levels",
                  fmt::format("{0} takes {1}", field, used));
    rTech.Level = used;
}

/// A technology without a row does nothing, and the game owns each once.
bool KeepTech(FieldReading& rReading, const Tech& rTech, const std::vector<Tech>& rBefore) {
    // rBefore holds only the elements kept so far, so of two equal IDs the first in the list
    // stays, even if the second has the higher level.
    const char* why = !HasTechRow(rTech.ID)                   ? "which has no row in the technology table"
                      : IsOneOf(rBefore, rTech.ID, &Tech::ID) ? "which is owned twice"
                                                              : nullptr;
    if (why)
        rReading.Note(rReading.Path("ID"), TextOf(rTech.ID), why, fmt::format("{0} is left out", rReading.Part()));
    return !why;
}

/// The game grants each ratio once, extending its time.
bool KeepSpeedUp(FieldReading& rReading, const SpeedUpRatio& rSpeedUp, const std::vector<SpeedUpRatio>& rBefore) {
    // The ratio compared is the mended one. Where the largest is 5, a list with the ratios 5 and 9
    // has the 9 lowered to 5 first, and that second element is then left out as a repeat, its time
    // with it.
    const bool isTwice = IsOneOf(rBefore, rSpeedUp.Ratio, &SpeedUpRatio::Ratio);
    if (isTwice)
        rReading.Note(rReading.Path("Ratio"), TextOf(rSpeedUp.Ratio), "which runs twice",
                      fmt::format("{0} is left out", rReading.Part()));
    return !isTwice;
}

const RecordLayout<Tech>& TechLayout() {
    // Static because Record keeps a reference to the layout, inside the rules of the player's own
    // static layout. The level depends on the ID too, so it is checked by an agreement, after both
    // are read.
    static const RecordLayout<Tech> layout{
        {Scalar("ID", &Tech::ID, Need::Required), Scalar("Level", &Tech::Level, Need::Required, NotNegative<int>()),
         Scalar("LastDoTime", &Tech::LastDoTime, Need::Required, Within<std::int64_t>(0, LatestClockSecond),
                std::function(&ClockSecondNow))},
        {&AgreeOnLevel}};
    return layout;
}

// A missing ratio first takes the fresh 0, which the range refuses, and so ends as 1. A negative
// time becomes 0.
const RecordLayout<SpeedUpRatio>& SpeedUpLayout() {
    // A ratio of 1 changes nothing, and speed-ups extend each other without limit, as far as the 32 bits hold.
    static const RecordLayout<SpeedUpRatio> layout{
        {Scalar("Ratio", &SpeedUpRatio::Ratio, Need::Required,
                Within<int>(1, [] { return std::optional(SpeedUpRatio::Largest()); })),
         Scalar("Time", &SpeedUpRatio::Time, Need::Required, NotNegative<int>())},
        {}};
    return layout;
}

std::optional<int> PlanetCount() {
    return FindValueOf(Parameter::PlanetCount);
}

std::optional<std::size_t> RowsIn(const RofTableBase* rTable) {
    // A negative count is raised to 0 before the cast, which would turn it into a huge bound. List
    // and NumberMap take a missing bound as no limit.
    return rTable ? std::optional<std::size_t>(std::max(rTable->RowNum(), 0)) : std::nullopt;
}

/// A kind is bought, and a technology owned, under its own row, and each ratio runs once.
std::optional<std::size_t> MostPurchases() {
    return RowsIn(RofManager::Instance().FindCatTable());
}

std::optional<std::size_t> MostTechs() {
    return RowsIn(RofManager::Instance().FindTechTable());
}

std::optional<std::size_t> MostSpeedUps() {
    // The ratios kept are distinct whole numbers from 1 to the largest, so a largest of 5 allows
    // at most 5 elements.
    return static_cast<std::size_t>(SpeedUpRatio::Largest());
}

// With 12 steps, a stored 12 is good and a stored 13 is lowered to 12.
std::optional<int> StepAfterTheLast() {
    // The step after the last one marks the tutorial as done.
    return static_cast<int>(GameNavigationConfig::GameNavigations().size());
}

} // namespace

std::int64_t ClockSecondNow() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Time::LocalNow().time_since_epoch());
    // The type is spelled out because the count and the literal 1 need not have the same one, and
    // std::max would not deduce it.
    return std::max<std::int64_t>(seconds.count(), 1);
}

void Tech::Describe(TypeBuilder<Tech>& rType) {
    rType.Field("ID", &Tech::ID).Field("Level", &Tech::Level).Field("LastDoTime", &Tech::LastDoTime);
}

void SpeedUpRatio::Describe(TypeBuilder<SpeedUpRatio>& rType) {
    rType.Field("Ratio", &SpeedUpRatio::Ratio).Field("Time", &SpeedUpRatio::Time);
}

int SpeedUpRatio::Largest() {
    // A parameter of 2 gives 5 and one of 8 gives 8. A missing one counts as 0, so the prize wins.
    return std::max(FivefoldPrize, FindValueOf(Parameter::SpeedUpRatio).value_or(0));
}

void PlayerData::Describe(TypeBuilder<PlayerData>& rType) {
    // These names must be the ones that Layout reads. A required field registered under another
    // name would be noted as missing at the next reading and lose its value.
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

std::optional<std::size_t> PlayerData::MostSuperBoxes() {
    const std::optional<int> capacity = FindValueOf(Parameter::MapCapacity);
    const std::optional<int> planets = PlanetCount();
    if (!capacity || !planets)
        return std::nullopt;
    // Both factors are raised to at least 0 and widened before they are multiplied, so the product
    // is not worked out in int. A capacity of 20 and 6 planets give 120.
    return static_cast<std::size_t>(std::max(*capacity, 0)) * static_cast<std::size_t>(std::max(*planets, 0));
}

bool PlayerData::CanHoldGold(double fGold) {
    // NaN fails both comparisons and infinity the second, so neither passes.
    return fGold >= 0 && fGold <= LargestGold;
}

/// What holds the player's progress is required; a setting or a one-off flag that is missing keeps its fresh value.
/// The clock's seconds that are damaged become now, for 0 would make a new player and a later one stop the game.
const RecordLayout<PlayerData>& PlayerData::Layout() {
    using R = PlayerData;
    // Passed as a function so that the layout, which is built once, gives the time of the mending
    // and not that of its own construction.
    const std::function clockNow(&ClockSecondNow);
    // A safe value, where given, beats the nearest good one: gold refused as too large becomes 0,
    // and a production stamp past the latest second becomes now. The other numbers take the
    // nearest, so planet 9 of 6 becomes 6. A stored stamp of 0 is in range and stays, for it marks
    // a new player.
    static const RecordLayout<PlayerData> layout{
        {TextField("uId", &R::uId, Need::Required, LongestId),
         TextField("Icon", &R::Icon, Need::Optional, LongestIcon),
         TextField("Name", &R::Name, Need::Required, LongestName),
         Scalar("Gold", &R::Gold, Need::Required, Within(0.0, LargestGold), std::function([] { return 0.0; })),
         Scalar("Diamond", &R::Diamond, Need::Required, NotNegative<int>()),
         Scalar("TurnTableCount", &R::TurnTableCount, Need::Optional, NotNegative<int>()),
         Scalar("TurnTableDateTime", &R::TurnTableDateTime, Need::Optional, NotNegative<std::int64_t>()),
         Scalar("LastIncProductionTime", &R::LastIncProductionTime, Need::Required,
                Within<std::int64_t>(0, LatestClockSecond), clockNow),
         NumberMap("CatPurchaseCountDic", &R::CatPurchaseCountDic, Need::Required, &UnlessCat, NotNegative<int>(),
                   &MostPurchases),
         List("SpeedUpList", &R::SpeedUpList, Need::Required, Record(SpeedUpLayout(), &KeepSpeedUp),
              {.Most = &MostSpeedUps}),
         List("TechList", &R::TechList, Need::Required, Record(TechLayout(), &KeepTech), {.Most = &MostTechs}),
         List("SuperBox", &R::SuperBox, Need::Required, Element<int>(&UnlessCat), {.Most = &MostSuperBoxes}),
         Scalar("CurrentPlanetId", &R::CurrentPlanetId, Need::Required, Within<int>(1, &PlanetCount)),
         Scalar("IsEFXMuted", &R::IsEFXMuted, Need::Optional),
         Scalar("IsBGMMuted", &R::IsBGMMuted, Need::Optional),
         Scalar("GameNavigationStep", &R::GameNavigationStep, Need::Required, Within<int>(0, &StepAfterTheLast)),
         Scalar("IsShowScorePage", &R::IsShowScorePage, Need::Optional),
         Scalar("IsShowSocialShare", &R::IsShowSocialShare, Need::Optional),
         Scalar("StartGameDatetime", &R::StartGameDatetime, Need::Optional, NotNegative<std::int64_t>()),
         Scalar("TriggerD2", &R::TriggerD2, Need::Optional),
         Scalar("TriggerD7", &R::TriggerD7, Need::Optional)},
        {}};
    return layout;
}

// Changes the field alone; the caller still has to call SetDirty.
void PlayerData::UpdateTurnTableDateTime() {
    TurnTableDateTime = Ticks::Today();
}

} // namespace Game
