#pragma once

#include "core/TSingleton.h"
#include "game/flow/save/PlayerData.h"
#include "game/world/GM.h"
#include "game/world/StageManager.h"

#include <functional>
#include <optional>

namespace Game {

/// The player's state: the saved record, the planets and the game clock. Each group of operations has its own source
/// file.
class Player : public TSingleton<Player> {
public:
    /// Shows a planet's map (0 for its current one) and then calls back, unless that map is shown already.
    using MapDisplay = std::function<void(int nPlanetID, int nMapID, std::function<void()> rCompleted)>;

    static constexpr double StartingGold = 100'000'000;
    /// A launch at this tutorial step or an earlier one starts the world over.
    static constexpr int LastRestartingStep = 8;

    // Entering and saving

    bool Init();
    void EnterGame();
    void LoadData();
    /// Gives the starting gold to a player who has never produced any.
    void NewPlayerFirstEnter();
    std::string GetRandomName() const;
    void CalcNowTimeStamp();
    /// Called every frame with the real time since start-up: runs SaveAll at most once a second.
    void FrequencySave(double fRealTime);
    /// Writes the planets that have changed.
    void SaveAll();
    /// Throws FormatError for a command whose number is missing or wrong.
    void InputGMCommand(std::string_view rContent);

    /// Throws NullError before Init.
    PlayerData& Data() const { return Deref(mData).Value(); }
    int GetPurchaseCount(int nCatID) const { return Data().CatPurchaseCountDic[nCatID]; }
    void IncrementPurchaseCount(int nCatID);
    /// A negative count takes diamonds away. Stops at 0 and at the largest count that the record can hold.
    void AddDiamonds(int nCount);
    int GetCatNumByID(int nPlanetID, int nCatID) { return StageMgr.GetCatNumByID(nPlanetID, nCatID); }
    int GetCurrentPlanetMapIndex();
    void AddCatSpawnBox(int nCount);

    // Production

    /// Called every frame: credits one second's production when the clock has moved on, however far.
    void FrequencyProduction();
    /// The product of the running speed-ups.
    int CalcCurRatio() const;
    /// Gold per second, with speed-ups.
    double GetTotalProduction() const;
    /// One second's countdown. A speed-up that has reached 0 lasts until the next.
    void RefreshSpeedUpTime();
    void RefreshSpeedUpTime(int nTime);
    /// Speed-ups of one ratio extend each other; different ratios multiply.
    void SpeedUp(int nRatio, int nTime);
    int GetSpeedUpRatioKeepTime(float fRatio) const;
    /// Credits that many seconds of production, without speed-ups.
    void AddGoldFromSecond(int nSeconds);
    /// Whether the last credit was a minute ago or more.
    bool IsOfflineOverTime() const;
    /// Credits the time since the last credit, as far as the offline technology allows.
    void OfflineProduction();

    // Technologies and super boxes

    /// Null when it is not owned. Adding a technology invalidates the pointer.
    Tech* GetTechByID(int nTechID) const;
    /// Adds it at level 0, at which it does nothing.
    bool AddTech(int nTechID);
    /// Pays for the next level.
    bool TechLevelUp(int nTechID);
    void ReceiveTechFromTechID(int nTechID, int nLevel);
    /// Called every frame: lets the technologies act, once a second.
    void RefreshMapAction();
    void AddSuperBox(int nCount);
    bool RemoveSuperBox(int nCatID);

    // Travel

    /// Whether the current planet meets the next one's condition.
    bool CanMoveNextPlanet();
    /// Whether that planet meets its own condition.
    bool CheckPlanetIsCompleted(int nPlanetID);
    /// Moves on if the world allows it; the super boxes stay behind.
    void DoUnlockNextPlanet();
    /// Has the stage show another planet. The current one is still the one being played.
    void ChangeDisplayPlanet(int nPlanetID);
    void ResetDisplayPlanet();

    StageManager StageMgr;
    /// The stage puts itself here; the world also runs without one.
    MapDisplay UpdateStageMap;
    int CurrentDisplayPlanetID = 0;
    /// The game clock: whole seconds of local time since 1970, and at least 1.
    std::int64_t NowTimeStamp = 0;
    bool IsTreasureBoxShouldShow = false;
    /// What the last OfflineProduction credited.
    double LastOfflineProduction = 0;

private:
    friend TSingleton;
    Player() = default;

    std::int64_t SecondsSinceLastCredit() const;
    void RebaseTimers(std::int64_t nSetBack);
    /// Null when the early tutorial steps may be played again; otherwise what the player has got beyond them.
    std::optional<std::string> ProgressBeyondEarlySteps();
    /// The best kind known on the planets that are open.
    int BestKnownCatID();
    void CreditOffline(int nSeconds);
    void RunTechs(Map& rMap, bool bBoxTechs);
    bool MeetsCondition(int nHoldingPlanetID, int nAskingPlanetID);

    Ptr<TDataStorageTable<PlayerData>> mData;
    double mLastSaveTime = 0;
    GM mGMMgr;
    /// The second in which the technologies last acted.
    std::int64_t mLastRefreshCat = 0;
    /// The saved record's stamps have not yet been held against the clock.
    bool mHasUncheckedStamps = false;
};

} // namespace Game
