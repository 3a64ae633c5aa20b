#pragma once

#include "core/collections/Dict.h"
#include "game/flow/save/DataTableBase.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

template <class R>
struct RecordLayout;

/// The game clock counts whole seconds of local time since 1970, in 64 bits, so that no date overflows it. This is the
/// last second that a reading of the wall clock can give.
inline constexpr std::int64_t LatestClockSecond =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds::max()).count();

/// The game clock's second now. A clock set before 1970 stops it at its first second rather than going below it: a
/// stamp of 0 marks a new player, who is given the starting gold in place of what they have.
std::int64_t ClockSecondNow();

/// An owned technology.
struct Tech {
    static void Describe(TypeBuilder<Tech>& rType);

    int ID = 0;
    int Level = 0;
    /// The game-clock second of its last action.
    std::int64_t LastDoTime = 0;
};

/// A running multiplier of the production.
struct SpeedUpRatio {
    /// The ratios of the prizes of the lucky wheel and the treasure box. The speed-up panel's is a parameter.
    static constexpr int TriplePrize = 3;
    static constexpr int FivefoldPrize = 5;

    static void Describe(TypeBuilder<SpeedUpRatio>& rType);
    /// The largest ratio that the game grants. Without the parameter table, the prizes alone.
    static int Largest();

    int Ratio = 0;
    /// Seconds left.
    int Time = 0;

    bool operator==(const SpeedUpRatio&) const = default;
};

enum class ESaveFlag { E_PLAYER, E_FLAG_MAX };

/// All that is saved of the player apart from the planets. Whoever changes a field calls SetDirty.
class PlayerData : public DataTableBase {
public:
    static constexpr const char* TableName = "PlayerData";
    static constexpr const char* DefaultIcon = "headIcon0";

    static void Describe(TypeBuilder<PlayerData>& rType);

    /// Whether that amount can be saved, read back and played: it is not negative and not too large for the text.
    static bool CanHoldGold(double fGold);
    static const RecordLayout<PlayerData>& Layout();
    /// A super box waits on the stage until its map has room, and no more of them wait than all the planets' maps
    /// could take; nothing when the tables are not read.
    static std::optional<std::size_t> MostSuperBoxes();
    /// Notes today as the day of the wheel's last refill.
    void UpdateTurnTableDateTime();

    std::string uId;
    /// The avatar's sprite name.
    std::string Icon = DefaultIcon;
    std::string Name;
    double Gold = 0;
    int Diamond = 0;
    /// Spins of the lucky wheel left today.
    int TurnTableCount = 0;
    /// The day of the wheel's last refill, in Ticks.
    std::int64_t TurnTableDateTime = 0;
    /// The game-clock second of the last production credit; 0 marks a new player.
    std::int64_t LastIncProductionTime = 0;
    /// Purchases by cat ID.
    Dict<int, int> CatPurchaseCountDic;
    std::vector<SpeedUpRatio> SpeedUpList;
    std::vector<Tech> TechList;
    /// The cat ID in each unopened super box.
    std::vector<int> SuperBox;
    int CurrentPlanetId = 1;
    bool IsEFXMuted = false;
    bool IsBGMMuted = false;
    /// The tutorial step reached.
    int GameNavigationStep = 0;
    /// Whether the player has been asked for a rating, and to share the game.
    bool IsShowScorePage = false;
    bool IsShowSocialShare = false;
    /// The day of the first launch, in Ticks.
    std::int64_t StartGameDatetime = 0;
    /// Whether the second-day and the seventh-day events were sent.
    bool TriggerD2 = false;
    bool TriggerD7 = false;
};

} // namespace Game
