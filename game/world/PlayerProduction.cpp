// Gold from the cats: second by second, multiplied by speed-ups, and for the time away.

#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"
#include "game/world/Saturate.h"

namespace Game {
namespace {

// The bound is inclusive: 60 seconds away count as an absence, 59 do not.
constexpr int NoticeableAbsenceSeconds = 60;

} // namespace

void Player::FrequencyProduction() {
    PlayerData& data = Data();
    // Gives at most one credit for each value of the clock. After the clock is set back, nothing
    // is credited here until it passes the stored time again.
    if (data.LastIncProductionTime >= NowTimeStamp)
        return;
    // One second's worth, however long the gap since the last credit; longer gaps are for
    // OfflineProduction. The gold comes before the refresh, which may drop speed-ups that still
    // count for this second.
    data.Gold += GetTotalProduction();
    RefreshSpeedUpTime();
    data.LastIncProductionTime = NowTimeStamp;
    data.SetDirty();
}

int Player::CalcCurRatio() const {
    int ratio = 1;
    // Different ratios multiply: 2 and 3 running together give 6, and an empty list gives 1.
    for (const SpeedUpRatio& speedUp : Data().SpeedUpList)
        ratio = SaturatingMultiply(ratio, speedUp.Ratio);
    return ratio;
}

double Player::GetTotalProduction() const {
    return CalcCurRatio() * StageMgr.GetTotalProduction();
}

void Player::RefreshSpeedUpTime() {
    RefreshSpeedUpTime(0);
    for (SpeedUpRatio& speedUp : Data().SpeedUpList)
        --speedUp.Time;
}

void Player::RefreshSpeedUpTime(int nTime) {
    PlayerData& data = Data();
    for (SpeedUpRatio& speedUp : data.SpeedUpList)
        speedUp.Time = SaturatingSubtract(speedUp.Time, nTime);
    std::erase_if(data.SpeedUpList, [](const SpeedUpRatio& rSpeedUp) { return rSpeedUp.Time <= 0; });
    data.SetDirty();
}

void Player::SpeedUp(int nRatio, int nTime) {
    PlayerData& data = Data();
    // There is one entry for each ratio. Ratio 2 for 30 seconds, bought twice, runs for 60 seconds
    // at 2 and not for 30 at 4.
    const auto running = std::ranges::find(data.SpeedUpList, nRatio, &SpeedUpRatio::Ratio);
    if (running == data.SpeedUpList.end())
        data.SpeedUpList.push_back({nRatio, nTime});
    else
        running->Time = SaturatingAdd(running->Time, nTime);
    data.SetDirty();
}

int Player::GetSpeedUpRatioKeepTime(float fRatio) const {
    for (const SpeedUpRatio& speedUp : Data().SpeedUpList)
        if (static_cast<float>(speedUp.Ratio) == fRatio)
            return speedUp.Time;
    return 0;
}

void Player::AddGoldFromSecond(int nSeconds) {
    // Takes the planets' production as it is, without the running speed-ups.
    Data().Gold += nSeconds * StageMgr.GetTotalProduction();
    Data().SetDirty();
}

/// 0 for a new player; negative when the clock was set back.
std::int64_t Player::SecondsSinceLastCredit() const {
    const std::int64_t last = Data().LastIncProductionTime;
    return last > 0 ? NowTimeStamp - last : 0;
}

bool Player::IsOfflineOverTime() const {
    return SecondsSinceLastCredit() >= NoticeableAbsenceSeconds;
}

void Player::OfflineProduction() {
    PlayerData& data = Data();
    // Has to be read before the next line overwrites the time it is measured from.
    const std::int64_t away = SecondsSinceLastCredit();
    // Set even when the clock went back, so that FrequencyProduction can credit again from the new
    // time.
    data.LastIncProductionTime = NowTimeStamp;
    LastOfflineProduction = 0;
    if (away <= 0)
        return;

    // CreditOffline looks only at the front of the list for the next speed-up to run out.
    std::ranges::stable_sort(data.SpeedUpList, {}, &SpeedUpRatio::Time);
    if (const Tech* tech = GetTechByID(RofTechRow::OfflineTechID)) {
        const RofTechLevelRow* level = RofManager::Instance().FindTechLevel(tech->ID, tech->Level);
        const double before = data.Gold;
        CreditOffline(Saturate(std::min<std::int64_t>(away, level ? level->Time : 0)));
        LastOfflineProduction = data.Gold - before;
    } else {
        // Without the technology the absence earns nothing, but the speed-ups still run down by
        // all of it.
        RefreshSpeedUpTime(Saturate(away));
    }
    data.SetDirty();
}

/// In stretches, each of which ends when the next of the sorted speed-ups runs out.
void Player::CreditOffline(int nSeconds) {
    PlayerData& data = Data();
    // Drops entries at 0 or below, so that each stretch is at least one second and the loop ends.
    RefreshSpeedUpTime(0);
    for (int left = nSeconds; left > 0;) {
        // With 100 seconds, ratio 2 for 30 and ratio 3 for 50, the stretches are 30 at 6, 20 at 3
        // and 50 at 1: 290 seconds' worth.
        const int stretch = data.SpeedUpList.empty() ? left : std::min(left, data.SpeedUpList.front().Time);
        data.Gold += StageMgr.GetTotalProduction() * stretch * CalcCurRatio();
        RefreshSpeedUpTime(stretch);
        left -= stretch;
    }
}

} // namespace Game
