// How the stage keeps in step with what the world does by itself.

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"

#include <ranges>

namespace Game {

// Each handler reads its arguments by position, so whoever sends one of these events must keep to
// the order and types that its handler reads.
void StageRoot::BindEvents() {
    EventManager& events = EventManager::Instance();
    events.Binding(GameEvent::STAGE_AUTO_COMPOUND, {this, &StageRoot::OnEventStageAutoCompound});
    events.Binding(GameEvent::STAGE_AUTO_OPEN_BOX, {this, &StageRoot::OnEventStageAutoOpenBox});
    events.Binding(GameEvent::STAGE_CHANGE_PLANET, {this, &StageRoot::OnEventStageChangePlaent});
    events.Binding(GameEvent::STAGE_BOX_ADDED, {this, &StageRoot::OnEventStageBoxAdded});
    events.Binding(GameEvent::STAGE_CAT_UNLOCK, {this, &StageRoot::OnEventStageCatUnlock});
    events.Binding(GameEvent::STAGE_MAP_UNLOCK, {this, &StageRoot::OnEventStageMapUnlock});
    events.Binding(GameEvent::STAGE_NEW_SUPER_BOX, {this, &StageRoot::OnEventStageNewSuperBox});
    events.Binding(GameEvent::STAGE_MAP_CAT_COUNT, {this, &StageRoot::OnEventRemoveLowCat});
}

// Shows a merge that the world has made by itself. The event is taken up if either the map of the
// merged cats or the map of the new cat is the one mirrored here, since a merge can carry a cat
// over to another map.
void StageRoot::OnEventStageAutoCompound(const EventArg& rArg) {
    const int planetID = rArg.Get<int>(0);
    const int mergedID = rArg.Get<int>(2);
    const int newID = rArg.Get<int>(3);
    if (!Mirrors(planetID, rArg.Get<int>(1)) && !Mirrors(planetID, CatID::GetMapID(newID)))
        return;

    // The search runs from the back of CatObjects and stops adding at Map::CatsPerMerge. The list
    // may stay short or empty, for instance when the stage shows just the new cat's map.
    CatList pair;
    for (const Handle<StageCatObject>& cat : CatObjects | std::views::reverse)
        if (cat->ID == mergedID && std::ssize(pair) < Map::CatsPerMerge)
            pair.push_back(cat);
    for (const Handle<StageCatObject>& cat : pair) {
        RecalcCatObjectIndex(cat);
        cat->Unitialize();
    }
    // The handler does not wait for this task. The pull towards the random spot is asked for only
    // if the merged cats belong to the current map; otherwise the new cat appears without it.
    CompoundCat(pair, newID, rArg.Get<int>(4), rArg.Get<bool>(5), RandomInCatMoveRect(),
                IsCurrentMap(CatID::GetMapID(mergedID)));
}

void StageRoot::OnEventStageAutoOpenBox(const EventArg& rArg) {
    if (!Mirrors(rArg.Get<int>(0), rArg.Get<int>(1)) || CatSpawnObjects.empty())
        return;
    // Only a box whose CatID is 0 will do. Boxes made by OnEventStageNewSuperBox are given a cat's
    // ID and are passed over.
    const auto box = std::ranges::find(CatSpawnObjects, 0, &CatSpawnBox::CatID);
    if (box == CatSpawnObjects.end()) {
        Log::Error("没有找到可以自动合成的箱子。");
        return;
    }
    // The cat appears where the box stood, so the position is read before RemoveBox. A box without
    // a scene object is removed without a cat being added here.
    if (box->GO)
        AddCat(rArg.Get<int>(2), rArg.Get<int>(3), box->GO->LocalPosition(), true, true);
    RemoveBox(*box);
}

void StageRoot::OnEventStageChangePlaent(const EventArg& rArg) {
    UpdateMap(rArg.Get<int>(0), 0);
}

void StageRoot::OnEventStageBoxAdded(const EventArg& rArg) {
    if (Mirrors(rArg.Get<int>(0), rArg.Get<int>(1)))
        AddMissingBoxes(true);
}

void StageRoot::OnEventStageCatUnlock(const EventArg& rArg) {
    Log::Info("{0} 猫咪解锁.", rArg.Get<int>(2));
}

void StageRoot::OnEventStageMapUnlock(const EventArg& rArg) {
    Log::Info("{0} 地图解锁.", rArg.Get<int>(2));
}

// The planet and the map come out of the cat's ID, not from arguments of their own. A count of
// zero or less adds nothing.
void StageRoot::OnEventStageNewSuperBox(const EventArg& rArg) {
    const int catID = rArg.Get<int>(0);
    if (Mirrors(CatID::GetPlanetID(catID), CatID::GetMapID(catID)))
        for (int count = rArg.Get<int>(1); count > 0; --count)
            AddCatSpawnBox(false, Vec3(0), catID, true);
}

// Removes the cats that a merge has left too far behind and pays their price. If Map::LevelsKept
// were 5, a mergedID of 20 would remove IDs up to 14 and keep 15.
void StageRoot::OnEventRemoveLowCat(const EventArg& rArg) {
    const int mergedID = rArg.Get<int>(0);
    Log::Info("***************************华丽的分割线*******************************");
    Log::Info("{0}", mergedID);
    // Gathered first, so that no cat is removed while the loop runs over CatObjects. The planet is
    // compared too, because a lower ID may simply belong to another planet.
    CatList outgrown;
    for (const Handle<StageCatObject>& cat : CatObjects) {
        Log::Info("{0}", cat->ID);
        if (cat->ID < mergedID - Map::LevelsKept && CatID::GetPlanetID(cat->ID) == CatID::GetPlanetID(mergedID))
            outgrown.push_back(cat);
    }
    Log::Info("{0}", outgrown.size());
    for (const Handle<StageCatObject>& cat : outgrown) {
        RemoveCatObject(cat);
        if (const RofCatRow* row = RofManager::Instance().RofCatTable().GetDataByID(cat->ID))
            Player::Instance().Data().Gold += row->Price;
    }
    Log::Info("**********************************华丽的分割线end********************************");
}

} // namespace Game
