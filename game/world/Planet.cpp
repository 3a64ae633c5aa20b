/*
 * Holds a planet's maps in memory beside the record that stores them, and moves the state between
 * the two. Init has to come first, since it creates the maps and the record's table; LoadData then
 * copies the record into the maps, and SaveData copies them back. In between, changes only set the
 * dirty flag. The other methods search or add up the maps, and one of them picks the cat that
 * Map::OpenBox brings out.
 */
#include "game/world/Planet.h"

#include "engine/base/Log.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/CatID.h"

#include <ranges>

namespace Game {
namespace {

constexpr int BoxLevelsBelowBest = 10;

} // namespace

bool Planet::Init(int nPlanetID) {
    // Set before the maps are initialised, because Map::Init copies it.
    PlanetID = nPlanetID;
    mMaxMapNum = ValueOf(Parameter::MapsPerPlanet);
    Log::Info("Planet {0} has {1} maps.", PlanetID, mMaxMapNum);
    Maps = std::vector<Map>(mMaxMapNum);
    CurMapID = 1;
    IsUnlock = false;
    mData = DataStorageManager::Instance().AddTable<PlanetData>(PlanetData::TableName(PlanetID), true);
    for (int index = 0; index < mMaxMapNum; ++index)
        Maps[index].Init(*this, index + 1);
    return true;
}

void Planet::LoadData() {
    Deref(mData).Load();
    if (!HasData())
        return InitializeDefaultPlanetData();
    CurMapID = Data().CurMapID;
    IsUnlock = Data().IsUnlock;
    for (std::size_t index = 0; index < Maps.size(); ++index)
        Maps[index].LoadData(Data().Maps.at(index));
}

void Planet::InitializeDefaultPlanetData() {
    // Saving writes through at(), so the record needs an entry for each map, with all its slots,
    // before the first save.
    Data().Maps.assign(mMaxMapNum, {.Cats = std::vector<CatData>(MapData::SlotCount)});
    Data().Maps.at(0).IsUnlock = true;
}

void Planet::SaveData() {
    Data().CurMapID = CurMapID;
    Data().IsUnlock = IsUnlock;
    for (std::size_t index = 0; index < Maps.size(); ++index)
        Maps[index].SaveData(Data().Maps.at(index));
    Data().ForceSave();
    // Cleared last, so a ForceSave that throws leaves the planet dirty.
    mDirty = false;
}

void Planet::Clear() {
    for (Map& map : Maps)
        map.Clear();
    CurMapID = 1;
    IsUnlock = false;
    SetDirty();
}

// Cats and the locks of the other maps stay as they are. CurMapID is set first because CurMap
// looks the map up by it.
void Planet::Unlock() {
    IsUnlock = true;
    CurMapID = 1;
    CurMap().IsUnlock = true;
    SetDirty();
}

Map* Planet::GetMapByID(int nID) {
    const auto found = std::ranges::find(Maps, nID, &Map::MapID);
    return found == Maps.end() ? nullptr : &*found;
}

// The pointers lead into the maps themselves and hold until Init builds new ones. Empty slots are
// included, so a caller has to check Num or ID.
std::vector<Cat*> Planet::GetAllCats() {
    std::vector<Cat*> cats;
    for (Map& map : Maps)
        for (Cat& cat : map.Cats)
            cats.push_back(&cat);
    return cats;
}

std::vector<const RofCatRow*> Planet::GetAllCatsInConfig() const {
    const RofTable<RofCatRow>& table = RofManager::Instance().RofCatTable();
    std::vector<const RofCatRow*> rows;
    for (int position = 0; position < table.RowNum(); ++position) {
        const RofCatRow* row = table.GetDataByRow(position);
        const int planetID = CatID::GetPlanetID(row->ID);
        // Relies on the table being in planet order: a row of this planet that came after one of a
        // later planet would be missed.
        if (planetID > PlanetID)
            break;
        if (planetID == PlanetID)
            rows.push_back(row);
    }
    return rows;
}

double Planet::GetPlanetProduction() const {
    double production = 0;
    // Maps that make 5 and 7, then a locked one, then an open one that makes 9 give 12.
    for (const Map& map : Maps | std::views::take_while(&Map::IsUnlock))
        production += map.ProductionPS;
    return production;
}

int Planet::GetCatsTypeNum() const {
    int count = 0;
    for (const Map& map : Maps | std::views::take_while(&Map::IsUnlock))
        count += map.GetCatsTypeNum();
    return count;
}

// Counts the cats present now, so the answer is false again once the count drops to 0.
bool Planet::IsLastCatUnlock() const {
    const int count = Maps.at(0).GetCatNum(CatID::MakeID(PlanetID, CatID::kHomeMapID, CatID::kTopIndex));
    Log::Info("Planet {0} has {1} of its last cat.", PlanetID, count);
    return count > 0;
}

int Planet::GetCurrentBoxOpenID() {
    int bestIndex = 0;
    for (const Cat* cat : GetAllCats())
        if (cat->Num > 0)
            bestIndex = CatID::GetCatIndex(cat->ID);
    // A bestIndex of 15 gives 5; anything up to 11, and a planet without cats, gives 1.
    const int catID = CatID::MakeID(PlanetID, CatID::kHomeMapID, std::max(bestIndex - BoxLevelsBelowBest, 1));
    Log::Info("A box of planet {0} holds cat {1}.", PlanetID, catID);
    return catID;
}

} // namespace Game
