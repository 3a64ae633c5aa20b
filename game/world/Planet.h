#pragma once

#include "game/flow/save/TDataStorageTable.h"
#include "game/world/Map.h"

namespace Game {

struct RofCatRow;

/// A planet with its maps and its saved record.
class Planet {
public:
    Planet() = default;
    /// Its maps point back at it.
    Planet(const Planet&) = delete;
    Planet& operator=(const Planet&) = delete;

    bool Init(int nPlanetID);
    /// Without a stored record the planet stays as it is.
    void LoadData();
    /// Gives the record its empty maps.
    void InitializeDefaultPlanetData();
    /// Writes the record at once.
    void SaveData();
    /// Locks the planet and empties its maps.
    void Clear();
    /// Opens the planet on its first map.
    void Unlock();

    /// Has the planet written by the player's next periodic save.
    void SetDirty() { mDirty = true; }
    bool IsDirty() const { return mDirty; }
    PlanetData& Data() const { return Deref(mData).Value(); }
    /// Whether the last load found a record.
    bool HasData() const { return Deref(mData).HasData; }

    /// Null when there is no such map.
    Map* GetMapByID(int nID);
    /// The map of CurMapID. Throws NullError when there is none.
    Map& CurMap() { return Deref(GetMapByID(CurMapID)); }
    /// Every slot of every map.
    std::vector<Cat*> GetAllCats();
    /// This planet's rows of the cat table.
    std::vector<const RofCatRow*> GetAllCatsInConfig() const;
    /// These two add up the maps before the first locked one.
    double GetPlanetProduction() const;
    int GetCatsTypeNum() const;
    bool IsLastCatUnlock() const;
    /// The kind that a box opens into: ten levels below the best cat present, and at least the first.
    int GetCurrentBoxOpenID();

    int PlanetID = 0;
    int CurMapID = 0;
    /// In the order of their IDs, from 1.
    std::vector<Map> Maps;
    bool IsUnlock = false;

private:
    int mMaxMapNum = 0;
    Ptr<TDataStorageTable<PlanetData>> mData;
    bool mDirty = false;
};

} // namespace Game
