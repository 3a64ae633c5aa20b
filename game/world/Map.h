#pragma once

#include "game/flow/save/PlanetData.h"
#include "game/world/Cat.h"

#include <array>

namespace Game {

class Planet;
struct Tech;
enum class ETechType;

/// A planet's playing field: cats by level, and boxes. A rule that refuses gives false or 0 and changes nothing.
class Map {
public:
    static constexpr int kMapInCatTypeMax = MapData::SlotCount;
    static constexpr int CatsPerMerge = 2;
    /// A merge keeps the kinds up to this many levels below the merged one.
    static constexpr int LevelsKept = 10;

    bool Init(Planet& rPlanet, int nMapID);
    void LoadData(const MapData& rData);
    void SaveData(MapData& rData) const;
    /// Locks the map and forgets its cats and boxes.
    void Clear();
    /// Whoever writes a slot's count calls this.
    void RefreshProduction();

    int CatNum() const;
    /// Whether cats and boxes together reach the capacity.
    bool IsCatNumFull() const;
    /// The count in the slot of that ID's level, whatever its planet.
    int GetCatNum(int nCatID) const;
    /// One more than the best level ever held; 0 when there never was a cat.
    int GetCatsTypeNum() const;
    /// The level of the best cat here, the planet's last kind included; 0 when there is none.
    int BestLevel() const;
    /// Whether the planet's last cat is here, after which nothing merges.
    bool HasTopCat() const { return Cats.back().Num > 0; }

    /// Only cats count against the capacity here, not boxes.
    bool AddCat(int nCatID, int nNum);
    /// Adds boxes, whatever the capacity, and announces them.
    void AddBoxes(int nCount);
    /// Gives the ID of the cat that came out. The box is used up even when the result is 0, as it is when the map has
    /// no room.
    int OpenBox(bool bAllowEvent);
    /// Merges two cats into one of the next kind, whose index among its kind is given too, and drops the kinds more
    /// than ten levels lower.
    bool CompoundCat(int nCatID, bool bIsAutoCompoundEvent, int& nNewCatID, int& nNewCatIndex);
    /// Merges one pair of the highest kind that can be merged.
    void AutoCompoundCat();
    /// A technology's action, if its cool-down has passed and it has something to do.
    bool TechAction(Tech& rTech);
    /// Only logs how near the next planet's condition is.
    void UnLockNextPlanet(int nCatID, int nCatNum) const;

    int PlanetID = 0;
    int MapID = 0;
    /// By level index.
    std::array<Cat, kMapInCatTypeMax> Cats;
    bool IsUnlock = false;
    /// Ordinary boxes; super boxes are the player's.
    int BoxNum = 0;
    /// Gold per second, without speed-ups.
    double ProductionPS = 0;

private:
    /// Null for a kind that cannot live on this map.
    Cat* SlotFor(int nCatID);
    bool CanCompound(int nCatID);
    void DropKindsBelow(int nCatID);
    bool Act(ETechType nKind);

    Planet* mOwnerPlanet = nullptr;
};

} // namespace Game
