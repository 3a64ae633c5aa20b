/*
 * Builds the planets in Init and answers questions about their maps, cats and production. The
 * current planet's ID is not kept here but read from and written to the record of the player that
 * Init is given, so Init has to come first. Lookups go by planet ID and give null for an unknown
 * one, while the totals walk the planets in order. Moving on resets the old planet's first map,
 * changes the ID in the player's record and unlocks the new planet.
 */
#include "game/world/StageManager.h"

#include "engine/base/Log.h"
#include "game/flow/tables/Parameter.h"
#include "game/world/Player.h"

#include <ranges>

namespace Game {

bool StageManager::Init(Player& rPlayer) {
    mOwnerPlayer = &rPlayer;
    PlanetNum = ValueOf(Parameter::PlanetCount);
    Planets = std::vector<Planet>(PlanetNum);
    for (int planetID = 1; planetID <= PlanetNum; ++planetID) {
        // IDs start at 1 and indices at 0, so planet 3 lies at index 2.
        Planet& planet = Planets[planetID - 1];
        planet.Init(planetID);
        planet.CurMap().IsUnlock = true;
        planet.CurMap().AddCat(CatID::MakeID(planetID, CatID::kHomeMapID, 1), 1);
        if (planetID == 1)
            OpenFirstPlanet();
    }
    return true;
}

void StageManager::OpenFirstPlanet() {
    Planet& first = Planets.at(0);
    first.Unlock();
    first.CurMap().BoxNum = 1;
}

void StageManager::LoadData() {
    for (Planet& planet : Planets) {
        planet.LoadData();
        // Left locked, a reached planet whose record was lost would end the production of all after it, for good.
        if (!planet.HasData() && planet.PlanetID <= CurPlanetID())
            planet.Unlock();
    }
}

void StageManager::Restart() {
    for (Planet& planet : Planets)
        planet.Clear();
    // Comes after the loop, which locks the first planet along with the others.
    OpenFirstPlanet();
}

void StageManager::FrequencySave() {
    for (Planet& planet : Planets)
        if (planet.IsDirty())
            planet.SaveData();
}

void StageManager::SaveData(int nPlanetID) {
    if (Planet* planet = GetPlanetByID(nPlanetID))
        planet->SaveData();
}

int StageManager::CurPlanetID() const {
    return Deref(mOwnerPlayer).Data().CurrentPlanetId;
}

void StageManager::SetCurPlanetID(int nPlanetID) {
    PlayerData& data = Deref(mOwnerPlayer).Data();
    data.CurrentPlanetId = nPlanetID;
    data.SetDirty();
}

Planet* StageManager::GetPlanetByID(int nID) {
    // The pointer leads into the vector and holds until Init builds the planets anew.
    const auto found = std::ranges::find(Planets, nID, &Planet::PlanetID);
    return found == Planets.end() ? nullptr : &*found;
}

Map* StageManager::FindMap(int nPlanetID, int nMapID) {
    Planet* planet = GetPlanetByID(nPlanetID);
    return planet ? planet->GetMapByID(nMapID) : nullptr;
}

int StageManager::GetPlanetIndexByID(int nID, int nDefaultValue) {
    const Planet* planet = GetPlanetByID(nID);
    // The planets lie side by side in the vector, so the distance from its start is the index.
    return planet ? static_cast<int>(planet - Planets.data()) : nDefaultValue;
}

int StageManager::GetPlanetCurrentMapID(int nPlanetID) {
    const Planet* planet = GetPlanetByID(nPlanetID);
    return planet ? planet->CurMapID : 0;
}

bool StageManager::IsPlanetUnlocked(int nPlanetID) {
    const Planet* planet = GetPlanetByID(nPlanetID);
    const bool isUnlocked = planet && planet->IsUnlock;
    Log::Info("Planet {0} is {1}.", nPlanetID, isUnlocked ? "unlocked" : "locked");
    return isUnlocked;
}

bool StageManager::CheckCurrentMapCatIsFull(int nPlanetID, int nMapID) {
    const Map* map = FindMap(nPlanetID, nMapID);
    return map && map->IsCatNumFull();
}

int StageManager::GetCatNumByID(int nPlanetID, int nCatID) {
    Planet* planet = GetPlanetByID(nPlanetID);
    if (!planet)
        return 0;
    int count = 0;
    for (const Cat* cat : planet->GetAllCats())
        if (cat->ID == nCatID)
            count += cat->Num;
    return count;
}

int StageManager::GetTotalCatsType() const {
    int count = 0;
    for (const Planet& planet : Planets | std::views::take_while(&Planet::IsUnlock))
        count += planet.GetCatsTypeNum();
    return count;
}

double StageManager::GetTotalProduction() const {
    double production = 0;
    // Stops at the first locked planet instead of skipping it: with planet 3 locked, planet 4 adds
    // nothing even if it is unlocked.
    for (const Planet& planet : Planets | std::views::take_while(&Planet::IsUnlock))
        production += planet.GetPlanetProduction();
    return production;
}

int StageManager::GetCurHighLevelCatID() {
    Planet& planet = Deref(GetCurPlanet());
    int best = CatID::MakeID(planet.PlanetID, CatID::kHomeMapID, 0);
    // A slot whose count is 0 is passed over, even if it still has an ID.
    for (const Cat& cat : planet.CurMap().Cats | std::views::take(CatID::kTopIndex))
        if (cat.Num > 0)
            best = std::max(best, cat.ID);
    return best;
}

bool StageManager::DoUnlockNextPlanet() {
    Planet& planet = Deref(GetCurPlanet());
    Planet* next = GetPlanetByID(planet.PlanetID + 1);
    Map& map = planet.Maps.at(0);
    // All conditions are checked before anything changes, so a refusal leaves the planets and the
    // player's record as they were.
    if (planet.PlanetID >= LastPlanetID || !next || !map.HasTopCat())
        return false;

    // A slot with an ID goes to exactly one cat, whether it had 12 or none. Slots from kTopIndex
    // on are not touched by this loop.
    for (Cat& cat : map.Cats | std::views::take(CatID::kTopIndex))
        if (cat.ID > 0)
            cat.Num = 1;
    map.BoxNum = 0;
    // Has to follow the new counts, since the old planet still adds to the total production.
    map.RefreshProduction();
    planet.SetDirty();

    SetCurPlanetID(next->PlanetID);
    next->Unlock();
    return true;
}

} // namespace Game
