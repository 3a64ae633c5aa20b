#pragma once

#include "game/world/CatID.h"
#include "game/world/Planet.h"

namespace Game {

class Player;

/// Owns the planets, knows which is being played, and adds them up.
class StageManager {
public:
    /// No move leads beyond this planet, whatever the tables say.
    static constexpr int LastPlanetID = 10;

    /// Builds every planet with one cat of its first kind, and opens the first with a box.
    bool Init(Player& rPlayer);
    void LoadData();
    /// Empties and locks every planet, and opens the first with a box.
    void Restart();
    /// Writes the planets that have changed.
    void FrequencySave();
    void SaveData(int nPlanetID);

    int CurPlanetID() const;
    void SetCurPlanetID(int nPlanetID);
    /// These two give null when there is no such planet.
    Planet* GetPlanetByID(int nID);
    Planet* GetCurPlanet() { return GetPlanetByID(CurPlanetID()); }
    /// Null when there is no such planet or map.
    Map* FindMap(int nPlanetID, int nMapID);
    int GetPlanetIndexByID(int nID, int nDefaultValue);

    // For a planet or map that does not exist, these give 0 or false.
    int GetPlanetCurrentMapID(int nPlanetID);
    bool IsPlanetUnlocked(int nPlanetID);
    bool CheckCurrentMapCatIsFull(int nPlanetID, int nMapID);
    int GetCatNumByID(int nPlanetID, int nCatID);

    /// These two add up the planets before the first locked one. The production is without speed-ups.
    int GetTotalCatsType() const;
    double GetTotalProduction() const;
    /// The best cat on the current map, the top cat left out; with no cat, the planet's ID of level index 0.
    int GetCurHighLevelCatID();

    /// Moves on, if the current planet has its top cat and is not the last. The old planet keeps one cat of every kind
    /// it has known, and goes on producing.
    bool DoUnlockNextPlanet();

    int PlanetNum = 0;
    /// In the order of their IDs, from 1.
    std::vector<Planet> Planets;

private:
    void OpenFirstPlanet();

    /// Not used: the player's record has the time of the last production.
    float mLastProductTime = 0;
    Player* mOwnerPlayer = nullptr;
};

} // namespace Game
