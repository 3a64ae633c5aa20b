/*
 * Keeps one map's cats and boxes and applies the rules that change them. Cats lie in a fixed array
 * by level, and SlotFor turns a cat ID into its slot. Opened boxes and merges both bring their cat
 * in through AddCat, which handles the capacity, the first-arrival event and the production.
 * TechAction drives the automatic side: it checks the level and the cool-down, then has Act add a
 * box, open one or merge a pair. These changes mark the owning planet dirty, which gets them
 * saved.
 */
#include "game/world/Map.h"

#include "engine/base/Log.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"
#include "game/world/Saturate.h"

#include <ranges>

namespace Game {
namespace {

constexpr int MostAutomaticBoxes = 10;

bool IsSlotIndex(int nIndex) {
    return nIndex >= 0 && nIndex < Map::kMapInCatTypeMax;
}

} // namespace

// The planet's PlanetID must be set before this, as it is copied here. The map keeps a bare
// pointer to the planet, which therefore has to stay at its address.
bool Map::Init(Planet& rPlanet, int nMapID) {
    mOwnerPlanet = &rPlanet;
    PlanetID = rPlanet.PlanetID;
    MapID = nMapID;
    Clear();
    return true;
}

void Map::LoadData(const MapData& rData) {
    IsUnlock = rData.IsUnlock;
    for (std::size_t slot = 0; slot < Cats.size(); ++slot)
        Cats[slot] = {rData.Cats.at(slot).ID, rData.Cats.at(slot).Num};
    BoxNum = rData.BoxNum;
    // The production is not in the record, so it is worked out again from the loaded counts.
    RefreshProduction();
}

// The record must already have all its slots, because at() throws on a shorter list.
// InitializeDefaultPlanetData gives a new record that size.
void Map::SaveData(MapData& rData) const {
    rData.IsUnlock = IsUnlock;
    for (std::size_t slot = 0; slot < Cats.size(); ++slot)
        rData.Cats.at(slot) = {Cats[slot].ID, Cats[slot].Num};
    rData.BoxNum = BoxNum;
}

void Map::Clear() {
    IsUnlock = false;
    Cats.fill({});
    BoxNum = 0;
    ProductionPS = 0;
}

// Sums from 0, so repeated calls do not pile up. A slot whose ID has no table row adds nothing; 4
// cats with a Pps of 3 add 12.
void Map::RefreshProduction() {
    ProductionPS = 0;
    for (const Cat& cat : Cats)
        if (const RofCatRow* row = RofManager::Instance().RofCatTable().GetDataByID(cat.ID))
            ProductionPS += row->Pps * cat.Num;
}

int Map::CatNum() const {
    int count = 0;
    for (const Cat& cat : Cats)
        count = SaturatingAdd(count, cat.Num);
    return count;
}

bool Map::IsCatNumFull() const {
    return SaturatingAdd(CatNum(), BoxNum) >= ValueOf(Parameter::MapCapacity);
}

int Map::GetCatNum(int nCatID) const {
    const int index = CatID::GetCatIndex(nCatID);
    return IsSlotIndex(index) ? Cats[index].Num : 0;
}

// Goes by ID, which stays when a count drops to 0, so kinds merged away still count. Gaps count as
// well: if only slot 4 was ever filled, the result is 5.
int Map::GetCatsTypeNum() const {
    int count = kMapInCatTypeMax;
    while (count > 0 && Cats[count - 1].ID <= 0)
        --count;
    return count;
}

// Goes by count, unlike GetCatsTypeNum. The loop ends at level 0 without looking at it, so 0 can
// also mean that only the lowest kind is here.
int Map::BestLevel() const {
    int level = kMapInCatTypeMax - 1;
    while (level > 0 && Cats[level].Num <= 0)
        --level;
    return level;
}

Cat* Map::SlotFor(int nCatID) {
    const int index = CatID::GetCatIndex(nCatID);
    const bool livesHere = CatID::GetPlanetID(nCatID) == PlanetID && CatID::GetMapID(nCatID) == MapID;
    return livesHere && IsSlotIndex(index) ? &Cats[index] : nullptr;
}

bool Map::AddCat(int nCatID, int nNum) {
    Cat* slot = SlotFor(nCatID);
    // The total may reach the capacity but not pass it: with a capacity of 20 and 19 cats, 1 more
    // fits and 2 do not.
    if (!slot || SaturatingAdd(CatNum(), nNum) > ValueOf(Parameter::MapCapacity))
        return false;
    // Tested before the ID is written below, since an ID of 0 is what marks a kind that has not
    // arrived yet.
    if (slot->ID == 0)
        EventManager::Instance().Distribute(GameEvent::STAGE_CAT_UNLOCK, PlanetID, MapID, nCatID);
    slot->ID = nCatID;
    slot->Num += nNum;
    mOwnerPlanet->SetDirty();
    RefreshProduction();
    UnLockNextPlanet(nCatID, slot->Num);
    return true;
}

void Map::AddBoxes(int nCount) {
    BoxNum += nCount;
    mOwnerPlanet->SetDirty();
    EventManager::Instance().Distribute(GameEvent::STAGE_BOX_ADDED, PlanetID, MapID, BoxNum);
}

int Map::OpenBox(bool bAllowEvent) {
    if (BoxNum <= 0)
        return 0;
    --BoxNum;
    mOwnerPlanet->SetDirty();
    const int catID = mOwnerPlanet->GetCurrentBoxOpenID();
    if (!AddCat(catID, 1))
        return 0;
    // The last value is the new cat's index among its kind: the third one gets 2.
    if (bAllowEvent)
        EventManager::Instance().Distribute(GameEvent::STAGE_AUTO_OPEN_BOX, PlanetID, MapID, catID,
                                            GetCatNum(catID) - 1);
    return catID;
}

bool Map::CanCompound(int nCatID) {
    const Cat* slot = SlotFor(nCatID);
    if (!slot || slot->Num < CatsPerMerge || HasTopCat())
        return false;
    const RofCatRow* row = RofManager::Instance().RofCatTable().GetDataByID(nCatID);
    return row && row->UnLockID != 0 && CatID::GetPlanetID(row->UnLockID) == PlanetID;
}

void Map::DropKindsBelow(int nCatID) {
    for (Cat& cat : Cats) {
        if (cat.ID < nCatID && cat.Num != 0) {
            Log::Info("{0} cats of kind {1} leave the map.", cat.Num, cat.ID);
            cat.Num = 0;
        }
    }
}

bool Map::CompoundCat(int nCatID, bool bIsAutoCompoundEvent, int& nNewCatID, int& nNewCatIndex) {
    nNewCatID = 0;
    nNewCatIndex = 0;
    if (!CanCompound(nCatID))
        return false;
    // The pair leaves before the new cat comes, so a map at its capacity can still merge: 20 of 20
    // falls to 18, and the new cat makes 19.
    SlotFor(nCatID)->Num -= CatsPerMerge;
    // The bound itself is kept: a merge of ID n drops IDs below n - 10, so n - 11 is the first to
    // go.
    DropKindsBelow(nCatID - LevelsKept);
    EventManager::Instance().Distribute(GameEvent::STAGE_MAP_CAT_COUNT, nCatID);

    nNewCatID = nCatID + 1;
    // AddCat also refreshes the production, which takes in the counts lowered above.
    AddCat(nNewCatID, 1);
    nNewCatIndex = GetCatNum(nNewCatID) - 1;
    if (bIsAutoCompoundEvent)
        EventManager::Instance().Distribute(GameEvent::STAGE_AUTO_COMPOUND, PlanetID, MapID, nCatID, nNewCatID,
                                            nNewCatIndex, false);
    return true;
}

void Map::AutoCompoundCat() {
    Log::Info("Looking for a pair to merge on planet {0}.", PlanetID);
    int newCatID = 0;
    int newCatIndex = 0;
    for (const Cat& cat : Cats | std::views::reverse)
        if (CompoundCat(cat.ID, true, newCatID, newCatIndex))
            return;
}

bool Map::TechAction(Tech& rTech) {
    const RofManager& tables = RofManager::Instance();
    const RofTechRow* row = tables.RofTechTable().GetDataByID(rTech.ID);
    const RofTechLevelRow* level = tables.FindTechLevel(rTech.ID, rTech.Level);
    if (rTech.Level <= 0 || !row || !level || row->TargetMapID != MapID)
        return false;
    const std::int64_t now = Player::Instance().NowTimeStamp;
    // Act is tested last, so nothing happens during the cool-down. With a LastDoTime of 100 and a
    // Time of 30, the first chance comes at 130. A refusal leaves LastDoTime alone, so the next
    // call tries again.
    if (now < rTech.LastDoTime + level->Time || !Act(row->Kind()))
        return false;
    rTech.LastDoTime = now;
    return true;
}

bool Map::Act(ETechType nKind) {
    switch (nKind) {
    case ETechType::E_BOX:
        // With 9 boxes and room on the map a tenth is added; at 10 this action waits until one is
        // opened.
        if (IsCatNumFull() || BoxNum >= MostAutomaticBoxes)
            return false;
        AddBoxes(1);
        return true;
    // Counts as done whether or not a pair was found, so the cool-down starts again either way.
    case ETechType::E_AUTO_COMPOUND: AutoCompoundCat(); return true;
    case ETechType::E_AUTO_OPEN: return OpenBox(true) != 0;
    default: return true;
    }
}

void Map::UnLockNextPlanet(int nCatID, int nCatNum) const {
    const RofPlanetRow* next = RofManager::Instance().RofPlanetTable().GetDataByID(PlanetID + 1);
    if (PlanetID >= ValueOf(Parameter::PlanetCount) || !next)
        return;
    const RofPlanetRow::Condition condition = next->ParseUnLockCondition();
    if (nCatID == condition.CatID)
        Log::Info("Planet {0} asks for {1} of cat {2}; there are {3}.", next->ID, condition.Count, nCatID, nCatNum);
}

} // namespace Game
