#include "game/world/Player.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/DeviceId.h"
#include "game/flow/Ticks.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Saturate.h"
#include "game/world/tutorial/GameNavigationConfig.h"

#include <ranges>

namespace Game {
namespace {

constexpr double PlanetSaveSeconds = 1;
constexpr int FirstLaterStep = Player::LastRestartingStep + 1;

/// The later steps only announce features, each when a cat of its level first arrives. A player who holds that cat
/// already goes on from the next.
int StepToGoOnFrom(int nBestCatID) {
    const std::span steps = GameNavigationConfig::GameNavigations();
    int step = FirstLaterStep;
    while (step < std::ssize(steps) && steps[step].TriggerType == GNSTriggerType::UnlockCatDelay &&
           steps[step].TriggerCatId <= nBestCatID)
        ++step;
    return step;
}

} // namespace

bool Player::Init() {
    mData = DataStorageManager::Instance().AddTable<PlayerData>(PlayerData::TableName, true);
    mLastSaveTime = 0;
    mLastRefreshCat = 0;
    NowTimeStamp = 0;
    IsTreasureBoxShouldShow = false;
    StageMgr.Init(*this);
    CalcNowTimeStamp();
    return true;
}

void Player::EnterGame() {
    LoadData();
    NewPlayerFirstEnter();
    PlayerData& data = Data();
    if (data.Name.empty())
        data.Name = GetRandomName();
    if (data.uId.empty())
        data.uId = fmt::format("{0}_{1}", DeviceId(), Ticks::Now());
    if (data.Icon.empty())
        data.Icon = PlayerData::DefaultIcon;
}

void Player::LoadData() {
    Deref(mData).Load();
    mHasUncheckedStamps = true;
    StageMgr.LoadData();
    CurrentDisplayPlanetID = Data().CurrentPlanetId;
    if (Data().GameNavigationStep > LastRestartingStep)
        return;
    if (const std::optional<std::string> progress = ProgressBeyondEarlySteps()) {
        // A step that the progress contradicts was damaged or forged; starting over would throw the progress away.
        const int step = StepToGoOnFrom(BestKnownCatID());
        Log::Warning("The saved tutorial step {0} is behind the game, which has {1}. The game keeps its cats, and the "
                     "tutorial goes on from step {2}.",
                     Data().GameNavigationStep, *progress, step);
        Data().GameNavigationStep = step;
        Data().SetDirty();
        return;
    }
    // The early tutorial steps point at particular cats and boxes, so they can only be played from the beginning.
    Data().GameNavigationStep = 0;
    NewPlayerFirstEnter();
    Data().SetDirty();
    StageMgr.Restart();
}

/// The early steps end with buying the first technology, in the same write as the next step; they never leave the
/// first planet, hand out no super box, and end before the cat that the first later step waits for.
std::optional<std::string> Player::ProgressBeyondEarlySteps() {
    const PlayerData& data = Data();
    if (!data.TechList.empty())
        return fmt::format("technology {0}", data.TechList.front().ID);
    if (!data.SuperBox.empty())
        return fmt::format("{0} super boxes", data.SuperBox.size());
    if (data.CurrentPlanetId != 1)
        return fmt::format("planet {0} as its current one", data.CurrentPlanetId);
    if (const int best = BestKnownCatID(); best >= GameNavigationConfig::GameNavigations()[FirstLaterStep].TriggerCatId)
        return fmt::format("known cat {0}", best);
    return std::nullopt;
}

int Player::BestKnownCatID() {
    int best = 0;
    for (Planet& planet : StageMgr.Planets | std::views::filter(&Planet::IsUnlock))
        for (const Cat* cat : planet.GetAllCats())
            best = std::max(best, cat->ID);
    return best;
}

void Player::NewPlayerFirstEnter() {
    PlayerData& data = Data();
    if (data.LastIncProductionTime > 0)
        return;
    data.Gold = StartingGold;
    data.Diamond = 0;
    data.SetDirty();
}

std::string Player::GetRandomName() const {
    const RofTable<RofNamesRow>& names = RofManager::Instance().RofNamesTable();
    return Deref(names.GetDataByRow(Random::Range(0, names.RowNum()))).Name;
}

void Player::CalcNowTimeStamp() {
    const std::int64_t previous = NowTimeStamp;
    NowTimeStamp = ClockSecondNow();
    // Those saved are looked at once the game runs, so that a launch that fails leaves the saved game as it was.
    if (mData && (previous > NowTimeStamp || std::exchange(mHasUncheckedStamps, false)))
        RebaseTimers(std::max<std::int64_t>(previous - NowTimeStamp, 0));
}

/// The wall clock steps back now and then (the autumn change of local time does, for every player), and a timer that
/// waits for a later second would wait until the clock caught up. So each stamp goes back as far as the clock went,
/// and what was due in n seconds is due in n seconds still; a stamp still later than now counts as now, as does a
/// saved one when the clock went back while the game was closed. A stamp of 0 stays: it means never. The time away is
/// counted as before, from the stamp. The day of the wheel's last refill counts as today when it is later.
void Player::RebaseTimers(std::int64_t nSetBack) {
    if (nSetBack > 0)
        Log::Info("The clock has gone back {0} s, and the game's timers go back with it.", nSetBack);
    bool isChanged = false;
    const auto rebase = [&](std::int64_t& rStamp) {
        const std::int64_t rebased = std::clamp<std::int64_t>(rStamp - nSetBack, 1, NowTimeStamp);
        if (rStamp <= 0 || rebased == rStamp)
            return;
        rStamp = rebased;
        isChanged = true;
    };
    PlayerData& data = Data();
    rebase(data.LastIncProductionTime);
    for (Tech& tech : data.TechList)
        rebase(tech.LastDoTime);
    // The wheel's day is a date, and one ahead of today would hold its spins back until that day had passed.
    if (data.TurnTableDateTime > Ticks::Today()) {
        Log::Info("The lucky wheel's last day, {0} days ahead of today, counts as today.",
                  (data.TurnTableDateTime - Ticks::Today()) / Ticks::PerDay);
        data.TurnTableDateTime = Ticks::Today();
        isChanged = true;
    }
    if (isChanged)
        data.SetDirty();
    rebase(mLastRefreshCat);
}

void Player::FrequencySave(double fRealTime) {
    if (fRealTime < mLastSaveTime + PlanetSaveSeconds)
        return;
    mLastSaveTime = fRealTime;
    SaveAll();
}

void Player::SaveAll() {
    StageMgr.FrequencySave();
}

void Player::InputGMCommand(std::string_view rContent) {
    mGMMgr.GmCommand(rContent);
}

void Player::AddDiamonds(int nCount) {
    Data().Diamond = std::max(SaturatingAdd(Data().Diamond, nCount), 0);
    Data().SetDirty();
}

void Player::IncrementPurchaseCount(int nCatID) {
    Data().CatPurchaseCountDic.Set(nCatID, SaturatingAdd(GetPurchaseCount(nCatID), 1));
    Data().SetDirty();
}

int Player::GetCurrentPlanetMapIndex() {
    Planet* planet = StageMgr.GetCurPlanet();
    const Map* map = planet ? planet->GetMapByID(planet->CurMapID) : nullptr;
    return map ? static_cast<int>(map - planet->Maps.data()) : 0;
}

void Player::AddCatSpawnBox(int nCount) {
    Deref(StageMgr.GetCurPlanet()).Maps.at(0).AddBoxes(nCount);
}

} // namespace Game
